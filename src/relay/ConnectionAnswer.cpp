#include "relay/Connection.h"

// How a connection tells its target's health record what it saw. Each of these runs at most a
// few times in a connection's life. They are compiled apart from the data path so that the
// compiler's inlining of the per-block work is the same as without them.

namespace relay {

void Connection::noteFirstBytes(const Direction& direction, const char* data, std::size_t size) {
    if (&direction == &m_upload) {
        if (m_answer == Answer::NotAsked && size > 0) {
            m_answer = Answer::Awaiting;
            m_health->awaiting.fetch_add(1, std::memory_order_relaxed);
        }
        return;
    }
    if (size == 0) {
        return;
    }
    if (isGatewayErrorStatus(data, size)) {
        settleAnswer(false, &m_health->gatewayErrors);
    } else {
        settleAnswer(true, nullptr);
    }
}

void Connection::noteTargetEnded() {
    // A client that has ended its sending may have given up on its request (a page closed
    // in the browser): the target then ends its side without answering, and is not to blame.
    if (m_answer == Answer::Awaiting && !m_closed && !m_upload.ended) {
        settleAnswer(false, &m_health->closedUnanswered);
    }
}

void Connection::settleAnswer(bool answered, std::atomic<std::uint64_t>* failureKind) {
    if (m_answer == Answer::Awaiting) {
        m_health->awaiting.fetch_sub(1, std::memory_order_relaxed);
    }
    m_answer = Answer::Settled;
    if (answered) {
        m_health->addAnswered();
    } else {
        m_health->addFailure(*failureKind);
    }
}

}  // namespace relay
