#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/MessageSink.h"

namespace app {

// The program's messages as modal message boxes over the main window.
class MessageBoxSink final : public core::MessageSink {
  public:
    void setParentWindow(QWidget* window) { m_parent = window; }

    void showPlain(const QString& text) override;
    void showInformation(const QString& text) override;
    void showError(const QString& text) override;
    bool askYesNo(const QString& text) override;

    static QString applicationTitle();

    // The box that each message is shown in. Its text reads in the user's language's
    // direction on every line, and a text with tab-separated columns is laid out as a table.
    static std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString& title,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QWidget* parent);

  private:
    QPointer<QWidget> m_parent;
};

}  // namespace app
