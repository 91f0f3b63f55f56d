#!/usr/bin/env bash
# The Windows package end to end under Wine: unzips it into a scratch folder, installs four
# simulated clients for Windows as Resources/PsiphonN/orvxN.exe, starts orvane.exe on a virtual
# display, presses Start and checks through line 1 that a request reaches an instance and the
# demo page; presses Stop and checks that no client is left; closes the window and checks that
# config.kfg was saved beside the program and the first-run marker in the registry.
#
#   windows-smoke.sh ZIP BUILD_DIR SOURCE_DIR [SCREENSHOT]
#
# BUILD_DIR is the Windows build that holds tools/sim-client/sim-client.exe; SCREENSHOT, when
# given, receives a picture of the running window.
set -euo pipefail
zip="$1"
build_dir="$2"
source_dir="$3"
screenshot="${4:-$build_dir/e2e-windows.png}"

work="$(mktemp -d)"
pids=()
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all
# No crash debugger (a crash fails instead of waiting), no Mono or Gecko installer prompts.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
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
clients_running() { pgrep -f 'orvx[1-4]\.exe' >/dev/null; }

unzip -q "$zip" -d "$work"
app="$(echo "$work"/orvane-*-windows-x64)"
[ -f "$app/orvane.exe" ] || fail "no orvane.exe in $zip"
"$source_dir/scripts/prepare-demo" --fresh "$build_dir" "$app" >/dev/null
# The simulated clients are Qt programs: they find Qt's DLLs in the package folder through
# Wine's search path (the real client needs none).
export WINEPATH="Z:${app//\//\\}"

# A private virtual display; Xvfb tells the number it chose.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 display_number <&3 || fail "Xvfb did not start"
export DISPLAY=":$display_number"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.2
done
xdpyinfo >/dev/null 2>&1 || fail "the virtual display $DISPLAY does not answer"

# A prefix and a wineserver of this run's own, set up outside the time the program is given.
mkdir -p "$WINEPREFIX"
wineserver -p
"$wine" wineboot -i >/dev/null 2>&1 || true

web_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$source_dir/scripts/demo-web" "$app" "$web_port" >/dev/null 2>&1 &
pids+=($!)

(cd "$app" && exec "$wine" orvane.exe) >"$work/orvane.log" 2>&1 &
orvane_pid=$!
pids+=("$orvane_pid")

# Wine takes keys from the X input (not sent events) for the window that has the focus.
press() {
    xdotool windowfocus "$1" 2>/dev/null || true
    xdotool key "$2"
}

# Wait for the main window; answer any first-start message box meanwhile.
window=""
for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
        name=$(xdotool getwindowname "$id" 2>/dev/null || true)
        if [ "$name" = "Orvane XE" ]; then
            window="$id"
        elif [ -n "$name" ]; then
            press "$id" Return
        fi
    done
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "the main window did not come up"
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
echo "window $window, $geometry"

# The Start/Stop button, at the same place of the 341 x 341 client area on every system.
click_start_stop() { xdotool mousemove --window "$window" 286 23 click 1; }

click_start_stop
t0=$SECONDS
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
echo "line 1 reaches: $reached ($((SECONDS - t0)) s after Start)"
page=$(curl -s --max-time 5 -x http://127.0.0.1:1997 "http://127.0.0.1:$web_port/")
[[ "$page" == *"Orvane demo"* ]] || fail "the demo page did not come through line 1"

sleep 1
import -window "$window" "$screenshot" 2>/dev/null || true

click_start_stop
for _ in $(seq 100); do
    clients_running || break
    sleep 0.2
done
clients_running && fail "client processes are left after Stop: $(pgrep -af 'orvx[1-4]\.exe')"
curl -s --max-time 2 -x http://127.0.0.1:1997 http://orvane-instance.test/ >/dev/null &&
    fail "line 1 still serves after Stop"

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
echo "PASS"
