#!/usr/bin/env bash
# Starts a private X server, runs the program on it, checks that its frame
# window appears on the display, then stops it with SIGTERM and expects a
# clean exit. Exits 77 (skipped) when Xvfb or xwininfo is not installed.
set -u
program="$1"
title="${2:-QoRental}"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
# Leaks inside the system's font and display libraries are not the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../../lsan.supp:print_suppressions=0}"

command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb not installed"; exit 77; }
command -v xwininfo >/dev/null 2>&1 || { echo "xwininfo not installed"; exit 77; }

work="$(mktemp -d)"
ppid_=""
cleanup() {
  [ -n "$ppid_" ] && kill "$ppid_" 2>/dev/null
  stopXvfb
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

startXvfb "$work" || exit 1

mkdir -p "$work/home"
QOPOS_HOME="$work/home" SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
ppid_=$!

found=0
for _ in $(seq 1 150); do
  if xwininfo -root -tree 2>/dev/null | grep -q "\"$title"; then
    found=1
    break
  fi
  kill -0 "$ppid_" 2>/dev/null || break
  sleep 0.1
done
if [ "$found" -ne 1 ]; then
  echo "no window titled \"$title\" appeared"
  xwininfo -root -tree 2>/dev/null | head -40
  cat "$work/out.log"
  exit 1
fi
xwininfo -root -tree | grep "\"$title"

kill -TERM "$ppid_"
code=0
for _ in $(seq 1 100); do
  kill -0 "$ppid_" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$ppid_" 2>/dev/null; then
  echo "the program did not end after SIGTERM"
  exit 1
fi
wait "$ppid_"
code=$?
ppid_=""
if [ "$code" -ne 0 ]; then
  echo "the program ended with code $code"
  cat "$work/out.log"
  exit 1
fi
echo "window shown and closed cleanly"
exit 0
