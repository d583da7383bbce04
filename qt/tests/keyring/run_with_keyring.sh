#!/bin/sh
# Runs a program inside a private session bus with gnome-keyring's secret
# service, in a fresh home folder whose default keyring is a test keyring
# that needs no password (so no prompt is ever shown). The program learns
# through TARVEN_TEST_KEYRING whether the keyring is running.
set -u
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
       XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/keyrings" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n' \
  >"$XDG_DATA_HOME/keyrings/login.keyring"
printf 'login' >"$XDG_DATA_HOME/keyrings/default"
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  TARVEN_TEST_KEYRING=unavailable "$@"
  exit $?
fi
exec dbus-run-session -- sh -c '
  if gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1; then
    TARVEN_TEST_KEYRING=running
  else
    TARVEN_TEST_KEYRING=unavailable
  fi
  export TARVEN_TEST_KEYRING
  exec "$@"' sh "$@"
