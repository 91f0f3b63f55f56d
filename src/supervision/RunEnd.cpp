#include "supervision/RunEnd.h"

namespace supervision {

QString RunEnd::describe() const {
    if (!crashed) {
        return QStringLiteral("exit code %1").arg(code);
    }
#if defined(Q_OS_WIN)
    const QString hex =
        QStringLiteral("%1").arg(static_cast<unsigned>(code), 8, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("crashed with code 0x") + hex;
#else
    return QStringLiteral("killed by signal %1").arg(code);
#endif
}

}  // namespace supervision
