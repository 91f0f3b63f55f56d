#include "supervision/RunEnd.h"

#include <QCoreApplication>

namespace supervision {

QString RunEnd::describe() const {
    if (!crashed) {
        return QCoreApplication::translate("supervision", "exit code %1").arg(code);
    }
#if defined(Q_OS_WIN)
    const QString hex =
        QStringLiteral("%1").arg(static_cast<unsigned>(code), 8, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate("supervision", "crashed with code 0x%1").arg(hex);
#else
    return QCoreApplication::translate("supervision", "killed by signal %1").arg(code);
#endif
}

}  // namespace supervision
