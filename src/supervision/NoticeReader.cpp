#include "supervision/NoticeReader.h"

#include <QCoreApplication>

#include "core/InstanceStatus.h"
#include "core/JsonMembers.h"
#include "core/RuntimeState.h"
#include "supervision/LineCutter.h"

namespace supervision {

NoticeReader::NoticeReader(core::RuntimeState& state) : m_state(state) {}

void NoticeReader::handleLine(int instance, const QString& text, int outputType) {
    if (outputType != OutputLine::Whole) {
        return;
    }
    try {
        readNotice(instance, text);
    } catch (const core::JsonReadError&) {
        // Not a notice, or not one we can read: this line ends here.
    }
}

void NoticeReader::clientEnded(int instance, const RunEnd& end) {
    if (!m_state.isRunning()) {
        return;
    }
    setConnecting(instance, QCoreApplication::translate("supervision", "%1: the client ended (%2)")
                                .arg(core::instanceTag(instance), end.describe()));
}

void NoticeReader::readNotice(int instance, const QString& text) {
    const QString tag = core::instanceTag(instance) + QStringLiteral(": ");
    const core::JsonMembers notice(text);

    if (text.contains(QStringLiteral("starting"))) {
        m_state.appendLog(tag + notice.dataText(QStringLiteral("message")));
    }

    // Client builds up to 2.0.6 name the server in "ipAddress"; later builds redact the
    // address and put "diagnosticID" in its place.
    const QString address = notice.hasDataMember(QStringLiteral("ipAddress"))
                                ? notice.dataText(QStringLiteral("ipAddress"))
                                : notice.dataText(QStringLiteral("diagnosticID"));
    const QString noticeType = notice.text(QStringLiteral("noticeType"));
    if (!address.isEmpty()) {
        m_state.appendLog(tag + noticeType + QLatin1Char(' ') + address);
        // Only the client's connection attempts tell that it is looking for a tunnel. The
        // notices of a tunnel that is up name its server as well (the periodic byte counts,
        // the liveness test): counting them would take a working tunnel for a lost one.
        if (noticeType == kConnectionAttempt) {
            countConnectionAttempt(instance);
        }
    }

    if (noticeType == QStringLiteral("Error")) {
        // Kept to say why, should the client stop right after its start.
        m_state.setLastClientError(instance, notice.dataText(QStringLiteral("message")));
    }

    if (noticeType == QStringLiteral("ActiveTunnel")) {
        m_state.markConnected(instance);
        m_state.setIpNoticeCount(instance, 0);
    } else if (noticeType == QStringLiteral("Tunnels") &&
               notice.dataInteger(QStringLiteral("count")) == 0) {
        // The client has no tunnel left: it is connecting again from now on.
        setConnecting(instance);
    }
}

void NoticeReader::countConnectionAttempt(int instance) {
    const int count = m_state.ipNoticeCount(instance) + 1;
    if (count >= kAddressNoticesPerConnecting) {
        setConnecting(instance);
    } else {
        m_state.setIpNoticeCount(instance, count);
    }
}

void NoticeReader::setConnecting(int instance, const QString& reason) {
    m_state.markLost(instance, core::InstanceStatus::Connecting, reason);
    m_state.setIpNoticeCount(instance, 0);
}

}  // namespace supervision
