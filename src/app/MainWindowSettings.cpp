// The window's side of the settings: config.kfg to and from the controls, and the Psiphon
// group of the O-Settings page. The rules live in src/settings; this only maps controls.

#include <QSignalBlocker>

#include "app/ErrorReport.h"
#include "app/InstanceRegionsDialog.h"
#include "app/MainWindow.h"
#include "app/RegionBox.h"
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
            getPpSt();
        }
    });
}

void MainWindow::storeSettingsWhenIdle() {
    m_engine.settingsEdited([this] { storeSettings(); });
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
    const core::Outcome saved = confSaver();
    m_services.errors.showNotices(saved);
    if (saved.failed()) {
        m_state.appendLog(saved.message());
        qWarning("%s", qUtf8Printable(saved.message()));
    }
}

core::PsiphonPageValues MainWindow::psiphonPageValues() const {
    return {RegionBox::code(wrkSvr), CheckBox1->isChecked(), prxHost->text(), prxPort->text()};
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
    RegionBox::select(wrkSvr, page.region);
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
    if (!m_engine.settings().eachOwnRegion) {
        m_engine.Button1Click(psiphonPageValues());
        return;
    }
    // Each instance's drop-down shows what its file holds; instance 1's is the page's region,
    // and a file that holds none shows instance 1's.
    std::array<QString, core::kInstanceCount> current;
    current[0] = RegionBox::code(wrkSvr);
    for (int n = 2; n <= core::kInstanceCount; ++n) {
        current[static_cast<std::size_t>(n - 1)] = m_engine.instanceRegion(n).value_or(current[0]);
    }
    // Window-modal and not waited for, as "More settings": the window keeps painting.
    auto* dialog = new InstanceRegionsDialog(m_engine.serverRegions(), current, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const std::array<QString, core::kInstanceCount> chosen = dialog->chosenCodes();
        if (!RegionBox::select(wrkSvr, chosen[0])) {
            RegionBox::fill(wrkSvr, m_engine.serverRegions(), chosen[0]);
        }
        core::PsiphonPageValues values = psiphonPageValues();
        values.region = chosen[0];
        values.eachOwnRegion = true;
        values.ownRegions = chosen;
        m_engine.Button1Click(values);
    });
    dialog->open();
}

}  // namespace app
