#!/usr/bin/env bash
# Starts Orvane on a virtual display in a fresh demo installation, presses Start, and checks
# through line 1 that a request reaches a web page via a simulated client; then presses Stop
# and checks that no client process is left.
#
#   demo-smoke.sh ORVANE_EXECUTABLE BUILD_DIR SOURCE_DIR
set -euo pipefail
orvane="$1"
build_dir="$2"
source_dir="$3"

work="$(mktemp -d)"
pids=()
cleanup() {
    [ -n "${orvane_pid:-}" ] && kill -- "-$orvane_pid" 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$build_dir/e2e-failure.png" 2>/dev/null || true
    exit 1
}

"$source_dir/scripts/prepare-demo" --fresh "$build_dir" "$work/demo" >/dev/null

# A private virtual display; Xvfb tells the number it chose.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 display_number <&3 || fail "Xvfb did not start"
export DISPLAY=":$display_number"
# On a loaded machine the display may take a moment to take clients, and Orvane gets only one
# try at connecting.
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.2
done
xdpyinfo >/dev/null 2>&1 || fail "the virtual display $DISPLAY does not answer"
# The rest of the suite runs offscreen; this test needs the real window on the display.
export QT_QPA_PLATFORM=xcb

# The page behind the lines, on a free loopback port.
web_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$source_dir/scripts/demo-web" "$work/demo" "$web_port" >/dev/null 2>&1 &
pids+=($!)

# Settings and the first-run marker go to this run's own folders, and the password store is
# a private, unlocked keyring in its own D-Bus session (never the user's, never a prompt).
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME"
# Its own process group, so that cleaning up ends the program and its session bus together.
(cd "$work/demo" && exec setsid sh "$source_dir/tests/settings/run-with-keyring.sh" "$orvane") \
    >"$work/orvane.log" 2>&1 &
orvane_pid=$!

# Wait for the main window (341 x 341); answer any first-start message box meanwhile.
window=""
for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name 'Orvane XE|Information' 2>/dev/null || true); do
        geometry=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')
        if [ "$geometry" = "341x341" ]; then
            window="$id"
        else
            xdotool key --window "$id" Return 2>/dev/null || true
        fi
    done
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "the main window did not come up: $(cat "$work/orvane.log")"

click_start_stop() { xdotool mousemove --window "$window" 286 23 click 1; }

click_start_stop
reached=""
for _ in $(seq 120); do
    answer=$(curl -s --max-time 2 -x http://127.0.0.1:1997 http://orvane-instance.test/ || true)
    if [[ "$answer" == instance* ]]; then
        reached="$answer"
        break
    fi
    sleep 0.5
done
[ -n "$reached" ] || fail "line 1 never reached an instance"
echo "line 1 reaches: $reached"

page=$(curl -s --max-time 5 -x http://127.0.0.1:1997 "http://127.0.0.1:$web_port/")
[[ "$page" == *"Orvane demo"* ]] || fail "the demo page did not come through line 1"

sleep 1
import -window "$window" "$build_dir/e2e-running.png" 2>/dev/null || true

click_start_stop
for _ in $(seq 50); do
    pgrep -x 'orvx[1-4].exe' >/dev/null || break
    sleep 0.2
done
if pgrep -x 'orvx[1-4].exe' >/dev/null; then
    fail "client processes are left after Stop: $(pgrep -a -x 'orvx[1-4].exe')"
fi
curl -s --max-time 2 -x http://127.0.0.1:1997 http://orvane-instance.test/ >/dev/null &&
    fail "line 1 still serves after Stop"

kill -0 "$orvane_pid" || fail "Orvane ended by itself"
echo "PASS"
