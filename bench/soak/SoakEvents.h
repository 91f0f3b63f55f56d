// What the engine host and the driver of the soak run say to each other: text lines, a word
// first. The host writes events, each with the moment it happened (SoakClock.h, in ns):
//
//   line T L N          line L now serves instance N (0: waits or is closed)
//   status T N S        instance N reads status S (core::InstanceStatus as a number)
//   restart T N CAUSE   the engine ends instance N's client to start it again; CAUSE is
//                       start, limit, kickstart or other
//   wait T L MS         line L waited MS ms while a connected instance served no line
//   total T BYTES W1 W2 the grand total counter in bytes, and how long each line has been
//                       waiting so far with a connected instance free (ms, 0: not waiting)
//   error T TEXT        the engine's error report (the program shows it in a message box)
//   message T TEXT      one of the engine's own messages
//   log T TEXT          a line of the engine's log that tells of a client's end or a dead tunnel
//   stopped T           Stop has run to its end
//
// The driver asks with one word a line: "total", "stop" (press Stop) or "quit".
#pragma once

namespace soak::events {

inline constexpr const char* kLine = "line";
inline constexpr const char* kStatus = "status";
inline constexpr const char* kRestart = "restart";
inline constexpr const char* kWait = "wait";
inline constexpr const char* kTotal = "total";
inline constexpr const char* kError = "error";
inline constexpr const char* kMessage = "message";
inline constexpr const char* kLog = "log";
inline constexpr const char* kStopped = "stopped";

inline constexpr const char* kAskTotal = "total";
inline constexpr const char* kAskStop = "stop";
inline constexpr const char* kAskQuit = "quit";

}  // namespace soak::events
