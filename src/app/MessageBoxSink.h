#pragma once

#include <QPointer>
#include <QWidget>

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

  private:
    QPointer<QWidget> m_parent;
};

}  // namespace app
