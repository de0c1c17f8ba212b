#!/usr/bin/env bash
# The real program on a private X server without a window manager, started
# from another folder than its application folder: the database is exported
# to a new SQLite file by a bare file name, "Yes" makes it the default
# connection and OK answers the restart notice, round after round, by keys
# alone. The program must live through every round with no X error in its
# log, and the settings file must name the last file by its absolute path in
# the application folder. Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
rounds="${2:-50}"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool xwininfo sqlite3

home="$work/home"
failureDetails() { echo "(round ${round:-0})"; }
alive() { kill -0 "$programPid" 2>/dev/null || fail "the program ended"; }
waitGone() { waitFor "$1" gone; }
key() { xdotool key "$@"; }
type_() { xdotool type --delay 15 "$1"; }

startDisplay
mkdir -p "$work/elsewhere"
db="$home/QoRental.db"
launchFolder="$work/elsewhere" launchProgram "$home"
waitFor '^QoRental'
waitForDatabase

password=TORVE
for round in $(seq 1 "$rounds"); do
  # The Export Database button of the Login card's bottom bar.
  click 238 "$(fromBottom 30)"
  waitForAnother '^Administrator Login$' ""
  key Return
  waitForAnother '^Administrator Login$' "$found"
  type_ "$password"
  key Return
  if [ "$round" -eq 1 ]; then
    # The built-in password must be replaced first.
    waitFor '^Change Password$'
    type_ 'Own-Secret-1'; key Tab; type_ 'Own-Secret-1'; key Return
    waitFor '^Password change confirmed$'
    key Return
    waitGone '^Change Password$'
    password='Own-Secret-1'
  fi
  waitGone '^Administrator Login$'
  # The menu has the keyboard: the fourth entry is "Export to Sqlite".
  settle
  key Down Down Down Down Return
  waitFor '^SQLITE Connection Parameters'
  type_ "export-$round.db"
  key Return
  waitFor '^Change database connection\?$'
  key Return
  waitFor '^Connection Changed$'
  key Return
  waitGone '^SQLITE Connection Parameters'
  alive
done

if grep -a "X error" "$home/QoRentalLog.txt" "$work/out.log"; then fail "an X error was reported"; fi
settings="$(tr -d '\r' <"$home/QoRental.ini")"
echo "$settings" | grep -qx "DatabaseName=$home/export-$rounds.db" || fail "the settings do not name the export by its absolute path: $settings"
[ -s "$home/export-$rounds.db" ] || fail "no export-$rounds.db in the application folder"
[ ! -e "$work/elsewhere/export-1.db" ] || fail "an export went into the folder the program was started from"
[ "$(sqlite3 "$home/export-$rounds.db" "SELECT COUNT(*) FROM DatabaseVersion")" = "1" ] || fail "the export lacks its rows"

stopProgram || fail "no clean end"
echo "$rounds exports made the default connection without an X error"
