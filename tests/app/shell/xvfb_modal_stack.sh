#!/usr/bin/env bash
# The stack of modal windows on the real program (the salon edition), on a
# private X server without a window manager: the New Appointment dialog
# opens the customer look-up and the look-up is closed; the appointment
# dialog is then the top window, holds the X keyboard and takes keys. The
# cash drawer set-up's "Test Connection" on a port that cannot be opened shows
# its error box over the set-up; once the box is closed the set-up is on top
# and takes keys. Screenshots of both (each dialog with the title bar it draws
# itself) go to the folder given.
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or sqlite3 is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3

failureDetails() { xwininfo -root -children 2>/dev/null | grep '("qopos"'; }

startDisplay
mkdir -p "$shots"
startEdition QoSalon
firstLogin

# The program's window on top of the others (X lists the top one first).
topWindow() { xwininfo -root -children | grep '("qopos"' | head -n1 | sed 's/^[^"]*"\([^"]*\)".*/\1/'; }
focusWindow() { xdotool getwindowfocus getwindowname 2>/dev/null; }
# Where a window's client area starts on the screen: "x y".
# The window is on top and holds the X keyboard, and a key reaches it: Ctrl+Shift+H
# opens the about box over the window that takes it (closed again by Enter).
onTopWithKeys() {
  [ "$(topWindow)" = "$1" ] || fail "after $2 the top window is \"$(topWindow)\", not \"$1\""
  [ "$(focusWindow)" = "$1" ] || fail "after $2 the keyboard is with \"$(focusWindow)\", not \"$1\""
  xdotool key ctrl+shift+h
  waitFor '^About$'
  [ "$(topWindow)" = "About" ] || fail "the about box is not on top"
  settle
  xdotool key Return
  waitFor '^About$' gone
  [ "$(topWindow)" = "$1" ] || fail "after the about box the top window is \"$(topWindow)\", not \"$1\""
}

# A stylist, so that the appointment book has a column; "Today" shows it.
sqlite3 -cmd ".timeout 10000" "$db" "INSERT INTO Employee(qeluid, locationid, isactive, FirstName, LastName, UserName, LocationNumber,
  IsServiceStaff, Active, BackgroundColor, lastupdatedate, updatedatetime)
  VALUES ('emp-1', '1', 'Y', 'Dana', 'Reyes', 'dana', '1', 'Y', 'Y', '', '20260101', '20260101000000000');" ||
  fail "the stylist could not be stored"
click 260 91
# A right click into the stylist's column offers "New Appointment".
click 836 250 3
click 880 262
waitFor '^New Appointment$'
# "Select Customer", then the look-up closed by Escape.
clickIn '^New Appointment$' 395 230
waitFor '^Customer Selection$'
xdotool key Escape
waitFor '^Customer Selection$' gone
onTopWithKeys "New Appointment" "the customer look-up closed"
shot xvfb-salon-appointment-after-lookup
clickIn '^New Appointment$' 1045 639
waitFor '^Confirm Cancel$'
xdotool key Return
waitFor '^New Appointment$' gone

# The Admin card's "Cash Drawer Setup" with no port set up: "Test Connection"
# cannot open the port and says so in a box of its own, closed by Enter.
click 65 30
click 152 "$(settingsRowY 8)"
waitFor '^Cash Drawer Setup$'
clickIn '^Cash Drawer Setup$' 239 243
waitFor '^Invalid port.$'
[ "$(topWindow)" = "Invalid port." ] || fail "the error box is not on top of the set-up"
settle
xdotool key Return
waitFor '^Invalid port.$' gone
onTopWithKeys "Cash Drawer Setup" "the error box closed"
shot xvfb-cash-drawer-after-error
clickIn '^Cash Drawer Setup$' 925 320
waitFor '^Cash Drawer Setup$' gone

stopProgram || fail "no clean end"
echo "closed look-ups and error boxes gave the top and the keys back to the screen under them"
exit 0
