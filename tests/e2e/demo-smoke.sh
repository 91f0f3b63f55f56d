#!/usr/bin/env bash
# Starts Orvane on a virtual display in a fresh demo installation, presses Start, and checks
# through line 1 that a request reaches a web page via a simulated client; then presses Stop
# and checks that no client process is left. Then presses Start again, starts Orvane a second
# time (it must hand over and end) and sends Orvane SIGTERM, as a log-off that ends the
# session's processes does: it must save its settings, stop its clients and end. Last, the same
# through `orvane --quit`.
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
# A copy of the program, since it writes config.kfg beside itself: not into the build folder.
mkdir -p "$work/bin"
cp "$orvane" "$work/bin/orvane"
orvane="$work/bin/orvane"

# shellcheck source=smoke-steps.sh
. "$source_dir/tests/e2e/smoke-steps.sh"
start_virtual_display
# The rest of the suite runs offscreen; this test needs the real window on the display.
export QT_QPA_PLATFORM=xcb

# The page behind the lines, on a free loopback port.
start_demo_web "$work/demo"

# Settings and the first-run marker go to this run's own folders, and the password store is
# a private, unlocked keyring in its own D-Bus session (never the user's, never a prompt).
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME"
# Its own process group, so that cleaning up ends the program and its session bus together.
# Sets orvane_pid and window.
start_orvane() {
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
}
start_orvane

click_start_stop() { xdotool mousemove --window "$window" 286 23 click 1; }

click_start_stop
expect_line_1_serves

sleep 1
import -window "$window" "$build_dir/e2e-running.png" 2>/dev/null || true

click_start_stop
expect_stopped -x 'orvx[1-4].exe'

kill -0 "$orvane_pid" || fail "Orvane ended by itself"

click_start_stop
expect_line_1_serves
program=$(pgrep -g "$orvane_pid" -x orvane) || fail "no orvane process in its group"
[ ! -e "$work/bin/config.kfg" ] || fail "config.kfg was written before any close"

# One copy per user: a second start, as from the menu, hands over to the running copy and ends
# with status 0, touching neither its clients nor its settings; one with another base directory
# is refused with status 2, naming the running copy's. (It meets the running copy in the
# private runtime folder that run-with-keyring.sh gave it.)
runtime=$(tr '\0' '\n' < "/proc/$program/environ" | sed -n 's/^XDG_RUNTIME_DIR=//p')
start_again() { (cd "$work" && XDG_RUNTIME_DIR="$runtime" timeout 20 "$orvane" "$@") >"$work/again.log" 2>&1; }
start_again || fail "a second start ended with status $?: $(cat "$work/again.log")"
status=0
start_again --base-dir "$work/home" || status=$?
[ "$status" -eq 2 ] || fail "a second start with another base directory ended with status $status"
grep -qF "$work/demo" "$work/again.log" || fail "the refusal does not name the running copy's folder: $(cat "$work/again.log")"
[ ! -e "$work/bin/config.kfg" ] || fail "a second start wrote config.kfg"
kill -0 "$program" || fail "a second start ended the running copy"
expect_line_1_serves
echo "second start: handed over, the running copy's clients and settings untouched"

kill -TERM "$program"
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$program" 2>/dev/null && fail "Orvane did not end on SIGTERM"
expect_stopped -x 'orvx[1-4].exe'
[ -s "$work/bin/config.kfg" ] || fail "Orvane ended on SIGTERM without saving config.kfg"
echo "SIGTERM: settings saved, clients stopped, Orvane ended"

# The quit request: `orvane --quit` ends the running copy the same way and returns once it has.
rm "$work/bin/config.kfg"
start_orvane
click_start_stop
expect_line_1_serves
program=$(pgrep -g "$orvane_pid" -x orvane) || fail "no orvane process in its group"
runtime=$(tr '\0' '\n' < "/proc/$program/environ" | sed -n 's/^XDG_RUNTIME_DIR=//p')
start_again --quit || fail "orvane --quit ended with status $?: $(cat "$work/again.log")"
kill -0 "$program" 2>/dev/null && fail "orvane --quit returned before Orvane ended"
expect_stopped -x 'orvx[1-4].exe'
[ -s "$work/bin/config.kfg" ] || fail "Orvane ended on the quit request without saving config.kfg"
echo "quit request: settings saved, clients stopped, Orvane ended"
echo "PASS"
