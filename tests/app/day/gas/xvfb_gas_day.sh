#!/usr/bin/env bash
# A gas station's whole day on the real program, on a private X server
# without a window manager, by keys and clicks only: the fuel types, tanks,
# pumps and the forecourt folders set up from the screens (setUpStation);
# the forecourt's journal files of gas-day.txt taken by the Live Monitor as
# they arrive, one of them twice; the store sales typed in on the dashboard
# and the tanks' stick readings entered (runTheForecourt); the dashboard's
# figures and the month's reconciliation read off the screen and the day's
# reports printed (closeTheStation). Then check_gas_day.py recomputes the
# day from its plan and compares it with the database, the screens and the
# printed reports.
#
#   xvfb_gas_day.sh <qopos> <screenshots folder> [sqlite|mariadb]
#
# On MariaDB the database is a new one on the server of the test run
# (QEL_MARIADB_PORT). Every step leaves screenshots in the folder; a failure
# names its step and prints the program's log. Exits 77 (skipped) when a
# tool or the database server is missing.
set -u
program="$1"
shots="$2"
backend="${3:-sqlite}"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../../xvfb-display.sh"
requireTools Xvfb xdotool import convert xwininfo sqlite3 pdftotext python3 tesseract
plan="$here/gas-day.txt"
checker="$here/check_gas_day.py"
. "$here/gas_setup.sh"
. "$here/gas_forecourt.sh"
. "$here/../day_close.sh"
. "$here/gas_close.sh"
. "$here/../day-common.sh"
. "$here/../day-selfcheck.sh"
. "$here/gas_faults.sh"

edition="QoGasStation"
home="$work/home"
forecourt="$work/forecourt"
mkdir -p "$home" "$shots" "$forecourt/in"
rm -f "$shots"/*.png
# The day of the journal, the dashboard and the reports.
today="$(date -d "$dayDate" +%Y%m%d)"
step="the start"
dayName="gas station's day"
dayKept=('*.pdf' '*.txt' 'screen-*.png')

openDayDatabase "$backend" qelgasday

step="starting the X server"
startXvfb "$work" || fail "no X server"

step="starting the program"
env "${tillClock[@]}" QOPOS_EDITION="$edition" QOPOS_HOME="$home" SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
programPid=$!
waitFor "^$edition"
waitForRow "SELECT COUNT(*) FROM DatabaseVersion" 1 "the database was not built"
shot gas-start
adminPassword='Own-Secret-1'

step="setUpStation"
setUpStation
step="runTheForecourt"
runTheForecourt
step="closeTheStation"
closeTheStation

checkFaulty() { python3 "$checker" check "$plan" "$today" "$1" "$2"; }
checkTheDay

dayFaultCases
echo "the checker reported each figure changed in a copy of the day's evidence"
keepDayFiles
echo "the gas station's day on $backend: set up, run, closed and checked"
exit 0
