#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "app/LocalIp.h"
#include "app/LogView.h"
#include "app/StatusBar.h"
#include "app/TrayController.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/UserInputs.h"
#include "core/Watchers.h"
#include "settings/ClientConfigFiles.h"
#include "settings/SettingsFile.h"
#include "supervision/Supervisor.h"
#include "switching/Companions.h"
#include "switching/LimitWatcher.h"
#include "switching/LineSwitcher.h"

namespace core {
class MessageSink;
class Pause;
}  // namespace core
namespace platform {
class FirstRunMarker;
class ProcessTable;
class Shell;
}  // namespace platform

namespace app {

class ErrorReport;

// What the window reaches the outside world through. The program passes the real ones;
// tests pass fakes so that nothing real is killed, launched or shown.
struct WindowServices {
    core::MessageSink& messages;
    ErrorReport& errors;
    core::Pause& pause;
    platform::ProcessTable& processes;
    platform::Shell& shell;
    settings::CredentialStore& credentials;
    platform::FirstRunMarker& firstRunMarker;
    QString settingsPath;  // where config.kfg is read and written
    std::array<std::uint16_t, core::kLineCount> linePorts = core::RelayLines::kDefaultPorts;
};

// The main window, Form1. It owns the controls, the engine objects and the timers, mirrors
// the run-time state into captions, and hands every user action to the subsystem that owns
// its logic.
class MainWindow : public QWidget, public core::UserInputs {
    Q_OBJECT
  public:
    explicit MainWindow(WindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Enables or disables a group of setting controls: 1 empties and disables the proxy
    // fields, 2 enables them, 3 locks the settings that must not change while running,
    // 4 unlocks them. Any other value changes nothing.
    void enDis(int n);

    core::RuntimeState& state() { return m_state; }
    core::Watchers& watchers() { return m_watchers; }
    core::RelayLines& lines() { return m_lines; }
    supervision::Supervisor& supervisor() { return m_supervisor; }
    switching::LineSwitcher& lineSwitcher() { return m_lineSwitcher; }
    switching::LimitWatcher& limitWatcher() { return m_limitWatcher; }

    // core::UserInputs
    QString limitText() const override;
    bool limitEnabled() const override;
    QString kickstartLimitText() const override;
    bool kickstartEnabled() const override;
    int workingMode() const override;
    QString sshHost() const override;
    QString sshUser() const override;
    QString sshPassword() const override;

    // Controls, named as the window definition names them.
    QLabel* Image1;
    QPushButton* startBtn;
    QPushButton* hideBtn;
    QTabWidget* PageControl1;
    StatusBar* StatusBar1;

    QWidget* TabSheet1;  // Main
    std::array<QLabel*, core::kInstanceCount> Label1to4{};
    std::array<QLabel*, core::kInstanceCount> lblPp{};
    std::array<QPushButton*, core::kInstanceCount> btnKs{};
    QLabel* lblCon1;
    QLabel* lblCon2;

    QWidget* TabSheet2;  // O-Settings
    QGroupBox* GroupBox1;
    QLabel* lblppst;
    QComboBox* wrkSvr;
    QCheckBox* CheckBox1;
    QLineEdit* prxHost;
    QLineEdit* prxPort;
    QPushButton* Button1;
    QGroupBox* GroupBox2;
    QCheckBox* chkLimit;
    QLineEdit* lmz;
    QLabel* Label7;
    QCheckBox* chkKckSt;
    QLineEdit* lmt;
    QLabel* Label8;
    QLabel* Label12;
    QComboBox* tunMode;
    QLabel* Label6;
    QComboBox* skinBox;

    QWidget* TabSheet3;  // O-Tunnel
    QGroupBox* GroupBox3;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLineEdit* host;
    QLineEdit* uname;
    QLineEdit* pass;

    QWidget* TabSheet4;  // O-Log
    LogView* klog;

    QWidget* TabSheet5;  // About
    QLabel* Label5;
    QLabel* lblAbout;
    QLabel* Label13;
    QPushButton* Button2;
    QPushButton* Button3;

    QTimer ipWatcher;

    // Periphery handlers: skins, the About page's dialogs and link, the status bar, the tray.
    void skinBoxChange();
    void Button2Click();
    void Button3Click();
    void Label13Click();
    void StatusBar1Click();
    void ipWatcherTimer();
    void hideBtnClick();
    // The Psiphon group of the O-Settings page: the proxy check box and "OK".
    void CheckBox1Click();
    void Button1Click();
    // Window creation's skin steps: fill the selector, then apply the stored skin or "Light".
    void fillSkinBox();
    void applyStartSkin();
    const TrayController& tray() const { return *m_tray; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void buildMainPage();
    void buildSettingsPage();
    void buildTunnelPage();
    void buildLogPage();
    void buildAboutPage();
    void mirrorState();
    void connectPeriphery();
    QStringList trayDetailLines() const;
    void connectHandlers();

    // Window creation: captures the base directory, loads what the engine needs and puts
    // the program into its idle state. A failing step is reported and ends the sequence;
    // the window still opens.
    void FormCreate();

    // Settings: config.kfg to and from the controls, and the O-Settings page's Psiphon group.
    void confLoader();
    void confSaver();
    settings::SettingsValues settingsFromControls() const;
    settings::PsiphonPageValues psiphonPageValues() const;
    void getPpSt();
    void connectSettings();

    // Close: refused while running, otherwise the settings are saved and the window closes.
    bool FormClose();

    WindowServices m_services;
    core::RuntimeState m_state;
    core::Watchers m_watchers;
    core::RelayLines m_lines;
    std::unique_ptr<LocalIp> m_localIp;
    std::unique_ptr<TrayController> m_tray;
    supervision::Supervisor m_supervisor;
    switching::Companions m_companions;
    switching::LineSwitcher m_lineSwitcher;
    switching::LimitWatcher m_limitWatcher;
    settings::SettingsFile m_settingsFile;
    std::unique_ptr<settings::ClientConfigFiles> m_clientConfig;  // loaded at creation
};

}  // namespace app
