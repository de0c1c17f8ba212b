#!/usr/bin/env bash
# The servers of the test run (MariaDB, CUPS, the X server) where they cannot
# start: each start fails and says why in one line. The MariaDB and CUPS
# servers find their port held by another program, Xvfb gets a screen it
# cannot make.
#
#   servers_say_why.sh <scripts folder> <tests folder>
set -u
scripts="$1"
tests="$2"
. "$tests/xvfb-display.sh"
holder=""
trap 'bash "$scripts/mariadb-test-server.sh" stop "$work/mariadb" "$work/mariadb.sock" >/dev/null 2>&1;
  bash "$scripts/cups-test-server.sh" stop "$work/cups" >/dev/null 2>&1;
  [ -n "$holder" ] && kill "$holder" 2>/dev/null; endXvfbTest' EXIT
fail() { echo "$1"; exit 1; }

# A free port, held by a program that listens on it.
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(1)
print(s.getsockname()[1], flush=True); time.sleep(600)' >"$work/port" &
holder=$!
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.1; done
port="$(cat "$work/port")"
[ -n "$port" ] || fail "no port could be held"

# startFails NAME WORD COMMAND...: the start fails (or is skipped, exit 3,
# without the server) with one line that holds WORD.
tried=0
startFails() {
  local name="$1" word="$2" out code
  shift 2
  out="$("$@" 2>&1)"
  code=$?
  [ "$code" -eq 3 ] && { echo "$name is not installed: not tried"; return 0; }
  tried=$((tried + 1))
  [ "$code" -ne 0 ] || fail "$name started beside the program on its port"
  [ "$(printf '%s\n' "$out" | grep -c .)" -eq 1 ] || fail "$name said more than one line: $out"
  [[ "$out" == *"$word"* ]] || fail "$name did not say why (\"$word\"): $out"
  echo "$name: $out"
}
startFails MariaDB "$port" bash "$scripts/mariadb-test-server.sh" start "$work/mariadb" "$port" "$work/mariadb.sock"
startFails CUPS "$port" bash "$scripts/cups-test-server.sh" start "$work/cups" "$port" qel-PDF
if command -v Xvfb >/dev/null 2>&1; then
  tried=$((tried + 1))
  mkdir -p "$work/x"
  xvfbScreen=no-size startXvfb "$work/x" && fail "Xvfb started on a screen of no size"
  [ "$(printf '%s\n' "$xvfbWhy" | grep -c .)" -eq 1 ] || fail "Xvfb's failure said more than one line: $xvfbWhy"
  [[ "$xvfbWhy" == *no-size* ]] || fail "Xvfb's failure did not say why: $xvfbWhy"
  echo "Xvfb: $xvfbWhy"
fi
[ "$tried" -gt 0 ] || exit 77
echo "each server that cannot start says why in one line"
