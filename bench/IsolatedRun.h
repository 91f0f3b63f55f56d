#pragma once

// Benchmarks that start the engine end every orvxN.exe on the machine and take the lines'
// fixed ports, so they run in network and process namespaces of their own, with loopback up.
namespace bench {

// Whether this process already runs in the namespaces that runIsolated made for it; `mark` is
// the environment variable that says so.
bool runsIsolated(const char* mark);

// Runs this program again, with the same arguments, in namespaces of its own (unshare), with
// `mark` set. Does not return; when unshare cannot be started, `program` names the failure.
[[noreturn]] void runIsolated(char** argv, const char* mark, const char* program);

}  // namespace bench
