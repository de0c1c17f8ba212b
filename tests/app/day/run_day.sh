#!/usr/bin/env bash
# A day of an edition on the real program, on a private X server without a
# window manager, by keys and clicks only, then checked by the day's own
# checker, whose self-check follows. The frame of every day stands here once:
# the day's database opened on the backend, the X server (and the card
# gateway stand-in) started, the program started on its new database, the
# first login, the day's steps, the program stopped, the check, the
# self-check and the day's files kept.
#
#   run_day.sh <day file> <sqlite|mariadb> <qopos> <gateway stand-in|none> <screenshots folder>
#
# The day file (<day>_day.sh in the day's folder, $here while it is read)
# sources the scripts of the day's steps and its fault cases (<day>_faults.sh,
# its dayFaultCases) and sets:
#   edition, dayName, dayDone  the edition, and the day's name and what it did
#                              for the closing line
#   plan, shop, checker        the day's plan, shop and checker
#   dayKept                    the patterns of the files in $work the day leaves
#   daySteps                   (a function) the day's steps after the first
#                              login: the set-up, the day's work, the close
# and where the day needs them:
#   dayTools                   the tools it needs beside the frame's
#   dayStandin=yes             the card gateway stand-in started before the program
#   dayAtStart                 (a function) run once the new database is built,
#                              before the first login
#   checkFaulty DATABASE FOLDER  the checker on the day's evidence, when it
#                              takes other words than "check PLAN SHOP DATABASE FOLDER"
#
# On MariaDB the database is a new one on the server of the test run
# (QEL_MARIADB_PORT). Every step leaves screenshots in the folder; a failure
# names its step and prints the program's log. Exits 77 (skipped) when a
# tool, the database server or the stand-in is missing.
set -u
dayFile="$1"
backend="$2"
program="$3"
standin="$4"
shots="$5"

dayCommonFolder="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$dayCommonFolder/../../xvfb-display.sh"
. "$dayCommonFolder/day-common.sh"
. "$dayCommonFolder/day-selfcheck.sh"

home="$work/home"
dayTools=()
dayStandin=no
dayAtStart() { :; }
checkFaulty() { python3 "$checker" check "$plan" "$shop" "$1" "$2"; }
here="$(cd "$(dirname "$dayFile")" && pwd)"
. "$dayFile"
requireTools Xvfb xdotool import convert xwininfo sqlite3 pdftotext python3 "${dayTools[@]}"
if [ "$dayStandin" = yes ] && [ ! -x "$standin" ]; then
  echo "the gateway stand-in $standin is not there"
  exit 77
fi
mkdir -p "$home" "$shots"
# What an earlier day left there is not this day's.
rm -rf "$shots"/*.png "$shots/day-files"

step="the database"
openDayDatabase "$backend" "qel$(basename "$dayFile" .sh | tr -d _)"
step="starting the X server"
startDisplay
if [ "$dayStandin" = yes ]; then
  step="starting the card gateway stand-in"
  startGatewayStandin
fi

step="starting the program"
launchProgram "$home" "${tillClock[@]}" QOPOS_EDITION="$edition"
waitFor "^$edition"
waitForDatabase
shot day-start
adminPassword='Own-Secret-1'
dayAtStart
step="the first login"
firstLogin

step="the day"
daySteps

checkTheDay
dayFaultCases
echo "the checker's self-check passed"
keepDayFiles
echo "the $dayName on $backend: $dayDone"
exit 0
