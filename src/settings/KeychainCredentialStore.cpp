#include "settings/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace settings {
namespace {

struct JobResult {
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString text;  // what a read job found
};

// Starts `job` and waits in a local event loop until it finishes or `timeout` passes. The
// job deletes itself once it has finished, also when the wait has given up on it.
JobResult runJob(QKeychain::Job* job, std::chrono::milliseconds timeout) {
    JobResult result;
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        result.error = done->error();
        result.errorText = done->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) {
            result.text = read->textData();
        }
        loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->start();
    if (!finished) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!finished) {
        result.error = QKeychain::OtherError;
        result.errorText = QStringLiteral("the credential store did not answer");
    }
    return result;
}

}  // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, QString key,
                                                 std::chrono::milliseconds timeout)
    : m_service(std::move(service)), m_key(std::move(key)), m_timeout(timeout) {}

bool KeychainCredentialStore::isAvailable() {
    if (!m_available) {
        readPassword();
    }
    return *m_available;
}

std::optional<QString> KeychainCredentialStore::readPassword() {
    if (m_available == false) {
        return std::nullopt;
    }
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(m_key);
    const JobResult result = runJob(job, m_timeout);
    if (result.error == QKeychain::NoError || result.error == QKeychain::EntryNotFound) {
        m_available = true;
        return result.error == QKeychain::NoError ? result.text : QString();
    }
    m_available = false;
    m_lastError = result.errorText;
    return std::nullopt;
}

bool KeychainCredentialStore::writePassword(const QString& password) {
    if (!isAvailable()) {
        return false;
    }
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(m_key);
    job->setTextData(password);
    const JobResult result = runJob(job, m_timeout);
    if (result.error != QKeychain::NoError) {
        // A store that answers reads but refuses to keep anything (no Secret Service
        // behind the bus, access denied) is of no use for the rest of the session.
        m_available = false;
        m_lastError = result.errorText;
        return false;
    }
    return true;
}

bool KeychainCredentialStore::removePassword() {
    if (!isAvailable()) {
        return false;
    }
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(m_key);
    const JobResult result = runJob(job, m_timeout);
    if (result.error != QKeychain::NoError && result.error != QKeychain::EntryNotFound) {
        m_lastError = result.errorText;
        return false;
    }
    return true;
}

}  // namespace settings
