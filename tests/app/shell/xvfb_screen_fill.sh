#!/usr/bin/env bash
# The main window on X servers of 1024 x 768 and 1280 x 1024 without a window
# manager: no task bar takes room there, so the window fills the whole screen
# from its top left corner, on the Login card and on the Main card after the
# first login. Screenshots of both cards at both sizes go to the folder given.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3

fillsScreen() {
  local geometry
  geometry="$(windowGeometry '^QoRental')"
  [ "$geometry" = "0 0 $1 $2" ] || fail "at $1 x $2 the main window stands at $geometry (x y width height) on $3"
}

mkdir -p "$shots"
for size in 1024x768 1280x1024; do
  width="${size%x*}"
  height="${size#*x}"
  rm -rf "$work/home"
  xvfbScreen="$size" startXvfb "$work" || fail "no X server of $size"
  startEdition QoRental
  sleep 1
  fillsScreen "$width" "$height" "the Login card"
  shot "xvfb-screen-fill-login-$size"
  firstLogin
  sleep 1
  fillsScreen "$width" "$height" "the Main card"
  shot "xvfb-screen-fill-main-$size"
  stopProgram || fail "no clean end at $size"
  stopXvfb
  rm -f "$work/display"
done
exit 0
