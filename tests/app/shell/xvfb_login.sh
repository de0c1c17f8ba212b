#!/usr/bin/env bash
# The real program on a private X server and a new database, used as a user
# would, under no window manager and by keys alone: the new database is built
# without a notice, a wrong password is refused by a message box, then the
# administrator logs in with the built-in password and Enter, sets a password
# of their own and reaches the Main card. The new database is not backed up.
# Screenshots of the Login card (also after the message box), the
# change-password dialog and the Main card go to the folder given.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3

startDisplay
mkdir -p "$shots"
db="$work/home/QoRental.db"
launchProgram "$work/home"
waitFor '^QoRental'

# No window manager runs and the script never moves the focus: the keys go
# where the program itself puts the keyboard.

# A new database is built at once, without a notice.
waitForDatabase
[ -z "$(titled '^Warning$')" ] || fail "a new database was called outdated"
# A database the program has just made holds nothing to back up.
! ls "$work/home"/*.bak >/dev/null 2>&1 || fail "the new database was backed up: $(ls "$work/home")"
shot xvfb-login-card

# A wrong password and Enter: the refusal, answered by Enter.
xdotool type --delay 40 wrong-one
xdotool key Return
waitForCount 2 "the refusal"
xdotool key Return
waitForCount 1 "the refusal closed"
# After the box the keys reach the password field again (past the wait after a failure).
sleep 1.2
xdotool type --delay 40 TORVE
shot xvfb-login-after-box
xdotool key Return
waitFor '^Change Password$'
shot xvfb-change-password
# The password just typed is not asked again: the new one, twice.
xdotool type --delay 40 'Own-Secret-1'
xdotool key Tab
xdotool type --delay 40 'own-secret-1'
xdotool key Return
waitFor '^Password change confirmed$'
xdotool key Return
waitFor '^Change Password$' gone
for _ in $(seq 1 300); do
  [ -s "$work/home/defaultuser.dat" ] && break
  sleep 0.1
done
shot xvfb-main-card

rows="$(sqlite3 "$db" "SELECT COUNT(*) FROM AdminLogin WHERE isactive <> 'N'")"
[ "$rows" = "1" ] || fail "the administrator password was not stored (rows: $rows)"
grep -q 'Failed login for user name "ADMIN"' "$work/home/QoRentalLog.txt" || fail "the failed login is not in the log"
if grep -a -q -i "own-secret-1\|TORVE\|wrong-one" "$db" "$db-wal" "$work/home/QoRentalLog.txt" 2>/dev/null; then
  fail "a password stands in the clear in the database or the log"
fi
[ -s "$work/home/defaultuser.dat" ] || fail "the login was not completed (no last user written)"

stopProgram || fail "no clean end"
echo "logged in through the Login card and reached the Main card"
exit 0
