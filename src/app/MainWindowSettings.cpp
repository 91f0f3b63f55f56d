// The window's side of the settings: config.kfg to and from the controls, and the Psiphon
// group of the O-Settings page. The rules live in src/settings; this only maps controls.

#include "app/MainWindow.h"
#include "core/OrvaneError.h"

namespace app {

void MainWindow::connectSettings() {
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void MainWindow::confLoader() {
    const settings::SettingsValues values = m_settingsFile.load();
    host->setText(values.host);
    uname->setText(values.user);
    pass->setText(values.pass);
    lmz->setText(values.limit);
    lmt->setText(values.timeout);
    tunMode->setCurrentIndex(values.tun < tunMode->count() ? values.tun : -1);
    {
        // Only the user's pick restyles the window; the start skin is applied later.
        const QSignalBlocker quiet(skinBox);
        skinBox->setCurrentIndex(values.skin < skinBox->count() ? values.skin : -1);
    }
    if (values.autoReset) {
        chkLimit->setChecked(*values.autoReset);
    }
    if (values.kickstart && chkKckSt->isChecked() != *values.kickstart) {
        chkKckSt->setChecked(*values.kickstart);
        m_supervisor.kickstart().chkKckStClick(*values.kickstart);
    }
}

settings::SettingsValues MainWindow::settingsFromControls() const {
    settings::SettingsValues values;
    values.host = host->text();
    values.user = uname->text();
    values.pass = pass->text();
    values.limit = lmz->text();
    values.timeout = lmt->text();
    values.tun = tunMode->currentIndex();
    values.skin = skinBox->currentIndex();
    values.autoReset = chkLimit->isChecked();
    values.kickstart = chkKckSt->isChecked();
    return values;
}

void MainWindow::confSaver() {
    m_settingsFile.save(settingsFromControls());
}

settings::PsiphonPageValues MainWindow::psiphonPageValues() const {
    return {wrkSvr->currentIndex(), CheckBox1->isChecked(), prxHost->text(), prxPort->text()};
}

void MainWindow::getPpSt() {
    const settings::PsiphonPageValues page = m_clientConfig->getPpSt(psiphonPageValues());
    wrkSvr->setCurrentIndex(page.regionIndex);
    prxHost->setText(page.proxyHost);
    prxPort->setText(page.proxyPort);
    CheckBox1->setChecked(page.upstreamProxy);
    enDis(settings::ClientConfigFiles::CheckBox1Click(page.upstreamProxy));
}

void MainWindow::CheckBox1Click() {
    enDis(settings::ClientConfigFiles::CheckBox1Click(CheckBox1->isChecked()));
}

void MainWindow::Button1Click() {
    if (!m_clientConfig) {
        // Without instance 1's configuration there is no text to derive the four files from;
        // writing would leave them empty.
        throw core::OrvaneError(
            QStringLiteral("The Psiphon settings cannot be saved because "
                           "Resources/Psiphon1/psiphon1.config could not be read at start-up"));
    }
    m_clientConfig->Button1Click(psiphonPageValues());
}

}  // namespace app
