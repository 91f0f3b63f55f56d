// The window's periphery handlers: skins, the About page's dialogs and link, the status
// bar and the tray. Kept apart from the controls and the engine wiring in MainWindow.cpp.
#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>

#include "app/Captions.h"
#include "app/ClickFilter.h"
#include "app/DevicesDialog.h"
#include "app/ErrorReport.h"
#include "app/InfoTexts.h"
#include "app/Links.h"
#include "app/MainWindow.h"
#include "app/Skins.h"
#include "app/TrafficTips.h"
#include "app/TrafficWindow.h"
#include "core/TrafficMeter.h"

namespace app {

// Makes the address reader and the tray, then wires the controls, the engine state and the tray to
// the handlers below. The tray has to exist before the later connections, since they take it as
// sender or receiver and the first setRunning call uses it at once.
void MainWindow::connectPeriphery() {
    m_localIp = std::make_unique<LocalIp>(
        [this](const QString& message) { m_services.errors.report(message); });
    m_tray = std::make_unique<TrayController>(*this, TrayController::systemTrayAvailable());

    // activated, not currentIndexChanged: only a pick by the user restyles.
    connect(skinBox, &QComboBox::activated, this, [this] { skinBoxChange(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ClickFilter::install(Label13), &ClickFilter::clicked, this, [this] { Label13Click(); });
    connect(StatusBar1, &StatusBar::clicked, this, [this] { StatusBar1Click(); });
    connect(hideBtn, &QPushButton::clicked, this, [this] { hideBtnClick(); });
    connect(&ipWatcher, &QTimer::timeout, this, [this] { ipWatcherTimer(); });

    connect(trafficBtn, &QPushButton::clicked, this, [this] { trafficBtnClick(); });

    // Three signals share this refresh: a changed line view, a start or stop, and each traffic
    // sample. Both list builders return an empty list while nothing runs, so the refresh at a stop
    // also clears the old lines.
    auto showLinesInTip = [this] { m_tray->setDetailLines(trayDetailLines(), traySpeedLines()); };
    connect(&m_state, &core::RuntimeState::lineViewChanged, this, showLinesInTip);
    connect(&m_state, &core::RuntimeState::runningChanged, this, showLinesInTip);
    connect(&m_engine.trafficMeter(), &core::TrafficMeter::sampled, this, [this, showLinesInTip] {
        showLinesInTip();
        showTrafficTips();
    });
    connect(&m_state, &core::RuntimeState::instanceInfoChanged, this,
            [this] { showTrafficTips(); });

    // The signal connected next reports only later changes, so the present state is handed over
    // once by hand.
    m_tray->setRunning(m_state.isRunning());
    connect(&m_state, &core::RuntimeState::runningChanged, m_tray.get(),
            &TrayController::setRunning);
    connect(m_tray.get(), &TrayController::trafficAsked, this, [this] { trafficBtnClick(); });
    connect(m_tray.get(), &TrayController::devicesAsked, this, [this] { devicesClick(); });
    // The setting is read when a device appears, not when the connection is made, so a changed
    // choice counts from the next device on.
    connect(&m_state, &core::RuntimeState::newDevice, this,
            [this](int line, const QString& address) {
                if (m_engine.settings().deviceNotice) {
                    m_tray->tellNewDevice(address, line);
                }
            });
    connect(m_tray.get(), &TrayController::startStopAsked, this, [this] { startBtnClick(); });
    // As the window's close: refused while running, the settings saved otherwise.
    connect(m_tray.get(), &TrayController::quitAsked, this, [this] {
        // close() returns false when closeEvent refuses, and the program then stays up with its
        // window and tray.
        if (close()) {
            QCoreApplication::quit();
        }
    });
}

// The window is made at the first call, with this window as its parent and so its owner. Later
// calls show the same one again.
void MainWindow::trafficBtnClick() {
    if (!m_trafficWindow) {
        m_trafficWindow = new TrafficWindow(m_engine, this);
    }
    m_trafficWindow->showAndRaise();
}

void MainWindow::devicesClick(QWidget* over) {
    if (over != nullptr) {
        // Over a window-modal dialog, the list is that dialog's own, and closes with it.
        auto* dialog = new DevicesDialog(m_engine, over);
        // No pointer to this dialog is kept, so it has to delete itself when closed;
        // m_devicesDialog is left alone.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->showAndRaise();
        return;
    }
    if (!m_devicesDialog) {
        m_devicesDialog = new DevicesDialog(m_engine, this);
    }
    m_devicesDialog->showAndRaise();
}

// Rebuilds every tooltip from the meter and the state. A hidden window skips the work, and the
// next sample or instance change after it is shown brings the texts up to date.
void MainWindow::showTrafficTips() {
    if (!isVisible()) {
        return;
    }
    const core::TrafficMeter& meter = m_engine.trafficMeter();
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        // Instances count from 1 and the array from 0, so instance 1 uses entry 0.
        Label1to4[static_cast<std::size_t>(n - 1)]->setToolTip(
            TrafficTips::instance(n, meter.speeds().instance(n), m_state.instanceInfo(n)));
    }
    for (int line = 1; line <= core::kLineCount; ++line) {
        // A line's instance number is looked up only while the line is serving; otherwise an empty
        // InstanceInfo goes into the tip.
        const core::LineState& where = m_state.lineState(line);
        const core::InstanceInfo info =
            where.isServing() ? m_state.instanceInfo(where.instance) : core::InstanceInfo{};
        (line == 1 ? lblCon1 : lblCon2)
            ->setToolTip(
                TrafficTips::line(line, where.instanceTag(), meter.speeds().line(line), info));
    }
}

void MainWindow::fillSkinBox() {
    // Adding entries to an empty box selects the first one and would emit currentIndexChanged for
    // a skin that nobody picked.
    const QSignalBlocker quiet(skinBox);
    skinBox->addItems(Skins::names());
    // Filling selects the first entry; the selection is the stored skin's to make.
    skinBox->setCurrentIndex(-1);
}

void MainWindow::applyStartSkin() {
    if (skinBox->currentText().isEmpty()) {
        // No stored skin, or a stored index outside the list.
        const QSignalBlocker quiet(skinBox);
        // With its signals blocked, the box tells no listener of this default, which is why
        // storeSettings is called directly afterwards.
        skinBox->setCurrentIndex(Skins::kDefaultIndex);
    }
    storeSettings();
    Skins::apply(skinBox->currentText());
}

// Only restyles. Keeping the choice is the work of the skinBox binding made in connectSettings.
void MainWindow::skinBoxChange() {
    Skins::apply(skinBox->currentText());
}

void MainWindow::Button2Click() {
    InfoTexts::showReadMe(m_services.messages);
}

void MainWindow::Button3Click() {
    InfoTexts::showHelp(m_services.messages);
}

void MainWindow::Label13Click() {
    Links::openWebsite(m_services.shell, platform::Shell::OwnerWindow(winId()));
}

void MainWindow::StatusBar1Click() {
    Links::openSocialPage(m_services.shell, platform::Shell::OwnerWindow(winId()));
}

void MainWindow::ipWatcherTimer() {
    StatusBar1->setPanelText(1, m_localIp->current());
}

void MainWindow::hideBtnClick() {
    m_tray->hideToTray(TrayController::Route::HideButton);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A window state change can arrive before connectPeriphery has made the tray, hence the last
    // test. Maximizing and restoring raise the same event type, so isMinimized picks out the one
    // case that matters.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_tray) {
        m_tray->windowMinimized();
    }
}

QStringList MainWindow::trayDetailLines() const {
    if (!m_state.isRunning()) {
        return {};
    }
    QStringList lines;
    for (int line = 1; line <= core::kLineCount; ++line) {
        lines << tr("Line %1: %2").arg(line).arg(Captions::line(line, m_state.lineView(line)));
    }
    return lines;
}

// Lists serving lines only, so the result can be shorter than that of trayDetailLines, and is
// empty when no line serves.
QStringList MainWindow::traySpeedLines() const {
    if (!m_state.isRunning()) {
        return {};
    }
    QStringList lines;
    for (int line = 1; line <= core::kLineCount; ++line) {
        const core::LineState& where = m_state.lineState(line);
        if (where.isServing()) {
            lines << TrafficTips::lineSpeeds(line, where.instanceTag(),
                                             m_engine.trafficMeter().speeds().line(line));
        }
    }
    return lines;
}

}  // namespace app
