/*
 * Shows further settings in groups that can scroll and writes them back on OK. The constructor
 * builds the controls, connects the rules that enable them, binds fields to members of
 * core::UserSettings and fills them last. The login entry is no member of those settings: it is
 * read from and written to platform::LoginStart directly. On OK, accept() checks the addresses,
 * then changes the login entry, then stores the fields, and a failure at either of the first two
 * steps leaves the dialog open with the settings unwritten. The size is worked out once, at the
 * first show.
 */
#include "app/MoreSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include "app/Translations.h"
#include "core/LineUse.h"
#include "core/MessageSink.h"
#include "core/UserSettings.h"
#include "engine/Engine.h"
#include "platform/LoginStart.h"

namespace app {

namespace {

// A number of seconds; its range comes with its binding to the setting.
QSpinBox* secondsBox(const char* name) {
    // Made without a parent; the group whose layout receives the box becomes its owner.
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    // A free function has no tr() of its own, so the dialog's is named to keep the text in the
    // same translation context.
    box->setSuffix(MoreSettingsDialog::tr(" s"));
    return box;
}

// A field's caption with room to spare: fonts differ between systems by a few pixels, and a
// layout sized to the pixel would cut the last letter on some.
QLabel* fieldLabel(const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    // Adds a tenth in whole numbers: a hint of 95 pixels gives 1045 / 10 = 104. The multiplication
    // has to come first, since 11 / 10 alone is 1 and would add nothing.
    label->setMinimumWidth(label->sizeHint().width() * 11 / 10);
    return label;
}

}  // namespace

// The settings, the login entry and the message sink are held by reference, so they must outlive
// the dialog. The build functions run before anything is connected or bound, because they create
// the controls that those steps use.
MoreSettingsDialog::MoreSettingsDialog(core::UserSettings& settings,
                                       platform::LoginStart& loginStart,
                                       core::MessageSink& messages, QWidget* parent)
    : QDialog(parent),
      m_settings(settings),
      m_loginStart(loginStart),
      m_messages(messages),
      m_fields(this) {
    setObjectName(QStringLiteral("MoreSettings"));
    setWindowTitle(tr("More settings"));

    // Made in this order, which the focus chain follows; laid out in another.
    QGroupBox* startGroup = buildStartGroup();
    QGroupBox* languageGroup = buildLanguageGroup();
    QGroupBox* checkGroup = buildCheckGroup();
    QGroupBox* regionsGroup = buildRegionsGroup();
    QGroupBox* linesGroup = buildLinesGroup();
    QGroupBox* sharingGroup = buildSharingGroup();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Goes to the dialog's own accept(), which may return without closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &MoreSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MoreSettingsDialog::reject);
    // toggled comes only when the tick really changes. If the stored value equals the box's
    // initial state, filling the fields emits nothing, so showSettings calls the same helper
    // itself.
    connect(chkCheck, &QCheckBox::toggled, this, [this] { enableCheckFields(); });
    for (QComboBox* use : {line1Use, line2Use}) {
        // The box's own tooltip follows the selected entry's help text. Either box can change
        // whether a line keeps websites on an instance, so both lead to enableSiteMemory.
        connect(use, &QComboBox::currentIndexChanged, this, [this, use] {
            use->setToolTip(use->currentData(Qt::ToolTipRole).toString());
            enableSiteMemory();
        });
    }

    // The groups scroll where the screen is too low for all of them (a small laptop's screen
    // at 125 % has about 600 pixels): OK and Cancel stay in sight below them.
    auto* groups = new QWidget;
    auto* groupsLayout = new QVBoxLayout(groups);
    // The dialog's layout already has margins, and fitInto adds those to the size of the groups.
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    groupsLayout->addWidget(startGroup);
    groupsLayout->addWidget(checkGroup);
    groupsLayout->addWidget(regionsGroup);
    groupsLayout->addWidget(linesGroup);
    groupsLayout->addWidget(sharingGroup);
    groupsLayout->addWidget(languageGroup);
    // Takes up spare height, so that the groups stay together at the top.
    groupsLayout->addStretch();
    m_groups = new QScrollArea;
    m_groups->setObjectName(QStringLiteral("groups"));
    m_groups->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the width of the scroll area. As there is no horizontal scroll bar,
    // fitInto has to make the area wide enough for the groups.
    m_groups->setWidgetResizable(true);
    m_groups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_groups->setWidget(groups);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_groups);
    layout->addWidget(buttons);

    using S = core::UserSettings;
    // Each binding ties a control to the settings member that show reads and store writes. A new
    // field needs its line here, before showSettings. chkLoginStart is absent on purpose of its
    // source: its state comes from m_loginStart.
    m_fields.bind(chkPressStart, &S::pressStart);
    m_fields.bind(chkCheck, &S::proxyCheck);
    m_fields.bind(checkUrls, &S::checkUrls);
    m_fields.bind(checkTimeout, &S::checkTimeoutSec);
    m_fields.bind(checkIdle, &S::checkIdleSec);
    m_fields.bind(language, &S::language);
    m_fields.bind(chkOwnRegions, &S::eachOwnRegion);
    m_fields.bind(line1Use, &S::line1Use);
    m_fields.bind(line2Use, &S::line2Use);
    m_fields.bind(siteMemory, &S::siteMemoryMin);
    m_fields.bind(chkDeviceNotice, &S::deviceNotice);
    m_fields.bind(lanUser, &S::lanUser);
    m_fields.bind(lanPass, &S::lanPass);
    // Comes last, since it fills the fields through the bindings above and then sets which of them
    // are enabled.
    showSettings();
}

// The two boxes have different sources: the first mirrors the system's login entry, the second is
// an ordinary setting bound in the constructor.
QGroupBox* MoreSettingsDialog::buildStartGroup() {
    auto* startGroup = new QGroupBox(tr("Starting"));
    startGroup->setObjectName(QStringLiteral("grpStart"));
    chkLoginStart = new QCheckBox(tr("Start Orvane when I log in"));
    chkLoginStart->setObjectName(QStringLiteral("chkLoginStart"));
    chkLoginStart->setToolTip(
        tr("Orvane starts hidden in the notification area when you log in to this "
           "computer. Entry: %1")
            .arg(QString::fromStdString(m_loginStart.location())));
    chkPressStart = new QCheckBox(tr("Press Start when Orvane starts"));
    chkPressStart->setObjectName(QStringLiteral("chkPressStart"));
    chkPressStart->setToolTip(
        tr("Once its window is made, Orvane starts the instances and the lines by "
           "itself, as a click of Start does."));
    auto* startBox = new QVBoxLayout(startGroup);
    startBox->addWidget(chkLoginStart);
    startBox->addWidget(chkPressStart);
    return startGroup;
}

QGroupBox* MoreSettingsDialog::buildLanguageGroup() {
    // A new language takes effect at the next start: every caption and the window's
    // mirrored places are set once, when the window is made.
    auto* languageGroup = new QGroupBox(tr("Language"));
    languageGroup->setObjectName(QStringLiteral("grpLanguage"));
    language = new QComboBox;
    language->setObjectName(QStringLiteral("language"));
    language->addItem(tr("System language"), QString());
    // The code is attached as item data, apart from the name that the user sees.
    for (const Translations::Language& entry : Translations::languages()) {
        language->addItem(entry.name, entry.code);
    }
    auto* languageNote = new QLabel(tr("Orvane speaks the chosen language from its next start."));
    languageNote->setObjectName(QStringLiteral("languageNote"));
    languageNote->setWordWrap(true);
    auto* languageBox = new QVBoxLayout(languageGroup);
    languageBox->addWidget(language);
    languageBox->addWidget(languageNote);
    return languageGroup;
}

// The tick has its effect in MainWindow::Button1Click, which opens the dialog with one region per
// instance when eachOwnRegion is set, and otherwise passes on the page's values directly.
QGroupBox* MoreSettingsDialog::buildRegionsGroup() {
    auto* regionsGroup = new QGroupBox(tr("Server regions"));
    regionsGroup->setObjectName(QStringLiteral("grpRegions"));
    chkOwnRegions = new QCheckBox(tr("Each instance its own region"));
    chkOwnRegions->setObjectName(QStringLiteral("chkOwnRegions"));
    chkOwnRegions->setToolTip(
        tr("OK on the O-Settings page then asks for the region of each instance, so that the "
           "tunnels go through different countries. Unticked, all four get the page's region."));
    auto* regionsBox = new QVBoxLayout(regionsGroup);
    regionsBox->addWidget(chkOwnRegions);
    return regionsGroup;
}

// The box governs the three fields under it through enableCheckFields. The address field takes
// free text here; accept() checks it and tidies its blanks.
QGroupBox* MoreSettingsDialog::buildCheckGroup() {
    auto* checkGroup = new QGroupBox(tr("Tunnel check"));
    checkGroup->setObjectName(QStringLiteral("grpCheck"));
    chkCheck = new QCheckBox(tr("Check each tunnel through its proxy"));
    chkCheck->setObjectName(QStringLiteral("chkCheck"));
    chkCheck->setToolTip(
        tr("When a connection through a line fails, or a used tunnel has carried nothing for a "
           "while, Orvane asks for the check address through that instance's proxy. An instance "
           "that gets no answer reads \"Not responding\" and the lines leave it. Unticked, three "
           "failed connections in a row mark it instead."));
    checkUrls = new QLineEdit;
    checkUrls->setObjectName(QStringLiteral("checkUrls"));
    checkUrls->setToolTip(
        tr("Addresses separated by spaces, asked for in their order: a check passes when any of "
           "them answers through the instance's proxy."));
    checkTimeout = secondsBox("checkTimeout");
    checkIdle = secondsBox("checkIdle");

    auto* form = new QFormLayout(checkGroup);
    // A row with a single widget spans both columns, so the long caption does not widen the label
    // column.
    form->addRow(chkCheck);
    form->addRow(fieldLabel(tr("Check addresses"), checkUrls), checkUrls);
    form->addRow(fieldLabel(tr("Answer within"), checkTimeout), checkTimeout);
    form->addRow(fieldLabel(tr("Check an unused tunnel after"), checkIdle), checkIdle);
    // Wide enough for an address of the default list; a longer list scrolls.
    checkUrls->setMinimumWidth(
        checkUrls->fontMetrics().horizontalAdvance(core::UserSettings().checkAddresses().value(0)) +
        16);
    return checkGroup;
}

// Builds the choice list for one line. An entry carries its visible text, the key of its LineUse
// as item data, and its help under the tooltip role. Both lines use this function, so their lists
// have the same entries in the same order.
QComboBox* MoreSettingsDialog::lineUseBox(const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    const auto add = [box](const QString& text, core::LineUse use, const QString& help) {
        box->addItem(text, core::lineUseKey(use));
        // The entry just added is the last one: after the first call count() is 1 and the help
        // goes to index 0. The tooltip role is separate from the role that holds the key, so
        // neither overwrites the other.
        box->setItemData(box->count() - 1, help, Qt::ToolTipRole);
    };
    add(tr("One instance at a time"), core::LineUse::One,
        tr("The line uses one connected instance and moves to another only when that one loses "
           "its tunnel. Every website sees one address; the line is as fast as one tunnel."));
    add(tr("Every connected instance, each website on one"), core::LineUse::Site,
        tr("New websites go to the connected instance with the fewest open connections, and a "
           "website stays on its instance while it is used: a website sees one address, and "
           "several websites at once get the speed of several tunnels. A single website gets "
           "the speed of one tunnel."));
    add(tr("Every connected instance, connection by connection"), core::LineUse::Connection,
        tr("Each new connection goes to the connected instance with the fewest open "
           "connections: fastest, also for one download over several connections, but a "
           "website may see several addresses at once, and some sign you out or stop a "
           "video then."));
    return box;
}

// Holds the choice for both lines, the time that a website keeps its instance, and the device
// notice with its button. enableSiteMemory decides when the time can be edited.
QGroupBox* MoreSettingsDialog::buildLinesGroup() {
    auto* linesGroup = new QGroupBox(tr("Lines"));
    linesGroup->setObjectName(QStringLiteral("grpLines"));
    line1Use = lineUseBox("line1Use");
    line2Use = lineUseBox("line2Use");
    siteMemory = new QSpinBox;
    siteMemory->setObjectName(QStringLiteral("siteMemory"));
    siteMemory->setSuffix(tr(" min"));
    siteMemory->setToolTip(
        tr("A website that had no connection for this long may be given another instance at "
           "its next connection."));
    auto* form = new QFormLayout(linesGroup);
    form->addRow(fieldLabel(tr("Line 1 uses"), line1Use), line1Use);
    form->addRow(fieldLabel(tr("Line 2 uses"), line2Use), line2Use);
    form->addRow(fieldLabel(tr("Keep a website on its instance for"), siteMemory), siteMemory);
    chkDeviceNotice = new QCheckBox(tr("Tell me when a new device uses a line"));
    chkDeviceNotice->setObjectName(QStringLiteral("chkDeviceNotice"));
    chkDeviceNotice->setToolTip(
        tr("While Orvane is hidden in the notification area, a message tells of the first "
           "connection of each other device since Start. The O-Log tells it always."));
    devicesBtn = new QPushButton(tr("Devices..."));
    devicesBtn->setObjectName(QStringLiteral("devicesBtn"));
    devicesBtn->setToolTip(tr("Who uses the lines since Start, and a way to block a device"));
    // The dialog opens no list itself; it only emits a signal and leaves the rest to whoever is
    // connected.
    connect(devicesBtn, &QPushButton::clicked, this, [this] { emit devicesAsked(); });
    // The check box stands in the label column, which puts the button beside it on the same row.
    form->addRow(chkDeviceNotice, devicesBtn);
    return linesGroup;
}

// The two fields are enabled or disabled by showSettings, according to whether sharing is on in
// the settings.
QGroupBox* MoreSettingsDialog::buildSharingGroup() {
    auto* sharingGroup = new QGroupBox(tr("Lines shared on the local network"));
    sharingGroup->setObjectName(QStringLiteral("grpSharing"));
    lanUser = new QLineEdit;
    lanUser->setObjectName(QStringLiteral("lanUser"));
    lanUser->setToolTip(tr("Empty: any user name will do, only the password counts."));
    lanPass = new QLineEdit;
    lanPass->setObjectName(QStringLiteral("lanPass"));
    // Masks the display only; text() still returns what was typed.
    lanPass->setEchoMode(QLineEdit::Password);
    lanPass->setToolTip(
        tr("Kept in the system's credential store. Empty: the lines ask for no password."));
    auto* note = new QLabel(
        tr("When \"Share lines on the local network\" is ticked on the O-Settings page, the "
           "other devices must give this user name and password (HTTP or SOCKS5; SOCKS4 is "
           "refused); programs on this computer never need them. Applies from the next Start."));
    note->setObjectName(QStringLiteral("sharingNote"));
    note->setWordWrap(true);
    auto* form = new QFormLayout(sharingGroup);
    form->addRow(fieldLabel(tr("User name"), lanUser), lanUser);
    form->addRow(fieldLabel(tr("Password"), lanPass), lanPass);
    form->addRow(note);
    return sharingGroup;
}

void MoreSettingsDialog::enableSiteMemory() {
    const QString site = core::lineUseKey(core::LineUse::Site);
    siteMemory->setEnabled(line1Use->currentData().toString() == site ||
                           line2Use->currentData().toString() == site);
}

void MoreSettingsDialog::showSettings() {
    // Asks the system for the actual state, so an entry added or removed outside the program shows
    // correctly.
    chkLoginStart->setChecked(m_loginStart.isEnabled());
    // The fields are filled before the enabling helpers run, because those read the controls and
    // not the settings.
    m_fields.show(m_settings);
    for (QComboBox* use : {line1Use, line2Use}) {
        // Needed besides the signal handler: a new box already has its first entry selected, so
        // showing a stored One changes no index, emits nothing and would leave the box without a
        // tooltip.
        use->setToolTip(use->currentData(Qt::ToolTipRole).toString());
    }
    enableCheckFields();
    enableSiteMemory();
    for (QLineEdit* field : {lanUser, lanPass}) {
        // Sharing is ticked on the main window's O-Settings page, not here, so there is no signal
        // in this dialog to follow and the state is taken from the settings.
        field->setEnabled(m_settings.shareOnLan);
    }
}

void MoreSettingsDialog::enableCheckFields() {
    // The list's type is spelled out because a line edit and spin boxes are different pointer
    // types, from which the compiler could not deduce a common one.
    for (QWidget* field : std::initializer_list<QWidget*>{checkUrls, checkTimeout, checkIdle}) {
        field->setEnabled(chkCheck->isChecked());
    }
}

// Returns the message for the first problem found, or an empty string when the addresses can be
// used. With several bad addresses the user hears of one at each OK.
QString MoreSettingsDialog::checkUrlsProblem(const QString& urls) {
    // Taken from freshly made default settings, so the example does not depend on what the user
    // has entered.
    const QString example = core::UserSettings().checkAddresses().value(0);
    // simplified() turns tabs, line breaks and runs of blanks into single spaces, so splitting at
    // a space is enough. A field with nothing but blanks gives an empty list.
    const QStringList addresses = urls.simplified().split(u' ', Qt::SkipEmptyParts);
    if (addresses.isEmpty()) {
        return tr("Give at least one check address, such as %1").arg(example);
    }
    for (const QString& url : addresses) {
        if (!engine::Engine::canServeAsCheckUrl(url)) {
            // Both values go in with one arg call. An address may itself contain "%2F", and with
            // chained calls the second would put the example into that "%2".
            return tr("The check address \"%1\" is not an http:// or https:// address. Use an "
                      "address that answers quickly, such as %2")
                .arg(url, example);
        }
    }
    return {};
}

// Checks everything that can be refused before it writes: addresses first, since they change
// nothing, then the login entry, which can fail, and the settings last.
void MoreSettingsDialog::accept() {
    const QString urls = checkUrls->text().simplified();
    if (const QString problem = checkUrlsProblem(urls); !problem.isEmpty()) {
        m_messages.showError(problem);
        // Puts the cursor where the correction is needed; the dialog stays open with the other
        // edits kept.
        checkUrls->setFocus();
        return;
    }
    // Written only when the choice changed: an entry the user edited by hand stays as it is.
    if (chkLoginStart->isChecked() != m_loginStart.isEnabled()) {
        // enable and disable report success as an empty string and failure as a text. The entry is
        // given the path of the running program and the argument that starts it minimized.
        const std::string problem =
            chkLoginStart->isChecked()
                ? m_loginStart.enable(
                      QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
                          .toStdString(),
                      {"--minimized"})
                : m_loginStart.disable();
        if (!problem.empty()) {
            // The system's own words (a path, an error of the file system or registry) follow
            // the sentence in the user's language.
            m_messages.showError((chkLoginStart->isChecked()
                                      ? tr("Orvane could not add its login entry.")
                                      : tr("Orvane could not remove its login entry.")) +
                                 QStringLiteral("\n\n") + QString::fromStdString(problem));
            // Shows the real state again after the failure. This has to follow the message, which
            // reads the tick to choose between its two sentences. A second OK then finds no
            // difference and does not try the entry again unless the user changes the tick.
            chkLoginStart->setChecked(m_loginStart.isEnabled());
            // The settings have not been stored at this point, so Cancel still discards the edits
            // in the other fields.
            return;
        }
    }
    // The addresses are kept one space apart, without blanks around them.
    checkUrls->setText(urls);
    // Stores before the base class closes the dialog, so that whoever handles the accepted signal
    // already finds the new values in the settings.
    m_fields.store(m_settings);
    QDialog::accept();
}

void MoreSettingsDialog::showEvent(QShowEvent* event) {
    // Measured once shown, as the skin draws its controls.
    if (!m_fitted) {
        // Show events come again, for example when the dialog is hidden and shown once more; the
        // flag keeps the first measurement.
        m_fitted = true;
        // The parent's screen decides, so that with several monitors the height fits the one the
        // parent window is on. The primary screen serves a dialog without a parent, and a null
        // result skips the fitting.
        const QScreen* const shown =
            parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (shown != nullptr) {
            // The available area leaves out task bars and docks, where the system reports them.
            fitInto(shown->availableGeometry().height());
        }
    }
    QDialog::showEvent(event);
}

// Fixes the dialog's size to its content, or to the screen if that is lower. With groups 700 high,
// buttons 30 and 40 around them the dialog wants 770; if the room is 560 it becomes 560 high and
// the groups scroll, while the buttons keep their full height.
void MoreSettingsDialog::fitInto(int screenHeight) {
    const QSize groups = m_groups->widget()->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    // One spacing is enough, because the dialog's layout holds two items: the scroll area and the
    // buttons.
    const int around = margins.top() + margins.bottom() + layout()->spacing();
    // The result is used without a test, so the constructor must have added the button box. It is
    // looked up by type, and a second one in the dialog would make the result ambiguous.
    const int buttons = findChild<QDialogButtonBox*>()->sizeHint().height();
    int width = groups.width() + margins.left() + margins.right();
    int height = groups.height() + buttons + around;
    // Room for the title bar and the frame, which the window system adds.
    const int room = screenHeight - kFrameAllowance;
    // The scroll bar is there from the start or not at all, so that it never takes its width
    // from the groups.
    const bool scrolls = height > room;
    m_groups->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (scrolls) {
        height = room;
        // The bar stands beside the groups, so its width is added; otherwise it would cover part
        // of them with no way to scroll sideways.
        width += m_groups->verticalScrollBar()->sizeHint().width();
    }
    // The margins lie outside the scroll area and are taken off again. Groups 400 wide with
    // margins of 11 on each side and a bar of 16 make a dialog of 438 and an area of 416.
    m_groups->setMinimumWidth(width - margins.left() - margins.right());
    // Not resizable, as before the groups could scroll: a smaller dialog would cut them off.
    setFixedSize(width, height);
}

}  // namespace app
