#pragma once

#include <QString>

namespace supervision {

// How a client's run ended when nobody ended it: its exit code, or the reason it was cut
// short (a signal on POSIX systems, an unhandled exception's code on Windows).
struct RunEnd {
    bool crashed = false;
    int code = 0;  // the exit code; when crashed, the signal number (POSIX) or exception code

    // "exit code 1", "killed by signal 9" (Windows: "crashed with code 0xC0000005").
    QString describe() const;

    friend bool operator==(const RunEnd&, const RunEnd&) = default;
};

}  // namespace supervision
