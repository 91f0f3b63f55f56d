#include "supervision/LineCutter.h"

namespace supervision {

LineCutter::LineCutter() = default;

QString LineCutter::decodeWhole(const QByteArray& bytes) {
    // A whole line is decoded on its own: a broken sequence at its end becomes a replacement
    // character instead of leaking into the next line.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString LineCutter::decodeBeginning(const QByteArray& bytes) {
    // The beginning of a line may end inside a multi-byte character whose rest is still to
    // come; a stateful decoder keeps that tail back instead of showing a replacement.
    QStringDecoder decoder(QStringConverter::Utf8);
    return decoder.decode(bytes);
}

std::vector<OutputLine> LineCutter::feed(const QByteArray& block) {
    std::vector<OutputLine> lines;
    for (const char byte : block) {
        if (byte == '\n' && m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            continue;
        }
        m_afterCarriageReturn = byte == '\r';
        if (byte == '\r' || byte == '\n') {
            lines.push_back({decodeWhole(m_pending), OutputLine::Whole});
            m_pending.clear();
            m_cut = false;
        } else if (byte != '\0') {
            if (m_pending.size() < kMaxLineBytes) {
                m_pending.append(byte);
            } else {
                m_cut = true;
            }
        }
    }
    if (!m_pending.isEmpty() && !m_cut) {
        lines.push_back({decodeBeginning(m_pending), OutputLine::Beginning});
    }
    return lines;
}

std::vector<OutputLine> LineCutter::finish() {
    std::vector<OutputLine> lines;
    if (!m_pending.isEmpty()) {
        lines.push_back({decodeWhole(m_pending), OutputLine::Whole});
        m_pending.clear();
    }
    m_afterCarriageReturn = false;
    m_cut = false;
    return lines;
}

}  // namespace supervision
