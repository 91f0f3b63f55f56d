#include "app/Translations.h"

#include <QApplication>
#include <QTranslator>
#include <memory>

namespace app {
namespace {

const QString kEnglish = QStringLiteral("en");

// Where the build puts the compiled translations: orvane_<code>.qm and qtbase_<code>.qm.
const QString kFolder = QStringLiteral(":/i18n");

// The translator objects in use; replaced at each install.
std::unique_ptr<QTranslator>& ownTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Installs `prefix`_`code`.qm in place of the one `slot` held; none when there is no file.
void replace(std::unique_ptr<QTranslator>& slot, const QString& prefix, const QString& code) {
    if (slot) {
        QCoreApplication::removeTranslator(slot.get());
        slot.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(prefix + u'_' + code, kFolder)) {
        QCoreApplication::installTranslator(translator.get());
        slot = std::move(translator);
    }
}

// The language code of one of the system's user-interface languages ("fa-IR", "zh-Hans-CN",
// "pt-BR"), as Orvane names its translations; empty when it has none for it.
QString codeOf(const QLocale& locale) {
    switch (locale.language()) {
        case QLocale::English:
            return kEnglish;
        case QLocale::Persian:
            return QStringLiteral("fa");
        case QLocale::Arabic:
            return QStringLiteral("ar");
        case QLocale::Russian:
            return QStringLiteral("ru");
        case QLocale::Turkish:
            return QStringLiteral("tr");
        case QLocale::Spanish:
            return QStringLiteral("es");
        case QLocale::Chinese:
            // Simplified characters only; Traditional Chinese readers get English rather
            // than a script they do not use.
            return locale.script() == QLocale::TraditionalHanScript ? QString()
                                                                    : QStringLiteral("zh_CN");
        default:
            return {};
    }
}

}  // namespace

QList<Translations::Language> Translations::languages() {
    return {
        {kEnglish, QStringLiteral("English")},
        {QStringLiteral("fa"), QStringLiteral("فارسی")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("es"), QStringLiteral("Español")},
    };
}

QString Translations::resolve(const QString& chosen, const QLocale& system) {
    for (const Language& language : languages()) {
        if (language.code == chosen) {
            return chosen;
        }
    }
    for (const QString& name : system.uiLanguages()) {
        if (QString code = codeOf(QLocale(name)); !code.isEmpty()) {
            return code;
        }
    }
    return kEnglish;
}

void Translations::install(const QString& code) {
    replace(ownTranslator(), QStringLiteral("orvane"), code);
    replace(qtTranslator(), QStringLiteral("qtbase"), code);
    QGuiApplication::setLayoutDirection(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
}

bool Translations::isRightToLeft(const QString& code) {
    return code == QStringLiteral("fa") || code == QStringLiteral("ar");
}

}  // namespace app
