/*
 * Makes an asynchronous password store usable through blocking calls. Each operation goes through
 * ask, which hands a request to the backend and runs a local event loop until the answer or the
 * timeout arrives. The QtKeychain backend reduces a finished job to an Answer, and the public
 * methods turn that into their return values. They share m_available, which is empty until the
 * store has been tried once; when it is false, later calls return at once without asking.
 */
#include "settings/KeychainCredentialStore.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace settings {
namespace {

using Answer = KeychainCredentialStore::Answer;
using Operation = KeychainCredentialStore::Operation;

class QtKeychainBackend final : public KeychainCredentialStore::Backend {
  public:
    QtKeychainBackend(QString service, QString key)
        : m_service(std::move(service)), m_key(std::move(key)) {}

    void request(Operation operation, const QString& password,
                 std::function<void(const Answer&)> answer) override {
        QKeychain::Job* job = nullptr;
        switch (operation) {
            case Operation::Read:
                job = new QKeychain::ReadPasswordJob(m_service);
                break;
            case Operation::Write: {
                auto* write = new QKeychain::WritePasswordJob(m_service);
                write->setTextData(password);
                job = write;
                break;
            }
            case Operation::Remove:
                job = new QKeychain::DeletePasswordJob(m_service);
                break;
        }
        job->setKey(m_key);
        // The job deletes itself once it has finished, also when nobody waits for it any more.
        job->setAutoDelete(true);
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [answer = std::move(answer)](QKeychain::Job* done) {
                             // The outcome starts as Failed, so an error other than EntryNotFound
                             // stays a failure, with the job's error text as its reason.
                             Answer result;
                             result.text = done->errorString();
                             if (done->error() == QKeychain::NoError) {
                                 result.outcome = Answer::Outcome::Done;
                                 if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) {
                                     result.text = read->textData();
                                 }
                             } else if (done->error() == QKeychain::EntryNotFound) {
                                 result.outcome = Answer::Outcome::NotFound;
                             }
                             answer(result);
                         });
        job->start();
    }

  private:
    QString m_service;
    QString m_key;
};

}  // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, QString key,
                                                 std::chrono::milliseconds timeout)
    : KeychainCredentialStore(
          std::make_unique<QtKeychainBackend>(std::move(service), std::move(key)), timeout) {}

KeychainCredentialStore::KeychainCredentialStore(std::unique_ptr<Backend> backend,
                                                 std::chrono::milliseconds timeout)
    : m_backend(std::move(backend)), m_timeout(timeout) {}

KeychainCredentialStore::~KeychainCredentialStore() = default;
KeychainCredentialStore::KeychainCredentialStore(KeychainCredentialStore&&) noexcept = default;

std::optional<Answer> KeychainCredentialStore::ask(Operation operation, const QString& password) {
    // The answer may come after the wait has given up, when this frame is gone: it then
    // lands in the shared record and is dropped with it.
    struct Pending {
        std::optional<Answer> answer;
        QPointer<QEventLoop> loop;
    };
    const auto pending = std::make_shared<Pending>();
    QEventLoop loop;
    pending->loop = &loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The clock starts before the request, so time the backend spends inside request counts
    // towards the timeout too.
    giveUp.start(m_timeout);
    m_backend->request(operation, password, [pending](const Answer& answer) {
        pending->answer = answer;
        if (pending->loop) {
            pending->loop->quit();
        }
    });
    // A backend may answer inside request. Quitting a loop that is not yet running has no effect,
    // so without this check exec would wait out the whole timeout with the answer already there.
    if (!pending->answer) {
        // Every event is handled meanwhile: painting, input and the timers go on.
        loop.exec();
    }
    // An answer arriving after this point is still stored in the shared record, but finds no loop
    // to wake.
    pending->loop = nullptr;
    if (!pending->answer) {
        m_available = false;
        m_lastError = QCoreApplication::translate(
                          "settings", "the credential store did not answer within %1 ms")
                          .arg(m_timeout.count());
    }
    return pending->answer;
}

// The first call probes the store with an ordinary read and drops the password. That read sets
// m_available whichever way it ends, false on a timeout or failure and true otherwise, so the
// optional holds a value when it is dereferenced.
bool KeychainCredentialStore::isAvailable() {
    if (!m_available) {
        readPassword();
    }
    return *m_available;
}

std::optional<QString> KeychainCredentialStore::readPassword() {
    // An empty optional does not equal false, so a store not yet tried gets through here;
    // `!m_available` would instead stop exactly that first call.
    if (m_available == false) {
        return std::nullopt;
    }
    const std::optional<Answer> answer = ask(Operation::Read);
    if (!answer) {
        return std::nullopt;
    }
    if (answer->outcome == Answer::Outcome::Failed) {
        m_available = false;
        m_lastError = answer->text;
        return std::nullopt;
    }
    // NotFound also proves that the store answers. It gives an empty string, while nullopt is kept
    // for a store that is out of reach.
    m_available = true;
    return answer->outcome == Answer::Outcome::Done ? answer->text : QString();
}

bool KeychainCredentialStore::writePassword(const QString& password) {
    if (!isAvailable()) {
        return false;
    }
    const std::optional<Answer> answer = ask(Operation::Write, password);
    // NotFound counts as a failure here, since only Done means that the password was kept.
    if (!answer || answer->outcome != Answer::Outcome::Done) {
        // A store that answers reads but refuses to keep anything (no Secret Service
        // behind the bus, access denied) is of no use for the rest of the session.
        m_available = false;
        // Without an answer, ask has already set the timeout text, which stays.
        if (answer) {
            m_lastError = answer->text;
        }
        return false;
    }
    return true;
}

bool KeychainCredentialStore::removePassword() {
    if (!isAvailable()) {
        return false;
    }
    const std::optional<Answer> answer = ask(Operation::Remove);
    if (!answer) {
        return false;
    }
    // NotFound falls through to success, as there is nothing left to forget. A refusal is reported
    // but leaves m_available true, unlike a failed write; only a timeout, handled in ask, makes
    // the store unavailable here.
    if (answer->outcome == Answer::Outcome::Failed) {
        m_lastError = answer->text;
        return false;
    }
    return true;
}

}  // namespace settings
