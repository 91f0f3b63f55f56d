#pragma once

#include <memory>
#include <string>

namespace platform {

// The machine's running processes, seen by image name.
class ProcessTable {
  public:
    virtual ~ProcessTable() = default;

    // Ends every process whose image name equals `imageName` apart from ASCII letter case,
    // comparing both the file-name part of the process's image name and the whole image
    // name. Processes that cannot be ended are skipped silently. Returns how many ended.
    virtual int killByImageName(const std::string& imageName) = 0;
};

std::unique_ptr<ProcessTable> makeProcessTable();

}  // namespace platform
