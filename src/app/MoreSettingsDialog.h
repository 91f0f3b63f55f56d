#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace core {
class MessageSink;
struct UserSettings;
}  // namespace core

namespace app {

// "More settings": the settings beyond the O-Settings page's fixed rows, laid out by Qt so
// that every caption fits in every skin. It shows a copy of the settings and writes them back
// only when the user presses OK and every value is valid.
class MoreSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    MoreSettingsDialog(core::UserSettings& settings, core::MessageSink& messages,
                       QWidget* parent = nullptr);

    // The check of each tunnel through its proxy.
    QCheckBox* chkCheck;
    QLineEdit* checkUrl;
    QSpinBox* checkTimeout;
    QSpinBox* checkIdle;

    // OK: the values go into the settings, or a message names the first one that is wrong and
    // the dialog stays open.
    void accept() override;

    // Why `url` cannot serve as the check address; empty when it can.
    static QString checkUrlProblem(const QString& url);

  private:
    void showSettings();
    void enableCheckFields();

    core::UserSettings& m_settings;
    core::MessageSink& m_messages;
};

}  // namespace app
