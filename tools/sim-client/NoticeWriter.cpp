/*
 * Builds each notice as one line of JSON and writes it to a stream it is given. The notice
 * overloads end in format and then raw, which adds the line break and flushes, while the
 * generation picks the members that differ between client versions.
 */
#include "NoticeWriter.h"

#include <QDateTime>
#include <QJsonDocument>

namespace sim {

NoticeWriter::NoticeWriter(std::FILE* stream, bool emitDiagnostics, NoticeGeneration generation)
    : stream_(stream), emitDiagnostics_(emitDiagnostics), generation_(generation) {}

void NoticeWriter::notice(const QString& noticeType, const QJsonObject& data, Kind kind,
                          bool showUser) {
    if (kind == Kind::Diagnostic && !emitDiagnostics_) {
        return;
    }
    raw(format(noticeType, data, showUser));
}

// Wraps the text as {"message": text} and leaves showUser false.
void NoticeWriter::notice(const QString& noticeType, const QString& message, Kind kind) {
    notice(noticeType, QJsonObject{{QStringLiteral("message"), message}}, kind);
}

void NoticeWriter::raw(const QByteArray& text) {
    // One write per line, so that a reader never sees half a notice followed by another one.
    QByteArray line = text;
    line.append('\n');
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stream_);
    // Without the flush a buffered stream could hold a line back from a waiting reader.
    std::fflush(stream_);
}

QString NoticeWriter::addressKey() const {
    return generation_ == NoticeGeneration::Legacy ? QStringLiteral("ipAddress")
                                                   : QStringLiteral("diagnosticID");
}

// The 'Z' in the timestamp pattern is literal text, so the time must already be UTC; a time ends
// like T09:05:03.007Z. Only the Legacy generation carries showUser.
QByteArray NoticeWriter::format(const QString& noticeType, const QJsonObject& data,
                                bool showUser) const {
    // QJsonObject keeps its keys sorted, which is the order the client's encoder writes.
    QJsonObject object{
        {QStringLiteral("data"), data},
        {QStringLiteral("noticeType"), noticeType},
        {QStringLiteral("timestamp"),
         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"))},
    };
    if (generation_ == NoticeGeneration::Legacy) {
        object.insert(QStringLiteral("showUser"), showUser);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace sim
