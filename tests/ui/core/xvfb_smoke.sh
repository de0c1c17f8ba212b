#!/usr/bin/env bash
# Starts a private X server, runs the program on it, checks that its frame
# window appears on the display, then stops it with SIGTERM and expects a
# clean exit. Exits 77 (skipped) when Xvfb or xwininfo is not installed.
set -u
program="$1"
title="${2:-QoRental}"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xwininfo

startXvfb "$work" || exit 1

mkdir -p "$work/home"
QOPOS_HOME="$work/home" SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
programPid=$!

found=0
for _ in $(seq 1 600); do
  if xwininfo -root -tree 2>/dev/null | grep -q "\"$title"; then
    found=1
    break
  fi
  kill -0 "$programPid" 2>/dev/null || break
  sleep 0.1
done
if [ "$found" -ne 1 ]; then
  echo "no window titled \"$title\" appeared"
  xwininfo -root -tree 2>/dev/null | head -40
  cat "$work/out.log"
  exit 1
fi
xwininfo -root -tree | grep "\"$title"

stopProgram || { cat "$work/out.log"; exit 1; }
echo "window shown and closed cleanly"
exit 0
