#include "relay/Connection.h"
#include "relay/SiteOfHost.h"

// A SOCKS client's handshake, answered by the connection itself, and the CONNECT through the
// target's HTTP proxy that it becomes. It runs once at a connection's start, apart from the
// data path, on the connection's loop with both sockets non-blocking.

namespace relay {

namespace {

// Bytes read from a socket in one go during the handshake.
constexpr std::size_t kHandshakeRead = 2048;
// The most of the target's answer to the CONNECT read before its head must have ended.
constexpr std::size_t kMaxAnswerHead = 8 * 1024;

}  // namespace

void Connection::enterSocks(const char* data, std::size_t size) {
    m_sniffing = false;
    m_socks = std::make_unique<Socks>();
    // Where the target was chosen before the client spoke, it is connected already.
    m_socks->targetConnected = !m_opening;
    m_socks->fromClient.assign(data, size);
    count(m_upload, size);
    advanceSocks();
}

void Connection::readSocks() {
    Socks& socks = *m_socks;
    char buffer[kHandshakeRead];
    asio::error_code ec;
    const std::size_t received = m_client.read_some(asio::buffer(buffer), ec);
    if (ec == asio::error::would_block) {
        m_client.async_wait(asio::socket_base::wait_read,
                            [self = shared_from_this()](const asio::error_code& error) {
                                // The handshake may be over meanwhile: the relay then waits
                                // for the socket itself.
                                if (self->m_closed || !self->m_socks) {
                                    return;
                                }
                                if (error) {
                                    self->abort();
                                    return;
                                }
                                self->readSocks();
                            });
        return;
    }
    if (ec) {
        // Cut short, or gone: there is nobody to answer.
        if (ec == asio::error::eof) {
            noteFault(InputFault::CutShort);
        }
        abort();
        return;
    }
    socks.fromClient.append(buffer, received);
    count(m_upload, received);
    advanceSocks();
}

bool Connection::answerSocksClient(const std::string& reply) {
    // A handshake's few bytes on a socket that has sent nothing else: the send buffer takes
    // them whole, or the client is gone.
    asio::error_code ec;
    const std::size_t sent = m_client.write_some(asio::buffer(reply), ec);
    if (ec || sent != reply.size()) {
        abort();
        return false;
    }
    count(m_download, sent);
    return true;
}

void Connection::refuseSocks(SocksReply::Code code) {
    if (answerSocksClient(SocksReply::toRequest(m_socks->request.version == 4 ? 4 : 5, code))) {
        abort();
    }
}

void Connection::advanceSocks() {
    Socks& socks = *m_socks;
    const bool credentialsWanted = m_credentials != nullptr;
    SocksHandshake::Reading reading = SocksHandshake::read(socks.fromClient, credentialsWanted);
    if (reading.version == 4 && credentialsWanted) {
        // SOCKS4 and 4a have no way to give a password.
        noteFault(InputFault::PasswordUnsupported);
        socks.request.version = 4;
        refuseSocks(SocksReply::Code::NotAllowed);
        return;
    }
    if (reading.version == 5 && reading.greetingEnd > 0 && !socks.greetingAnswered) {
        socks.greetingAnswered = true;
        if (!answerSocksClient(SocksReply::toGreeting(reading.method))) {
            return;
        }
        if (reading.method == SocksHandshake::Method::NoneAcceptable) {
            noteFault(credentialsWanted ? InputFault::WrongPassword : InputFault::MalformedSocks);
            abort();
            return;
        }
    }
    if (reading.credentialsEnd > 0 && !socks.credentialsAnswered) {
        socks.credentialsAnswered = true;
        const bool accepted =
            !credentialsWanted || m_credentials->accepts(reading.user, reading.password);
        if (!answerSocksClient(SocksReply::toCredentials(accepted))) {
            return;
        }
        if (!accepted) {
            noteFault(InputFault::WrongPassword);
            abort();
            return;
        }
    }
    if (reading.status == SocksHandshake::Status::Malformed) {
        noteFault(InputFault::MalformedSocks);
        const bool inRequest =
            reading.version == 4 || (reading.version == 5 && reading.greetingEnd > 0 &&
                                     (reading.method != SocksHandshake::Method::UserPassword ||
                                      reading.credentialsEnd > 0));
        if (inRequest) {
            socks.request.version = reading.version;
            refuseSocks(reading.version == 4 ? SocksReply::Code::GeneralFailure
                                             : static_cast<SocksReply::Code>(reading.reply));
        } else if (reading.version == 5 && reading.greetingEnd > 0) {
            // Credentials that break their sub-negotiation.
            if (answerSocksClient(SocksReply::toCredentials(false))) {
                abort();
            }
        } else {
            abort();
        }
        return;
    }
    if (reading.status == SocksHandshake::Status::Incomplete) {
        if (socks.fromClient.size() >= SocksHandshake::kMaxSize) {
            noteFault(InputFault::MalformedSocks);
            abort();
            return;
        }
        readSocks();
        return;
    }
    socks.request = std::move(reading);
    if (socks.request.command != SocksHandshake::kConnect) {
        // The instances carry TCP streams they open themselves: binding a port or relaying
        // datagrams is refused at once, so that the client need not wait to learn it.
        refuseSocks(SocksReply::Code::CommandNotSupported);
        return;
    }
    socks.requested = true;
    if (socks.targetConnected) {
        sendSocksConnect();
    } else if (choosing()) {
        choose(siteOfHost(socks.request.host));
    }
    // Otherwise the target is being connected, and is asked once it is.
}

void Connection::sendSocksConnect() {
    const std::string request = SocksReply::connectRequest(m_socks->request);
    asio::error_code ec;
    const std::size_t sent = m_target.write_some(asio::buffer(request), ec);
    if (ec || sent != request.size()) {
        refuseSocks(SocksReply::Code::GeneralFailure);
        return;
    }
    m_socks->connectSent = true;
    if (m_answer != Answer::Settled) {
        noteFirstBytes(m_upload, request.data(), request.size());
    }
    // Never read at once: where the relay's own wait on the target is pending already, that
    // wait reads the answer, and the relay that follows has one wait on each side, not two.
    awaitSocksAnswer();
}

void Connection::awaitSocksAnswer() {
    m_target.async_wait(asio::socket_base::wait_read,
                        [self = shared_from_this()](const asio::error_code& error) {
                            // The handshake may be over meanwhile: the relay then waits for
                            // the socket itself.
                            if (self->m_closed || !self->m_socks) {
                                return;
                            }
                            // A reset shows in the read, which answers the client.
                            (void)error;
                            self->readSocksAnswer();
                        });
}

void Connection::socksTargetReadable() {
    if (m_socks->connectSent) {
        readSocksAnswer();
        return;
    }
    // The reactor may wake a wait with nothing to read (under load, a few connections in ten
    // thousand): the target is waited for again. One that has spoken or ended before it was
    // asked is no HTTP proxy.
    char byte = 0;
    asio::error_code ec;
    m_target.receive(asio::buffer(&byte, 1), asio::socket_base::message_peek, ec);
    if (ec == asio::error::would_block) {
        awaitReadable(m_download);
        return;
    }
    abort();
}

void Connection::readSocksAnswer() {
    Socks& socks = *m_socks;
    char buffer[kHandshakeRead];
    asio::error_code ec;
    const std::size_t received = m_target.read_some(asio::buffer(buffer), ec);
    if (ec == asio::error::would_block) {
        awaitSocksAnswer();
        return;
    }
    if (ec) {
        // The proxy ended without an answer: it could not reach the website.
        noteTargetEnded();
        refuseSocks(SocksReply::Code::GeneralFailure);
        return;
    }
    socks.fromTarget.append(buffer, received);
    const std::size_t headEnd = SocksReply::answerHeadEnd(socks.fromTarget);
    if (headEnd == 0) {
        if (socks.fromTarget.size() >= kMaxAnswerHead) {
            refuseSocks(SocksReply::Code::GeneralFailure);
            return;
        }
        readSocksAnswer();
        return;
    }
    finishSocks(headEnd);
}

void Connection::finishSocks(std::size_t headEnd) {
    const std::unique_ptr<Socks> socks = std::move(m_socks);
    if (m_answer != Answer::Settled) {
        noteFirstBytes(m_download, socks->fromTarget.data(), headEnd);
    }
    const SocksReply::Code code =
        SocksReply::forAnswer(std::string_view(socks->fromTarget).substr(0, headEnd));
    if (!answerSocksClient(SocksReply::toRequest(socks->request.version, code))) {
        return;
    }
    if (code != SocksReply::Code::Succeeded) {
        abort();
        return;
    }
    // Bytes either side sent beyond its handshake go on first.
    bool uploading = true;
    bool downloading = true;
    if (socks->fromClient.size() > socks->request.requestEnd) {
        uploading = forward(m_upload, socks->fromClient.data() + socks->request.requestEnd,
                            socks->fromClient.size() - socks->request.requestEnd);
    }
    if (!m_closed && socks->fromTarget.size() > headEnd) {
        const std::size_t rest = socks->fromTarget.size() - headEnd;
        count(m_download, rest);
        downloading = forward(m_download, socks->fromTarget.data() + headEnd, rest);
    }
    if (!m_closed && uploading) {
        transfer(m_upload);
    }
    if (!m_closed && downloading) {
        awaitReadable(m_download);
    }
}

}  // namespace relay
