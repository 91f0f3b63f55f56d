#!/usr/bin/env python3
"""Memory and threads of the idle program: Orvane on the demo installation, on a virtual
display (Xvfb), with a private D-Bus session and keyring as scripts/run gives it, left alone
with its lines closed.

Prints the resident set, its split (file-backed, anonymous), the proportional set size, every
thread by name, and the malloc arenas' share of the anonymous memory, after --settle seconds
and as the median of --samples readings one second apart.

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
    args = parser.parse_args()

    program = args.program or os.path.join(args.build, "src", "app", "orvane")
    if not os.access(program, os.X_OK):
        sys.exit(f"{program} not found: build the targets orvane and sim-client first")
    workdir = tempfile.mkdtemp(prefix="orvane-idle-")
    demo = args.demo or os.path.join(workdir, "demo")
    if not args.demo:
        subprocess.run([os.path.join(ROOT, "scripts", "prepare-demo"), args.build, demo],
                       check=True, stdout=subprocess.DEVNULL)
    display = f":{90 + os.getpid() % 100}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A user who has seen the Read Me before: the window comes up alone.
    marker = os.path.join(workdir, ".config", "OrvaneXE@1")
    os.makedirs(marker)
    with open(os.path.join(marker, "Run"), "w") as run:
        run.write("1")
    env = dict(os.environ, DISPLAY=display, HOME=workdir)
    env.pop("XDG_CONFIG_HOME", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    for _ in range(50):
        if subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0:
            break
        time.sleep(0.1)
    runner = subprocess.Popen(
        ["sh", os.path.join(ROOT, "tests", "settings", "run-with-keyring.sh"), program],
        cwd=demo, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True)
    try:
        pid = None
        deadline = time.time() + 30
        while pid is None and time.time() < deadline:
            found = subprocess.run(["pgrep", "-s", str(runner.pid), "-x",
                                    os.path.basename(program)[:15]],
                                   capture_output=True, text=True).stdout.split()
            pid = int(found[0]) if found else None
            time.sleep(0.2)
        if pid is None:
            sys.exit("orvane did not start")
        time.sleep(args.settle)
        readings = []
        for _ in range(args.samples):
            readings.append(rollup(pid))
            time.sleep(1)
        names = threads(pid)
        keys = ["VmRSS", "RssAnon", "RssFile", "RssShmem", "Pss", "Private_Dirty"]
        print(f"idle program after {args.settle:.0f} s, median of {args.samples} readings (KiB):")
        for key in keys:
            print(f"  {key:14} {statistics.median(r.get(key, 0) for r in readings):8.0f}")
        print(f"  threads        {len(names):8d}: {', '.join(names)}")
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
