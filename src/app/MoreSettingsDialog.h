#pragma once

#include <QDialog>
#include <QGroupBox>

#include "app/SettingBindings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace core {
class MessageSink;
}  // namespace core
namespace platform {
class LoginStart;
}  // namespace platform

namespace app {

// "More settings": the settings beyond the O-Settings page's fixed rows, laid out by Qt so
// that every caption fits in every skin. It shows a copy of the settings and writes them back
// only when the user presses OK and every value is valid. "Start Orvane when I log in" shows
// whether the login entry is there and writes or removes it at OK; it is kept nowhere else.
class MoreSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    MoreSettingsDialog(core::UserSettings& settings, platform::LoginStart& loginStart,
                       core::MessageSink& messages, QWidget* parent = nullptr);

    // How Orvane starts.
    QCheckBox* chkLoginStart;  // "Start Orvane when I log in"
    QCheckBox* chkPressStart;  // "Press Start when Orvane starts"

    // The language Orvane speaks from its next start: the first entry follows the system, the
    // others carry their language code as item data.
    QComboBox* language;

    // "Each instance its own region": "OK" on the O-Settings page then asks for each
    // instance's region.
    QCheckBox* chkOwnRegions;

    // The check of each tunnel through its proxy.
    QCheckBox* chkCheck;
    QLineEdit* checkUrls;  // the check addresses, separated by spaces
    QSpinBox* checkTimeout;
    QSpinBox* checkIdle;

    // What each line serves: one instance at a time, or every connected instance (each website
    // on one, or connection by connection); the items carry the kept value as data.
    QComboBox* line1Use;
    QComboBox* line2Use;
    QSpinBox* siteMemory;  // minutes a website stays on its instance
    // "Tell me when a new device uses a line": a tray message while the window is hidden.
    QCheckBox* chkDeviceNotice;
    // "Devices...": who uses the lines (the window opens the list over this dialog).
    QPushButton* devicesBtn;

    // What shared lines ask of the local network's other devices; enabled only while "Share
    // lines on the local network" is ticked.
    QLineEdit* lanUser;
    QLineEdit* lanPass;

    // OK: the values go into the settings and the login entry is written or removed, or a
    // message names the first value that is wrong (or why the entry could not be changed) and
    // the dialog stays open.
    void accept() override;

    // Why the addresses of `urls` (separated by blanks) cannot serve as the check addresses,
    // naming the first that cannot; empty when they can.
    static QString checkUrlsProblem(const QString& urls);

    // As high as its groups, or as a screen of `screenHeight` available pixels allows, their
    // scroll bar then beside them. Done at the first show for the parent's screen.
    void fitInto(int screenHeight);

  signals:
    void devicesAsked();

  private:
    // The title bar's and the frame's height, which the window system adds to the dialog's.
    static constexpr int kFrameAllowance = 48;

    void showEvent(QShowEvent* event) override;

    // The dialog's groups, each with its controls.
    QGroupBox* buildStartGroup();
    QGroupBox* buildCheckGroup();
    QGroupBox* buildLanguageGroup();
    QGroupBox* buildRegionsGroup();
    QGroupBox* buildLinesGroup();
    QGroupBox* buildSharingGroup();
    // A drop-down of the three uses of a line, each with its help as the item's tip.
    static QComboBox* lineUseBox(const char* name);
    void showSettings();
    void enableCheckFields();
    // The site memory matters only to a line that keeps each website on one instance.
    void enableSiteMemory();

    core::UserSettings& m_settings;
    platform::LoginStart& m_loginStart;
    core::MessageSink& m_messages;
    // Every field but the login entry's box, which shows the entry and is kept nowhere else.
    SettingBindings m_fields;
    QScrollArea* m_groups = nullptr;
    bool m_fitted = false;
};

}  // namespace app
