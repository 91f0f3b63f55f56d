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

    using S = core::UserSettings;
    m_settingControls.bind(host, &S::host).lockedWhileRunning();
    m_settingControls.bind(uname, &S::user).lockedWhileRunning();
    // Until the stored password has been read, the field's text is not the user's.
    m_settingControls.bind(pass, &S::pass).lockedWhileRunning().storedOnlyWhen([this] {
        return !m_engine.passwordPending();
    });
    m_settingControls.bind(lmz, &S::limit);
    m_settingControls.bind(lmt, &S::timeout);
    m_settingControls.bind(tunMode, &S::tun).lockedWhileRunning();
    // Only the user's pick restyles the window; the start skin is applied later.
    m_settingControls.bind(skinBox, &S::skin);
    m_settingControls.bind(chkLimit, &S::autoReset);
    m_settingControls.bind(chkKckSt, &S::kickstart);
    m_settingControls.bind(chkLan, &S::shareOnLan).lockedWhileRunning();
    // The password is read from the credential store when its page is first opened; the
    // Psiphon settings from instance 1's configuration each time their page is opened, so
    // that a file put in place or changed meanwhile shows.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabSheet3) {
            showPassword();
        } else if (PageControl1->currentWidget() == TabSheet2) {
            try {
                getPpSt();
            } catch (const std::exception& error) {
                m_services.errors.report(QString::fromUtf8(error.what()));
            }
        }
    });
}

void MainWindow::storeSettingsWhenIdle() {
    m_engine.sequencer().deliver([this] { storeSettings(); }, this);
}

void MainWindow::storeSettings() {
    m_settingControls.store(m_engine.settings());
}

void MainWindow::showSettings() {
    m_settingControls.show(m_engine.settings());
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
    if (const core::Outcome saved = confSaver(); saved.failed()) {
        m_state.appendLog(saved.message());
        qWarning("%s", qUtf8Printable(saved.message()));
    }
}

settings::PsiphonPageValues MainWindow::psiphonPageValues() const {
    return {wrkSvr->currentIndex(), CheckBox1->isChecked(), prxHost->text(), prxPort->text()};
}

bool MainWindow::getPpSt() {
    settings::ClientConfigFiles& clientConfig = m_engine.clientConfig();
    if (!clientConfig.file1Present()) {
        return false;
    }
    const settings::PsiphonPageValues page = clientConfig.getPpSt(psiphonPageValues());
    wrkSvr->setCurrentIndex(page.regionIndex);
    prxHost->setText(page.proxyHost);
    prxPort->setText(page.proxyPort);
    CheckBox1->setChecked(page.upstreamProxy);
    enDis(settings::ClientConfigFiles::CheckBox1Click(page.upstreamProxy));
    return true;
}

void MainWindow::CheckBox1Click() {
    enDis(settings::ClientConfigFiles::CheckBox1Click(CheckBox1->isChecked()));
}

void MainWindow::Button1Click() {
    m_engine.sequencer().handle(
        [this] { return m_engine.clientConfig().Button1Click(psiphonPageValues()); });
}

}  // namespace app
