#pragma once

class QProcess;

namespace supervision::childLifetime {

// Prepares a client process before it starts: no window of its own on Windows; elsewhere it
// inherits none of Orvane's open descriptors but its standard streams, and on Linux the kernel
// kills it when the thread that started it ends, so that no client outlives Orvane, however
// Orvane ends. The runner's reader thread lives as long as the runner.
void prepare(QProcess& process);

// Called once the process runs. On Windows it joins a job object that the system closes
// when Orvane ends, which kills every process in it.
void adopt(QProcess& process);

// Ends the process at once. On Windows with exit code 0, as ending a process by name does.
void terminate(QProcess& process);

}  // namespace supervision::childLifetime
