#!/usr/bin/env python3
"""What counting costs the line, in instructions rather than seconds.

Runs line-relay and line-relay-uncounted (the same program with counting compiled out) under
callgrind, which counts the instructions the relay executes: the figure repeats run after run
whatever else the machine is doing, where timings on a shared machine do not. Each relay
carries the same work: keep-alive requests for 1 KiB from a local nginx, one at a time, and a
bulk transfer with iperf3. How the relay's reads and wake-ups fall still varies with timing
(a request costs one of two amounts, depending on whether its answer comes in one read or
two), so the two programs take turns for several rounds; the fewest instructions seen (the
same path for both) and the medians are shown, per request and per MiB, with the differences.

--compare PATH puts another build's line-relay (an earlier commit's, say) in place of the
uncounted program, to show what a change costs in the same instructions; it also measures short
connections, one request each, where a per-connection cost shows.

--balance site|connection runs this build's line-relay as a line that serves four instances
and spreads its connections by site (reading each first request) or connection by connection,
to show what balancing costs per request, per MiB and per new connection.

usage: bench/counting_cost.py [--build DIR] [--rounds R] [--requests N] [--megabytes M]
                              [--compare PATH] [--balance site|connection]
"""

import argparse
import os
import re
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from side_by_side import ROOT, free_port, start_targets, stop, wait_for_port  # noqa: E402


def connections_through(port, count):
    request = b"GET /1k HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n"
    for _ in range(count):
        with socket.create_connection(("127.0.0.1", port)) as connection:
            connection.sendall(request)
            while connection.recv(65536):
                pass


def requests_through(port, count):
    request = b"GET /1k HTTP/1.1\r\nHost: bench\r\n\r\n"
    with socket.create_connection(("127.0.0.1", port)) as connection:
        for _ in range(count):
            connection.sendall(request)
            received = b""
            while b"\r\n\r\n" not in received:
                received += connection.recv(65536)
            head, body = received.split(b"\r\n\r\n", 1)
            length = int(re.search(rb"Content-Length: (\d+)", head, re.I).group(1))
            while len(body) < length:
                body += connection.recv(65536)


def instructions(binary, target_port, work, extra=()):
    port = free_port()
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", binary, str(port),
         "127.0.0.1", str(target_port), *extra], stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE, text=True)
    wait_for_port(port, timeout=60)
    work(port)
    process.send_signal(signal.SIGINT)
    _, err = process.communicate(timeout=120)
    return int(re.search(r"Collected : (\d+)", err).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--requests", type=int, default=3000)
    parser.add_argument("--megabytes", type=int, default=128)
    parser.add_argument("--compare", help="another line-relay binary, in place of the uncounted one")
    parser.add_argument("--balance", choices=("site", "connection"),
                        help="this build's line balances over four instances")
    args = parser.parse_args()

    bench_dir = os.path.join(args.build, "bench")
    counted = os.path.join(bench_dir, "line-relay")
    uncounted = args.compare or counted + "-uncounted"
    other = "compared" if args.compare else "uncounted"
    connections = max(1, args.requests // 10)
    workdir = tempfile.mkdtemp(prefix="orvane-count-")
    targets, http_port, iperf_port, _ = start_targets(workdir,
                                                       os.path.join(bench_dir, "idle-clients"))
    try:
        def idle(port):
            time.sleep(0.5)

        def requests(port):
            requests_through(port, args.requests)

        def short_connections(port):
            connections_through(port, connections)

        def bulk(port):
            subprocess.run(["iperf3", "-c", "127.0.0.1", "-p", str(port), "-n",
                            f"{args.megabytes}M"], stdout=subprocess.DEVNULL, check=True)

        results = {}
        for round_number in range(1, args.rounds + 1):
            for name, binary in (("counted", counted), (other, uncounted)):
                extra = ("--balance", args.balance) if args.balance and name == "counted" else ()
                base = instructions(binary, http_port, idle, extra)
                per_request = (instructions(binary, http_port, requests, extra) - base) / \
                    args.requests
                per_mib = (instructions(binary, iperf_port, bulk, extra) - base) / args.megabytes
                results.setdefault((name, "request"), []).append(per_request)
                results.setdefault((name, "MiB"), []).append(per_mib)
                line = f"round {round_number} {name:10} {per_request:8.0f}/request {per_mib:8.0f}/MiB"
                if args.compare:
                    per_connection = (instructions(binary, http_port, short_connections,
                                                   extra) - base) / connections
                    results.setdefault((name, "connection"), []).append(per_connection)
                    line += f" {per_connection:8.0f}/connection"
                print(line, flush=True)
    finally:
        for process in targets:
            stop(process)

    print(f"{'instructions':24}{'counted':>14}{other:>14}{'difference':>12}")
    for unit in ("request", "MiB") + (("connection",) if args.compare else ()):
        for label, pick in (("fewest", min), ("median", statistics.median)):
            with_counting = pick(results[("counted", unit)])
            without = pick(results[(other, unit)])
            print(f"{'per ' + unit + ', ' + label:24}{with_counting:14.0f}{without:14.0f}"
                  f"{(with_counting - without) / without * 100:11.2f}%")


if __name__ == "__main__":
    main()
