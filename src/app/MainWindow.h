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
#include "app/SettingBindings.h"
#include "app/StatusBar.h"
#include "app/TrayController.h"
#include "engine/Engine.h"

namespace core {
class MessageSink;
}  // namespace core
namespace platform {
class FirstRunMarker;
class LoginStart;
class Shell;
}  // namespace platform

namespace app {

class ErrorReport;
class DevicesDialog;
class TrafficWindow;

// What the window itself reaches the outside world through: its dialogs, the error report,
// the shell for its links, the first-run marker and the login entry. The program passes the
// real ones; tests pass fakes, or the real ones in a place of their own.
struct WindowServices {
    core::MessageSink& messages;
    ErrorReport& errors;
    platform::Shell& shell;
    platform::FirstRunMarker& firstRunMarker;
    platform::LoginStart& loginStart;
};

// The main window, Form1. It owns the controls and the address watcher, shows the engine's
// run-time state in captions, keeps the engine's settings equal to what its fields show,
// and forwards every user action to the engine part that owns its logic.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(engine::Engine& engine, WindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Enables or disables a group of setting controls: 1 empties and disables the proxy
    // fields, 2 enables them, 3 locks the settings that must not change while running,
    // 4 unlocks them. Any other value changes nothing.
    void enDis(int n);

    engine::Engine& engine() { return m_engine; }

    // Controls, named as the window definition names them.
    QLabel* Image1;
    QPushButton* startBtn;
    QPushButton* hideBtn;
    QPushButton* trafficBtn;  // "Traffic": the Traffic window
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
    QCheckBox* chkLan;     // "Share lines on the local network"
    QPushButton* moreBtn;  // "More...": the "More settings" dialog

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

    // The Main page's buttons and the kickstart box: forwarded to the engine.
    void startBtnClick();
    void btnKsClick(int instance);
    void chkKckStClick();
    // "Share lines on the local network": ticking it asks the user to confirm.
    void chkLanClick();
    // "More...": opens "More settings" over the window.
    void moreBtnClick();

    // Periphery handlers: skins, the About page's dialogs and link, the status bar, the tray.
    void skinBoxChange();
    void Button2Click();
    void Button3Click();
    void Label13Click();
    void StatusBar1Click();
    void ipWatcherTimer();
    void hideBtnClick();
    // "Traffic" (here and in the tray's menu): shows the Traffic window, made at its first use.
    void trafficBtnClick();
    TrafficWindow* trafficWindow() const { return m_trafficWindow; }
    // "Devices" (the tray's menu and "More settings"): who uses the lines, made at first use.
    void devicesClick(QWidget* over = nullptr);
    DevicesDialog* devicesDialog() const { return m_devicesDialog; }
    // The Psiphon group of the O-Settings page: the proxy check box and "OK".
    void CheckBox1Click();
    void Button1Click();
    // The session ends (log-off, shut-down), which closes no window: the settings are saved
    // whatever runs, and no question is asked, since nobody may be there to answer it. A
    // failure goes to the O-Log and to standard error.
    void saveForSessionEnd();
    // The system ends the program: the close that follows at once saves the settings and is
    // accepted whatever runs, with no question (a refusal would hold up the log-off). A
    // close after this event-loop pass is handled as usual again.
    void acceptCloseForQuit();
    // Window creation's skin steps: fill the selector, then apply the stored skin or "Light".
    void fillSkinBox();
    void applyStartSkin();
    const TrayController& tray() const { return *m_tray; }
    TrayController& tray() { return *m_tray; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void buildMainPage();
    void buildSettingsPage();
    // Widens the O-Settings page's "OK" to the left where its translated caption needs it.
    void widenOkButton();
    void buildTunnelPage();
    void buildLogPage();
    void buildAboutPage();
    void mirrorState();
    void connectPeriphery();
    QStringList trayDetailLines() const;
    QStringList traySpeedLines() const;
    // The tooltips of the instance rows and the line captions: speeds, region, protocol and
    // rate limits, kept up to date while the window is shown.
    void showTrafficTips();
    void connectHandlers();

    // Window creation: loads what the engine needs and puts the program into its idle
    // state. A failing step is reported and ends the sequence; the window still opens.
    void FormCreate();

    // Settings: the engine's settings shown in the fields and kept equal to them, config.kfg
    // loaded and saved through the engine, and the O-Settings page's Psiphon group.
    void confLoader();
    core::Outcome confSaver();
    void showSettings();
    void storeSettings();
    // An edit reaches the engine's settings as soon as no sequence runs (never between two of
    // its steps), so that the engine reads what the fields show at every use.
    void storeSettingsWhenIdle();
    // Reads the stored password into `pass` if it is still pending. False while an earlier
    // call still waits for the credential store.
    bool showPassword();
    // Reads the stored password of shared lines once, before it is shown or used; false while
    // an earlier read still waits for the credential store.
    bool loadLanPassword();
    core::PsiphonPageValues psiphonPageValues() const;
    // The status label's tooltip from the instance's state.
    void showStatusTip(int instance);
    // Shows instance 1's region and upstream proxy on the O-Settings page; false (and the page
    // as it was) when that file is not there. A file that cannot be read or parsed is reported
    // and leaves the page as it was.
    bool getPpSt();
    // The `enDis` selector that a click of "Upstream Proxy" applies: 2 enables the proxy
    // fields, 1 empties and disables them.
    static int proxyFieldsSelector(bool upstreamProxy) { return upstreamProxy ? 2 : 1; }

    void connectSettings();

    // Close: refused while running, otherwise the settings are saved and the window closes;
    // when they cannot be saved the user is asked whether to close without them.
    bool FormClose();

    engine::Engine& m_engine;
    core::RuntimeState& m_state;
    WindowServices m_services;
    // The setting controls of the O-Settings and O-Tunnel pages.
    SettingBindings m_settingControls{this, [this] { storeSettingsWhenIdle(); }};
    std::unique_ptr<LocalIp> m_localIp;
    std::unique_ptr<TrayController> m_tray;
    TrafficWindow* m_trafficWindow = nullptr;
    DevicesDialog* m_devicesDialog = nullptr;
    bool m_loadingPassword = false;
    bool m_loadingLanPassword = false;
    bool m_closingForQuit = false;
};

}  // namespace app
