#include "switching/Companions.h"

#include "core/InstallationLayout.h"
#include "core/RuntimeState.h"
#include "core/UserSettings.h"
#include "platform/CommandLineSplitter.h"
#include "platform/Shell.h"

namespace switching {
namespace {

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

Companions::Companions(core::RuntimeState& state, const core::UserSettings& settings,
                       const core::InstallationLayout& layout, platform::Shell& shell)
    : m_state(state), m_settings(settings), m_layout(layout), m_shell(shell) {}

void Companions::tunStart() {
    const auto mode = m_settings.workingMode();
    if (m_state.toolsStarted() || !mode) {
        return;
    }
    const core::WorkingModeRules& rules = core::rulesOf(*mode);
    if (rules.lineOnePickMarksStarted) {
        m_state.setToolsStarted(true);
    }
    for (const core::Companion program : rules.atLineOnePick) {
        start(program, *mode);
    }
}

void Companions::tunStart2() {
    const auto mode = m_settings.workingMode();
    if (!mode || core::rulesOf(*mode).atLineTwoPick.empty()) {
        return;
    }
    for (const core::Companion program : core::rulesOf(*mode).atLineTwoPick) {
        start(program, *mode);
    }
    m_state.setToolsStarted(true);
}

void Companions::startPlink() {
    startSsh(1);
}

void Companions::startPlonk() {
    startSsh(2);
}

void Companions::start(core::Companion program, core::WorkingMode mode) {
    switch (program) {
        case core::Companion::SshLine1:
            startPlink();
            break;
        case core::Companion::SshLine2:
            startPlonk();
            break;
        case core::Companion::Proxifier:
            open(core::CompanionImage::Proxifier, proxifierParameters(mode));
            break;
    }
}

void Companions::startSsh(int line) {
    open(core::CompanionImage::Bitvise,
         sshParameters(line, m_layout.linePort(line), m_settings.host, m_settings.user,
                       m_settings.pass));
}

void Companions::open(core::CompanionImage program, const QString& parameters) const {
    // The program runs in the base directory, where the relative paths of its parameters
    // lead. The result is deliberately ignored: a missing or failing program leaves the
    // lines working and is not reported.
    (void)m_shell.openProgram(core::InstallationLayout::relative(program).toStdString(),
                              parameters.toStdString(), m_layout.baseDir().toStdString(), m_owner);
}

QString Companions::sshParameters(int line, std::uint16_t linePort, const QString& host,
                                  const QString& user, const QString& password) {
    const QString port = QString::number(linePort);
    return QStringLiteral("-profile=") + core::InstallationLayout::bitviseProfile(line) +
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

QString Companions::proxifierParameters(core::WorkingMode mode) {
    const QString profile = core::rulesOf(mode).proxifierProfile;
    if (profile.isEmpty()) {
        return {};
    }
    return core::InstallationLayout::proxifierProfile(profile) + QStringLiteral(" silent-load");
}

}  // namespace switching
