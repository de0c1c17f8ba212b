#!/usr/bin/env bash
# Starts a private X server, runs the program on it, checks that its frame
# window appears on the display, then stops it with SIGTERM and expects a
# clean exit. Exits 77 (skipped) when Xvfb, xwininfo or xdotool is not installed.
set -u
program="$1"
title="${2:-QoRental}"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xwininfo xdotool
failureDetails() { xwininfo -root -tree 2>/dev/null | head -40; }

startDisplay
launchProgram "$work/home"
waitFor "^$title"
xwininfo -root -tree | grep "\"$title"

stopProgram || fail "no clean end"
echo "window shown and closed cleanly"
exit 0
