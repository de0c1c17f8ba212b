# Sourced by the gas station's walk: closeTheStation ends the station's day
# on the gas dashboard. The dashboard's day tables (fuel sales by fuel type,
# store sales by POS code, tenders, collected taxes, each with its totals
# row) are read off the screen, and each fuel type's month of fuel
# reconciliation (its rows of today and of the day before, and its title), into
# $work/screens.txt ("screen|row|figure=value|..." a line); then the report
# screen prints the fuel sales and purchases, price adjustments, collected taxes and tender
# information of the day to PDFs in $work, each kept as its text
# (pdftotext -layout) beside it. Uses from the walk: click, shot, fail,
# printReport (tests/app/day/day_close.sh), readScreenBox, planLines,
# dayQuery, $work, $today.

# One row of a table of a screenshot into screens.txt: the screen's name,
# the row's centre line y, its name read from the box "x:width" (or given
# as "=name"), then "figure:x:width" for each figure.
readRow() {
  local picture="$1" screen="$2" y="$3" key="$4" line="" cell figure x width name
  shift 4
  if [[ "$key" == =* ]]; then name="${key#=}"; else
    name="$(readScreenBox "$picture" "${key%:*}" $((y - 9)) "${key#*:}" 18)"
  fi
  for cell in "$@"; do
    IFS=: read -r figure x width <<<"$cell"
    line+="|$figure=$(readScreenBox "$picture" "$x" $((y - 9)) "$width" 18 0123456789.,:-)"
  done
  echo "$screen|$name$line" >>"$work/screens.txt"
}

# The rows of a table: its first row's centre line, the number of rows, then
# the arguments of readRow after y; its totals row follows the last.
readTable() {
  local picture="$1" screen="$2" first="$3" count="$4" key="$5" i
  shift 5
  for i in $(seq 1 "$count"); do
    readRow "$picture" "$screen" $((first + 24 * (i - 1))) "$key" "$@"
  done
  readRow "$picture" "$screen" $((first + 24 * count)) "=total" "$@"
}

# The dashboard of the day. The tables stand one under the other, 24 px a
# line: a title, the captions, the rows, the totals, a gap. Left: the fuel
# sales and purchases; right: store sales, store purchases (none), tenders,
# taxes.
closeDashboard() {
  local picture="$work/screen-dashboard.png" fuels stores tenders top
  # The calendar's "Today" reloads the day's tables.
  click 203 139
  import -window root "$picture"
  cp "$picture" "$shots/gas-dashboard-day.png"
  fuels="$(planLines fueltype | wc -l)"
  stores="$(dayQuery "SELECT COUNT(DISTINCT POSCode) FROM GasStationStoreSale WHERE EntryDate = '$today'")"
  tenders="$(dayQuery "SELECT COUNT(DISTINCT TenderName) FROM TenderInfo WHERE EntryDate = '$today'")"
  readTable "$picture" "dashboard fuel" 355 "$fuels" 32:290 Volume:330:140 Amount:475:142
  top=$((307 + 24 * (fuels + 4)))
  readTable "$picture" "dashboard purchases" $((top + 48)) "$fuels" 32:290 Volume:330:140 Amount:475:142
  readTable "$picture" "dashboard store" 355 "$stores" 662:172 Quantity:1074:84 Amount:1162:84
  top=$((307 + 24 * (stores + 4) + 96))
  readTable "$picture" "dashboard tenders" $((top + 48)) "$tenders" 662:436 Amount:1104:142
  top=$((top + 24 * (tenders + 4)))
  readTable "$picture" "dashboard taxes" $((top + 48)) 1 662:112 Taxable:780:230 Collected:1016:230
}

# The month's reconciliation of each fuel type: chosen on the fuel type
# look-up, the month (the current one) taken as offered. The grid shows the
# month's days up to today, 25 a page, 20 px a row from y 127 of its window
# (whose top is reconTop); its last page holds the days after the pages
# before it and ends with today. Today's row and the day's before it (on the
# page before, "<", when today opens its page) are read, and the grid's title
# with the days it covers.
reconTop=0
reconRow() {
  local picture="$1" fuel="$2" row="$3" label="$4"
  readRow "$picture" "recon $label" $((reconTop + 127 + 20 * row)) "=$fuel" Starting:228:161 Sold:393:161 \
    Purchased:558:161 Ending:723:161 StickReading:888:161 Difference:1053:161
}
closeRecon() {
  local fuel picture day row _ recon='^Fuel Recon Report$' lookUp='^Fuel Type Selection$'
  day=$((10#${today:6:2}))
  row=$(((day - 1) % 25))
  while IFS='|' read -r _ fuel _; do
    click 1108 258
    waitFor "$lookUp"
    # Its filter value, "Find Matches", then "Select" of the one row found.
    clickIn "$lookUp" 121 247
    xdotool type "$fuel"
    clickIn "$lookUp" 122 283
    clickIn "$lookUp" 824 389
    waitFor "$lookUp" gone
    waitForCount 2 "the month to choose"
    # The month box has no title: it is found by its size.
    clickInSized 332x307 190 270
    waitFor "$recon"
    read -r _ reconTop <<<"$(windowOrigin "$recon")"
    picture="$work/screen-recon-${fuel// /-}.png"
    # Its last page (">|"), as often as it takes to be there.
    clickIn "$recon" 308 645
    clickIn "$recon" 308 645
    settle
    import -window root "$picture"
    cp "$picture" "$shots/gas-recon-${fuel// /-}.png"
    reconRow "$picture" "$fuel" "$row" today
    if [ "$day" -gt 1 ] && [ "$row" -eq 0 ]; then
      clickIn "$recon" 237 645
      sleep 0.7
      import -window root "$picture.before.png"
      reconRow "$picture.before.png" "$fuel" 24 yesterday
    elif [ "$day" -gt 1 ]; then
      reconRow "$picture" "$fuel" $((row - 1)) yesterday
    fi
    echo "recon title|$fuel|Title=$(readScreenBox "$picture" 60 $((reconTop + 50)) 1160 20)" >>"$work/screens.txt"
    clickIn "$recon" 1119 690
    waitFor "$recon" gone
  done < <(planLines fueltype)
}

# A report of the day printed, its text kept beside it.
closeReport() {
  printReport "$1" "$work/$2.pdf" "$3"
  pdftotext -layout "$work/$2.pdf" "$work/$2.txt"
}

closeTheStation() {
  closeDashboard
  closeRecon
  # "Settings", its "Reports", the report screen: the fuel sales report is
  # the ninth, the fuel purchases the next, the price adjustments two
  # further, then the collected taxes and the tender information.
  click 75 31
  click 640 "$(settingsRowY 9)"
  click 570 "$(settingsMenuY 9)"
  waitFor '^Reports$'
  closeReport 8 fuel-sales-report "FUEL SALES REPORT"
  closeReport 1 fuel-purchases-report "FUEL PURCHASES REPORT"
  closeReport 2 price-adjustments-report "PRICE ADJUSTMENTS REPORT"
  closeReport 1 collected-tax-report "COLLECTED TAX REPORT"
  closeReport 1 tender-report "TENDER INFORMATION REPORT"
}
