#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class MessageSink;
}

namespace app {

// The three fixed texts of the About page and the two dialogs that show them.
class InfoTexts {
    Q_DECLARE_TR_FUNCTIONS(InfoTexts)
  public:
    // A heading line, a rule of 45 hyphens, then the version sections newest first.
    static QString whatsNew();
    // A heading line, a rule, an empty line, six numbered notices, a closing line and thanks.
    static QString notices();
    // A heading line, a rule, then one entry per term: "- " term, a tab and the
    // explanation; continuation lines start with two tabs.
    static QString glossary();

    static QString rule() { return QString(45, QLatin1Char('-')); }

    // "Read Me": the what's-new text as an information message, and when that is closed,
    // the notices as a plain message.
    static void showReadMe(core::MessageSink& messages);
    // "Help and Features": the glossary as an information message.
    static void showHelp(core::MessageSink& messages);
};

}  // namespace app
