# Sourced by the days (retail_day.sh and others): the end of the shop's day, from the sale dashboard.
# closeTheDay closes the administrator's shift with the drawer counted in
# notes and coins ($drawerCount) and the checks, card slips and gift
# certificates counted as the plan took them ($countedChecks, $countedCards,
# $countedOther); before closing it reads the shift screen's summary into
# $work/shift-screen.txt (one "Figure=value" a line, the should-have and
# short/over captions too); that much is closeTheShift. Then the report
# screen prints the stock, the sales and the received payments of the day to
# $work/stock-report.pdf, $work/sales-report.pdf and
# $work/payments-report.pdf. Needs tesseract to read the screen.

# The shift closing window's top left, read when it opens (it is centred on
# the screen).
shiftLeft=0
shiftTop=0
# The summary's figures, in the order the screen shows them.
shiftFigures=(StartingTotal CreditCardPayments NonCashPayments CashPayments Refunds ChangeGiven Paidouts Tips
  ShouldHave Have ShortOver GiftCertificates NonCashShouldHave NonCashHave NonCashShortOver)
# The drawer's denominations, top to bottom as the screen lists them (the
# store's default set).
shiftDenominations=(0.01 0.05 0.10 0.25 0.50 1.00 2.00 5.00 10.00 20.00 50.00 100.00)

# Clicks a point of the shift closing window.
shiftClick() { click $((shiftLeft + $1)) $((shiftTop + $2)); }

# Types an amount into the entry at that point of the shift closing window.
shiftEntry() {
  shiftClick "$1" "$2"
  xdotool type "$3"
  settle
}

# The count of each denomination that makes the amount, largest first: one
# "line count" pair a line (line 0 is the 0.01 at the top).
denominationCounts() {
  python3 - "$1" "${shiftDenominations[@]}" <<'EOF'
import sys
from decimal import Decimal
left = Decimal(sys.argv[1])
values = [Decimal(v) for v in sys.argv[2:]]
for line in range(len(values) - 1, -1, -1):
    count = int(left // values[line])
    if count:
        print(line, count)
        left -= count * values[line]
if left:
    sys.exit("the amount %s is not made of the denominations" % sys.argv[1])
EOF
}

# Reads a cell of the shift closing window from the screen: x, y of its
# centre line, its width, and the characters it may hold ("" for any).
readShiftCell() {
  local picture="$work/ocr-cell.png" allowed=()
  [ -n "$4" ] && allowed=(-c "tessedit_char_whitelist=$4")
  convert "$work/shift-screen.png" -crop "$3x22+$((shiftLeft + $1))+$((shiftTop + $2 - 11))" +repage \
    -resize 400% -colorspace Gray "$picture"
  tesseract "$picture" - --psm 7 "${allowed[@]}" 2>/dev/null | tr -d '\f' | sed '/^ *$/d'
}

# The summary's figures and the two short/over captions, read off the screen.
readShiftScreen() {
  import -window root "$work/shift-screen.png"
  cp "$work/shift-screen.png" "$shots/day-shift-summary.png"
  : >"$work/shift-screen.txt"
  local i
  for i in "${!shiftFigures[@]}"; do
    echo "${shiftFigures[$i]}=$(readShiftCell 880 $((131 + 26 * i)) 100 0123456789.-)" >>"$work/shift-screen.txt"
  done
  echo "ShouldHaveCaption=$(readShiftCell 648 $((131 + 26 * 8)) 230 '')" >>"$work/shift-screen.txt"
  echo "ShortOverCaption=$(readShiftCell 648 $((131 + 26 * 10)) 230 '')" >>"$work/shift-screen.txt"
  echo "NonCashShortOverCaption=$(readShiftCell 648 $((131 + 26 * 14)) 230 '')" >>"$work/shift-screen.txt"
}

# The report screen's report that many lines down from the one selected (up
# for a negative count), displayed and printed to the file; its title must
# be on the page. The "Display Report" button stands lower where the screen
# has more filters: its middle in $reportDisplayY.
printReport() {
  local downs="$1" file="$2" title="$3" key=Down
  [ "$downs" -lt 0 ] && { key=Up; downs=$((-downs)); }
  click 92 53
  for _ in $(seq 1 "$downs"); do
    xdotool key "$key"
    settle
  done
  click 1112 "${reportDisplayY:-144}"
  shot "day-report-$(basename "$file" .pdf)"
  clickFromBottomIn '^Reports$' 1123 37
  printToFile "$file"
  pdftotext -layout "$file" - | grep -q "$title" || fail "the printed report is not the $title"
}

closeTheDay() {
  closeTheShift
  # "Settings", its "Reports", the report screen.
  click 75 31
  click 640 "$(settingsRowY 9)"
  click 570 "$(settingsMenuY 9)"
  waitFor '^Reports$'
  # The first report is the stock count; the sales report is ten lines
  # further, the received payments three after that.
  printReport 0 "$work/stock-report.pdf" "INVENTORY COUNT REPORT"
  printReport 10 "$work/sales-report.pdf" "DETAILED SALES REPORT"
  printReport 3 "$work/payments-report.pdf" "RECEIVED PAYMENTS REPORT"
}

# The administrator's shift closed with the drawer counted (see closeTheDay),
# the shift screen's summary read into $work/shift-screen.txt first.
closeTheShift() {
  # "Work Shift" (see setUpShift), its "Close Cashier Shift".
  click $((${workShiftX:-630} - 17)) 31
  click $((${workShiftX:-630} + 8)) "${workShiftCloseY:-136}"
  waitFor '^Shift Closing$'
  read -r shiftLeft shiftTop <<<"$(windowOrigin '^Shift Closing$')"
  # The cashier's password again opens the counts.
  shiftClick 929 61
  waitFor '^Cashier In'
  xdotool type "$adminPassword"
  xdotool key Return
  waitFor '^Cashier In' gone
  # Every other count first, then those between: no click follows the one
  # before a row away, where the toolkit would take it for a double click.
  local counts i
  mapfile -t counts < <(denominationCounts "$drawerCount")
  for i in $(seq 0 2 $((${#counts[@]} - 1))) $(seq 1 2 $((${#counts[@]} - 1))); do
    shiftEntry 486 $((157 + 26 * ${counts[$i]% *})) "${counts[$i]#* }"
  done
  shiftEntry 587 521 "$countedCards"
  shiftEntry 587 573 "$countedOther"
  shiftEntry 587 547 "$countedChecks"
  shiftClick 814 547
  xdotool type "Drawer counted at the end of the day"
  # Read again while a loaded machine has not drawn the count yet.
  local try
  for try in $(seq 1 10); do
    settle
    readShiftScreen
    grep -qx "Have=$drawerCount" "$work/shift-screen.txt" && break
  done
  # "Close Shift", and yes to the question that follows.
  shiftClick 763 618
  waitFor '^Are you sure you want to close this shift'
  xdotool key Return
  waitFor '^Shift Closing$' gone
  shot day-shift-closed
}
