#!/usr/bin/env bash
# A shop's whole day on the real program, on a private X server without a
# window manager, by keys and clicks only: the shop is set up from the
# screens (setUpShop), the day's sales of day-sales.txt are rung up
# (sellTheDay), the shift is closed with the drawer count and the day's
# reports are printed (closeTheDay). Then check_day.py recomputes the day and
# compares it with the database, the printed reports, the receipts and the
# shift screen, and shows in its self-check that each kind of evidence can
# fail the check.
#
#   xvfb_day.sh <qopos> <gateway stand-in> <screenshots folder> [sqlite|mariadb]
#
# On MariaDB the database is a new one on the server of the test run
# (QEL_MARIADB_PORT). Every step leaves screenshots in the folder; a failure
# names its step and prints the program's log. Exits 77 (skipped) when a tool,
# the database server or a part of the day is missing.
set -u
program="$1"
standin="$2"
shots="$3"
backend="${4:-sqlite}"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool import convert xwininfo sqlite3 pdftotext python3 tesseract
plan="$here/day-sales.txt"
shop="$here/day-shop.txt"
for part in day_setup.sh day_sales.sh day_close.sh day-sales.txt; do
  [ -f "$here/$part" ] || { echo "$part is not there"; exit 77; }
done
[ -x "$standin" ] || { echo "the gateway stand-in $standin is not there"; exit 77; }
. "$here/day_setup.sh"
. "$here/day_sales.sh"
. "$here/day_close.sh"
. "$here/day-common.sh"
. "$here/day-selfcheck.sh"
. "$here/day_faults.sh"

edition="QoRental"
home="$work/home"
mkdir -p "$home" "$shots"
step="the start"
# What the day leaves for a look: the printouts, the shift screen's figures,
# the orders the walk made.
dayKept=('*.pdf' shift-screen.txt shift-screen.png day-orders.txt receipts)

# The database of the day, on SQLite or on the MariaDB server of the test run.
openDayDatabase "$backend" qelday

step="starting the X server"
startDisplay

step="starting the card gateway stand-in"
startGatewayStandin

# The default edition on its own home folder; its database is built at the start.
step="starting the program"
launchProgram "$home" "${tillClock[@]}"
waitFor "^$edition"
waitForDatabase
shot day-start
adminPassword='Own-Secret-1'

step="setUpShop"
setUpShop
shot day-shop-set-up
step="sellTheDay"
sellTheDay
shot day-sold

# The count at the close, from the plan: the drawer a little short.
step="closeTheDay"
counts="$(python3 "$here/check_day.py" count "$plan" "$shop")" || fail "the plan could not be read: $counts"
eval "$counts"
closeTheDay

checkFaulty() { python3 "$here/check_day.py" check "$plan" "$shop" "$1" "$2"; }
checkTheDay

dayFaultCases
echo "the checker reported each figure changed in a copy of the day's evidence"
keepDayFiles
echo "the day on $backend: set up, sold, closed and checked"
exit 0
