#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/Pause.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"

namespace fakes {

// Records pauses instead of sleeping.
class RecordingPause final : public core::Pause {
  public:
    std::vector<int> pauses;
    void pause(std::chrono::milliseconds duration) override {
        pauses.push_back(static_cast<int>(duration.count()));
    }
};

// Records the names it is asked to end; ends nothing.
class RecordingProcessTable final : public platform::ProcessTable {
  public:
    std::vector<std::string> killed;
    int killByImageName(const std::string& imageName) override {
        killed.push_back(imageName);
        return 0;
    }
};

// Records what it is asked to start or open; starts nothing.
class RecordingShell final : public platform::Shell {
  public:
    struct Call {
        std::string program, parameters, workingDir;
    };
    std::vector<Call> programs;
    std::vector<std::string> urls;
    bool openProgram(const std::string& program, const std::string& parameters,
                     const std::string& workingDir) override {
        programs.push_back({program, parameters, workingDir});
        return true;
    }
    bool openUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
};

}  // namespace fakes
