#include "app/MoreSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "core/UserSettings.h"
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

MoreSettingsDialog::MoreSettingsDialog(core::UserSettings& settings, core::MessageSink& messages,
                                       QWidget* parent)
    : QDialog(parent), m_settings(settings), m_messages(messages) {
    setObjectName(QStringLiteral("MoreSettings"));
    setWindowTitle(QStringLiteral("More settings"));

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
    layout->addWidget(checkGroup);
    layout->addStretch();
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showSettings();
}

void MoreSettingsDialog::showSettings() {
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
    m_settings.proxyCheck = chkCheck->isChecked();
    m_settings.checkUrl = url;
    m_settings.checkTimeoutSec = checkTimeout->value();
    m_settings.checkIdleSec = checkIdle->value();
    QDialog::accept();
}

}  // namespace app
