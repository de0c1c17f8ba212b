#!/usr/bin/env bash
# Runs the tests of a GoogleTest program that need a real X server on a
# private Xvfb without a window manager. Exits 77 (skipped) without Xvfb.
set -u
program="$1"
filter="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xwininfo xdotool
startDisplay
SDL_VIDEODRIVER=x11 "$program" --gtest_filter="$filter"
