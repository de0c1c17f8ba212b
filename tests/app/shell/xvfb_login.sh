#!/usr/bin/env bash
# The real program on a private X server and a new database, used as a user
# would: the new database is built without a notice, the administrator logs in
# with the built-in password by typed keys and clicks, sets a password of
# their own and reaches the Main card. Screenshots of the Login card, the
# change-password dialog and the Main card go to the folder given.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../../lsan.supp:print_suppressions=0}"
for tool in Xvfb xdotool import xwininfo sqlite3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool not installed"; exit 77; }
done

work="$(mktemp -d)"
ppid_=""
cleanup() {
  [ -n "$ppid_" ] && kill "$ppid_" 2>/dev/null
  stopXvfb
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$1"
  cat "$work/out.log" 2>/dev/null
  cat "$work/home/QoRentalLog.txt" 2>/dev/null
  exit 1
}

startXvfb "$work" || fail "no X server"

mkdir -p "$work/home" "$shots"
QOPOS_HOME="$work/home" SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
ppid_=$!

window=""
for _ in $(seq 1 150); do
  window="$(xdotool search --name '^QoRental' 2>/dev/null | head -n1)"
  [ -n "$window" ] && break
  kill -0 "$ppid_" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
[ -n "$window" ] || fail "no program window appeared"

# Without a window manager the keyboard goes where the focus is put: the
# window of that title (the frame by default).
titled() { xdotool search --name "$1" 2>/dev/null | tail -n1; }
focus() {
  local w="$window"
  [ -n "${1:-}" ] && w="$(titled "$1")"
  xdotool windowfocus "$w" 2>/dev/null
  sleep 0.3
}
# Waits until a window of that title is there (or, with "gone", not there).
waitFor() {
  for _ in $(seq 1 300); do
    if [ -n "$(titled "$1")" ]; then [ "${2:-}" != gone ] && return 0; else [ "${2:-}" = gone ] && return 0; fi
    kill -0 "$ppid_" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  fail "timed out waiting for the window \"$1\" ${2:-}"
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
# Enter presses a message box's first button; tried again until the box is gone.
answerBox() {
  waitFor "$1"
  for _ in $(seq 1 20); do
    sleep 0.5
    focus "$1"
    xdotool key Return
    sleep 0.5
    [ -z "$(titled "$1")" ] && return 0
  done
  fail "the box \"$1\" did not close"
}
shot() { sleep 1; import -window root "$shots/$1.png"; }

# A new database is built at once, without a notice.
for _ in $(seq 1 300); do
  [ "$(sqlite3 "$work/home/QoRental.db" "SELECT COUNT(*) FROM DatabaseVersion" 2>/dev/null)" = "1" ] && break
  sleep 0.1
done
[ -z "$(titled '^Warning$')" ] || fail "a new database was called outdated"
shot xvfb-login-card

# The password field, the built-in password, then the Login button.
click 838 596
focus
xdotool type --delay 40 TORVE
click 786 665
waitFor '^Change Password$'
shot xvfb-change-password
focus '^Change Password$'
xdotool type --delay 40 TORVE
xdotool key Tab
xdotool type --delay 40 'Own-Secret-1'
xdotool key Tab
xdotool type --delay 40 'own-secret-1'
xdotool key Return
answerBox '^Password change confirmed$'
waitFor '^Change Password$' gone
for _ in $(seq 1 300); do
  [ -s "$work/home/defaultuser.dat" ] && break
  sleep 0.1
done
shot xvfb-main-card

db="$work/home/QoRental.db"
rows="$(sqlite3 "$db" "SELECT COUNT(*) FROM AdminLogin WHERE isactive <> 'N'")"
[ "$rows" = "1" ] || fail "the administrator password was not stored (rows: $rows)"
if grep -a -q -i "own-secret-1\|TORVE" "$db" "$db-wal" "$work/home/QoRentalLog.txt" 2>/dev/null; then
  fail "a password stands in the clear in the database or the log"
fi
[ -s "$work/home/defaultuser.dat" ] || fail "the login was not completed (no last user written)"

kill -TERM "$ppid_"
for _ in $(seq 1 100); do
  kill -0 "$ppid_" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$ppid_" 2>/dev/null && fail "the program did not end after SIGTERM"
wait "$ppid_"
code=$?
ppid_=""
[ "$code" -eq 0 ] || fail "the program ended with code $code"
echo "logged in through the Login card and reached the Main card"
exit 0
