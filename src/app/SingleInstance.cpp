#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/UserKey.h"

namespace app {

namespace {

// No line of the exchange comes near this; a peer that sends more is no Orvane.
constexpr qint64 kLineLimit = 64 * 1024;

const QString kBaseDirKey = QStringLiteral("baseDir");
const QString kWishKey = QStringLiteral("wish");
const QString kDoneKey = QStringLiteral("done");

QString wishName(SingleInstance::Wish wish) {
    switch (wish) {
        case SingleInstance::Wish::Show:
            return QStringLiteral("show");
        case SingleInstance::Wish::StayHidden:
            return QStringLiteral("stayHidden");
        case SingleInstance::Wish::Quit:
            return QStringLiteral("quit");
    }
    return {};
}

void writeLine(QLocalSocket& socket, const QJsonObject& object) {
    socket.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();
}

// One line of the peer's as a JSON object, or an empty object when none came in time or the
// line is no object.
QJsonObject readLine(QLocalSocket& socket, const QDeadlineTimer& deadline) {
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kLineLimit ||
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return {};
        }
    }
    return QJsonDocument::fromJson(socket.readLine(kLineLimit)).object();
}

// Two spellings of one folder compare equal (a trailing separator, a link, and on Windows the
// letter case).
QString folderKey(const QString& path) {
    const QFileInfo info(path);
    QString key = info.canonicalFilePath();
    if (key.isEmpty()) {
        key = QDir::cleanPath(info.absoluteFilePath());
    }
#ifdef Q_OS_WIN
    key = key.toCaseFolded();
#endif
    return key;
}

}  // namespace

SingleInstance::Place SingleInstance::userPlace() {
    const QString key = QString::fromStdString(platform::userKey());
#ifdef Q_OS_WIN
    // Pipe names are machine-wide: the account name keeps users apart. The lock goes to the
    // user's own temporary folder.
    return {QStringLiteral("OrvaneXE-") + key,
            QDir::tempPath() + QStringLiteral("/OrvaneXE-") + key + QStringLiteral(".lock")};
#else
    // The user's runtime folder is private to the user and emptied at log-out, which is what
    // a socket of a session's program wants.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    const QString stem = dir + QStringLiteral("/orvane-") + key;
    return {stem + QStringLiteral(".socket"), stem + QStringLiteral(".lock")};
#endif
}

SingleInstance::SingleInstance(Place place, QObject* parent)
    : QObject(parent), m_place(std::move(place)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() {
    if (!m_holdQuittersUntilExit) {
        return;
    }
    // Left to the system, which closes them as the process ends.
    for (const QPointer<QLocalSocket>& quitter : std::as_const(m_quitters)) {
        if (quitter) {
            quitter->disconnect();
            quitter->setParent(nullptr);
        }
    }
}

SingleInstance::Claim SingleInstance::claim(const Request& request, const Waits& waits) {
    QDir().mkpath(QFileInfo(m_place.lockPath).absolutePath());
    QLockFile lock(m_place.lockPath);
    // A start that hangs while it holds the lock must not keep every later one out: after the
    // wait this one goes on unguarded.
    lock.tryLock(waits.answerMs);

    QString runningBaseDir;
    switch (handOver(request, waits, runningBaseDir)) {
        case Contact::HandedOver:
            return {};
        case Contact::OtherBaseDir:
            return {false, kOtherBaseDir,
                    tr("Orvane already runs for this user, with the base directory \"%1\". "
                       "End it first to start Orvane with \"%2\".")
                        .arg(QDir::toNativeSeparators(runningBaseDir),
                             QDir::toNativeSeparators(request.baseDir))};
        case Contact::NoAnswer:
            return {false, kNoAnswer, tr("Orvane already runs for this user but does not answer.")};
        case Contact::DidNotEnd:
            return {false, kNoAnswer,
                    tr("The Orvane that runs for this user did not end within %1 s.")
                        .arg(waits.endMs / 1000)};
        case Contact::NoneRunning:
            break;
    }
    if (request.wish == Wish::Quit) {
        return {};  // nothing to end
    }
    if (!listen(request.baseDir)) {
        qWarning("%s", qUtf8Printable(tr("Orvane cannot listen on \"%1\" (%2): a second start "
                                         "will not find this one.")
                                          .arg(m_place.serverName, m_server.errorString())));
    }
    m_mark = platform::markRunningCopy();
    return {true, 0, {}};
}

SingleInstance::Contact SingleInstance::handOver(const Request& request, const Waits& waits,
                                                 QString& runningBaseDir) const {
    QLocalSocket socket;
    socket.connectToServer(m_place.serverName);
    if (!socket.waitForConnected(waits.answerMs)) {
        switch (socket.error()) {
            case QLocalSocket::ServerNotFoundError:
            case QLocalSocket::ConnectionRefusedError:
                return Contact::NoneRunning;  // none runs, or one crashed and left its socket
            default:
                return Contact::NoAnswer;
        }
    }
    const QDeadlineTimer answered(waits.answerMs);
    const QJsonObject greeting = readLine(socket, answered);
    if (!greeting.contains(kBaseDirKey)) {
        return Contact::NoAnswer;
    }
    runningBaseDir = greeting.value(kBaseDirKey).toString();
    if (request.wish != Wish::Quit && request.baseDirGiven &&
        folderKey(request.baseDir) != folderKey(runningBaseDir)) {
        return Contact::OtherBaseDir;
    }
    writeLine(socket, {{kWishKey, wishName(request.wish)}});
    if (!readLine(socket, answered).value(kDoneKey).toBool()) {
        return Contact::NoAnswer;
    }
    if (request.wish == Wish::Quit && socket.state() != QLocalSocket::UnconnectedState &&
        !socket.waitForDisconnected(waits.endMs)) {
        return Contact::DidNotEnd;
    }
    return Contact::HandedOver;
}

bool SingleInstance::listen(const QString& baseDir) {
    m_baseDir = baseDir;
    if (m_server.listen(m_place.serverName)) {
        return true;
    }
    // No copy answered under the lock: whatever holds the name is a crashed copy's socket.
    QLocalServer::removeServer(m_place.serverName);
    return m_server.listen(m_place.serverName);
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLineLimit) {
                    socket->abort();
                }
                return;
            }
            const QString wish = QJsonDocument::fromJson(socket->readLine(kLineLimit))
                                     .object()
                                     .value(kWishKey)
                                     .toString();
            if (wish == wishName(Wish::Quit)) {
                // The connection stays open until this copy has ended: its sender waits for that.
                writeLine(*socket, {{kDoneKey, true}});
                m_quitters.append(socket);
                emit quitRequested();
            } else if (wish == wishName(Wish::Show) || wish == wishName(Wish::StayHidden)) {
                writeLine(*socket, {{kDoneKey, true}});
                socket->disconnectFromServer();
                if (wish == wishName(Wish::Show)) {
                    emit showRequested();
                }
            } else {
                socket->abort();
            }
        });
        writeLine(*socket, {{kBaseDirKey, m_baseDir}});
    }
}

}  // namespace app
