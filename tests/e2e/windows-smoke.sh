#!/usr/bin/env bash
# The Windows package end to end under Wine: unzips it into a scratch folder (or takes a folder
# where it is installed), installs four simulated clients for Windows as
# Resources/PsiphonN/orvxN.exe, starts orvane.exe on a virtual display, presses Start and checks
# through line 1 that a request reaches an instance and the demo page; presses Stop and checks
# that no client is left; closes the window and checks that config.kfg was saved beside the
# program and the first-run marker in the registry; starts it again, presses Start and ends the
# Wine session as a log-off would, and checks that the settings were saved then too.
#
#   windows-smoke.sh ZIP|FOLDER BUILD_DIR SOURCE_DIR [SCREENSHOT]
#
# A ZIP runs in a Wine prefix of its own; a FOLDER is an installed Orvane, run in the prefix
# that WINEPREFIX names (the one it was installed in). BUILD_DIR is the Windows build that
# holds sim-client.exe; SCREENSHOT, when given, receives a picture of the running window.
set -euo pipefail
package="$1"
build_dir="$2"
source_dir="$3"
screenshot="${4:-$build_dir/e2e-windows.png}"

work="$(mktemp -d)"
pids=()
if [ -d "$package" ]; then
    [ -n "${WINEPREFIX:-}" ] || { echo "FAIL: an installed folder needs its WINEPREFIX" >&2; exit 1; }
else
    export WINEPREFIX="$work/wineprefix"
fi
export WINEDEBUG=-all
# The window goes on the virtual display, whatever platform the unit tests were given.
unset WINEQT_QPA_PLATFORM
# No crash debugger (a crash fails instead of waiting), no Mono or Gecko installer prompts, and
# nothing of the prefix in the host's menus.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
cleanup() {
    wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$build_dir/e2e-windows-failure.png" 2>/dev/null || true
    [ -f "$work/orvane.log" ] && tail -n 30 "$work/orvane.log" >&2
    exit 1
}

if [ -d "$package" ]; then
    app="$package"
else
    unzip -q "$package" -d "$work"
    app="$(echo "$work"/orvane-*-windows-x64)"
fi
[ -f "$app/orvane.exe" ] || fail "no orvane.exe in $package"
"$source_dir/scripts/prepare-demo" --fresh "$build_dir" "$app" >/dev/null
# The simulated clients are Qt programs: they find Qt's DLLs in the package folder through
# Wine's search path (the real client needs none).
export WINEPATH="Z:${app//\//\\}"

# shellcheck source=smoke-steps.sh
. "$source_dir/tests/e2e/smoke-steps.sh"
start_virtual_display

# A prefix and a wineserver of this run's own, set up outside the time the program is given.
mkdir -p "$WINEPREFIX"
# An installed Orvane's prefix may have its server up already (the installer's): that one serves.
wineserver -p 2>/dev/null || true
"$wine" wineboot -i >/dev/null 2>&1 || true

start_demo_web "$app"

# Wine takes keys from the X input (not sent events) for the window that has the focus.
press() {
    xdotool windowfocus "$1" 2>/dev/null || true
    xdotool key "$2"
}

# Starts orvane.exe and waits for its main window; answers any first-start message box
# meanwhile. Wine gives other windows of the program the same title: the main window is the
# one of its fixed size. Sets orvane_pid and window.
start_orvane() {
    (cd "$app" && exec "$wine" orvane.exe) >>"$work/orvane.log" 2>&1 &
    orvane_pid=$!
    pids+=("$orvane_pid")
    window=""
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
            name=$(xdotool getwindowname "$id" 2>/dev/null || true)
            size=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ {print $2}' || true)
            if [ "$name" = "Orvane XE" ] && [ "$size" = "341x341" ]; then
                window="$id"
            elif [ "$name" = "Orvane XE" ]; then
                continue
            elif [ -n "$name" ]; then
                press "$id" Return
            fi
        done
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || fail "the main window did not come up"
}

start_orvane
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
echo "window $window, $geometry"

# The Start/Stop button, at the same place of the 341 x 341 client area on every system.
click_start_stop() { xdotool mousemove --window "$window" 286 23 click 1; }

click_start_stop
expect_line_1_serves

sleep 1
import -window "$window" "$screenshot" 2>/dev/null || true

click_start_stop
# Under Wine a client is a Linux process whose command line names its .exe.
expect_stopped -f 'orvx[1-4]\.exe'

# Closing the window saves the settings beside the program.
press "$window" alt+F4
for _ in $(seq 100); do
    kill -0 "$orvane_pid" 2>/dev/null || break
    # A question on closing is answered with its default button.
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
        [ "$id" != "$window" ] && press "$id" Return
    done
    sleep 0.2
done
kill -0 "$orvane_pid" 2>/dev/null && fail "orvane.exe did not end when its window was closed"
[ -s "$app/config.kfg" ] || fail "no config.kfg beside orvane.exe"
marker=$("$wine" reg query 'HKCU\SOFTWARE\OrvaneXE@1' 2>/dev/null | tr -d '\r')
echo "$marker" | grep -q 'REG_SZ' || fail "no first-run marker in the registry: $marker"
echo "config.kfg saved; first-run marker: $(echo "$marker" | grep REG_SZ | xargs)"

# A log-off or shut-down closes no window, and Orvane is running then: it saves its settings
# when the session ends. wineboot -e ends the Wine session as Windows' log-off does.
rm -f "$app/config.kfg"
start_orvane
click_start_stop
expect_line_1_serves
# wineboot -e returns once every program of the session has ended.
t0=$SECONDS
timeout 60 "$wine" wineboot -e >/dev/null 2>&1 || fail "the session did not end within 60 s"
for _ in $(seq 50); do
    kill -0 "$orvane_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$orvane_pid" 2>/dev/null && fail "orvane.exe did not end with the session"
[ -s "$app/config.kfg" ] || fail "the end of the session did not save config.kfg"
echo "the session ended after $((SECONDS - t0)) s; config.kfg saved"
echo "PASS"
