#!/usr/bin/env bash
# A restaurant's whole day on the real program, on a private X server without
# a window manager, by keys and clicks only: the restaurant is set up from the
# screens (setUpRestaurant: tax, payment methods, the card gateway, the menu,
# its modifiers, six tables in the floor designer, the shift), the events of
# restaurant-day.txt are done in turn (serveTheDay: guests seated, orders rung
# up from the menu buttons and sent to the kitchen, a table moved, the kitchen
# monitor worked, checks paid and split, a delivery), the shift is closed and
# the day's reports printed (closeTheDay of the retail day). Then
# check_restaurant_day.py recomputes the day from its plan and compares it
# with the database, the kitchen tickets, the receipts, the reports and the
# shift screen, and shows on a copy of the database that it reports a changed
# figure of each kind.
#
#   xvfb_restaurant_day.sh <qopos> <gateway stand-in> <screenshots folder> [sqlite|mariadb]
#
# Exits 77 (skipped) when a tool, the database server or the stand-in is missing.
set -u
program="$1"
standin="$2"
shots="$3"
backend="${4:-sqlite}"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../../xvfb-display.sh"
requireTools Xvfb xdotool import convert xwininfo sqlite3 pdftotext python3 tesseract
plan="$here/restaurant-day.txt"
shop="$here/restaurant-shop.txt"
checker="$here/check_restaurant_day.py"
[ -x "$standin" ] || { echo "the gateway stand-in $standin is not there"; exit 77; }
edition="QoRestaurant"
home="$work/home"
mkdir -p "$home" "$shots" "$work/kitchen" "$work/receipts"
# What an earlier failed day kept there is not this day's.
rm -rf "$shots/day-files" "$shots/day-failed.png"
. "$here/../day-common.sh"
. "$here/../day-selfcheck.sh"
. "$here/restaurant_faults.sh"
# The retail day's helpers: the administration screens, the payments, the close.
. "$here/../day_setup.sh"
. "$here/../day_sales.sh"
. "$here/../day_close.sh"
. "$here/restaurant_setup.sh"
. "$here/restaurant_service.sh"

step="the start"
dayName="restaurant's day"
dayKept=('*.pdf' '*.txt' shift-screen.png kitchen receipts)

step="the database"
openDayDatabase "$backend" qelrestaurant
step="starting the X server"
startXvfb "$work" || fail "no X server"
step="starting the card gateway stand-in"
startGatewayStandin

step="starting the program"
env "${tillClock[@]}" QOPOS_EDITION="$edition" QOPOS_HOME="$home" SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
programPid=$!
waitFor "^$edition"
for _ in $(seq 1 600); do
  [ "$(dayQuery "SELECT COUNT(*) FROM DatabaseVersion")" = "1" ] && break
  kill -0 "$programPid" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
[ "$(dayQuery "SELECT COUNT(*) FROM DatabaseVersion")" = "1" ] || fail "the database was not built"
adminPassword='Own-Secret-1'
# The restaurant's toolbar holds "Work Shift" further left than the shop's.
workShiftX=460

step="setUpRestaurant"
setUpRestaurant
step="serveTheDay"
serveTheDay
step="closeTheDay"
counts="$(python3 "$checker" count "$plan" "$shop")" || fail "the plan could not be read: $counts"
eval "$counts"
closeTheDay

checkFaulty() { python3 "$checker" check "$plan" "$shop" "$1" "$2"; }
checkTheDay

dayFaultCases
echo "the checker reported each figure changed in a copy of the day's evidence"
keepDayFiles
echo "the restaurant's day on $backend: set up, served, closed and checked"
exit 0
