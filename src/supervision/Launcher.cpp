#include "supervision/Launcher.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>

#include "core/MessageSink.h"
#include "core/Pause.h"
#include "core/RuntimeState.h"
#include "supervision/KillTask.h"
#include "supervision/ProcessRunner.h"

namespace supervision {

namespace {
constexpr std::chrono::milliseconds kAfterLaunch{300};
}

Launcher::Launcher(core::RuntimeState& state, Runners runners, platform::ProcessTable& processes,
                   core::Pause& pause, core::MessageSink& messages)
    : m_state(state),
      m_runners(runners),
      m_processes(processes),
      m_pause(pause),
      m_messages(messages) {}

QString Launcher::executableName(int instance) {
    return QStringLiteral("orvx%1.exe").arg(instance);
}

QString Launcher::instanceFolder(const QString& baseDir, int instance) {
    return QDir::toNativeSeparators(
        QDir(baseDir).filePath(QStringLiteral("Resources/Psiphon%1").arg(instance)));
}

ProcessRunner& Launcher::runner(int instance) const {
    Q_ASSERT(instance >= 1 && instance <= core::kInstanceCount);
    return *m_runners[static_cast<std::size_t>(instance - 1)];
}

void Launcher::stopInstance(int instance) {
    runner(instance).stop();
}

void Launcher::startInstance(int instance) {
    const QString exe = executableName(instance);
    killTask(m_processes, exe);
    stopInstance(instance);

    // A missing folder leaves the current directory where it was; the executable is then
    // looked for there, as everywhere else.
    QDir::setCurrent(instanceFolder(m_state.baseDir(), instance));
    const QString folder = QDir::currentPath();
    if (QFileInfo(QDir(folder).filePath(exe)).isFile()) {
        try {
            runner(instance).start(m_state.commandLine(instance), folder);
        } catch (const ProcessStartFailure& failure) {
            QString text = failure.message();
            if (!text.endsWith(QLatin1Char('.'))) {
                text += QLatin1Char('.');
            }
            m_messages.showError(text);
        }
    }
    m_pause.pause(kAfterLaunch);
}

}  // namespace supervision
