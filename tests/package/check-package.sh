#!/usr/bin/env bash
# Checks the packages that scripts/package left in dist/: the Debian package unpacked into a
# scratch folder runs (--version, --help, a refused --base-dir) without help from the build
# tree, installs nothing outside /usr and none of the test programs, its desktop entry and
# AppStream metadata validate, lintian finds no error, and the .tar.gz holds the same tree.
# Usage: tests/package/check-package.sh [DIST_DIR]
set -uo pipefail
cd "$(dirname "$0")/../.."
dist="${1:-dist}"

passed=0
failed=0
check() {  # check NAME COMMAND...: runs the command, counts and reports its outcome
  local name="$1"
  shift
  local output
  if output="$("$@" 2>&1)"; then
    passed=$((passed + 1))
    echo "PASS  $name"
  else
    failed=$((failed + 1))
    echo "FAIL  $name"
    printf '%s\n' "$output" | sed 's/^/      /'
  fi
}

debs=("$dist"/orvane_*.deb)
tgzs=("$dist"/orvane-*.tar.gz)
if [ ! -f "${debs[0]}" ] || [ ! -f "${tgzs[0]}" ]; then
  echo "No package in $dist: run scripts/package first."
  echo "0 passed, 1 failed"
  exit 1
fi
deb="${debs[0]}"
tgz="${tgzs[0]}"
version="$(dpkg-deb -f "$deb" Version)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
mkdir -p "$scratch/tgz" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
tar -xzf "$tgz" -C "$scratch/tgz"
program="$scratch/root/usr/bin/orvane"
app_id="org.example.orvane"

# A program runs as a user would start it: offscreen, a private home, nothing from the build.
run_program() {
  env -u LD_LIBRARY_PATH HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share" \
    XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen "$@"
}
run() { run_program "$program" "$@"; }
# Starts the window for a few seconds from `folder`; what it leaves on disk shows what it chose.
start_briefly() {  # start_briefly FOLDER PROGRAM
  (cd "$1" && run_program timeout 5 "$2" >/dev/null 2>&1)
  [ $? -eq 124 ] || { echo "the program ended before it was stopped"; return 1; }
}

only_usr() {
  local outside
  outside="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/')"
  [ -z "$outside" ] || { echo "outside /usr: $outside"; return 1; }
}
only_the_program() {
  local programs
  programs="$(find "$scratch/root" -type f -perm -u+x -printf '%P\n' | sort)"
  [ "$programs" = "usr/bin/orvane" ] || { echo "programs: $programs"; return 1; }
}
expected_files() {
  local want=(
    usr/bin/orvane
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    usr/share/man/man1/orvane.1.gz
    usr/share/doc/orvane/copyright
    usr/share/doc/orvane/changelog.gz
  )
  for size in 16 22 24 32 48 64 128 256; do
    want+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  done
  local missing=0
  for file in "${want[@]}"; do
    [ -f "$scratch/root/$file" ] || { echo "missing: $file"; missing=1; }
  done
  for size in 16 22 24 32 48 64 128 256; do
    file "$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" |
      grep -q "${size} x ${size}" || { echo "icon ${size}x${size} has another size"; missing=1; }
  done
  return $missing
}
libraries_resolve() {
  local unresolved
  unresolved="$(env -u LD_LIBRARY_PATH ldd "$program" | grep 'not found')"
  [ -z "$unresolved" ] || { echo "$unresolved"; return 1; }
}
version_shown() {
  local shown
  shown="$(run --version)" || return 1
  [ "$shown" = "Orvane XE $version" ] || { echo "shown: $shown"; return 1; }
}
help_shown() {
  local shown
  shown="$(run --help)" || return 1
  for option in --base-dir --help --version; do
    grep -q -- "$option" <<<"$shown" || { echo "no $option in: $shown"; return 1; }
  done
}
missing_base_dir_refused() {
  local error status
  error="$(run --base-dir "$scratch/nowhere" 2>&1 >/dev/null)"
  status=$?
  [ "$status" -eq 2 ] || { echo "status $status"; return 1; }
  [ "$error" = "The base directory \"$scratch/nowhere\" does not exist." ] ||
    { echo "stderr: $error"; return 1; }
}
depends_declared() {
  local depends
  depends="$(dpkg-deb -f "$deb" Depends)"
  echo "Depends: $depends"
  for package in libc6 libqt6core6 libqt6widgets6 libqt6network6 libqt6keychain1 libpsl5 qt6-qpa-plugins; do
    grep -q "\b$package\b" <<<"$depends" || { echo "no $package"; return 1; }
  done
}
no_lintian_error() {
  local report
  lintian --fail-on error "$deb" >"$scratch/lintian.txt" 2>&1
  local status=$?
  cat "$scratch/lintian.txt"
  return $status
}
menu_start_lays_out_user_folder() {
  local data="$scratch/home/.local/share/Orvane"
  rm -rf "$data"
  start_briefly "$scratch/home" "$program" || return 1
  for n in 1 2 3 4; do
    grep -q "orvx$n.exe" "$data/Resources/Psiphon$n/PUT-CLIENT-HERE.txt" 2>/dev/null ||
      { echo "no note in $data/Resources/Psiphon$n"; return 1; }
  done
}
portable_tgz_uses_its_own_folder() {
  local data="$scratch/home/.local/share/Orvane" bin
  bin="$(find "$scratch/tgz" -path '*/bin/orvane')"
  rm -rf "$data"
  mkdir -p "$(dirname "$bin")/Resources/Psiphon1"
  start_briefly "$scratch/home" "$bin" || return 1
  [ ! -e "$data" ] || { echo "the per-user folder was used: $data"; return 1; }
}
same_tree_in_tgz() {
  local top
  top="$(find "$scratch/tgz" -mindepth 1 -maxdepth 1)"
  diff <(cd "$scratch/root/usr" && find . -type f | sort) <(cd "$top" && find . -type f | sort)
}

check "installs only under /usr" only_usr
check "installs the program and no test or simulated client" only_the_program
check "installs the desktop entry, icons, metadata, manual page and copyright" expected_files
check "finds every library without LD_LIBRARY_PATH" libraries_resolve
check "orvane --version" version_shown
check "orvane --help" help_shown
check "orvane --base-dir with a missing folder ends with status 2" missing_base_dir_refused
check "the .tar.gz holds the same files" same_tree_in_tgz
check "a start from the menu lays out the per-user folder" menu_start_lays_out_user_folder
check "the .tar.gz runs from its own folder when that holds Resources/" portable_tgz_uses_its_own_folder
check "declares the Qt and keychain libraries and the platform plugins" depends_declared
check "desktop-file-validate" desktop-file-validate "$scratch/root/usr/share/applications/$app_id.desktop"
check "appstreamcli validate --no-net" \
  appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml"
check "lintian reports no error" no_lintian_error

echo "lintian said:"
grep -v 'running with root privileges' "$scratch/lintian.txt" | sed 's/^/  /'
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
