#!/usr/bin/env bash
# Order fulfilment on the real program, on a private X server without a
# window manager. Without the setting the administration card has no pick
# list; with "OrderFulfillment=Y" in [Settings] of the settings file, read at
# the next start, "Print Picklist" and "Enter Picklist" open the fulfilment
# screen and the report viewer lists the fulfilment reports: the unshipped
# orders report is displayed and printed to a file, whose text is checked.
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or poppler is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3 pdftotext

startDisplay
mkdir -p "$shots"
settings="$work/home/QoRental.ini"
start() { startEdition QoRental; }
# The toolbar's "Settings": the administration card.
settingsCard() { click 75 31; }
printPicklist() { click 886 "$(settingsRowY 0)"; }
enterPicklist() { click 886 "$(settingsRowY 1)"; }

# The first start writes the default settings: no fulfilment.
start
firstLogin
settingsCard
shot xvfb-fulfilment-off
printPicklist
settle
[ -z "$(titled '^Order Fullfilment$')" ] || fail "the pick list opened without the setting"
stopProgram || fail "no clean end of the first run"
grep -q '^OrderFulfillment=' "$settings" && fail "the default settings name order fulfilment"

# Switched on in the settings file, read at the next start.
sed -i 's/^OnScreenKeyboard=N\r$/&\nOrderFulfillment=Y\r/' "$settings"
grep -q '^OrderFulfillment=Y' "$settings" || fail "the setting could not be written: $(cat "$settings")"
start
xdotool type --delay 40 'Own-Secret-1'
xdotool key Return
settle
settingsCard
shot xvfb-fulfilment-on
for open in printPicklist enterPicklist; do
  "$open"
  waitFor '^Order Fullfilment$'
  shot "xvfb-fulfilment-$open"
  xdotool key Escape
  waitFor '^Order Fullfilment$' gone
done

# "Reports" then its "Reports" item: the sixteenth report is the unshipped
# orders, displayed and printed to a file.
click 640 "$(settingsRowY 9)"
click 570 "$(settingsMenuY 9)"
waitFor '^Reports$'
click 92 53
for _ in $(seq 1 15); do xdotool key Down; sleep 0.1; done
click 1112 144
shot xvfb-fulfilment-report
clickFromBottomIn '^Reports$' 1123 37
report="$work/unshipped.pdf"
printToFile "$report"
text="$(pdftotext -layout "$report" -)"
for expected in "ORDER DATE" "CUSTOMER" "PRODUCT" "UN-SHIPPED QTY"; do
  echo "$text" | grep -q -- "$expected" || fail "the unshipped orders report lacks \"$expected\": $text"
done

stopProgram || fail "no clean end"
echo "order fulfilment switched on by its setting: pick lists and the unshipped orders report"
exit 0
