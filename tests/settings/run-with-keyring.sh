#!/bin/sh
# Runs a test program inside a private D-Bus session that has an unlocked gnome-keyring
# answering as the Secret Service. The keyring lives in a throw-away folder, so the user's
# own keyrings are never touched.
# Usage: run-with-keyring.sh PROGRAM [ARGUMENT...]
set -eu
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT INT TERM
export XDG_DATA_HOME="$keyring_home/data"
export XDG_RUNTIME_DIR="$keyring_home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c '
  printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"
' sh "$@"
