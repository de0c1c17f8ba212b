#!/usr/bin/env bash
# Start-up errors as a new user meets them, on a private X server: a settings
# file whose SqlDialect is not valid, a QOPOS_EDITION that names no edition,
# and an application folder that cannot be
# written, each stop the start with a box that says what is wrong and where,
# the same words on standard error (and in the log where there is one); OK
# ends the program with a failure. An empty settings file is written anew
# with the default SQLite settings and the program starts. A settings file
# open to others is made private to its owner, and its OnScreenKeyboard=Y
# gives the fields their keyboard button. A second start waits for a
# copy that still holds the folder, and says so when it does not let go.
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u
program="$1"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool xwininfo
startDisplay

holder=""
failureDetails() { [ -n "$holder" ] && kill "$holder" 2>/dev/null; }
# Runs the program on the application folder given until a window of that
# title shows; answerAndWait presses Enter and waits for the program's end.
startUntil() {
  launchProgram "$1"
  waitFor "$2"
}
answerAndWait() {
  settle
  xdotool key Return
  waitForProgramEnd || fail "the program did not end after the box"
}

# A settings file naming a kind of database that does not exist.
home="$work/bad-dialect"
mkdir -p "$home"
printf '[CONNECTIONTYPE]\r\nSqlDialect=ORACLE\r\n' >"$home/QoRental.ini"
startUntil "$home" '^Settings Error$'
answerAndWait
[ "$programCode" -eq 1 ] || fail "the program ended with $programCode"
said="$home/QoRental.ini: SqlDialect in section [CONNECTIONTYPE] is \"ORACLE\", which is not valid. Valid values: SQLITE, MARIADB, SQLSERVER, DB2."
grep -qF "qopos: $said" "$work/out.log" || fail "standard error does not say it"
grep -qF "$said" "$home/QoRentalLog.txt" || fail "the log does not say it"

# An edition name that is none stops the start with the names it takes.
home="$work/no-edition"
mkdir -p "$home"
launchProgram "$home" QOPOS_EDITION=retail
waitFor '^Start-up Error$'
answerAndWait
[ "$programCode" -eq 1 ] || fail "the program ended with $programCode"
said="QOPOS_EDITION=retail names no edition. It takes one of QoRetail, QoWholesale, QoSalon, QoRestaurant, QoGasStation, QoJewelry, QoCellular, QoRental"
grep -qF "qopos: $said" "$work/out.log" || fail "standard error does not say it"
[ ! -e "$home/QoRental.db" ] || fail "the title-rental edition was started"

# An application folder where a file stands.
echo "not a folder" >"$work/taken"
startUntil "$work/taken" '^Start-up Error$'
answerAndWait
[ "$programCode" -eq 1 ] || fail "the program ended with $programCode"
grep -qF "qopos: $work/taken: the application folder cannot be written" "$work/out.log" || fail "standard error does not say it"

# An empty settings file: written anew, and the program starts on SQLite.
home="$work/empty"
mkdir -p "$home"
: >"$home/QoRental.ini"
startUntil "$home" '^QoRental'
tr -d '\r' <"$home/QoRental.ini" | grep -qx 'SqlDialect=SQLITE' || fail "the empty settings file was not written anew"
grep -q "QoRental.ini was empty" "$home/QoRentalLog.txt" || fail "the log does not say the file was empty"
stopProgram || fail "no clean end"

# A settings file its owner wrote readable by others is narrowed to the owner at the start.
home="$work/open-settings"
mkdir -p "$home"
printf '[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Settings]\r\nOnScreenKeyboard=Y\r\n' >"$home/QoRental.ini"
chmod 644 "$home/QoRental.ini"
startUntil "$home" '^QoRental'
[ "$(stat -c %a "$home/QoRental.ini")" = "600" ] || fail "the settings file stays $(stat -c %a "$home/QoRental.ini")"
# OnScreenKeyboard=Y: the user name field's keyboard button opens the on-screen keyboard.
click 925 "$(fromBottom 445)"
waitForCount 2 "the on-screen keyboard"
xdotool key Escape
stopProgram || fail "no clean end"
# Another copy that holds the folder (one still ending): a second start waits
# for it and touches nothing there meanwhile; one that stays is said.
holdLock() {
  /usr/bin/python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "w")
fcntl.flock(f, fcntl.LOCK_EX)
open(sys.argv[1] + ".held", "w").close()
time.sleep(float(sys.argv[2]))' "$1" "$2" &
  holder=$!
  for _ in $(seq 1 100); do [ -e "$1.held" ] && break; sleep 0.05; done
  rm -f "$1.held"
}
home="$work/second-start"
mkdir -p "$home"
echo "a line of the first copy" >"$home/QoRentalLog.txt"
holdLock "$home/QoRental.lock" 4
launchProgram "$home"
sleep 2
kill -0 "$programPid" 2>/dev/null || fail "the second start ended instead of waiting"
[ -z "$(xdotool search --name '^QoRental' 2>/dev/null)" ] || fail "the second start did not wait for the first"
grep -q "a line of the first copy" "$home/QoRentalLog.txt" || fail "the waiting start emptied the first copy's log"
wait "$holder"
waitFor '^QoRental'
stopProgram || fail "no clean end"

holdLock "$home/QoRental.lock" 60
startUntil "$home" '^Start-up Error$'
answerAndWait
kill "$holder"
wait "$holder" 2>/dev/null
[ "$programCode" -eq 1 ] || fail "the program ended with $programCode"
grep -qF "qopos: Another copy of QoRental is running on the application folder $home." "$work/out.log" ||
  fail "standard error does not say that another copy runs"
echo "start-up errors were shown, printed and logged"
