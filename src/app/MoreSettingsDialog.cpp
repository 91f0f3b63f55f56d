#include "app/MoreSettingsDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "core/UserSettings.h"
#include "platform/LoginStart.h"
#include "switching/HttpProxyProbe.h"

namespace app {

namespace {

QSpinBox* secondsBox(const char* name, core::UserSettings::SecondsRange range) {
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(range.min, range.max);
    box->setSuffix(QStringLiteral(" s"));
    return box;
}

// A field's caption with room to spare: fonts differ between systems by a few pixels, and a
// layout sized to the pixel would cut the last letter on some.
QLabel* fieldLabel(const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    label->setMinimumWidth(label->sizeHint().width() * 11 / 10);
    return label;
}

}  // namespace

MoreSettingsDialog::MoreSettingsDialog(core::UserSettings& settings,
                                       platform::LoginStart& loginStart,
                                       core::MessageSink& messages, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_loginStart(loginStart), m_messages(messages) {
    setObjectName(QStringLiteral("MoreSettings"));
    setWindowTitle(QStringLiteral("More settings"));

    auto* startGroup = new QGroupBox(QStringLiteral("Starting"));
    startGroup->setObjectName(QStringLiteral("grpStart"));
    chkLoginStart = new QCheckBox(QStringLiteral("Start Orvane when I log in"));
    chkLoginStart->setObjectName(QStringLiteral("chkLoginStart"));
    chkLoginStart->setToolTip(
        QStringLiteral("Orvane starts hidden in the notification area when you log in to this "
                       "computer. Entry: %1")
            .arg(QString::fromStdString(m_loginStart.location())));
    chkPressStart = new QCheckBox(QStringLiteral("Press Start when Orvane starts"));
    chkPressStart->setObjectName(QStringLiteral("chkPressStart"));
    chkPressStart->setToolTip(
        QStringLiteral("Once its window is made, Orvane starts the instances and the lines by "
                       "itself, as a click of Start does."));
    auto* startBox = new QVBoxLayout(startGroup);
    startBox->addWidget(chkLoginStart);
    startBox->addWidget(chkPressStart);

    auto* checkGroup = new QGroupBox(QStringLiteral("Tunnel check"));
    checkGroup->setObjectName(QStringLiteral("grpCheck"));
    chkCheck = new QCheckBox(QStringLiteral("Check each tunnel through its proxy"));
    chkCheck->setObjectName(QStringLiteral("chkCheck"));
    chkCheck->setToolTip(QStringLiteral(
        "When a connection through a line fails, or a used tunnel has carried nothing for a "
        "while, Orvane asks for the check address through that instance's proxy. An instance "
        "that gets no answer reads \"Not responding\" and the lines leave it. Unticked, three "
        "failed connections in a row mark it instead."));
    checkUrl = new QLineEdit;
    checkUrl->setObjectName(QStringLiteral("checkUrl"));
    checkTimeout = secondsBox("checkTimeout", core::UserSettings::kCheckTimeoutRange);
    checkIdle = secondsBox("checkIdle", core::UserSettings::kCheckIdleRange);

    auto* form = new QFormLayout(checkGroup);
    form->addRow(chkCheck);
    form->addRow(fieldLabel(QStringLiteral("Check address"), checkUrl), checkUrl);
    form->addRow(fieldLabel(QStringLiteral("Answer within"), checkTimeout), checkTimeout);
    form->addRow(fieldLabel(QStringLiteral("Check an unused tunnel after"), checkIdle), checkIdle);
    checkUrl->setMinimumWidth(checkUrl->fontMetrics().horizontalAdvance(m_settings.checkUrl) + 16);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &MoreSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MoreSettingsDialog::reject);
    connect(chkCheck, &QCheckBox::toggled, this, [this] { enableCheckFields(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(startGroup);
    layout->addWidget(checkGroup);
    layout->addStretch();
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showSettings();
}

void MoreSettingsDialog::showSettings() {
    chkLoginStart->setChecked(m_loginStart.isEnabled());
    chkPressStart->setChecked(m_settings.pressStart);
    chkCheck->setChecked(m_settings.proxyCheck);
    checkUrl->setText(m_settings.checkUrl);
    checkTimeout->setValue(m_settings.checkTimeoutSec);
    checkIdle->setValue(m_settings.checkIdleSec);
    enableCheckFields();
}

void MoreSettingsDialog::enableCheckFields() {
    for (QWidget* field : std::initializer_list<QWidget*>{checkUrl, checkTimeout, checkIdle}) {
        field->setEnabled(chkCheck->isChecked());
    }
}

QString MoreSettingsDialog::checkUrlProblem(const QString& url) {
    if (switching::HttpProxyProbe::requestFor(QUrl(url.trimmed())).isEmpty()) {
        return QStringLiteral(
                   "The check address \"%1\" is not an http:// or https:// address. Use an address "
                   "that answers quickly, such as %2")
            .arg(url, core::UserSettings().checkUrl);
    }
    return {};
}

void MoreSettingsDialog::accept() {
    const QString url = checkUrl->text().trimmed();
    if (const QString problem = checkUrlProblem(url); !problem.isEmpty()) {
        m_messages.showError(problem);
        checkUrl->setFocus();
        return;
    }
    // Written only when the choice changed: an entry the user edited by hand stays as it is.
    if (chkLoginStart->isChecked() != m_loginStart.isEnabled()) {
        const std::string problem =
            chkLoginStart->isChecked()
                ? m_loginStart.enable(
                      QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
                          .toStdString(),
                      {"--minimized"})
                : m_loginStart.disable();
        if (!problem.empty()) {
            m_messages.showError(QString::fromStdString(problem));
            chkLoginStart->setChecked(m_loginStart.isEnabled());
            return;
        }
    }
    m_settings.pressStart = chkPressStart->isChecked();
    m_settings.proxyCheck = chkCheck->isChecked();
    m_settings.checkUrl = url;
    m_settings.checkTimeoutSec = checkTimeout->value();
    m_settings.checkIdleSec = checkIdle->value();
    QDialog::accept();
}

}  // namespace app
