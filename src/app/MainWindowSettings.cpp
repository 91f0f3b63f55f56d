// The window's side of the settings: config.kfg to and from the controls, and the Psiphon
// group of the O-Settings page. The rules live in src/settings; this only maps controls.

#include <QSignalBlocker>

#include "app/ErrorReport.h"
#include "app/MainWindow.h"
#include "core/Outcome.h"

namespace app {

void MainWindow::connectSettings() {
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // Every edit reaches the engine's settings as soon as no sequence runs (never between two
    // of its steps), so that the engine reads what the fields show at every use.
    const auto edited = [this] { m_engine.settingsEdited([this] { storeSettings(); }); };
    for (QLineEdit* edit : {host, uname, pass, lmz, lmt}) {
        connect(edit, &QLineEdit::textChanged, this, edited);
    }
    for (QComboBox* box : {tunMode, skinBox}) {
        connect(box, &QComboBox::currentIndexChanged, this, edited);
    }
    for (QCheckBox* box : {chkLimit, chkKckSt, chkLan}) {
        connect(box, &QCheckBox::toggled, this, edited);
    }
    // The password is read from the credential store when its page is first opened; the
    // Psiphon settings from instance 1's configuration each time their page is opened, so
    // that a file put in place or changed meanwhile shows.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabSheet3) {
            showPassword();
        } else if (PageControl1->currentWidget() == TabSheet2) {
            getPpSt();
        }
    });
}

void MainWindow::storeSettings() {
    core::UserSettings& values = m_engine.settings();
    values.host = host->text();
    values.user = uname->text();
    if (!m_engine.passwordPending()) {
        values.pass = pass->text();
    }
    values.limit = lmz->text();
    values.timeout = lmt->text();
    values.tun = tunMode->currentIndex();
    values.skin = skinBox->currentIndex();
    values.autoReset = chkLimit->isChecked();
    values.kickstart = chkKckSt->isChecked();
    values.shareOnLan = chkLan->isChecked();
}

void MainWindow::showSettings() {
    const core::UserSettings values = m_engine.settings();
    {
        const QSignalBlocker quietHost(host), quietUser(uname), quietPass(pass);
        const QSignalBlocker quietLimit(lmz), quietTimeout(lmt), quietMode(tunMode);
        const QSignalBlocker quietSkin(skinBox), quietReset(chkLimit), quietKick(chkKckSt);
        const QSignalBlocker quietLan(chkLan);
        host->setText(values.host);
        uname->setText(values.user);
        pass->setText(values.pass);
        lmz->setText(values.limit);
        lmt->setText(values.timeout);
        tunMode->setCurrentIndex(values.tun < tunMode->count() ? values.tun : -1);
        // Only the user's pick restyles the window; the start skin is applied later.
        skinBox->setCurrentIndex(values.skin < skinBox->count() ? values.skin : -1);
        chkLimit->setChecked(values.autoReset);
        chkKckSt->setChecked(values.kickstart);
        chkLan->setChecked(values.shareOnLan);
    }
    // A stored index past a list selects nothing, and nothing is what is kept.
    storeSettings();
}

void MainWindow::confLoader() {
    m_engine.confLoader();
    showSettings();
    if (PageControl1->currentWidget() == TabSheet3) {
        showPassword();
    }
}

bool MainWindow::showPassword() {
    if (m_loadingPassword) {
        // Still waiting for the store's answer: its wait lets other clicks through.
        return false;
    }
    if (m_engine.passwordPending()) {
        m_loadingPassword = true;
        m_engine.loadPassword();
        m_loadingPassword = false;
        const QSignalBlocker quietPass(pass);
        pass->setText(m_engine.settings().pass);
    }
    return true;
}

core::Outcome MainWindow::confSaver() {
    return m_engine.confSaver();
}

void MainWindow::saveForSessionEnd() {
    // An edit that waits for a running sequence would otherwise be lost with the session.
    storeSettings();
    const core::Outcome saved = confSaver();
    m_services.errors.showNotices(saved);
    if (saved.failed()) {
        m_state.appendLog(saved.message());
        qWarning("%s", qUtf8Printable(saved.message()));
    }
}

core::PsiphonPageValues MainWindow::psiphonPageValues() const {
    return {wrkSvr->currentIndex(), CheckBox1->isChecked(), prxHost->text(), prxPort->text()};
}

bool MainWindow::getPpSt() {
    const engine::PsiphonPageRead read = m_engine.getPpSt(psiphonPageValues());
    if (read.outcome.failed()) {
        m_services.errors.show(read.outcome);
        return true;
    }
    if (!read.page) {
        return false;
    }
    const core::PsiphonPageValues& page = *read.page;
    wrkSvr->setCurrentIndex(page.regionIndex);
    prxHost->setText(page.proxyHost);
    prxPort->setText(page.proxyPort);
    CheckBox1->setChecked(page.upstreamProxy);
    enDis(proxyFieldsSelector(page.upstreamProxy));
    return true;
}

void MainWindow::CheckBox1Click() {
    enDis(proxyFieldsSelector(CheckBox1->isChecked()));
}

void MainWindow::Button1Click() {
    m_engine.Button1Click(psiphonPageValues());
}

}  // namespace app
