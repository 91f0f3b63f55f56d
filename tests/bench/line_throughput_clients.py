#!/usr/bin/env python3
"""The simulated clients that bench/line_throughput.py installs survive a Start elsewhere on
the machine, and the benchmark sees when one ends.

A Start ends every process whose image name is orvxN.exe (the program's process table reads
the name from /proc: comm, or argv[0] where it starts like comm), and processes in a child
namespace are in the parent's /proc too. Here the clients are launched from the installation
as the program launches them (orvxN.exe -config psiphonN.config, in the instance's folder);
then every process of the test's namespaces that has such a name is ended, as that Start
does. Each client must still serve as its instance; once one is ended by its process id, the
benchmark's check of the clients must name it.

usage: line_throughput_clients.py SIM_CLIENT
Runs itself in user, network, process and mount namespaces of its own: the ports 2001..2004
and the end by name touch nothing else on the machine. Exit code 77 (skipped) without them.
"""

import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "bench"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import line_throughput as bench  # noqa: E402

SKIPPED = 77
COMM_LENGTH = 15


def enter_namespaces():
    namespaces = ["unshare", "--user", "--map-root-user", "--net", "--pid", "--fork",
                  "--kill-child", "--mount-proc"]
    if subprocess.run(namespaces + ["true"], capture_output=True).returncode != 0:
        print("skipped: no user, network and process namespaces here")
        sys.exit(SKIPPED)
    os.execvp("unshare", namespaces + ["sh", "-c", 'ip link set lo up && exec "$0" "$@"',
                                       sys.executable, os.path.abspath(__file__),
                                       "--in-namespaces"] + sys.argv[1:])


def image_name(pid):
    """The image name the program's process table reads for `pid`."""
    with open(f"/proc/{pid}/comm") as comm_file:
        comm = comm_file.read().rstrip("\n")
    with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
        argv0 = cmdline.read().split(b"\0", 1)[0].decode(errors="replace")
    name = os.path.basename(argv0.replace("\\", "/"))
    if argv0 and (name == comm or (len(comm) >= COMM_LENGTH and name.startswith(comm))):
        return argv0
    return comm


def end_by_image_name(image):
    """Ends every process of this namespace named `image` (any letter case), as a Start does;
    the process ids it ended."""
    wanted = image.upper()
    ended = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            name = image_name(int(entry))
        except OSError:
            continue  # gone meanwhile
        if os.path.basename(name.replace("\\", "/")).upper() == wanted or name.upper() == wanted:
            os.kill(int(entry), signal.SIGKILL)
            ended.append(int(entry))
    return ended


def instance_answer(port):
    """The reserved host's answer through the proxy on `port`: which instance serves it."""
    with socket.create_connection(("127.0.0.1", port), timeout=5.0) as conn:
        conn.sendall(b"GET http://orvane-instance.test/ HTTP/1.1\r\n"
                     b"Host: orvane-instance.test\r\nConnection: close\r\n\r\n")
        answer = b""
        while chunk := conn.recv(4096):
            answer += chunk
    head, _, body = answer.partition(b"\r\n\r\n")
    if not head.startswith(b"HTTP/1.1 200"):
        return head.split(b"\r\n", 1)[0].decode(errors="replace")
    return body.decode(errors="replace").strip()


def wait_serving(port, deadline):
    while not bench.answers_check(port):
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def main():
    args = [a for a in sys.argv[1:] if a != "--in-namespaces"]
    if len(args) != 1:
        sys.exit(__doc__.split("\n\n")[-1])
    if "--in-namespaces" not in sys.argv:
        enter_namespaces()
    faults = []
    with tempfile.TemporaryDirectory(prefix="orvane-bench-clients-") as base:
        bench.install(base, args[0], 1024 * 1024)
        clients = []
        for n in range(1, bench.INSTANCES + 1):
            folder = os.path.join(base, "Resources", f"Psiphon{n}")
            clients.append(subprocess.Popen([os.path.join(folder, f"orvx{n}.exe"), "-config",
                                             f"psiphon{n}.config"], cwd=folder,
                                            stderr=subprocess.DEVNULL))
        try:
            deadline = time.monotonic() + 20
            for n in range(1, bench.INSTANCES + 1):
                if not wait_serving(bench.FIRST_INSTANCE_PORT + n, deadline):
                    sys.exit(f"instance {n}'s client never served its proxy")
            running = bench.client_processes(base)
            if running != {n: c.pid for n, c in enumerate(clients, start=1)}:
                faults.append(f"the benchmark finds its clients as {running}, launched as "
                              f"{[c.pid for c in clients]}")

            # A Start elsewhere on the machine.
            ended = []
            for n in range(1, bench.INSTANCES + 1):
                ended_now = end_by_image_name(f"orvx{n}.exe")
                if ended_now:
                    faults.append(f"ending orvx{n}.exe by name ended processes {ended_now}")
                ended += ended_now
            for n, client in enumerate(clients, start=1):
                if client.pid in ended:
                    client.wait(timeout=10)
                port = bench.FIRST_INSTANCE_PORT + n
                if client.poll() is not None:
                    faults.append(f"instance {n}'s client ended ({client.returncode})")
                    continue
                try:
                    answer = instance_answer(port)
                except OSError as error:
                    answer = str(error)
                if answer != f"instance {n} port {port}":
                    faults.append(f"instance {n}'s proxy answers {answer!r}")
            if bench.clients_changed(running, bench.client_processes(base)):
                faults.append("the benchmark sees a change where every client still runs")

            # A client that does end is named by the benchmark's check.
            if clients[1].poll() is None:
                os.kill(clients[1].pid, signal.SIGKILL)
                clients[1].wait()
                changed = bench.clients_changed(running, bench.client_processes(base))
                if changed != f"instance 2's client (process {clients[1].pid}) ended":
                    faults.append(f"with instance 2's client ended, the benchmark says "
                                  f"{changed!r}")
        finally:
            for client in clients:
                if client.poll() is None:
                    client.terminate()
                    client.wait()
    for fault in faults:
        print(f"FAIL: {fault}")
    if faults:
        sys.exit(1)
    print("the benchmark's clients survive a Start elsewhere, and an ended one is named")


if __name__ == "__main__":
    main()
