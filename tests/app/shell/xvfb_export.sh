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
fail() {
  echo "$1"
  cat "$work/out.log" 2>/dev/null
  cat "$home/QoRentalLog.txt" 2>/dev/null
  exit 1
}

startXvfb "$work" || fail "no X server"
mkdir -p "$home" "$work/elsewhere"
(cd "$work/elsewhere" && exec env QOPOS_HOME="$home" SDL_VIDEODRIVER=x11 "$program") >"$work/out.log" 2>&1 &
programPid=$!

# The newest window of that title (its id), empty when there is none.
titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1; }
alive() { kill -0 "$programPid" 2>/dev/null || fail "the program ended (round ${round:-0})"; }
# Waits until a window of that title other than the one given is there; its id in found.
found=""
waitFor() {
  local id
  for _ in $(seq 1 600); do
    id="$(titled "$1")"
    [ -n "$id" ] && [ "$id" != "${2:-}" ] && { found="$id"; return 0; }
    alive
    sleep 0.05
  done
  fail "timed out waiting for the window \"$1\" (round ${round:-0})"
}
waitGone() {
  for _ in $(seq 1 600); do
    [ -z "$(titled "$1")" ] && return 0
    alive
    sleep 0.05
  done
  fail "the window \"$1\" did not close (round ${round:-0})"
}
key() { xdotool key "$@"; }
type_() { xdotool type --delay 15 "$1"; }

waitFor '^QoRental'
for _ in $(seq 1 600); do
  [ "$(sqlite3 "$home/QoRental.db" "SELECT COUNT(*) FROM DatabaseVersion" 2>/dev/null)" = "1" ] && break
  sleep 0.05
done

password=TORVE
for round in $(seq 1 "$rounds"); do
  # The Export Database button of the Login card's bottom bar.
  xdotool mousemove 238 959 click 1
  waitFor '^Administrator Login$'
  key Return
  waitFor '^Administrator Login$' "$found"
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
  sleep 0.2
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
