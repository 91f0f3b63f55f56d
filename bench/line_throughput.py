#!/usr/bin/env python3
"""Throughput of line 1 over four tunnels, each held to the same rate R.

Four simulated clients, each limited to R downstream (their sim.json's
downstreamBytesPerSecond), behind the whole program (offscreen), with line 1 set by the
config.kfg key line1use to one, site or connection. Through line 1, --downloads downloads at
once (absolute-URI requests through the line's HTTP proxy), in two cases:
  - one site: every URL on one host (site1.localhost);
  - N sites: each download from a host of its own (site1.localhost .. siteN.localhost).
The simulated clients reach every name under localhost on the loopback, where one origin
server answers them all, so that each name is a website of its own to the line.

The figure of a run is the aggregate throughput while every download is under way (from
--warmup seconds after the start, when the tunnels' bursts are spent, to the end of the first
download), as a multiple of R; the median of --runs runs is shown, the runs beside it.

Runs in network, process and mount namespaces of its own (unshare, loopback up), so that the
program's end of clients by name and the fixed ports 1997/1998 and 2001..2004 touch nothing
else on the machine. The other way round a namespace shields nothing, so the clients run
under a name of their own that no Start elsewhere ends (see CLIENT_IMAGE), and a run in which
a client ended or was restarted stops the benchmark with a message saying so.

--unthrottled measures the simulated client alone instead, without a limit: the same number
of downloads at once through its own proxy (curl, the origin in a process of its own), in
MiB/s, and with --compare-sim another build of it (an earlier commit's, say) in the same runs,
interleaved: its relay must stay as fast when nothing is limited.

usage: bench/line_throughput.py [--build DIR] [--program PATH] [--sim-client PATH]
                                [--modes one,site,connection] [--rate-mib R] [--runs N]
                                [--downloads N] [--mib-each M] [--warmup S]
       bench/line_throughput.py --unthrottled [--compare-sim PATH] [--runs N] [--downloads N]
                                [--mib-each M]
Needs the targets orvane and sim-client built (curl for --unthrottled).
"""

import argparse
import http.server
import json
import os
import shlex
import shutil
import socket
import socketserver
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MIB = 1024 * 1024
LINE_PORT = 1997
FIRST_INSTANCE_PORT = 2000
INSTANCES = 4
CHECK_URL = "http://orvane-instance.test/generate_204"
BLOCK = 64 * 1024


def enter_namespaces():
    """Runs this script again inside namespaces of its own; returns only when it cannot."""
    if subprocess.run(["unshare", "--user", "--map-root-user", "--net", "--pid", "--fork",
                       "--mount-proc", "true"], capture_output=True).returncode != 0:
        sys.exit("line_throughput: no network and process namespaces here (unshare failed)")
    os.execvp("unshare", ["unshare", "--user", "--map-root-user", "--net", "--pid", "--fork",
                          "--kill-child", "--mount-proc", "sh", "-c",
                          'ip link set lo up && exec "$0" "$@"', sys.executable,
                          os.path.abspath(__file__), "--in-namespaces"] + sys.argv[1:])


class Origin(socketserver.ThreadingMixIn, http.server.HTTPServer):
    """Answers GET /bytes/N with N bytes, whatever the host name, one request a connection."""
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 128


class OriginHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    block = b"x" * BLOCK

    def do_GET(self):
        try:
            size = int(self.path.split("?")[0].rsplit("/", 1)[1])
        except ValueError:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(size))
        self.end_headers()
        left = size
        try:
            while left > 0:
                piece = min(left, BLOCK)
                self.wfile.write(self.block[:piece])
                left -= piece
        except OSError:
            pass

    def log_message(self, *args):
        pass


def proxy_get(proxy_port, url, progress=None, index=0, timeout=30.0):
    """One request for an absolute URL through an HTTP proxy on the loopback; returns the
    status line and the bytes received after the head. progress[index] follows the body."""
    host = url.split("/")[2]
    with socket.create_connection(("127.0.0.1", proxy_port), timeout=timeout) as conn:
        conn.sendall(f"GET {url} HTTP/1.1\r\nHost: {host}\r\nConnection: close\r\n\r\n"
                     .encode())
        received = bytearray()
        head_end = -1
        body = 0
        while True:
            chunk = conn.recv(BLOCK)
            if not chunk:
                break
            if head_end < 0:
                received += chunk
                head_end = received.find(b"\r\n\r\n")
                if head_end >= 0:
                    body = len(received) - head_end - 4
            else:
                body += len(chunk)
            if progress is not None:
                progress[index] = body
        status = bytes(received.split(b"\r\n", 1)[0]).decode(errors="replace")
        return status, body


def answers_check(port):
    try:
        status, _ = proxy_get(port, CHECK_URL, timeout=2.0)
        return status.startswith("HTTP/1.1 204")
    except OSError:
        return False


# The simulated clients' own file name. The program launches orvxN.exe, but a Start anywhere
# else on the machine ends every process of that name it can see, and a process namespace
# hides nothing from the namespaces above it: a test run outside these namespaces ended the
# benchmark's clients mid-run. So orvxN.exe is a script that runs the client under this name,
# which nothing ends by name; the client's sim.json stays beside it in its folder.
CLIENT_IMAGE = "bench-client"


def install_client(folder, sim_client, launcher_name):
    """The simulated client in `folder` under CLIENT_IMAGE, and `launcher_name` beside it, a
    script that runs it with the arguments it was given; returns the launcher's path."""
    client = os.path.join(folder, CLIENT_IMAGE)
    shutil.copy2(sim_client, client)
    launcher = os.path.join(folder, launcher_name)
    with open(launcher, "w") as script:
        script.write(f'#!/bin/sh\nexec {shlex.quote(client)} "$@"\n')
    os.chmod(launcher, 0o755)
    return launcher


def install(base, sim_client, rate):
    for n in range(1, INSTANCES + 1):
        folder = os.path.join(base, "Resources", f"Psiphon{n}")
        os.makedirs(folder)
        install_client(folder, sim_client, f"orvx{n}.exe")
        with open(os.path.join(folder, f"psiphon{n}.config"), "w") as config:
            json.dump({"LocalHttpProxyPort": FIRST_INSTANCE_PORT + n,
                       "EmitDiagnosticNotices": True}, config)
        with open(os.path.join(folder, "sim.json"), "w") as sim:
            json.dump({"instance": n, "linePacingMs": 20, "addressesBeforeTunnel": 1,
                       "downstreamBytesPerSecond": rate}, sim)


def client_processes(base):
    """Instance number -> process id of each simulated client of the installation now running
    (this namespace's /proc: only the benchmark's own processes)."""
    folders = {os.path.realpath(os.path.join(base, "Resources", f"Psiphon{n}", CLIENT_IMAGE)): n
               for n in range(1, INSTANCES + 1)}
    found = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                instance = folders.get(os.path.realpath(f"/proc/{entry}/exe"))
            except OSError:
                continue
            if instance is not None:
                found[instance] = int(entry)
    return found


def clients_changed(before, now):
    """What happened to the clients between two readings of client_processes; empty when
    every one still runs as the same process."""
    changes = []
    for n in range(1, INSTANCES + 1):
        if n in before and now.get(n) != before[n]:
            changes.append(f"instance {n}'s client (process {before[n]}) "
                           + (f"was replaced by process {now[n]}" if n in now else "ended"))
    return "; ".join(changes)


class Program:
    """The whole program, offscreen, over the installation, with Start pressed at launch
    and line 1 set to `mode`; its settings and home are its own."""

    def __init__(self, program, work, base, mode):
        program_dir = os.path.join(work, "program")
        os.makedirs(program_dir)
        self.copy = os.path.join(program_dir, os.path.basename(program))
        shutil.copy2(program, self.copy)
        with open(os.path.join(program_dir, "config.kfg"), "w") as config:
            # Both lines without companion programs, no restart at a traffic limit nor by the
            # kickstart timer (both boxes unticked; their numbers keep their defaults): nothing
            # but the line's choice changes between the modes.
            config.write(f"[Orvane]\ntun=3\npressstart=1\ncheckurl={CHECK_URL}\nauto=0\n"
                         f"tos=0\nline1use={mode}\n")
        home = os.path.join(work, "home")
        os.makedirs(os.path.join(home, ".config", "OrvaneXE@1"))
        with open(os.path.join(home, ".config", "OrvaneXE@1", "Run"), "w") as seen:
            seen.write("1")
        os.makedirs(os.path.join(home, "run"), mode=0o700)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_RUNTIME_DIR=os.path.join(home, "run"), QT_QPA_PLATFORM="offscreen")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        call = [self.copy, "--base-dir", base]
        if shutil.which("dbus-run-session"):
            call = ["dbus-run-session", "--"] + call
        self.process = subprocess.Popen(call, env=env, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(work, "program.err"), "w"),
                                        start_new_session=True)

    def stop(self):
        try:
            os.killpg(self.process.pid, 15)
            self.process.wait(timeout=15)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            os.killpg(self.process.pid, 9)
            self.process.wait()


def wait_until_serving(settle, timeout=60.0):
    """Every instance's own proxy answers, then line 1 does; then `settle` seconds for the
    program to have seen them all connected."""
    deadline = time.time() + timeout
    ports = [FIRST_INSTANCE_PORT + n for n in range(1, INSTANCES + 1)] + [LINE_PORT]
    for port in ports:
        while not answers_check(port):
            if time.time() > deadline:
                sys.exit(f"line_throughput: nothing answers through port {port}")
            time.sleep(0.2)
    time.sleep(settle)


def check_clients(base, clients):
    """Ends the benchmark when a simulated client ended or was restarted since `clients` was
    read: the figures of such a run measure the restart, not the line."""
    changed = clients_changed(clients, client_processes(base))
    if changed:
        sys.exit(f"line_throughput: {changed} during the runs: the figures are void (a client "
                 f"ended by another program on the machine, or restarted by this one)")


def one_run(urls, warmup, size, base, clients):
    """The aggregate bytes per second while every download is under way; None when the
    first one ended before the warm-up did. `clients` (client_processes of `base` when the
    runs began) must all still run, as the same processes, at its end."""
    progress = [0] * len(urls)
    finished = threading.Event()
    outcomes = [None] * len(urls)

    def fetch(i):
        try:
            outcomes[i] = proxy_get(LINE_PORT, urls[i], progress, i)
        except OSError as error:
            outcomes[i] = (f"failed: {error}", progress[i])
        finished.set()

    threads = [threading.Thread(target=fetch, args=(i,)) for i in range(len(urls))]
    start = time.monotonic()
    for thread in threads:
        thread.start()
    figure = None
    if not finished.wait(warmup):
        first_bytes, first_time = sum(progress), time.monotonic()
        finished.wait()
        last_bytes, last_time = sum(progress), time.monotonic()
        figure = (last_bytes - first_bytes) / (last_time - first_time)
    for thread in threads:
        thread.join()
    check_clients(base, clients)
    for i, (status, body) in enumerate(outcomes):
        if not status.startswith(("HTTP/1.0 200", "HTTP/1.1 200")) or body != size:
            sys.exit(f"line_throughput: download {i + 1} ({urls[i]}) failed: "
                     f"{status or 'closed without an answer'} after {body} bytes "
                     f"({time.monotonic() - start:.2f} s)")
    return figure, time.monotonic() - start


def serve_origin(port_pipe):
    origin = Origin(("127.0.0.1", 0), OriginHandler)
    os.write(port_pipe, f"{origin.server_address[1]}\n".encode())
    origin.serve_forever()


def unthrottled(args, sim_client):
    """MiB/s of the simulated client's own relay without a limit, for each build given."""
    reader, writer = os.pipe()
    origin = os.fork()
    if origin == 0:
        os.close(reader)
        serve_origin(writer)
        os._exit(0)
    os.close(writer)
    origin_port = int(os.read(reader, 64).decode())
    builds = [("sim-client", sim_client)]
    if args.compare_sim:
        builds.append(("compared", args.compare_sim))
    clients = []
    for index, (name, path) in enumerate(builds):
        folder = tempfile.mkdtemp(prefix="orvane-sim-")
        client = os.path.join(folder, CLIENT_IMAGE)
        shutil.copy2(path, client)
        port = FIRST_INSTANCE_PORT + 1 + index
        with open(os.path.join(folder, "c.config"), "w") as config:
            json.dump({"LocalHttpProxyPort": port}, config)
        with open(os.path.join(folder, "sim.json"), "w") as sim:
            json.dump({"addressesBeforeTunnel": 0, "linePacingMs": 1}, sim)
        process = subprocess.Popen([client, "-config", "c.config"],
                                   cwd=folder, stderr=subprocess.DEVNULL)
        clients.append((name, port, process, folder))
    for _, port, _, _ in clients:
        deadline = time.time() + 20
        while not answers_check(port):
            if time.time() > deadline:
                sys.exit(f"line_throughput: the simulated client on {port} does not serve")
            time.sleep(0.1)
    size = int(args.mib_each * MIB)
    figures = {name: [] for name, _, _, _ in clients}
    try:
        for _ in range(args.runs):
            for name, port, _, _ in clients:
                start = time.monotonic()
                downloads = [subprocess.Popen(
                    ["curl", "-s", "-o", "/dev/null", "-w", "%{size_download}", "-x",
                     f"http://127.0.0.1:{port}",
                     f"http://127.0.0.1:{origin_port}/bytes/{size}?n={i}"],
                    stdout=subprocess.PIPE, text=True) for i in range(args.downloads)]
                moved = sum(int(d.communicate()[0] or 0) for d in downloads)
                if moved != size * args.downloads:
                    sys.exit(f"line_throughput: {name} moved {moved} bytes, not "
                             f"{size * args.downloads}")
                figures[name].append(moved / MIB / (time.monotonic() - start))
    finally:
        for _, _, process, folder in clients:
            process.terminate()
            process.wait()
            shutil.rmtree(folder, ignore_errors=True)
        os.kill(origin, 15)
        os.waitpid(origin, 0)
    print(f"unthrottled: {args.downloads} downloads of {args.mib_each:g} MiB at once through "
          f"one simulated client's proxy, {args.runs} runs, MiB/s")
    for name, values in figures.items():
        print(f"  {name:10}: {statistics.median(values):8.0f}  (runs: "
              f"{', '.join(f'{v:.0f}' for v in values)})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    parser.add_argument("--program", default=None)
    parser.add_argument("--sim-client", default=None)
    parser.add_argument("--modes", default="one,site,connection")
    parser.add_argument("--rate-mib", type=float, default=2.0, help="R, MiB/s per tunnel")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--downloads", type=int, default=8)
    parser.add_argument("--mib-each", type=float, default=2.0)
    parser.add_argument("--warmup", type=float, default=0.5)
    parser.add_argument("--settle", type=float, default=3.0)
    parser.add_argument("--unthrottled", action="store_true")
    parser.add_argument("--compare-sim", default=None)
    parser.add_argument("--in-namespaces", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    program = args.program or os.path.join(args.build, "src", "app", "orvane")
    sim_client = args.sim_client or os.path.join(args.build, "tools", "sim-client",
                                                 "sim-client")
    for path in (program, sim_client):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} not found: build the targets orvane and sim-client first")
    if not args.in_namespaces:
        enter_namespaces()
    if args.unthrottled:
        unthrottled(args, sim_client)
        return

    rate = int(args.rate_mib * MIB)
    size = int(args.mib_each * MIB)
    origin = Origin(("127.0.0.1", 0), OriginHandler)
    threading.Thread(target=origin.serve_forever, daemon=True).start()
    origin_port = origin.server_address[1]
    cases = [("one site", [f"http://site1.localhost:{origin_port}/bytes/{size}?n={i}"
                           for i in range(args.downloads)]),
             (f"{args.downloads} sites", [f"http://site{i + 1}.localhost:{origin_port}"
                                          f"/bytes/{size}" for i in range(args.downloads)])]

    print(f"R = {args.rate_mib:g} MiB/s per tunnel, {INSTANCES} tunnels, {args.downloads} "
          f"downloads of {args.mib_each:g} MiB at once through line 1, {args.runs} runs; "
          f"aggregate throughput as a multiple of R", flush=True)
    results = []
    for mode in args.modes.split(","):
        work = tempfile.mkdtemp(prefix="orvane-throughput-")
        base = os.path.join(work, "base")
        install(base, sim_client, rate)
        running = Program(program, work, base, mode)
        try:
            wait_until_serving(args.settle)
            clients = client_processes(base)
            if len(clients) != INSTANCES:
                sys.exit(f"line_throughput: {len(clients)} simulated clients run, not "
                         f"{INSTANCES}")
            for name, urls in cases:
                figures = []
                for _ in range(args.runs):
                    figure, seconds = one_run(urls, args.warmup, size, base, clients)
                    if figure is None:
                        sys.exit(f"line_throughput: a download ended within the warm-up "
                                 f"({seconds:.2f} s): raise --mib-each")
                    figures.append(figure / rate)
                median = statistics.median(figures)
                results.append((mode, name, median, figures))
                print(f"  line1use={mode:10} {name:9}: {median:5.2f} R  (runs: "
                      f"{', '.join(f'{f:.2f}' for f in figures)})", flush=True)
        finally:
            running.stop()
            shutil.rmtree(work, ignore_errors=True)
    origin.shutdown()


if __name__ == "__main__":
    main()
