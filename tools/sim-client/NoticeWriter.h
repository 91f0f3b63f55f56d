#pragma once

#include "SimBehaviour.h"

#include <QJsonObject>
#include <QString>

#include <cstdio>

namespace sim {

// Writes notices the way the console client does: one compact JSON object per line on standard
// error, keys sorted, a UTC timestamp with milliseconds. Diagnostic notices are dropped unless
// the configuration asked for them.
class NoticeWriter {
  public:
    enum class Kind { Diagnostic, Always };

    NoticeWriter(std::FILE* stream, bool emitDiagnostics, NoticeGeneration generation);

    void notice(const QString& noticeType, const QJsonObject& data, Kind kind,
                bool showUser = false);
    void info(const QString& message) { notice(QStringLiteral("Info"), message, Kind::Diagnostic); }
    void notice(const QString& noticeType, const QString& message, Kind kind);

    // A line that is not a notice, written as it stands (a Go panic trace, stray output).
    void raw(const QByteArray& text);

    // The address member of this generation: "ipAddress" or "diagnosticID".
    QString addressKey() const;

    NoticeGeneration generation() const { return generation_; }

    // The notice line without its line break; exposed so that its form can be checked.
    QByteArray format(const QString& noticeType, const QJsonObject& data, bool showUser) const;

  private:
    std::FILE* stream_;
    bool emitDiagnostics_;
    NoticeGeneration generation_;
};

}  // namespace sim
