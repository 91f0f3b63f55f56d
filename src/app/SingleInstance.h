#pragma once

#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/RunningCopyMark.h"

namespace app {

// One Orvane per user. The first start listens on a per-user local socket (a socket file in
// XDG_RUNTIME_DIR on Linux, a named pipe on Windows); a later start connects to it, hands its
// wish over and ends without touching clients, lines or settings.
//
// The exchange, one compact JSON object per line: the running copy greets with its base
// directory, {"baseDir":"..."}; the later start answers with its wish, {"wish":"show"},
// "stayHidden" or "quit"; the running copy replies {"done":true} and acts on it. A start that
// named another base directory (--base-dir) sends no wish and ends with status 2. A quit
// request keeps the connection open until the running copy has ended, so that its sender
// knows when the clients are stopped.
//
// A socket left by a copy that crashed answers no connection: it is removed and listened on
// anew. A lock file guards the look-and-listen, so that two starts at the same moment cannot
// both become the running copy; a lock left by a crashed copy is taken over (QLockFile tells
// it by its process id).
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Wish { Show, StayHidden, Quit };

    // Where this user's copies meet.
    struct Place {
        QString serverName;  // a socket path on POSIX, a pipe name on Windows
        QString lockPath;
    };
    static Place userPlace();

    // How long a later start waits: for the running copy's answers, and for it to end after
    // a quit request.
    struct Waits {
        int answerMs = 5000;
        int endMs = 10000;
    };

    // What a start asks for. `baseDir` is this start's base directory; it counts only when
    // `baseDirGiven` (--base-dir), since a start from the menu wants the copy that runs,
    // wherever its clients are.
    struct Request {
        Wish wish = Wish::Show;
        QString baseDir;
        bool baseDirGiven = false;
    };

    // What became of a start: run on as this user's copy, or end with `exitCode` after
    // showing `error` (empty when there is nothing to say).
    struct Claim {
        bool run = false;
        int exitCode = 0;
        QString error;
    };

    static constexpr int kOtherBaseDir = 2;
    static constexpr int kNoAnswer = 1;

    explicit SingleInstance(Place place, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes this user's running copy (and then answers later starts from the event loop),
    // or hands `request` over to the copy that runs. A quit request never becomes the
    // running copy: with none running it ends at once with status 0. When the socket cannot
    // be listened on, the program runs on alone (with a warning): one copy per user is a
    // courtesy, never a reason not to start.
    Claim claim(const Request& request) { return claim(request, Waits{}); }
    Claim claim(const Request& request, const Waits& waits);

    bool listening() const { return m_server.isListening(); }

    // A quit request's sender waits for its connection to close as the sign that this copy
    // has ended. Closed with this object, it would close while the rest of the program is
    // still being taken down (the application object, the display connection), and the sender
    // would return before the process is gone. Called before the end, the connections of quit
    // requests outlive this object, and the system closes them as the process ends.
    void holdQuitRequestsUntilExit() { m_holdQuittersUntilExit = true; }

  signals:
    // A later start asked to see the window.
    void showRequested();
    // A later start asked this copy to end as the end of the session ends it.
    void quitRequested();

  private:
    enum class Contact { NoneRunning, HandedOver, OtherBaseDir, NoAnswer, DidNotEnd };
    Contact handOver(const Request& request, const Waits& waits, QString& runningBaseDir) const;
    bool listen(const QString& baseDir);
    void answer();

    Place m_place;
    QString m_baseDir;
    QLocalServer m_server;
    // The connections of quit requests: open until this copy has ended.
    QList<QPointer<QLocalSocket>> m_quitters;
    bool m_holdQuittersUntilExit = false;
    std::unique_ptr<platform::RunningCopyMark> m_mark;
};

}  // namespace app
