#!/usr/bin/env bash
# The walks' wait on the program (settle, tests/xvfb/XvfbSettle.cpp): on a
# program that handles no events it ends at its deadline with a failure that
# says so in one line; keys sent meanwhile are handled, with the dialog they
# open, by the time it ends once the program runs again. Exits 77 (skipped)
# when a tool is missing.
set -u
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../xvfb-display.sh"
requireTools Xvfb xwininfo xdotool sqlite3
startDisplay
startEdition QoRental

# Stopped, the program reads no events.
kill -STOP "$programPid"
why="$("$QEL_XVFB_SETTLE" 1 2>&1)" && { kill -CONT "$programPid"; fail "the wait ended while the program was stopped"; }
[ "$why" = "the program did not answer within 1 s" ] ||
  { kill -CONT "$programPid"; fail "the wait said \"$why\", not that the program did not answer within 1 s"; }
# The built-in administrator's password and Return, typed into the stopped
# program's Login card: they wait in its queue.
xdotool type --delay 40 TORVE
xdotool key Return
kill -CONT "$programPid"
settle
# No wait for the window: it is there when the wait ends.
[ -n "$(titled '^Change Password$')" ] || fail "the wait ended before the program opened what its keys asked for"
stopProgram || fail "no clean end"
echo "the wait on the program failed on it stopped and ended with its keys handled"
