#!/usr/bin/env bash
# scripts/checksums against a dist/ of its own: every package listed once by its name relative
# to the folder (one in a subfolder, one with a space), a list left by an earlier run replaced
# rather than listed or kept, and an empty folder refused with a message.
# usage: checksums-test.sh SOURCE_DIR
set -euo pipefail
checksums="$1/scripts/checksums"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dist="$work/dist"
mkdir -p "$dist/extra"
printf 'zip' > "$dist/orvane-1.0-windows-x64.zip"
printf 'deb' > "$dist/orvane_1.0_amd64.deb"
printf 'tgz' > "$dist/extra/orvane 1.0.tar.gz"
# An earlier run's list, naming a package that is gone since.
printf '%064d  orvane-0.9-windows-x64.zip\n' 0 > "$dist/SHA256SUMS"

"$checksums" "$dist" > "$work/out"
expected="$(cd "$dist" && sha256sum extra/'orvane 1.0.tar.gz' orvane-1.0-windows-x64.zip orvane_1.0_amd64.deb)"
[ "$(cat "$dist/SHA256SUMS")" = "$expected" ] ||
  fail "SHA256SUMS is not the sorted list of the three packages:
$(cat "$dist/SHA256SUMS")"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "the list does not check against its files"
[ ! -e "$dist/SHA256SUMS.new" ] || fail "the list's temporary file was left behind"

# A package changed after the list was made: a second run lists its new sum.
printf 'zip, rebuilt' > "$dist/orvane-1.0-windows-x64.zip"
"$checksums" "$dist" > /dev/null
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "a second run kept the old sum"

mkdir "$work/empty"
if "$checksums" "$work/empty" 2> "$work/err"; then fail "an empty folder was accepted"; fi
grep -q "holds no package" "$work/err" || fail "no clear message for an empty folder: $(cat "$work/err")"
[ ! -e "$work/empty/SHA256SUMS" ] || fail "an empty folder got a list"
echo "checksums: all cases passed"
