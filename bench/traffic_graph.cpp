// traffic-graph [--rounds N] [--seconds S]: what the speed graph costs the window thread.
//
// The engine's traffic meter and the Traffic window, offscreen, on a clock of the program's
// own: each tick is one second of a run with traffic through both lines (a few hundred KB/s).
// The window thread's CPU time (CLOCK_THREAD_CPUTIME_ID) is measured over S seconds (60 by
// default) of ticks, each followed by the events it posts (the repaints):
//   - meter alone: no window was ever made (what measuring costs by itself);
//   - window hidden: the window made, shown once and hidden again;
//   - window shown, 5 minutes: the graph's first period, its 300 points full;
//   - window shown, 24 hours full: the history filled with a whole day of samples first,
//     the 24-hour period chosen, with the lines' series and with all twelve.
// The window's own cost (the graph and its tables) is a figure less the meter's alone. Ticks are
// taken back to back, not a second apart: the work per tick is the same, and the thread does
// nothing between ticks.
#include <time.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/TrafficWindow.h"
#include "core/InstallationLayout.h"
#include "engine/EngineParts.h"
#include "fakes/FakeServices.h"
#include "settings/MemoryCredentialStore.h"

namespace {

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One engine over an empty installation, its meter measuring, on the program's own clock.
class MeterHost {
  public:
    MeterHost() : m_layout(m_base.path(), {{0, 0}}), m_engine(m_layout, services()) {
        meter().setMeasuring(true);
    }
    ~MeterHost() { meter().setMeasuring(false); }

    core::TrafficMeter& meter() { return m_engine.parts().trafficMeter; }
    engine::Engine& engine() { return m_engine; }

    // One second of traffic and its sample.
    void tick() {
        m_now += std::chrono::seconds(1);
        ++m_second;
        core::Traffic& traffic = m_engine.parts().traffic;
        const auto flow = [&](int line, int instance, std::uint64_t down, std::uint64_t up) {
            traffic.lineCounters(line).downBytes += down;
            traffic.lineCounters(line).upBytes += up;
            traffic.instanceCounters(instance).downBytes += down;
            traffic.instanceCounters(instance).upBytes += up;
        };
        const auto wave = static_cast<std::uint64_t>(m_second % 40);
        flow(1, 2, (250 + 10 * wave) * 1024, (20 + wave / 2) * 1024);
        flow(2, 3, (120 + 3 * ((m_second / 7) % 10)) * 1024, 12 * 1024);
        meter().trafficMeterTimer();
    }

  private:
    engine::EngineServices services() {
        engine::EngineServices given{
            m_sequencing.errors, m_sequencing.pause,
            m_processes,         m_shell,
            m_credentials,       m_user.filePath(QStringLiteral("config.kfg"))};
        given.steadyClock = [this] { return m_now; };
        return given;
    }

    QTemporaryDir m_base;
    QTemporaryDir m_user;
    core::InstallationLayout m_layout;
    fakes::Sequencing m_sequencing;
    fakes::RecordingProcessTable m_processes;
    fakes::RecordingShell m_shell;
    settings::MemoryCredentialStore m_credentials;
    std::chrono::steady_clock::time_point m_now{};
    long m_second = 0;
    engine::Engine m_engine;
};

// The window thread's CPU time over `seconds` ticks, each with the events it posted.
double measure(MeterHost& host, int seconds) {
    QCoreApplication::processEvents();
    const double before = threadCpuMs();
    for (int s = 0; s < seconds; ++s) {
        host.tick();
        QCoreApplication::processEvents();
    }
    return threadCpuMs() - before;
}

enum class Case { MeterAlone, Hidden, FiveMinutes, DayLines, DayAll };

double runCase(Case which, int seconds) {
    MeterHost host;
    if (which == Case::DayLines || which == Case::DayAll) {
        for (int s = 0; s < 24 * 3600; ++s) {
            host.tick();
        }
    } else {
        for (int s = 0; s < 300; ++s) {
            host.tick();
        }
    }
    if (which == Case::MeterAlone) {
        return measure(host, seconds);
    }
    core::UserSettings& settings = host.engine().settings();
    settings.graphPeriod = (which == Case::DayLines || which == Case::DayAll) ? 4 : 0;
    settings.graphSeries = which == Case::DayAll ? static_cast<int>(core::SpeedSeries::kAll)
                                                 : static_cast<int>(core::SpeedSeries::kLines);
    app::TrafficWindow window(host.engine());
    window.showAndRaise();
    QCoreApplication::processEvents();
    if (which == Case::Hidden) {
        window.hide();
    }
    return measure(host, seconds);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"rounds", "Rounds of every case (median printed).", "N", "5"});
    parser.addOption({"seconds", "Seconds of a run measured in each.", "S", "60"});
    parser.process(app);
    const int rounds = std::max(1, parser.value("rounds").toInt());
    const int seconds = std::max(1, parser.value("seconds").toInt());

    struct Named {
        Case which;
        const char* name;
    };
    const Named cases[] = {{Case::MeterAlone, "meter alone (no window)"},
                           {Case::Hidden, "window hidden"},
                           {Case::FiveMinutes, "window shown, 5 minutes, lines"},
                           {Case::DayLines, "window shown, 24 hours full, lines"},
                           {Case::DayAll, "window shown, 24 hours full, all 12 series"}};
    std::vector<std::vector<double>> figures(std::size(cases));
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t c = 0; c < std::size(cases); ++c) {
            figures[c].push_back(runCase(cases[c].which, seconds));
        }
    }
    const double alone = median(figures[0]);
    std::printf("window thread CPU over %d s of a run with traffic, median of %d rounds:\n",
                seconds, rounds);
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        const double ms = median(figures[c]);
        std::printf("  %-44s %8.2f ms (%.3f %% of a core; %+.2f ms beyond the meter's)\n",
                    cases[c].name, ms, ms / (seconds * 10.0), c == 0 ? 0.0 : ms - alone);
    }
    return 0;
}
