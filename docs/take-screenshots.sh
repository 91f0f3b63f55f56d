#!/usr/bin/env bash
# Takes the README's screenshots: the real program on a virtual display (Xvfb), a skin
# picked in its skin selector as a user would (xdotool), the screen captured with
# ImageMagick's import. Each picture shows the Main and O-Settings pages side by side. Then
# Orvane in Persian and in Chinese, as it starts on a system in that language (the
# Persian pages stand in their reading order: Main on the right).
#
# Then the texts that read right to left and fit their places: the Persian Read Me boxes and
# O-Log page, the Chinese About page, and the O-Settings page in the Carbon skin.
#
# Usage: docs/take-screenshots.sh [path/to/orvane]   (default: build/default/src/app/orvane)
# SCREENSHOT_DISPLAY picks the virtual display (default :93).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
orvane="$(realpath "${1:-$root/build/default/src/app/orvane}")"
out="$root/docs"
display="${SCREENSHOT_DISPLAY:-:93}"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A minimal installation: the first client configuration is all window creation reads.
mkdir -p "$work/base/Resources/Psiphon1" "$work/home"
echo '{"EgressRegion":"","LocalHttpProxyPort":2001,"LocalSocksProxyPort":6161}' \
    >"$work/base/Resources/Psiphon1/psiphon1.config"

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display" HOME="$work/home"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Starts Orvane with the environment given (VAR=value ...) and finds its window: the one
# 341 x 341 pixels big. A first start shows the Read Me dialogs before it; they are closed as
# a reader would.
start_orvane() {
    (cd "$work/base" && exec env "$@" "$orvane") >"$work/orvane.log" 2>&1 &
    orvane_pid=$!
    pids+=($orvane_pid)
    find_window
}

stop_orvane() {
    kill "$orvane_pid" 2>/dev/null || true
    wait "$orvane_pid" 2>/dev/null || true
}

find_window() {
window=""
for _ in $(seq 60); do
    for id in $(xdotool search --onlyvisible --name 'Orvane XE|Information' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" = 341 ] && [ "$HEIGHT" = 341 ]; then
            window="$id"
        else
            xdotool windowfocus "$id" key Return || true
        fi
    done
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || { echo "Orvane's window did not appear; see $work/orvane.log" >&2; exit 1; }
}

# Window-relative places from the window's fixed layout.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.6; }
main_tab=(25 87)
settings_tab=(89 87)
skin_box=(215 289)

capture() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

shoot() {
    local skin="$1" file="$2"
    click "${settings_tab[@]}"
    click "${skin_box[@]}"
    xdotool type --delay 40 "$skin"
    xdotool key Return
    sleep 0.8
    capture "$work/settings.png"
    click "${main_tab[@]}"
    capture "$work/main.png"
    convert "$work/main.png" "$work/settings.png" +append +repage \
        "$out/$file"
    echo "$out/$file"
}

# The Main page and the O-Settings page (its tab at x, y in the window), in the reading order
# of the window's language.
shoot_language() {
    local locale="$1" language="$2" order="$3" file="$4" tab_x="$5" tab_y="$6"
    start_orvane LC_ALL="$locale" LANGUAGE="$language"
    sleep 1
    capture "$work/main.png"
    click "$tab_x" "$tab_y"
    capture "$work/settings.png"
    if [ "$order" = rtl ]; then
        convert "$work/settings.png" "$work/main.png" +append +repage "$out/$file"
    else
        convert "$work/main.png" "$work/settings.png" +append +repage "$out/$file"
    fi
    echo "$out/$file"
    stop_orvane
}

start_orvane LC_ALL=en_US.UTF-8 LANGUAGE=en
shoot "Light" "screenshot-light.png"
shoot "Windows10 Dark" "screenshot-windows10-dark.png"
shoot "Amethyst Kamri" "screenshot-amethyst-kamri.png"
stop_orvane
shoot_language fa_IR.UTF-8 fa rtl "screenshot-persian.png" 258 87
shoot_language zh_CN.UTF-8 zh_CN ltr "screenshot-chinese.png" 70 87

# Persian, as on a first start: the two Read Me boxes side by side in their reading order (the
# first on the right), then the O-Log page a few seconds after Start: the minimal installation
# has no client to start, so the log tells that in Persian, beside the clients' own Latin text.
rtl_start_x=54
fa_tabs=(313 255 198 146 89)  # Main, O-Settings, O-Tunnel, O-Log, About from the right
export HOME="$work/home-fa"
mkdir -p "$HOME"
(cd "$work/base" && exec env LC_ALL=fa_IR.UTF-8 LANGUAGE=fa "$orvane") >"$work/orvane.log" 2>&1 &
orvane_pid=$!
pids+=($orvane_pid)
boxes=()
for _ in $(seq 60); do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" != 341 ] && [ "$HEIGHT" -gt 100 ]; then
            sleep 0.5
            box="$work/box${#boxes[@]}.png"
            import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$box"
            boxes+=("$box")
            xdotool windowfocus "$id" key Return || true
            sleep 0.5
        fi
    done
    [ "${#boxes[@]}" -ge 2 ] && break
    sleep 0.3
done
[ "${#boxes[@]}" -ge 2 ] || { echo "the Read Me boxes did not appear" >&2; exit 1; }
convert "${boxes[1]}" "${boxes[0]}" -background white -gravity north +append +repage \
    "$out/screenshot-persian-readme.png"
echo "$out/screenshot-persian-readme.png"
find_window
click "$rtl_start_x" 23
sleep 2
# The message that no client was found, then the log that has it too.
for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$id" = "$window" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/screenshot-persian-error.png"
    xdotool windowfocus "$id" key Return || true
done
sleep 0.5
click "${fa_tabs[3]}" 87
capture "$out/screenshot-persian-log.png"
echo "$out/screenshot-persian-log.png"
# The Help box: its terms and their explanations in two columns, the terms on the right.
click "${fa_tabs[4]}" 87
xdotool mousemove --window "$window" 100 291 click 1
sleep 1
for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$id" = "$window" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/screenshot-persian-help.png"
    echo "$out/screenshot-persian-help.png"
    xdotool windowfocus "$id" key Return || true
done
stop_orvane

# Chinese: the About page, every line of it above the website link.
export HOME="$work/home"
start_orvane LC_ALL=zh_CN.UTF-8 LANGUAGE=zh_CN
sleep 1
click 204 87  # About, the last tab
capture "$out/screenshot-chinese-about.png"
echo "$out/screenshot-chinese-about.png"
stop_orvane

# The O-Settings page in the dark Carbon skin, its check boxes unticked and ticked.
start_orvane LC_ALL=en_US.UTF-8 LANGUAGE=en
click "${settings_tab[@]}"
click "${skin_box[@]}"
xdotool type --delay 40 "Carbon"
xdotool key Return
sleep 0.8
capture "$out/screenshot-carbon-settings.png"
echo "$out/screenshot-carbon-settings.png"
stop_orvane
