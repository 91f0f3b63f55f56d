#pragma once

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>

namespace app {

// The languages Orvane speaks and the one it speaks now. Orvane's own texts and Qt's (the
// buttons of its dialogs) come from translations compiled into the program; English is the
// texts as written. Persian and Arabic turn the whole window right to left.
class Translations {
    Q_DECLARE_TR_FUNCTIONS(Translations)
  public:
    struct Language {
        QString code;  // as the settings file stores it: "fa", "zh_CN", ...
        QString name;  // in the language itself, as its speakers look for it
    };

    // English first, then the translations.
    static QList<Language> languages();

    // The language to speak: `chosen` when Orvane has it; otherwise (empty, or a language
    // it lacks) the first of the system's user-interface languages that it has, else English.
    static QString resolve(const QString& chosen, const QLocale& system = QLocale::system());

    // Speaks `code` from now on: installs Orvane's and Qt's translations of it (taking away
    // those of the language spoken before) and sets the application's layout direction.
    // Widgets made before keep their texts: Orvane changes language only at a start.
    static void install(const QString& code);

    static bool isRightToLeft(const QString& code);
};

}  // namespace app
