#pragma once

namespace platform {

// Requests from outside to end the program. On POSIX these are the signals SIGTERM (a log-off
// that ends the session's processes, a shut-down), SIGINT (Ctrl+C in its terminal) and SIGHUP
// (its terminal closed); one that was ignored when the program started (nohup) stays ignored.
// Windows ends a program's session through window messages, which Qt hands on: nothing to
// catch there.
//
// From the first call on, these requests no longer end the program at once: each makes the
// returned descriptor readable, for the event loop to watch. -1 where there is nothing to
// catch or the descriptor cannot be made (the signals then keep their default). Later calls
// return the same descriptor.
int catchTerminationRequests();

// Takes the requests that arrived off the descriptor, so that it waits for the next one.
void takeTerminationRequests(int descriptor);

}  // namespace platform
