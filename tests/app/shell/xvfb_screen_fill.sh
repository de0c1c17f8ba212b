#!/usr/bin/env bash
# The main window on X servers of 1024 x 768 and 1280 x 1024 without a window
# manager: no task bar takes room there, so the window fills the whole screen
# from its top left corner, on the Login card and on the Main card after the
# first login; so does the sale screen that the dashboard's "New Order" opens
# over it (nothing of the main window shows below it). Screenshots of both
# cards and the sale screen at both sizes go to the folder given.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3

# fillsScreen TITLE WIDTH HEIGHT WHAT
fillsScreen() {
  local geometry
  geometry="$(windowGeometry "$1")"
  [ "$geometry" = "0 0 $2 $3" ] || fail "at $2 x $3 $4 stands at $geometry (x y width height)"
}

mkdir -p "$shots"
for size in 1024x768 1280x1024; do
  width="${size%x*}"
  height="${size#*x}"
  rm -rf "$work/home"
  xvfbScreen="$size" startXvfb "$work" || fail "no X server of $size: $xvfbWhy"
  startEdition QoRental
  settle
  fillsScreen '^QoRental' "$width" "$height" "the main window on the Login card"
  shot "xvfb-screen-fill-login-$size"
  firstLogin
  settle
  fillsScreen '^QoRental' "$width" "$height" "the main window on the Main card"
  shot "xvfb-screen-fill-main-$size"
  click 75 "$(fromBottom 69)"
  waitFor '^New Order$'
  fillsScreen '^New Order$' "$width" "$height" "the sale screen"
  shot "xvfb-screen-fill-sale-$size"
  stopProgram || fail "no clean end at $size"
  stopXvfb
  rm -f "$work/display"
done
exit 0
