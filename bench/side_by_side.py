#!/usr/bin/env python3
"""Side-by-side benchmark of a relay line against a direct connection, nginx, socat and HAProxy.

Everything runs on loopback in one go, and every figure is also shown as a ratio to the
direct connection and to the best peer (nginx's stream proxy, socat or HAProxy, whichever
did best on that figure) measured in the same run; nginx and HAProxy run two workers each:
  - bulk throughput with iperf3, 1 stream and 8 streams;
  - keep-alive requests per second, p50 and p99 latency with wrk against a local nginx that
    serves 1 KiB;
  - the latency of a request on an unloaded path (wrk, one connection, one thread);
  - new connections per second (wrk, one request per connection), with p50 and p99 latency;
  - the relay's memory (PSS) per idle connection while it holds 2,000 and 10,000 of them
    (as many as the process's descriptor limit allows: each relayed connection takes two);
  - for this build's lines, SOCKS5 beside HTTP (unless --no-socks): keep-alive requests per
    second through one SOCKS5 tunnel per connection, and new connections per second
    (greeting, CONNECT, one request, close), with p50 and p99 latency, by the bench's own
    client (socks-load, since wrk speaks no SOCKS) against an HTTP proxy that is its own
    website (socks-load origin); the same client's HTTP figures and wrk's through the same
    line to the same server show whether the client is what limits the rate.

Each measurement is repeated --rounds times, peers interleaved, and the median is shown.

usage: bench/side_by_side.py [--build DIR] [--rounds N] [--seconds S] [--peers a,b,...]
                             [--compare PATH] [--no-socks]
--compare adds the peer "line-compared": another build's line-relay (an earlier commit's, say),
measured in the same rounds as this one. The peers come from Debian's packages
(scripts/install-deps --bench installs them).
"""

import argparse
import json
import os
import re
import resource
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Connections a relay can hold within this machine's descriptor limit: two descriptors each,
# and some kept for the rest (HAProxy's splice pipes among them).
MAX_RELAYED = (resource.getrlimit(resource.RLIMIT_NOFILE)[1] - 600) // 2
NGINX_STREAM_MODULE = "/usr/lib/nginx/modules/ngx_stream_module.so"
# The peers that the line is held against: its ratio to the best of them is shown.
PEERS = ("nginx", "socat", "haproxy", "haproxy-nosplice")
# The lines of this build, which speak SOCKS beside HTTP on the same port.
SOCKS_PEERS = ("line", "line-uncounted", "line-copy", "line-uring")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for_port(port, timeout=10.0):
    """Waits until something listens on the port, without connecting: a probe connection
    through a relay would reach the target (iperf3 takes it for a client gone wrong)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        out = subprocess.run(["ss", "-Hltn", f"( sport = :{port} )"], capture_output=True,
                             text=True).stdout
        if out.strip():
            return
        time.sleep(0.05)
    raise RuntimeError(f"nothing listens on port {port}")


def pss_kib(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def process_tree(pid):
    """pid and all its descendants (socat forks one process per connection)."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(parent, []).append(int(entry))
            except (FileNotFoundError, ProcessLookupError, IndexError):
                pass
    found, todo = [], [pid]
    while todo:
        current = todo.pop()
        found.append(current)
        todo.extend(children.get(current, []))
    return found


def cpu_split(pid):
    """(user, system) CPU seconds of a relay: its own threads, its live children and the
    children it reaped."""
    user = system = 0
    for member in process_tree(pid):
        try:
            with open(f"/proc/{member}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            user += int(fields[11])
            system += int(fields[12])
            if member == pid:
                user += int(fields[13])
                system += int(fields[14])
        except (FileNotFoundError, ProcessLookupError):
            pass
    tick = os.sysconf("SC_CLK_TCK")
    return user / tick, system / tick


def cpu_seconds(pid):
    return sum(cpu_split(pid))


def machine_busy_seconds():
    """CPU seconds the whole machine has spent busy (all cores, every process and the
    kernel's own work), from /proc/stat."""
    with open("/proc/stat") as stat:
        fields = [int(value) for value in stat.readline().split()[1:9]]
    idle = fields[3] + fields[4]
    return (sum(fields) - idle) / os.sysconf("SC_CLK_TCK")


def established(port, side):
    out = subprocess.run(["ss", "-Htn", "state", "established", f"( {side} = :{port} )"],
                         capture_output=True, text=True, check=True).stdout
    return len([line for line in out.splitlines() if line.strip()])


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Peer:
    """One way of reaching a target port: directly or through a relay started for it."""

    def __init__(self, name, command=None, config=None):
        self.name = name
        self.command = command  # function(listen_port, target_port, workdir) -> argv
        self.config = config

    def start(self, target_port, workdir):
        """Returns (port to use, process or None)."""
        if self.command is None:
            return target_port, None
        port = free_port()
        argv = self.command(port, target_port, workdir)
        process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        wait_for_port(port)
        return port, process


def line_peer(name, binary, *extra):
    return Peer(name, lambda port, target, _: [binary, str(port), "127.0.0.1", str(target),
                                               *extra])


def socat_peer():
    return Peer("socat", lambda port, target, _: [
        "socat", f"TCP-LISTEN:{port},bind=127.0.0.1,fork,reuseaddr,backlog=4096",
        f"TCP:127.0.0.1:{target}"])


def nginx_peer():
    """nginx's stream proxy with two worker processes."""
    def command(port, target, workdir):
        path = os.path.join(workdir, f"nginx-stream-{port}.conf")
        with open(path, "w") as cfg:
            cfg.write(f"""load_module {NGINX_STREAM_MODULE};
worker_processes 2;
daemon off;
pid {workdir}/nginx-stream-{port}.pid;
error_log {workdir}/nginx-stream-error.log;
worker_rlimit_nofile {2 * MAX_RELAYED + 100};
events {{ worker_connections {2 * MAX_RELAYED}; }}
stream {{
    server {{
        listen 127.0.0.1:{port} backlog=4096;
        proxy_pass 127.0.0.1:{target};
    }}
}}
""")
        return ["nginx", "-p", workdir, "-c", path]
    return Peer("nginx", command)


def haproxy_peer(name, splice):
    def command(port, target, workdir):
        path = os.path.join(workdir, f"{name}-{port}.cfg")
        splice_lines = "    option splice-request\n    option splice-response\n" if splice else ""
        with open(path, "w") as cfg:
            # Two descriptors per relayed connection, within the descriptor limit.
            cfg.write(f"""global
    nbthread 2
    maxconn {MAX_RELAYED}
    maxpipes 256
defaults
    mode tcp
    timeout connect 5s
    timeout client 1h
    timeout server 1h
    maxconn {MAX_RELAYED}
frontend line
    bind 127.0.0.1:{port}
{splice_lines}    default_backend target
backend target
{splice_lines}    server only 127.0.0.1:{target}
""")
        return ["haproxy", "-db", "-f", path]
    return Peer(name, command)


def run_iperf(port, streams, seconds):
    out = subprocess.run(["iperf3", "-c", "127.0.0.1", "-p", str(port), "-t", str(seconds),
                          "-P", str(streams), "-J"], capture_output=True, text=True, timeout=seconds + 30)
    received = json.loads(out.stdout)["end"]["sum_received"]
    return received["bits_per_second"] / 1e9, received["bytes"]


def to_ms(text):
    value, unit = re.match(r"([\d.]+)(us|ms|s)", text).groups()
    return float(value) * {"us": 0.001, "ms": 1.0, "s": 1000.0}[unit]


def run_wrk(port, seconds, close, connections=50):
    threads = min(2, connections)
    argv = ["wrk", f"-t{threads}", f"-c{connections}", f"-d{seconds}s", "--latency"]
    if close:
        argv += ["-H", "Connection: close"]
    argv.append(f"http://127.0.0.1:{port}/1k")
    out = subprocess.run(argv, capture_output=True, text=True, timeout=seconds + 30).stdout
    rate = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    requests = int(re.search(r"(\d+) requests in", out).group(1))
    p50 = to_ms(re.search(r"\s50%\s+(\S+)", out).group(1))
    p99 = to_ms(re.search(r"\s99%\s+(\S+)", out).group(1))
    errors = re.search(r"Non-2xx or 3xx responses: (\d+)|Socket errors: (.*)", out)
    if errors:
        print(f"      wrk reported: {errors.group(0)}", file=sys.stderr)
    return rate, p50, p99, requests


def run_socks_load(binary, port, mode, seconds, socks5):
    """(rate, p50 ms, p99 ms, requests) of the bench's own client through a line."""
    argv = [binary, mode, "127.0.0.1", str(port), "--seconds", str(seconds), "--connections",
            "50", "--threads", "2"]
    if socks5:
        argv.append("--socks5")
    out = subprocess.run(argv, capture_output=True, text=True, timeout=seconds + 30)
    found = re.search(r"requests (\d+) rate ([\d.]+)/s p50 ([\d.]+) ms p99 ([\d.]+) ms "
                      r"errors (\d+)", out.stdout)
    if not found:
        raise RuntimeError(f"socks-load {mode}: {out.stderr.strip() or out.stdout.strip()}")
    if int(found.group(5)):
        print(f"      socks-load reported {found.group(5)} errors: {out.stderr.strip()}",
              file=sys.stderr)
    return (float(found.group(2)), float(found.group(3)), float(found.group(4)),
            int(found.group(1)))


def hold_idle(peer, sink_port, count, workdir, idle_binary):
    """PSS per held idle connection in KiB, and for a line whether its close ended them all."""
    port, process = peer.start(sink_port, workdir)
    time.sleep(0.3)
    before = pss_kib(process_tree(process.pid))
    holder = subprocess.Popen([idle_binary, "hold", "127.0.0.1", str(port), str(count)],
                              stdout=subprocess.PIPE, text=True)
    line = holder.stdout.readline()
    if not line.startswith("held"):
        stop(holder)
        stop(process)
        raise RuntimeError(f"{peer.name}: could not hold {count} connections")
    deadline = time.time() + 60
    while established(sink_port, "sport") < count and time.time() < deadline:
        time.sleep(0.1)
    time.sleep(0.5)
    after = pss_kib(process_tree(process.pid))
    all_closed = None
    if peer.name.startswith("line"):
        # The program closes its line on SIGTERM: every relayed connection must end with it.
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=30)
        deadline = time.time() + 10
        while established(sink_port, "sport") > 0 and time.time() < deadline:
            time.sleep(0.1)
        all_closed = established(sink_port, "sport") == 0 and established(port, "dport") == 0
    stop(holder)
    stop(process)
    deadline = time.time() + 20
    while established(sink_port, "sport") > 0 and time.time() < deadline:
        time.sleep(0.1)
    return (after - before) / count, all_closed


def start_targets(workdir, idle_binary):
    www = os.path.join(workdir, "www")
    os.makedirs(www)
    with open(os.path.join(www, "1k"), "wb") as page:
        page.write(b"x" * 1024)
    os.chmod(workdir, 0o755)
    os.chmod(www, 0o755)
    http_port, iperf_port, sink_port = free_port(), free_port(), free_port()
    conf = os.path.join(workdir, "nginx.conf")
    with open(conf, "w") as cfg:
        cfg.write(f"""worker_processes 1;
daemon off;
pid {workdir}/nginx.pid;
error_log {workdir}/nginx-error.log;
worker_rlimit_nofile 20000;
events {{ worker_connections 16000; }}
http {{
    access_log off;
    keepalive_requests 100000000;
    client_body_temp_path {workdir}/tmp;
    proxy_temp_path {workdir}/tmp;
    fastcgi_temp_path {workdir}/tmp;
    uwsgi_temp_path {workdir}/tmp;
    scgi_temp_path {workdir}/tmp;
    server {{
        listen 127.0.0.1:{http_port} backlog=4096;
        root {www};
    }}
}}
""")
    processes = [
        subprocess.Popen(["nginx", "-p", workdir, "-c", conf], stderr=subprocess.DEVNULL),
        subprocess.Popen(["iperf3", "-s", "-p", str(iperf_port)], stdout=subprocess.DEVNULL),
        subprocess.Popen([idle_binary, "sink", str(sink_port)]),
    ]
    for port in (http_port, iperf_port, sink_port):
        wait_for_port(port)
    return processes, http_port, iperf_port, sink_port


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"),
                        help="build directory that holds bench/line-relay")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=5)
    parser.add_argument("--idle", default="2000,10000",
                        help="numbers of idle connections to hold")
    parser.add_argument("--peers",
                        default="direct,line,line-uncounted,nginx,socat,haproxy,haproxy-nosplice")
    parser.add_argument("--no-install", action="store_true")
    parser.add_argument("--compare", help="another line-relay binary, as peer line-compared")
    parser.add_argument("--no-socks", action="store_true",
                        help="leave out the SOCKS5 figures of this build's lines")
    args = parser.parse_args()

    if not args.no_install:
        subprocess.run([os.path.join(ROOT, "scripts", "install-deps"), "--bench"], check=True)
    bench_dir = os.path.join(args.build, "bench")
    line_binary = os.path.join(bench_dir, "line-relay")
    idle_binary = os.path.join(bench_dir, "idle-clients")
    load_binary = os.path.join(bench_dir, "socks-load")
    for binary in (line_binary, idle_binary, line_binary + "-uncounted",
                   *(() if args.no_socks else (load_binary,))):
        if not os.access(binary, os.X_OK):
            sys.exit(f"{binary} not found: build the targets line-relay, line-relay-uncounted, "
                     f"idle-clients and socks-load first")

    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    idle_counts = [min(int(n), MAX_RELAYED - 10) for n in args.idle.split(",")]

    all_peers = {
        "direct": Peer("direct"),
        "line": line_peer("line", line_binary),
        "line-uncounted": line_peer("line-uncounted", line_binary + "-uncounted"),
        "line-copy": line_peer("line-copy", line_binary, "--copy"),
        # Built where liburing is installed: the same line on Asio's io_uring backend.
        "line-uring": line_peer("line-uring", line_binary + "-uring"),
        "line-compared": line_peer("line-compared", args.compare or "line-relay (--compare)"),
        "nginx": nginx_peer(),
        "socat": socat_peer(),
        "haproxy": haproxy_peer("haproxy", True),
        "haproxy-nosplice": haproxy_peer("haproxy-nosplice", False),
    }
    peer_names = args.peers.split(",")
    if args.compare and "line-compared" not in peer_names:
        peer_names.insert(peer_names.index("line") + 1 if "line" in peer_names else 0,
                          "line-compared")
    peers = [all_peers[name] for name in peer_names]
    workdir = tempfile.mkdtemp(prefix="orvane-bench-")
    targets, http_port, iperf_port, sink_port = start_targets(workdir, idle_binary)
    origin_port = None
    if not args.no_socks:
        # An HTTP proxy that is its own website, two threads like nginx's two workers: SOCKS
        # reaches it by CONNECT, HTTP as it is.
        origin_port = free_port()
        targets.append(subprocess.Popen([load_binary, "origin", str(origin_port), "--threads",
                                         "2"]))
        wait_for_port(origin_port)

    samples = {}  # (metric, peer) -> list of values

    def record(metric, peer, value):
        samples.setdefault((metric, peer.name), []).append(value)
        print(f"    {peer.name:17} {metric:26} {value:10.3f}", flush=True)

    try:
        for round_number in range(1, args.rounds + 1):
            print(f"round {round_number} of {args.rounds}", flush=True)
            for peer in peers:
                # The relay's own CPU time per unit of work is shown beside each rate: on a
                # busy machine it is the steadier figure of the two.
                for streams in (1, 8):
                    port, process = peer.start(iperf_port, workdir)
                    try:
                        cpu = cpu_seconds(process.pid) if process else 0.0
                        rate, received = run_iperf(port, streams, args.seconds)
                        record(f"bulk {streams} stream(s) Gbit/s", peer, rate)
                        if process:
                            record(f"  relay CPU ms/GB, {streams} str.", peer,
                                   (cpu_seconds(process.pid) - cpu) * 1e3 / (received / 1e9))
                    finally:
                        if process:
                            stop(process)
                port, process = peer.start(http_port, workdir)
                try:
                    user, system = cpu_split(process.pid) if process else (0.0, 0.0)
                    machine = machine_busy_seconds()
                    rate, p50, p99, requests = run_wrk(port, args.seconds, close=False)
                    record("keep-alive 1 KiB req/s", peer, rate)
                    record("  machine CPU us/request", peer,
                           (machine_busy_seconds() - machine) * 1e6 / requests)
                    if process:
                        user_after, system_after = cpu_split(process.pid)
                        record("  relay CPU us/request", peer,
                               (user_after + system_after - user - system) * 1e6 / requests)
                        record("  relay kernel CPU us/req.", peer,
                               (system_after - system) * 1e6 / requests)
                    record("keep-alive p50 ms", peer, p50)
                    record("keep-alive p99 ms", peer, p99)
                    _, p50, p99, _ = run_wrk(port, args.seconds, close=False, connections=1)
                    record("unloaded request p50 ms", peer, p50)
                    record("unloaded request p99 ms", peer, p99)
                    cpu = cpu_seconds(process.pid) if process else 0.0
                    machine = machine_busy_seconds()
                    rate, p50, p99, requests = run_wrk(port, args.seconds, close=True)
                    record("new connections/s", peer, rate)
                    record("new-connection p50 ms", peer, p50)
                    record("new-connection p99 ms", peer, p99)
                    record("  machine CPU us/connection", peer,
                           (machine_busy_seconds() - machine) * 1e6 / requests)
                    if process:
                        record("  relay CPU us/connection", peer,
                               (cpu_seconds(process.pid) - cpu) * 1e6 / requests)
                finally:
                    if process:
                        stop(process)
                if origin_port is None or peer.name not in SOCKS_PEERS:
                    continue
                port, process = peer.start(origin_port, workdir)
                try:
                    for mode, label in (("keep-alive", "keep-alive"),
                                        ("connections", "new connections")):
                        rate, _, _, _ = run_wrk(port, args.seconds, mode == "connections")
                        record(f"origin {label}/s, wrk", peer, rate)
                        rate, _, _, _ = run_socks_load(load_binary, port, mode, args.seconds,
                                                       False)
                        record(f"origin {label}/s, HTTP", peer, rate)
                        cpu = cpu_seconds(process.pid)
                        rate, p50, p99, requests = run_socks_load(load_binary, port, mode,
                                                                  args.seconds, True)
                        record(f"origin {label}/s, SOCKS5", peer, rate)
                        record(f"  SOCKS5 {label} p50 ms", peer, p50)
                        record(f"  SOCKS5 {label} p99 ms", peer, p99)
                        record(f"  SOCKS5 relay CPU us, {label[:8]}", peer,
                               (cpu_seconds(process.pid) - cpu) * 1e6 / requests)
                finally:
                    stop(process)
        for peer in peers:
            if peer.command is None:
                continue
            for count in idle_counts:
                if peer.name == "socat" and count > 2000:
                    continue  # one process per connection: 2,000 tell enough
                per_connection, all_closed = hold_idle(peer, sink_port, count, workdir,
                                                       idle_binary)
                record(f"PSS KiB/conn @{count}", peer, per_connection)
                if all_closed is not None:
                    print(f"    {peer.name:17} close() ended all {count}: "
                          f"{'yes' if all_closed else 'NO'}", flush=True)
    finally:
        for process in targets:
            stop(process)
        shutil.rmtree(workdir, ignore_errors=True)

    metrics = []
    for metric, _ in samples:
        if metric not in metrics:
            metrics.append(metric)
    names = [peer.name for peer in peers]
    print()
    print(f"Median of {args.rounds} round(s); cells: value (x direct, x best peer)")
    header = f"{'':36}" + "".join(f"{name:>26}" for name in names)
    print(header)
    for metric in metrics:
        row = f"{metric:36}"
        medians = {name: statistics.median(samples[(metric, name)])
                   for name in names if samples.get((metric, name))}
        direct = medians.get("direct")
        # Rates are better higher; times, CPU and memory lower.
        higher_is_better = metric.endswith("/s")
        peer_values = [medians[name] for name in PEERS if name in medians]
        best = (max if higher_is_better else min)(peer_values) if peer_values else None
        for name in names:
            if name not in medians:
                row += f"{'n/a':>26}"
                continue
            value = medians[name]
            ratio_direct = f"{value / direct:.2f}" if direct else "-"
            ratio_best = f"{value / best:.2f}" if best else "-"
            row += f"{value:>12.3f} ({ratio_direct}, {ratio_best})"
        print(row)

    # When the machine's CPU is what limits the keep-alive rate, a relay's own kernel time
    # (the second TCP hop in each direction, which any relay pays) bounds its ratio to
    # direct even if its user-space work cost nothing.
    direct_cpu = samples.get(("  machine CPU us/request", "direct"))
    if direct_cpu:
        direct_cpu = statistics.median(direct_cpu)
        print()
        print(f"Keep-alive ratio a relay could reach with no user-space work, from its kernel "
              f"time and the machine's {direct_cpu:.1f} us per direct request:")
        for name in names:
            kernel = samples.get(("  relay kernel CPU us/req.", name))
            if kernel:
                kernel = statistics.median(kernel)
                print(f"    {name:17} {direct_cpu / (direct_cpu + kernel):.2f}")


if __name__ == "__main__":
    main()
