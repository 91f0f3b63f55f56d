#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPixmap>
#include <QStyleOptionButton>
#include <algorithm>

#include "app/Captions.h"
#include "app/ErrorReport.h"
#include "app/MirroredPlaces.h"
#include "app/MoreSettingsDialog.h"
#include "app/PlainTextHtml.h"
#include "app/RegionBox.h"
#include "core/MessageSink.h"
#include "core/OrvaneError.h"
#include "platform/ComputerName.h"
#include "platform/ProductNames.h"

// The pictures are compiled into this static library; they must be registered by name from
// outside any namespace.
static void registerWindowResources() {
    Q_INIT_RESOURCE(app);
}

namespace app {
namespace {

// The window's fonts with the nearest free families where the Windows ones are missing, so
// that every caption still fits its fixed place.
QStringList withFallbacks(const QString& family) {
    if (family == QLatin1String("Consolas")) {
        return {family, QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    }
    return {family, QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
            QStringLiteral("DejaVu Sans Condensed")};
}

QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font;
    font.setFamilies(withFallbacks(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A label with the room up to the control beside it, `width` wide: a translation may be
// longer than the English caption, and a mirrored window places the label by its width.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, width, label->sizeHint().height());
    return label;
}

template <typename Widget>
Widget* place(Widget* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

}  // namespace

MainWindow::MainWindow(engine::Engine& engine, WindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_engine(engine),
      m_state(engine.state()),
      m_services(services) {
    registerWindowResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(platform::product::kName));
    setWindowIcon(QIcon(QStringLiteral(":/orvane/icon.png")));
    setFixedSize(341, 341);
    setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    buildControls();
    mirrorState();
    connectPeriphery();
    connectHandlers();
    connectSettings();

    ipWatcher.setObjectName(QStringLiteral("ipWatcher"));
    ipWatcher.setInterval(1000);
    ipWatcher.start();

    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    Image1 = place(new QLabel(this), "Image1", 72, 8, 89, 62);
    Image1->setPixmap(QPixmap(QStringLiteral(":/orvane/logo.png")));
    Image1->setScaledContents(true);
    startBtn = place(new QPushButton(tr("Start"), this), "startBtn", 249, 8, 75, 30);
    hideBtn = place(new QPushButton(tr("Hide"), this), "hideBtn", 249, 44, 75, 30);
    // Between the logo and the Hide button, where it moves none of the others.
    trafficBtn = place(new QPushButton(tr("Traffic"), this), "trafficBtn", 166, 44, 75, 30);

    PageControl1 = place(new QTabWidget(this), "PageControl1", 2, 76, 329, 241);
    PageControl1->setFont(pixelFont(QStringLiteral("Tahoma"), 13));
    // Under a skin's stylesheet Qt gives a control that inherits its font the application's
    // font instead of its parent's. Most controls lie on the pages and are drawn in the page
    // control's font, so that is the application's font; the few outside the pages hold the
    // window's font as their own (below).
    QApplication::setFont(PageControl1->font());
    buildMainPage();
    buildSettingsPage();
    buildTunnelPage();
    buildLogPage();
    buildAboutPage();
    PageControl1->setCurrentIndex(0);

    StatusBar1 = new StatusBar(this);
    StatusBar1->setGeometry(0, 322, 341, 19);
    StatusBar1->setPanelText(2, Captions::total(m_state.totalMB()));
    StatusBar1->setPanelText(3, QStringLiteral("Orvane"));

    for (QWidget* control : findChildren<QWidget*>()) {
        if (control != PageControl1 && !PageControl1->isAncestorOf(control) &&
            !control->testAttribute(Qt::WA_SetFont)) {
            control->setFont(font());
        }
    }

    // Persian and Arabic read from the right: the whole window is mirrored, as its users
    // expect. The pages' own widths are known once the tabs are laid out, so they follow.
    if (layoutDirection() == Qt::RightToLeft) {
        MirroredPlaces::mirror({this, TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5,
                                GroupBox1, GroupBox2, GroupBox3, StatusBar1});
    }
}

void MainWindow::buildMainPage() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, tr("Main"));
    // Each instance's row, as designed: uneven, the KickStart button up to 2 px above its labels.
    struct Row {
        int labelY;
        int buttonY;
    };
    constexpr std::array<Row, core::kInstanceCount> rows{
        {{16, 15}, {47, 46}, {77, 77}, {110, 108}}};
    for (int i = 0; i < core::kInstanceCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QByteArray labelName = "Label" + QByteArray::number(i + 1);
        const QByteArray statusName = "lblPp" + QByteArray::number(i + 1);
        const QByteArray buttonName = "btnKs" + QByteArray::number(i + 1);
        Label1to4[at] = place(new QLabel(tr("Psiphon %1 is").arg(i + 1), TabSheet1),
                              labelName.constData(), 35, rows[at].labelY, 90, 21);
        Label1to4[at]->setFont(pixelFont(QStringLiteral("Segoe UI"), 16));
        lblPp[at] =
            place(new QLabel(TabSheet1), statusName.constData(), 125, rows[at].labelY, 124, 21);
        lblPp[at]->setFont(pixelFont(QStringLiteral("Segoe UI Semibold"), 16, true));
        btnKs[at] = place(new QPushButton(tr("KickStart"), TabSheet1), buttonName.constData(), 252,
                          rows[at].buttonY, 66, 25);
        btnKs[at]->setVisible(false);
    }
    lblCon1 = place(new QLabel(TabSheet1), "lblCon1", 0, 155, 318, 21);
    lblCon2 = place(new QLabel(TabSheet1), "lblCon2", 0, 182, 318, 21);
    for (QLabel* label : {lblCon1, lblCon2}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(pixelFont(QStringLiteral("Tahoma"), 13));
    }
}

void MainWindow::buildSettingsPage() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, tr("O-Settings"));

    GroupBox1 =
        place(new QGroupBox(tr("Psiphon Settings"), TabSheet2), "GroupBox1", 3, -4, 315, 78);
    lblppst = makeLabel(GroupBox1, "lblppst", tr("Server Region"), 8, 20, 115);
    wrkSvr = place(new QComboBox(GroupBox1), "wrkSvr", 127, 16, 185, 24);
    RegionBox::fill(wrkSvr, m_engine.serverRegions(), QString());
    CheckBox1 = place(new QCheckBox(tr("Upstream Proxy"), GroupBox1), "CheckBox1", 8, 46, 113, 17);
    prxHost = place(new QLineEdit(GroupBox1), "prxHost", 127, 46, 98, 24);
    prxPort = place(new QLineEdit(GroupBox1), "prxPort", 231, 46, 42, 24);
    Button1 = place(new QPushButton(tr("OK"), GroupBox1), "Button1", 279, 46, 33, 25);
    widenOkButton();

    GroupBox2 =
        place(new QGroupBox(tr("Orvane Settings"), TabSheet2), "GroupBox2", 3, 80, 315, 132);
    chkLimit =
        place(new QCheckBox(tr("Auto Reset Limit Every"), GroupBox2), "chkLimit", 8, 19, 229, 17);
    chkLimit->setChecked(true);
    // The fields start with the settings' defaults; window creation then shows what is stored.
    const core::UserSettings defaults;
    lmz = place(new QLineEdit(defaults.limit, GroupBox2), "lmz", 240, 15, 41, 24);
    Label7 = makeLabel(GroupBox2, "Label7", tr("MiB"), 285, 20, 28);
    chkKckSt = place(new QCheckBox(tr("Auto Kickstart Psiphon Every"), GroupBox2), "chkKckSt", 8,
                     42, 229, 18);
    chkKckSt->setChecked(true);
    lmt = place(new QLineEdit(defaults.timeout, GroupBox2), "lmt", 240, 39, 41, 24);
    Label8 = makeLabel(GroupBox2, "Label8", tr("Sec"), 285, 44, 28);
    Label12 = makeLabel(GroupBox2, "Label12", tr("Working Mode"), 8, 67, 101);
    tunMode = place(new QComboBox(GroupBox2), "tunMode", 113, 63, 199, 24);
    tunMode->addItems(core::workingModeCaptions());
    tunMode->setCurrentIndex(0);
    Label6 = makeLabel(GroupBox2, "Label6", tr("Skin"), 8, 91, 101);
    skinBox = place(new QComboBox(GroupBox2), "skinBox", 113, 87, 199, 24);
    chkLan = place(new QCheckBox(tr("Share lines on the local network"), GroupBox2), "chkLan", 8,
                   113, 229, 17);
    moreBtn = place(new QPushButton(tr("More..."), GroupBox2), "moreBtn", 243, 111, 69, 20);
    moreBtn->setToolTip(tr("More settings: the check of each tunnel, and starting at login"));
    chkLan->setToolTip(
        tr("Both lines listen on every network of this computer, so that a phone or another "
           "computer can use them: set its HTTP proxy to the address in the status bar and "
           "port 1997 or 1998. Anyone on those networks can then use the lines."));
}

void MainWindow::widenOkButton() {
    // The design's 33 pixels hold "OK" but squeeze a translation ("确定", "تأیید"). The button
    // grows to the left by what its caption needs, with a tenth of the room to spare for other
    // fonts and a margin of a quarter of the font's height on each side inside its frame; the
    // host field gives up that room and the port field moves with it, so that the button
    // keeps its right edge and nothing else on the page moves.
    QStyleOptionButton option;
    option.initFrom(Button1);
    const int frame = Button1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Button1);
    const QFontMetrics metrics(Button1->font());
    const int caption = metrics.boundingRect(Button1->text()).width();
    const int margin = Button1->font().pixelSize() / 4;
    const int needed = caption + (caption + 8) / 9 + 2 * (frame + margin);
    const int extra = std::clamp(needed - Button1->width(), 0, prxHost->width() / 2);
    if (extra == 0) {
        return;
    }
    Button1->setGeometry(Button1->x() - extra, Button1->y(), Button1->width() + extra,
                         Button1->height());
    prxPort->move(prxPort->x() - extra, prxPort->y());
    prxHost->resize(prxHost->width() - extra, prxHost->height());
}

void MainWindow::buildTunnelPage() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, tr("O-Tunnel"));
    GroupBox3 =
        place(new QGroupBox(tr("Secure Shell Settings"), TabSheet3), "GroupBox3", 3, 0, 315, 121);
    Label9 = makeLabel(GroupBox3, "Label9", tr("Host"), 11, 26, 81);
    Label10 = makeLabel(GroupBox3, "Label10", tr("Username"), 11, 56, 81);
    Label11 = makeLabel(GroupBox3, "Label11", tr("Password"), 11, 85, 81);
    host = place(new QLineEdit(GroupBox3), "host", 96, 24, 209, 24);
    uname = place(new QLineEdit(GroupBox3), "uname", 96, 54, 209, 24);
    pass = place(new QLineEdit(GroupBox3), "pass", 96, 84, 209, 24);
    pass->setEchoMode(QLineEdit::Password);
}

void MainWindow::buildLogPage() {
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet4, tr("O-Log"));
    klog = place(new LogView(TabSheet4), "klog", 8, 3, 310, 204);
    klog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Arabic script joins its letters: a monospace font gives each letter a cell of its own,
    // unjoined and hard to read, so a Persian or Arabic log is drawn in a proportional font
    // that covers the script. Latin-script logs keep the monospace one.
    if (layoutDirection() == Qt::RightToLeft) {
        QFont font;
        font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"),
                          QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
        font.setPixelSize(11);
        klog->setFont(font);
    } else {
        klog->setFont(pixelFont(QStringLiteral("Consolas"), 11));
    }
}

void MainWindow::buildAboutPage() {
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    PageControl1->addTab(TabSheet5, tr("About"));
    Label5 = place(new QLabel(tr("Orvane XE Beyond Limits"), TabSheet5), "Label5", 3, 0, 315, 21);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setFont(pixelFont(QStringLiteral("Segoe UI Semibold"), 16, true));
    const QString about =
        tr("Multi Psiphon Manager with Auto Reset Limit\n"
           "Version 1.2 XE\n"
           "\n"
           "LinkHop\u2122 Algorithm Version 1.1\n"
           "\n"
           "Made by the Orvane team\n"
           "for everyone who needs an open line\n"
           "\n"
           "Manual Listen Port : 1997 & 1998");
    // Each line a paragraph in the language's direction. A Chinese font's lines are a fifth
    // higher than a Latin one's, and its nine lines would not fit above the link: where the
    // text does not fit, the empty lines between its sections are half a line high.
    constexpr int kAboutPixels = 12;
    lblAbout = place(new QLabel(TabSheet5), "lblAbout", 3, 27, 315, 131);
    lblAbout->setTextFormat(Qt::RichText);
    lblAbout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAbout->setFont(pixelFont(QStringLiteral("Tahoma"), kAboutPixels));
    lblAbout->setText(PlainTextHtml::toHtml(about, layoutDirection()));
    if (lblAbout->sizeHint().height() > lblAbout->height()) {
        lblAbout->setText(PlainTextHtml::toHtml(about, layoutDirection(), kAboutPixels / 2));
    }
    Label13 =
        place(new QLabel(tr("Orvane Official Website"), TabSheet5), "Label13", 3, 158, 318, 16);
    Label13->setAlignment(Qt::AlignCenter);
    QFont linkFont = pixelFont(QStringLiteral("Tahoma"), 13, true);
    linkFont.setUnderline(true);
    Label13->setFont(linkFont);
    Label13->setCursor(Qt::PointingHandCursor);
    Button2 = place(new QPushButton(tr("Read Me"), TabSheet5), "Button2", 3, 180, 152, 25);
    Button3 =
        place(new QPushButton(tr("Help and Features"), TabSheet5), "Button3", 161, 180, 152, 25);
}

void MainWindow::mirrorState() {
    auto showRunning = [this] { startBtn->setText(Captions::startButton(m_state.isRunning())); };
    showRunning();
    connect(&m_state, &core::RuntimeState::runningChanged, this, showRunning);

    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        lblPp[at]->setText(Captions::status(m_state.instanceStatus(n)));
        showStatusTip(n);
        btnKs[at]->setVisible(m_state.isKickStartShown(n));
    }
    connect(&m_state, &core::RuntimeState::instanceStatusChanged, this,
            [this](int n, core::InstanceStatus status) {
                lblPp[static_cast<std::size_t>(n - 1)]->setText(Captions::status(status));
            });
    // The caption stays short; why a client stopped right after its start is in the tooltip.
    // Beside it, the region of the server it tries or uses, and a region without a server.
    connect(&m_state, &core::RuntimeState::stopMessageChanged, this,
            [this](int n) { showStatusTip(n); });
    connect(&m_state, &core::RuntimeState::instanceInfoChanged, this,
            [this](int n) { showStatusTip(n); });
    connect(&m_state, &core::RuntimeState::noServerRegionChanged, this,
            [this](int n) { showStatusTip(n); });
    // A client's list of regions grows the region list at once.
    connect(&m_state, &core::RuntimeState::regionsReported, this,
            [this] { RegionBox::refill(wrkSvr, m_engine.serverRegions()); });
    connect(&m_state, &core::RuntimeState::kickStartShownChanged, this, [this](int n, bool shown) {
        btnKs[static_cast<std::size_t>(n - 1)]->setVisible(shown);
    });

    // A balancing line's caption names its instances where its label has the room.
    const auto showLine = [this](int line, const core::LineView& view) {
        QLabel* label = line == 1 ? lblCon1 : lblCon2;
        label->setText(
            Captions::line(line, view, label->fontMetrics(), label->contentsRect().width()));
    };
    showLine(1, m_state.lineView(1));
    showLine(2, m_state.lineView(2));
    connect(&m_state, &core::RuntimeState::lineViewChanged, this, showLine);
    connect(&m_state, &core::RuntimeState::totalChanged, this,
            [this](double megabytes) { StatusBar1->setPanelText(2, Captions::total(megabytes)); });
    connect(&m_state, &core::RuntimeState::settingsLockedChanged, this,
            [this](bool locked) { enDis(locked ? 3 : 4); });
    connect(&m_state, &core::RuntimeState::logAppended, klog, &LogView::appendLine);
    connect(&m_state, &core::RuntimeState::logCleared, klog, &LogView::clearLines);
}

void MainWindow::showStatusTip(int instance) {
    const core::InstanceInfo& info = m_state.instanceInfo(instance);
    lblPp[static_cast<std::size_t>(instance - 1)]->setToolTip(Captions::statusTip(
        m_state.stopMessage(instance), QString::fromStdString(info.region),
        QString::fromStdString(info.protocol), m_state.noServerRegion(instance)));
}

void MainWindow::connectHandlers() {
    connect(startBtn, &QPushButton::clicked, this, [this] { startBtnClick(); });
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        connect(btnKs[static_cast<std::size_t>(n - 1)], &QPushButton::clicked, this,
                [this, n] { btnKsClick(n); });
    }
    connect(chkKckSt, &QCheckBox::clicked, this, [this] { chkKckStClick(); });
    connect(chkLan, &QCheckBox::clicked, this, [this] { chkLanClick(); });
    connect(moreBtn, &QPushButton::clicked, this, [this] { moreBtnClick(); });
}

void MainWindow::moreBtnClick() {
    // The dialog shows the password of shared lines, read from the credential store first.
    if (!loadLanPassword()) {
        return;
    }
    // Window-modal and not waited for: the window keeps painting, and the values go into the
    // engine's settings when OK is pressed.
    auto* dialog = new MoreSettingsDialog(m_engine.settings(), m_services.loginStart,
                                          m_services.messages, this);
    // Which files get which region is locked while running, as the region is.
    dialog->chkOwnRegions->setEnabled(!m_state.settingsLocked());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &MoreSettingsDialog::devicesAsked, this,
            [this, dialog] { devicesClick(dialog); });
    dialog->open();
}

void MainWindow::startBtnClick() {
    // The SSH client logs in with the password: it is read before the start, if not yet.
    if (m_engine.startNeedsPassword() && !showPassword()) {
        return;
    }
    // Shared lines ask the other devices for their password from the start on.
    if (m_engine.settings().shareOnLan && !loadLanPassword()) {
        return;
    }
    m_engine.startBtnClick();
}

bool MainWindow::loadLanPassword() {
    if (m_loadingLanPassword) {
        return false;
    }
    if (m_engine.lanPasswordPending()) {
        m_loadingLanPassword = true;
        m_engine.loadLanPassword();
        m_loadingLanPassword = false;
    }
    return true;
}

void MainWindow::btnKsClick(int instance) {
    m_engine.btnKsClick(instance);
}

void MainWindow::chkLanClick() {
    if (!chkLan->isChecked()) {
        return;
    }
    // Turning sharing on opens the lines to other machines: the user confirms it once, here.
    if (!m_services.messages.askYesNo(
            tr("Sharing the lines lets anyone on the networks this computer is connected to use "
               "them, through your Psiphon connection. Share the lines on the local network?"))) {
        chkLan->setChecked(false);
    }
}

void MainWindow::chkKckStClick() {
    m_engine.chkKckStClick(chkKckSt->isChecked());
}

void MainWindow::FormCreate() {
    // Each step stands on its own: one that fails is reported and the rest still run, so the
    // window is always complete and Start always works.
    const auto step = [this](const auto& run) {
        try {
            run();
        } catch (const std::exception& error) {
            m_services.errors.report(QString::fromUtf8(error.what()));
        }
    };
    step([this] { fillSkinBox(); });
    step([this] { confLoader(); });
    StatusBar1->setPanelText(0, QString::fromStdString(platform::computerName()));
    step([this] {
        if (!getPpSt()) {
            // A first start, before the user has put the clients in place: Start names what
            // goes where.
            m_state.appendLog(tr("No client configuration yet at %1; the Psiphon settings are "
                                 "read from it once it is there")
                                  .arg(m_engine.clientConfigPath()));
        }
    });
    step([this] { applyStartSkin(); });
    step([this] {
        engine::Engine::runFirstRunCheck(m_services.firstRunMarker, [this] { Button2Click(); });
    });
}

bool MainWindow::FormClose() {
    const auto refuseWhileRunning = [this] {
        if (!m_state.isRunning()) {
            return false;
        }
        m_services.messages.showPlain(tr("Orvane must be stopped first!"));
        return true;
    };
    if (refuseWhileRunning()) {
        return false;
    }
    const core::Outcome saved = confSaver();
    m_services.errors.showNotices(saved);
    if (saved.failed()) {
        // Settings that cannot be written must not hold the user in a window that can never
        // close: the user decides whether to leave without them.
        return m_services.messages.askYesNo(ErrorReport::reportText(saved.message()) +
                                            tr("\n\nClose Orvane without saving the settings?"));
    }
    // The window stays responsive while the credential store answers; a Start pressed
    // meanwhile keeps it open like any close while running.
    return !refuseWhileRunning();
}

void MainWindow::acceptCloseForQuit() {
    m_closingForQuit = true;
    QTimer::singleShot(0, this, [this] { m_closingForQuit = false; });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closingForQuit) {
        saveForSessionEnd();
        event->accept();
        return;
    }
    if (m_engine.isBusy()) {
        // A close during a sequence (Start's launches, say) is handled once it is done.
        event->ignore();
        m_engine.closeWhenIdle([this] { close(); });
        return;
    }
    // A close that waits for the credential store or a question keeps the event loop
    // running; Qt does not deliver a second close of the window meanwhile.
    if (FormClose()) {
        event->accept();
        return;
    }
    event->ignore();
}

void MainWindow::enDis(int n) {
    switch (n) {
        case 1:
            for (QLineEdit* edit : {prxHost, prxPort}) {
                edit->clear();
                edit->setEnabled(false);
            }
            break;
        case 2:
            prxHost->setEnabled(true);
            prxPort->setEnabled(true);
            break;
        case 3:
        case 4:
            m_settingControls.lock(n == 3);
            GroupBox1->setEnabled(n == 4);
            break;
        default:
            break;
    }
}

}  // namespace app
