#include "supervision/NoticeReader.h"

#include <QCoreApplication>
#include <cstdint>
#include <optional>

#include "core/InstanceStatus.h"
#include "core/JsonMembers.h"
#include "core/RuntimeState.h"
#include "supervision/LineCutter.h"

namespace supervision {

NoticeReader::NoticeReader(core::RuntimeState& state, NoServerWatch::RunFailed noServerRun)
    : m_state(state), m_noServer(state, std::move(noServerRun)) {}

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
    setTunnelLost(instance, QCoreApplication::translate("supervision", "%1: the client ended (%2)")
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
        setConnected(instance);
    } else if (noticeType == QStringLiteral("Tunnels")) {
        readTunnelCount(instance, notice);
    } else if (noticeType == kConnectionAttempt ||
               noticeType == QStringLiteral("ConnectedServer")) {
        readServer(instance, notice);
    } else if (noticeType == QStringLiteral("TrafficRateLimits")) {
        readRateLimits(instance, notice);
    } else if (noticeType == QStringLiteral("CandidateServers")) {
        readCandidates(instance, notice);
    } else if (noticeType == QStringLiteral("AvailableEgressRegions")) {
        m_state.reportRegions(notice.dataTextList(QStringLiteral("regions")));
    }
    if (noticeType == kConnectionAttempt || noticeType == QStringLiteral("ActiveTunnel")) {
        m_noServer.serverTried(instance);
    }
}

void NoticeReader::readTunnelCount(int instance, const core::JsonMembers& notice) {
    const std::optional<std::int64_t> count = notice.dataInteger(QStringLiteral("count"));
    if (!count || *count < 0) {
        return;
    }
    if (*count == 0) {
        // The client has no tunnel left: it is connecting again from now on.
        setTunnelLost(instance);
    } else {
        setConnected(instance);
    }
}

void NoticeReader::readServer(int instance, const core::JsonMembers& notice) {
    core::InstanceInfo info = m_state.instanceInfo(instance);
    info.region = notice.dataText(QStringLiteral("region")).toStdString();
    info.protocol = notice.dataText(QStringLiteral("protocol")).toStdString();
    m_state.setInstanceInfo(instance, info);
}

void NoticeReader::readCandidates(int instance, const core::JsonMembers& notice) {
    const std::optional<std::int64_t> count = notice.dataInteger(QStringLiteral("count"));
    if (count) {
        m_noServer.candidatesCounted(instance, *count, notice.dataText(QStringLiteral("region")));
    }
}

void NoticeReader::readRateLimits(int instance, const core::JsonMembers& notice) {
    // A missing direction has no limit; one that is not a count of bytes makes the notice
    // unreadable as a whole, so that half of it is never taken for the tunnel's limits.
    const auto bytesPerSecond = [&notice](const QString& name) -> std::optional<std::uint64_t> {
        if (!notice.hasDataMember(name)) {
            return 0;
        }
        const std::optional<std::int64_t> value = notice.dataInteger(name);
        if (!value || *value < 0) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(*value);
    };
    const auto upstream = bytesPerSecond(QStringLiteral("upstreamBytesPerSecond"));
    const auto downstream = bytesPerSecond(QStringLiteral("downstreamBytesPerSecond"));
    if (!upstream || !downstream) {
        return;
    }
    core::InstanceInfo info = m_state.instanceInfo(instance);
    info.rateLimits = core::TrafficRateLimits{*upstream, *downstream};
    m_state.setInstanceInfo(instance, info);
}

void NoticeReader::setConnected(int instance) {
    m_state.markConnected(instance);
    m_state.setIpNoticeCount(instance, 0);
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

void NoticeReader::setTunnelLost(int instance, const QString& reason) {
    m_state.setInstanceInfo(instance, {});
    setConnecting(instance, reason);
}

}  // namespace supervision
