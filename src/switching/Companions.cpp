#include "switching/Companions.h"

#include <QDir>

#include "core/RuntimeState.h"
#include "core/UserInputs.h"
#include "platform/CommandLineSplitter.h"
#include "platform/Shell.h"

namespace switching {
namespace {

// Paths below the base directory, written with the platform's separator. The parameter
// strings carry them too: on Windows they read exactly "Resources\Tools\...", on POSIX the
// started program gets "Resources/Tools/..." so that it can open the file it names.
QString basePath(const QString& slashPath) {
    return QDir::toNativeSeparators(slashPath);
}

QString escapedField(const QString& text) {
    return QString::fromStdString(platform::escapeInsideQuotes(text.toStdString()));
}

// The password ends the parameter string with no closing quote after it, so backslashes
// at its end stand for themselves and must not be doubled.
QString escapedLastField(const QString& text) {
    QString escaped = escapedField(text);
    qsizetype trailing = 0;
    while (trailing < text.size() && text.at(text.size() - 1 - trailing) == u'\\') {
        ++trailing;
    }
    escaped.chop(trailing);
    return escaped;
}

}  // namespace

Companions::Companions(core::RuntimeState& state, const core::UserInputs& inputs,
                       platform::Shell& shell)
    : m_state(state), m_inputs(inputs), m_shell(shell) {}

void Companions::tunStart() {
    if (m_state.toolsStarted()) {
        return;
    }
    switch (m_inputs.workingMode()) {
        case 1:
            m_state.setToolsStarted(true);
            startProxifier(1);
            break;
        case 2:
            m_state.setToolsStarted(true);
            startPlink();
            startProxifier(2);
            break;
        case 4:
            m_state.setToolsStarted(true);
            startProxifier(4);
            break;
        case 5:
            // Marked started only at line 2's pick: until then every pick of line 1 brings
            // up one more SSH client on line 1.
            startPlink();
            enterBaseDir();
            break;
        default:
            break;
    }
}

void Companions::tunStart2() {
    enterBaseDir();
    startPlonk();
    startProxifier(5);
    m_state.setToolsStarted(true);
}

void Companions::startPlink() {
    startSsh(1);
}

void Companions::startPlonk() {
    startSsh(2);
}

void Companions::startSsh(int line) {
    enterBaseDir();
    open(sshProgram(),
         sshParameters(line, m_inputs.sshHost(), m_inputs.sshUser(), m_inputs.sshPassword()));
}

void Companions::startProxifier(int mode) {
    enterBaseDir();
    open(proxifierProgram(), proxifierParameters(mode));
}

void Companions::enterBaseDir() const {
    // Every instance launch leaves the process in that instance's folder; the companion
    // programs and their relative profile paths are found from the base directory.
    QDir::setCurrent(m_state.baseDir());
}

void Companions::open(const QString& program, const QString& parameters) const {
    // The result is deliberately ignored: a missing or failing program leaves the lines
    // working and is not reported.
    (void)m_shell.openProgram(program.toStdString(), parameters.toStdString(),
                              m_state.baseDir().toStdString());
}

QString Companions::sshParameters(int line, const QString& host, const QString& user,
                                  const QString& password) {
    const QString profile =
        line == 1 ? QStringLiteral("Wendal.bscp") : QStringLiteral("Wendal2.bscp");
    const QString port = line == 1 ? QStringLiteral("1997") : QStringLiteral("1998");
    return QStringLiteral("-profile=") + basePath(QStringLiteral("Resources/Tools/Bitvise/")) +
           profile +
           QStringLiteral(
               " -loginOnStartup -hide=main,trayWRC,trayTerm,traySFTP,trayRDP -openTerm=n "
               "-openSFTP=n -reExecOnReconn=y -host=\"") +
           escapedField(host) +
           QStringLiteral(
               "\" -port=\"443\" -proxy=y -proxyType=HTTP -proxyServer=\"127.0.0.1\" "
               "-proxyPort=\"") +
           port + QStringLiteral("\" -username=\"") + escapedField(user) +
           QStringLiteral("\" -password=\"") + escapedLastField(password);
}

QString Companions::proxifierParameters(int mode) {
    QString profile;
    switch (mode) {
        case 1:
            profile = QStringLiteral("WD1997.ppx");
            break;
        case 2:
            profile = QStringLiteral("Wendal.ppx");
            break;
        case 4:
            profile = QStringLiteral("WD9798.ppx");
            break;
        case 5:
            profile = QStringLiteral("WendalX2.ppx");
            break;
        default:
            return {};
    }
    return basePath(QStringLiteral("Resources/Tools/Proxifier/Profiles/")) + profile +
           QStringLiteral(" silent-load");
}

QString Companions::sshProgram() {
    return basePath(QStringLiteral("Resources/Tools/Bitvise/BvSSH.exe"));
}

QString Companions::proxifierProgram() {
    return basePath(QStringLiteral("Resources/Tools/Proxifier/Proxifier.exe"));
}

}  // namespace switching
