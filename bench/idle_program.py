#!/usr/bin/env python3
"""Memory and threads of the idle program: Orvane on the demo installation, on a virtual
display (Xvfb), with a private D-Bus session and keyring as scripts/run gives it, left alone
with its lines closed.

Prints the resident set, its split (file-backed, anonymous), the proportional set size, every
thread by name, and the malloc arenas' share of the anonymous memory, after --settle seconds
and as the median of --samples readings one second apart; and its wakeups per second over
those samples: the voluntary context switches of all its threads (each is a wait that ended),
with the involuntary ones beside them.

The virtual display is one Xvfb picks itself (-displayfd), so that a display held by another
run, or a lock file left by a killed server whose process id now belongs to another process,
cannot leave the program without a display; a program or display that ends early is told with
its own messages.

usage: bench/idle_program.py [--build DIR] [--demo DIR] [--settle S] [--samples N]
                             [--program PATH]
Needs the targets orvane and sim-client built, and Xvfb, dbus and gnome-keyring
(scripts/install-deps).
"""

import argparse
import collections
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def rollup(pid):
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as text:
        for line in text:
            parts = line.split()
            if len(parts) >= 2 and parts[0].endswith(":") and parts[1].isdigit():
                values[parts[0][:-1]] = int(parts[1])
    with open(f"/proc/{pid}/status") as text:
        for line in text:
            if line.startswith(("RssAnon:", "RssFile:", "RssShmem:", "VmRSS:")):
                name, value = line.split()[:2]
                values[name[:-1]] = int(value)
    return values


def threads(pid):
    names = []
    for task in sorted(os.listdir(f"/proc/{pid}/task"), key=int):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as comm:
                names.append(comm.read().strip())
        except FileNotFoundError:
            pass
    return names


def context_switches(pid):
    """The voluntary and involuntary context switches of every thread of `pid` so far."""
    voluntary = involuntary = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as text:
                for line in text:
                    if line.startswith("voluntary_ctxt_switches:"):
                        voluntary += int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        involuntary += int(line.split()[1])
        except FileNotFoundError:
            pass
    return voluntary, involuntary


def start_display(workdir, timeout):
    """Starts Xvfb on a display it finds free; returns the process and the display's name."""
    read_end, write_end = os.pipe()
    log = open(os.path.join(workdir, "xvfb.log"), "w")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], stdout=log, stderr=log, pass_fds=(write_end,))
    os.close(write_end)
    number = b""
    deadline = time.time() + timeout
    with os.fdopen(read_end, "rb", buffering=0) as pipe:
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = pipe.read(16)
            if not chunk:
                break
            number += chunk
    if not number.strip().isdigit():
        xvfb.kill()
        with open(log.name) as text:
            sys.exit(f"Xvfb gave no display within {timeout:.0f} s:\n{text.read()}")
    return xvfb, f":{number.strip().decode()}"


def biggest_mappings(pid, count=int(os.environ.get("IDLE_MAPPINGS", "12"))):
    """The mappings that hold the most resident memory, by file (anonymous ones by kind)."""
    per_name = collections.Counter()
    name = None
    with open(f"/proc/{pid}/smaps") as text:
        for line in text:
            fields = line.split()
            if "-" in fields[0] and len(fields) >= 5 and ":" in fields[3]:
                name = fields[5] if len(fields) >= 6 else "[anonymous]"
            elif fields[0] == "Rss:":
                per_name[name] += int(fields[1])
    return per_name.most_common(count)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    parser.add_argument("--demo", default=None, help="demo installation (made when not given)")
    parser.add_argument("--settle", type=float, default=15.0)
    parser.add_argument("--samples", type=int, default=5)
    parser.add_argument("--program", default=None,
                        help="another program to measure the same way (a bare Qt window, say)")
    parser.add_argument("--start-timeout", type=float, default=120.0,
                        help="how long the display and the program may take to come up")
    args = parser.parse_args()

    program = args.program or os.path.join(args.build, "src", "app", "orvane")
    if not os.access(program, os.X_OK):
        sys.exit(f"{program} not found: build the targets orvane and sim-client first")
    workdir = tempfile.mkdtemp(prefix="orvane-idle-")
    demo = args.demo or os.path.join(workdir, "demo")
    if not args.demo:
        subprocess.run([os.path.join(ROOT, "scripts", "prepare-demo"), args.build, demo],
                       check=True, stdout=subprocess.DEVNULL)
    xvfb, display = start_display(workdir, args.start_timeout)
    # A user who has seen the Read Me before: the window comes up alone.
    marker = os.path.join(workdir, ".config", "OrvaneXE@1")
    os.makedirs(marker)
    with open(os.path.join(marker, "Run"), "w") as run:
        run.write("1")
    env = dict(os.environ, DISPLAY=display, HOME=workdir)
    env.pop("XDG_CONFIG_HOME", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    program_log = open(os.path.join(workdir, "program.log"), "w")
    runner = subprocess.Popen(
        ["sh", os.path.join(ROOT, "tests", "settings", "run-with-keyring.sh"), program],
        cwd=demo, env=env, stdout=program_log, stderr=program_log, start_new_session=True)
    try:
        pid = None
        deadline = time.time() + args.start_timeout
        while pid is None and time.time() < deadline and runner.poll() is None:
            found = subprocess.run(["pgrep", "-s", str(runner.pid), "-x",
                                    os.path.basename(program)[:15]],
                                   capture_output=True, text=True).stdout.split()
            pid = int(found[0]) if found else None
            time.sleep(0.2)
        if pid is None:
            with open(program_log.name) as text:
                sys.exit(f"{os.path.basename(program)} did not start within "
                         f"{args.start_timeout:.0f} s (its runner "
                         f"{'ended with ' + str(runner.returncode) if runner.poll() is not None else 'still runs'}"
                         f"):\n{text.read()}")
        time.sleep(args.settle)
        readings = []
        switches_before = context_switches(pid)
        started = time.monotonic()
        for _ in range(args.samples):
            readings.append(rollup(pid))
            time.sleep(1)
        switches_after = context_switches(pid)
        elapsed = time.monotonic() - started
        names = threads(pid)
        keys = ["VmRSS", "RssAnon", "RssFile", "RssShmem", "Pss", "Private_Dirty"]
        print(f"idle program after {args.settle:.0f} s, median of {args.samples} readings (KiB):")
        for key in keys:
            print(f"  {key:14} {statistics.median(r.get(key, 0) for r in readings):8.0f}")
        print(f"  threads        {len(names):8d}: {', '.join(names)}")
        voluntary = (switches_after[0] - switches_before[0]) / elapsed
        involuntary = (switches_after[1] - switches_before[1]) / elapsed
        print(f"wakeups per second over {elapsed:.1f} s: {voluntary:.2f} "
              f"(voluntary context switches; involuntary {involuntary:.2f})")
        print("largest resident mappings (KiB):")
        for name, kib in biggest_mappings(pid):
            print(f"  {kib:8d}  {name}")
    finally:
        os.killpg(runner.pid, 15)
        try:
            runner.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(runner.pid, 9)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
