#!/usr/bin/env bash
# The Windows installer end to end under Wine, in a fresh prefix: installs it silently, checks
# where the program, its Start menu entry and its uninstall entry landed (the user's own places,
# nothing of the machine's), runs the Windows smoke against the installed program, installs it
# again over itself as an upgrade and checks that config.kfg and Resources are kept (first
# while Orvane runs: refused silently, nothing changed; interactively Orvane is closed first),
# and uninstalls it silently: the program, its entries and the login entry go, the clients and the
# settings stay. The installer speaks the system's language (Persian for the first install,
# English for the upgrade) and records it; the uninstaller's page for the user's clients and
# settings is reached once interactively and left with Cancel, changing nothing (a picture of
# it is kept as BUILD_DIR/e2e-windows-uninstall-page.png).
#
#   windows-installer.sh SETUP_EXE BUILD_DIR SOURCE_DIR
set -euo pipefail
setup="$1"
build_dir="$2"
source_dir="$3"

work="$(mktemp -d)"
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all
# No crash debugger, no Mono or Gecko prompts, and nothing of the prefix in the host's menus.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d;winemenubuilder.exe=d"
# The installed program finds its DLLs in its own folder, or the test fails.
unset WINEQT_QPA_PLATFORM WINEPATH
wine=/usr/lib/wine/wine64
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
t0=$SECONDS

[ -f "$setup" ] || fail "no installer at $setup"
mkdir -p "$WINEPREFIX"
wineserver -p 2>/dev/null || true   # the smoke ended the server it used
"$wine" wineboot -i >/dev/null 2>&1 || true

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvaneXE'
# The system's language of a Windows program is that of its Unix locale: Persian and English
# are compiled here, since the machine may have neither.
export LOCPATH="$work/locales"
mkdir -p "$LOCPATH"
for locale in fa_IR en_US; do
    localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" >/dev/null 2>&1 ||
        fail "cannot compile the $locale locale"
done
# The language the installer recorded (a Windows language id), for the uninstaller to use.
installer_language() {
    reg_query "$uninstall_key" /v "Installer Language" | awk '/Installer Language/ {print $NF}'
}
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
reg_query() { "$wine" reg query "$@" 2>/dev/null | tr -d '\r'; }
winepath_w() { "$wine" winepath.exe -w "$1" 2>/dev/null | tr -d '\r'; }
# A Windows folder of this prefix, as a Linux path.
unix_folder() {
    local windows
    windows="$("$wine" cmd.exe /c echo "%$1%" 2>/dev/null | tr -d '\r')"
    "$wine" winepath.exe -u "$windows" 2>/dev/null | tr -d '\r'
}
local_app_data="$(unix_folder LOCALAPPDATA)"
app_data="$(unix_folder APPDATA)"
app="$local_app_data/Programs/Orvane"
start_menu_entry="$app_data/Microsoft/Windows/Start Menu/Programs/Orvane XE.lnk"

# --- Install --------------------------------------------------------------------------------
t_install=$SECONDS
LANG=fa_IR.UTF-8 "$wine" "$setup" /S || fail "the silent install ended with status $?"
echo "installed in $((SECONDS - t_install)) s"
[ "$(installer_language)" = 1065 ] ||
    fail "a Persian system's install recorded the language '$(installer_language)', not Farsi (1065)"
echo "a Persian system's installer spoke Farsi (1065)"
for file in orvane.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll README.txt \
            Uninstall.exe Resources/Psiphon1/PUT-CLIENT-HERE.txt Resources/Psiphon4/PUT-CLIENT-HERE.txt \
            LICENSE.txt THIRD-PARTY/README.txt THIRD-PARTY/LGPL-3.txt THIRD-PARTY/GPL-3.txt \
            THIRD-PARTY/GCC-RUNTIME-LIBRARY-EXCEPTION.txt THIRD-PARTY/MPL-2.0.txt \
            THIRD-PARTY/Qt-copyright.txt THIRD-PARTY/mingw-w64-copyright.txt; do
    [ -f "$app/$file" ] || fail "no $file under %LOCALAPPDATA%\\Programs\\Orvane"
done
[ -f "$start_menu_entry" ] || fail "no Start menu entry at $start_menu_entry"
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$app/THIRD-PARTY/LGPL-3.txt" || fail "THIRD-PARTY/LGPL-3.txt is not the LGPL"
grep -q "Version 3.1, 31 March 2009" "$app/THIRD-PARTY/GCC-RUNTIME-LIBRARY-EXCEPTION.txt" ||
    fail "THIRD-PARTY holds no GCC Runtime Library Exception"
grep -q "^1\. Qt 6\.[0-9.]* (Debian's qt6-base source package, version 6\." "$app/THIRD-PARTY/README.txt" ||
    fail "THIRD-PARTY/README.txt does not name the Qt it ships"
entry="$(reg_query "$uninstall_key")"
for value in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
             InstallLocation; do
    echo "$entry" | grep -q "^ *$value " || fail "the uninstall entry has no $value: $entry"
done
echo "$entry" | grep -q 'DisplayName *REG_SZ *Orvane XE$' || fail "wrong DisplayName: $entry"
size_kib=$(( $(echo "$entry" | awk '/EstimatedSize/ {print $3}') ))
[ "$size_kib" -gt 1000 ] || fail "an estimated size of $size_kib KiB"
# Per user: nothing under the machine's keys.
if reg_query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvaneXE' | grep -q Orvane; then
    fail "the installer wrote to the machine's uninstall key"
fi
echo "uninstall entry: $(echo "$entry" | grep -E 'DisplayName|DisplayVersion|Publisher|EstimatedSize' | xargs)"

# --- The installed program, end to end -------------------------------------------------------
# The smoke brings up its own virtual display: Wine's desktop process, started by the install
# without one, must not outlive it, or no window of the program would reach the display.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
"$source_dir/tests/e2e/windows-smoke.sh" "$app" "$build_dir" "$source_dir" \
    "$build_dir/e2e-windows-installed.png" || fail "the smoke test of the installed program failed"
wineserver -p 2>/dev/null || true   # the smoke ended the server it used
[ -f "$app/config.kfg" ] || fail "no config.kfg beside the installed program"
[ -f "$app/Resources/Psiphon1/orvx1.exe" ] || fail "the smoke test left no client"

# --- A running copy: where it keeps its clients, and an upgrade or uninstall that waits for it --
# Started from another folder (a login entry leaves the current folder wherever it is), the
# installed program still takes its clients and settings from the folder it was installed to.
# A second start with another base directory is refused, naming the running copy's; a silent
# upgrade or uninstall while it runs fails and changes no file; `orvane.exe --quit` ends it.
pids=()
# shellcheck source=smoke-steps.sh
. "$source_dir/tests/e2e/smoke-steps.sh"
start_virtual_display
windows_app="$("$wine" winepath.exe -w "$app" 2>/dev/null | tr -d '\r')"
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && exec "$wine" "$app/orvane.exe") >"$work/running.log" 2>&1 &
running_pid=$!
pids+=("$running_pid")
window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Orvane XE$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "the installed program's window did not come up: $(cat "$work/running.log")"
status=0
refusal="$(cd "$work/elsewhere" && timeout 60 "$wine" "$app/orvane.exe" --base-dir "$(winepath_w "$work/elsewhere")" 2>&1)" || status=$?
[ "$status" -eq 2 ] || fail "a second start with another base directory ended with status $status: $refusal"
echo "$refusal" | tr -d '\r' | grep -qiF "$windows_app" ||
    fail "the running copy does not take its clients from $windows_app: $refusal"
echo "a running copy started elsewhere uses $windows_app"

everything() { (cd "$app" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
installed="$(everything)"
status=0
"$wine" "$setup" /S || status=$?
[ "$status" -ne 0 ] || fail "a silent upgrade while Orvane runs ended with status 0"
[ "$(everything)" = "$installed" ] || fail "a refused upgrade changed files: $(diff <(echo "$installed") <(everything))"
status=0
# Run in place (_?=), so that its status is the uninstaller's own.
"$wine" "$app/Uninstall.exe" /S "_?=$windows_app" || status=$?
[ "$status" -ne 0 ] || fail "a silent uninstall while Orvane runs ended with status 0"
[ "$(everything)" = "$installed" ] || fail "a refused uninstall changed files: $(diff <(echo "$installed") <(everything))"
echo "upgrade and uninstall refused while Orvane runs (status $status), no file changed"

# Interactively the installer offers to close it: Yes (the default button) sends the quit
# request, and the installation then goes on through its pages (each taken with its default).
"$wine" "$setup" >"$work/interactive.log" 2>&1 &
setup_pid=$!
for _ in $(seq 300); do
    kill -0 "$setup_pid" 2>/dev/null || break
    for id in $(xdotool search --onlyvisible --name 'Orvane XE Setup' 2>/dev/null || true); do
        xdotool windowfocus "$id" 2>/dev/null || true
        xdotool key Return 2>/dev/null || true
    done
    sleep 0.5
done
kill -0 "$setup_pid" 2>/dev/null && fail "the interactive installer did not finish"
wait "$setup_pid" || fail "the interactive installer ended with status $?"
kill -0 "$running_pid" 2>/dev/null && fail "the interactive installer did not close Orvane"
[ -s "$app/config.kfg" ] || fail "Orvane, closed by the installer, left no config.kfg"
echo "the interactive installer closed Orvane and installed"

# `orvane.exe --quit`, as the installer sends it, returns once the running copy has ended.
(cd "$work/elsewhere" && exec "$wine" "$app/orvane.exe" --minimized) >"$work/running.log" 2>&1 &
running_pid=$!
pids+=("$running_pid")
for _ in $(seq 300); do
    xdotool search --name '^Orvane XE$' >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 1
timeout 60 "$wine" "$app/orvane.exe" --quit || fail "orvane.exe --quit ended with status $?"
for _ in $(seq 25); do
    kill -0 "$running_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$running_pid" 2>/dev/null && fail "orvane.exe did not end on the quit request"
echo "orvane.exe --quit ended the running copy"
for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done

# --- Upgrade: installed again over itself, once Orvane has ended -----------------------------
echo "a note the user changed" >> "$app/Resources/Psiphon2/PUT-CLIENT-HERE.txt"
kept() { (cd "$app" && find config.kfg Resources -type f -print0 | sort -z | xargs -0 sha256sum); }
before="$(kept)"
t_upgrade=$SECONDS
LANG=en_US.UTF-8 "$wine" "$setup" /S || fail "the silent upgrade ended with status $?"
echo "upgraded in $((SECONDS - t_upgrade)) s"
[ "$(installer_language)" = 1033 ] ||
    fail "an English system's upgrade recorded the language '$(installer_language)', not English (1033)"
echo "an English system's installer spoke English (1033)"
[ "$(kept)" = "$before" ] || fail "the upgrade changed config.kfg or Resources: $(diff <(echo "$before") <(kept))"
[ -f "$app/orvane.exe" ] || fail "no orvane.exe after the upgrade"
[ "$(reg_query "$uninstall_key" | grep -c DisplayName)" -eq 1 ] || fail "not one uninstall entry"

# --- The uninstaller's page for the user's clients and settings, interactively -----------------
# Welcome, then the page: its one box, unticked, names the folders it would delete. Cancel
# there leaves everything as it was.
# A new display: Wine's desktop process of the last one must end first, as for the smoke.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p 2>/dev/null || true
pids=()
start_virtual_display
installed="$(everything)"
# It copies itself to a temporary folder, starts that copy and returns at once.
LANG=en_US.UTF-8 "$wine" "$app/Uninstall.exe" >"$work/uninstall.log" 2>&1
# Bounded: a search that meets a window as it is being destroyed has been seen to hang.
uninstall_window() { timeout 5 xdotool search --onlyvisible --name 'Orvane XE Uninstall' 2>/dev/null | head -n 1; }
window=""
for _ in $(seq 150); do
    window="$(uninstall_window || true)"
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "the uninstaller's window did not come up: $(cat "$work/uninstall.log")"
sleep 1
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key --window "$window" Return
sleep 2
import -window root "$build_dir/e2e-windows-uninstall-page.png" || fail "no picture of the uninstaller's page"
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key --window "$window" Escape
for _ in $(seq 100); do
    [ -z "$(uninstall_window || true)" ] && break
    sleep 0.2
done
[ -z "$(uninstall_window || true)" ] && [ "$(everything)" = "$installed" ] ||
    fail "the uninstaller, left on its page, changed files or stayed open"
echo "the uninstaller's page for the clients and settings was reached and left unchanged"
for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done

# --- Uninstall ----------------------------------------------------------------------------------
# The login entry as "Start Orvane when I log in" writes it: the uninstaller takes it away.
"$wine" reg add "$run_key" /v "Orvane XE" /t REG_SZ /d "\"$windows_app\\orvane.exe\" --minimized" /f \
    >/dev/null 2>&1 || fail "cannot write the login entry"
reg_query "$run_key" | grep -q 'Orvane XE' || fail "the login entry was not written"
t_uninstall=$SECONDS
# The uninstaller copies itself to a temporary folder, starts that copy and returns at once:
# what it removes is waited for.
"$wine" "$app/Uninstall.exe" /S || fail "the silent uninstall ended with status $?"
for _ in $(seq 300); do
    [ ! -e "$app/Uninstall.exe" ] && ! reg_query "$uninstall_key" | grep -q DisplayName && break
    sleep 0.2
done
echo "uninstalled in $((SECONDS - t_uninstall)) s"
for file in orvane.exe Qt6Core.dll platforms styles README.txt Uninstall.exe; do
    [ ! -e "$app/$file" ] || fail "$file is still there after the uninstall"
done
[ ! -e "$start_menu_entry" ] || fail "the Start menu entry is still there"
reg_query "$uninstall_key" | grep -q DisplayName && fail "the uninstall entry is still there"
reg_query "$run_key" | grep -q 'Orvane XE' && fail "the login entry is still there"
[ "$(kept)" = "$before" ] || fail "the uninstall changed the clients or the settings"
[ -f "$app/Resources/Psiphon1/orvx1.exe" ] || fail "the uninstall removed a client"
echo "kept: $(cd "$app" && find . -type f | wc -l) files of the user's (config.kfg, Resources)"
echo "installer test took $((SECONDS - t0)) s"
echo "PASS"
