#pragma once

#include <QString>

namespace core {

// Where the program's own modal messages go. The window shows them as message boxes;
// tests record them. Every call returns when the user has closed the message.
class MessageSink {
  public:
    virtual ~MessageSink() = default;

    // A plain message: no icon, titled with the application title, one OK button.
    virtual void showPlain(const QString& text) = 0;
    // An information message: information icon, titled "Information", one Yes button.
    virtual void showInformation(const QString& text) = 0;
    // An error report: error icon, titled with the application title, one OK button.
    virtual void showError(const QString& text) = 0;
    // A question: question icon, titled with the application title, Yes and No buttons
    // (No the default). True when the user answered Yes.
    virtual bool askYesNo(const QString& text) = 0;
};

}  // namespace core
