#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace core {

// The working modes of "Working Mode", in the selector's order.
enum class WorkingMode {
    ListenOnly1997,
    OneLineProxifier,
    SingleBvProxifier,
    ListenOnly1997And1998,
    TwoLineProxifier,
    DoubleBvProxifier,
};

inline constexpr int kWorkingModeCount = 6;

// A companion program started through the lines.
enum class Companion {
    SshLine1,   // the SSH client through line 1 (port 1997)
    SshLine2,   // the SSH client through line 2 (port 1998)
    Proxifier,  // Proxifier with the mode's routing profile
};

// A program ended by image name at Stop.
enum class CompanionImage { Proxifier, Bitvise };

// Everything a working mode decides, in one row.
struct WorkingModeRules {
    QString caption;
    bool picksLineTwo;  // line 2 is switched as well
    // Started at a pick of line 1 unless the programs are already marked started; whether
    // that pick marks them started.
    std::vector<Companion> atLineOnePick;
    bool lineOnePickMarksStarted;
    // Started at a pick of line 2 while nothing is marked started; always marks them.
    std::vector<Companion> atLineTwoPick;
    QString proxifierProfile;  // file name under the Proxifier profiles; empty for none
    std::vector<CompanionImage> endedAtStop;  // in this order

    bool startsSsh() const;
};

const WorkingModeRules& rulesOf(WorkingMode mode);

// The mode at selector index `index`; nothing for -1 or an index past the list.
std::optional<WorkingMode> workingModeAt(int index);
int indexOf(WorkingMode mode);

// The captions, in the selector's order.
QStringList workingModeCaptions();

}  // namespace core
