# Sourced by the gas station's walk: runTheForecourt runs the station's day
# from the gas dashboard, by keys and clicks only:
#   - the forecourt's first journal file of gas-day.txt is in its folder when
#     the Live Monitor opens, the next ones arrive while it polls, and then
#     the first one once more under another name (whose lines are all stored
#     already); after each file is taken the monitor's status line is read
#     off the screen into $work/screens.txt;
#   - the store sales of the plan typed in with the store sales table's "Add";
#   - the tank deliveries entered as fuel purchase invoices;
#   - each fuel type's stick reading entered on its fuel sales screen ("Edit"
#     on its row of the fuel sales table).
# Uses from the walk: fail, click, shot, planLines, gasFill, dayQuery,
# waitForRow, $checker, $plan, $today, $forecourt, $work.

# The screen's text in a box of a screenshot (x y width height), read by
# tesseract as one line, of the characters given or any. Shared with the
# close of the day.
readScreenBox() {
  local picture="$work/ocr-box.png" allowed=()
  [ -n "${6:-}" ] && allowed=(-c "tessedit_char_whitelist=$6")
  local dark
  # Light text on a dark row (the one selected) is turned dark on light; a
  # grey band (the totals) made white.
  dark="$(convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format '%[fx:mean<0.5?1:0]' info:)"
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -resize 400% \
    $([ "$dark" = 1 ] && echo -negate -level 0%,60% || echo -level 0%,80%) -bordercolor white -border 40 "$picture"
  tesseract "$picture" - --psm 7 "${allowed[@]}" 2>/dev/null | tr -d '\f' | sed '/^ *$/d' | head -n1
}

# A journal file of the plan written into the input folder by the name given.
forecourtDrop() {
  python3 "$checker" journal "$plan" "$today" "$forecourt/in/$2" "$1" || fail "the journal $1 could not be written"
}

# Waits until the monitor took the file: it is in the success folder.
forecourtTaken() {
  local name="$1" _
  for _ in $(seq 1 600); do
    [ -f "$forecourt/success/$name" ] && break
    [ -f "$forecourt/error/$name" ] && fail "the monitor refused $name: $(cat "$forecourt/error/$name.error.txt" 2>/dev/null)"
    kill -0 "$programPid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  [ -f "$forecourt/success/$name" ] || fail "the monitor did not take $name"
  shot "gas-monitor-$name"
}

# The monitor's four grids of the day's imported lines, 20 px a row from y
# 126 (gas sales, tenders) and 80 px below the top of the lower grids (store
# sales, taxes): each row read into screens.txt. A click on an empty row
# first, so that no row is drawn selected. The monitor fills the screen: its
# two rows of grids share the height below 46 pixels of title bar and margin
# and above 76 of buttons, gaps, margin and frame; the lower ones start 10
# pixels below the upper.
monitorLowerTop() { echo $((46 + $(fillShare $(($(screenHeight) - 122)) 2) + 10)); }
readMonitor() {
  local picture="$work/screen-monitor.png" fuels tenders items taxes i y lower
  lower="$(monitorLowerTop)"
  fuels="$(dayQuery "SELECT COUNT(*) FROM FuelSale")"
  tenders="$(dayQuery "SELECT COUNT(*) FROM TenderInfo")"
  items="$(dayQuery "SELECT COUNT(*) FROM GasStationStoreSale")"
  taxes="$(dayQuery "SELECT COUNT(*) FROM CollectedTax")"
  for y in 446 $((lower + 400)); do click 300 "$y"; click 1100 "$y"; done
  settle
  import -window root "$picture"
  cp "$picture" "$shots/gas-monitor-day.png"
  for i in $(seq 1 "$fuels"); do
    y=$((126 + 20 * (i - 1)))
    readRow "$picture" "monitor fuel" "$y" "=$i" Time:152:127 Position:281:127 Grade:410:127 Volume:539:127 \
      Amount:668:127
  done
  for i in $(seq 1 "$tenders"); do
    y=$((126 + 20 * (i - 1)))
    readRow "$picture" "monitor tenders" "$y" "=$i" Time:923:110 Amount:1147:108
    sed -i '$ s/$/|Code='"$(readScreenBox "$picture" 1035 $((y - 9)) 110 18 ABCDEFGHIJKLMNOPQRSTUVWXYZ)"'/' "$work/screens.txt"
  done
  for i in $(seq 1 "$items"); do
    y=$((lower + 80 + 20 * (i - 1)))
    readRow "$picture" "monitor store" "$y" "=$i" Time:109:84 Quantity:539:84 Amount:625:84 Adjustment:711:84
  done
  for i in $(seq 1 "$taxes"); do
    y=$((lower + 80 + 20 * (i - 1)))
    readRow "$picture" "monitor taxes" "$y" "=$i" Level:989:87 Taxable:1078:87 Collected:1167:87
  done
}

# The Live Monitor, opened from the dashboard's header with the first file
# waiting; the next ones arrive while it polls.
forecourtMonitor() {
  local files first=1 name
  files="$(planLines file | cut -d'|' -f2)"
  for name in $files; do
    forecourtDrop "$name" "$name"
    if [ "$first" = 1 ]; then
      click 1167 88
      waitFor '^Transaction Monitor$'
      shot gas-monitor-open
      first=0
    fi
    forecourtTaken "$name"
  done
  # The first file again under a new name: every line of it is stored already.
  name="$(echo "$files" | head -n1)"
  forecourtDrop "$name" "again-$name"
  forecourtTaken "again-$name"
  readMonitor
  # Its Close button, at the bottom of the screen.
  click 1197 "$(fromBottom 38)"
  waitFor '^Transaction Monitor$' gone
}

# The folders after the day: "input|name", "success|name", "error|name".
listForecourt() {
  local where
  : >"$work/forecourt-files.txt"
  for where in in success error; do
    find "$forecourt/$where" -maxdepth 1 -type f -name '*.xml' -printf '%f\n' 2>/dev/null | sort |
      sed "s/^/${where/#in/input}|/" >>"$work/forecourt-files.txt"
  done
}

# One store sale typed into the form of the store sales table's "Add".
forecourtStoreSale() {
  local transaction="$1" code="$2" format="$3" description="$4" regular="$5" sale="$6" quantity="$7" amount="$8"
  # The store sales table's "Add".
  click 1170 307
  waitFor '^Store Sale$'
  gasFill 'Store Sale' 298 62 "$transaction"
  gasFill 'Store Sale' 298 93 "$code"
  gasFill 'Store Sale' 298 124 "$format"
  gasFill 'Store Sale' 298 155 "$description"
  gasFill 'Store Sale' 298 186 "$regular"
  gasFill 'Store Sale' 298 217 "$sale"
  gasFill 'Store Sale' 298 248 "$quantity"
  gasFill 'Store Sale' 298 279 "$amount"
  shot "gas-store-sale-$transaction"
  clickIn 'Store Sale' 298 325
  waitFor '^Store Sale$' gone
  waitForRow "SELECT COUNT(*) FROM GasStationStoreSale WHERE TransactionID = '$transaction'" 1 \
    "the store sale $transaction was not stored"
}

forecourtStoreSales() {
  local transaction code format description regular sale quantity amount _
  while IFS='|' read -r _ transaction code format description regular sale quantity amount; do
    forecourtStoreSale "$transaction" "$code" "$format" "$description" "$regular" "$sale" "$quantity" "$amount"
  done < <(planLines storesale)
  shot gas-store-sales
}

# The dashboard's fuel sales table: a row a fuel type from y 355 down, 24 px
# apart; the fuel sales screen of the row chosen by its "Edit".
fuelFirstRowY=355
fuelRowHeight=24
openFuelSales() {
  click 104 $((fuelFirstRowY + fuelRowHeight * ($1 - 1)))
  click 591 307
  waitFor '^Fuel Sales$'
}

# Each fuel type's stick reading on its fuel sales screen: the screen's title
# ("<day> Sales of <fuel type> Fuel") tells which fuel type the row is. A
# fuel type the plan gives no reading is left unread: its screen's Cancel.
forecourtReadings() {
  local count row picture="$work/screen-fuel-sales.png" title fuel gallons ox oy
  count="$(planLines fueltype | wc -l)"
  for row in $(seq 1 "$count"); do
    openFuelSales "$row"
    import -window root "$picture"
    read -r ox oy <<<"$(windowOrigin '^Fuel Sales$')"
    title="$(readScreenBox "$picture" $((ox + 24)) $((oy + 48)) 556 22)"
    fuel="$(planLines fueltype | cut -d'|' -f2 | while read -r f; do [[ "$title" == *"of $f Fuel"* ]] && echo "$f"; done)"
    [ -n "$fuel" ] || fail "the fuel sales screen of row $row is titled \"$title\""
    gallons="$(planLines reading | awk -F'|' -v f="$fuel" '$2 == f {print $3}')"
    if [ -n "$gallons" ]; then
      gasFill 'Fuel Sales' 240 442 "$gallons"
      shot "gas-reading-$row"
      clickIn 'Fuel Sales' 398 489
    else
      shot "gas-reading-$row-none"
      clickIn 'Fuel Sales' 518 489
    fi
    waitFor '^Fuel Sales$' gone
  done
  waitForRow "SELECT COUNT(*) FROM FuelStickReading WHERE EntryDate = '$today'" "$(planLines reading | wc -l)" \
    "the stick readings were not stored"
}

# The tank deliveries, an invoice each, on the fuel purchases table's "Add":
# the invoice lists the fuel types by name, 20 px a line from y 223 of its
# window, the cells of a line from x 447 on, 86 px apart.
forecourtDeliveries() {
  local invoice fuel gross net cost federal state other sales row top x value window='^Fuel Purchase Invoice$'
  top=$((307 + 24 * ($(planLines fueltype | wc -l) + 4)))
  while IFS='|' read -r _ invoice fuel gross net cost federal state other sales; do
    click 542 "$top"
    waitFor "$window"
    row="$(gasFuelTypePlace "$fuel")"
    x=447
    for value in "$gross" "$net" "$cost" "$federal" "$state" "$other" "$sales"; do
      clickIn "$window" "$x" $((223 + 20 * (row - 1)))
      xdotool type "$value"
      x=$((x + 86))
    done
    xdotool key Tab
    # The vendor (the only one) from its list, the invoice's number.
    clickIn "$window" 312 566
    clickIn "$window" 208 594
    clickIn "$window" 222 597
    xdotool type "$invoice"
    shot "gas-delivery-$invoice"
    clickIn "$window" 999 659
    waitFor "$window" gone
    waitForRow "SELECT COUNT(*) FROM FuelPurchase WHERE InvoiceNo = '$invoice' AND Volume <> 0" 1 \
      "the delivery $invoice was not stored"
  done < <(planLines delivery)
}

runTheForecourt() {
  : >"$work/screens.txt"
  forecourtMonitor
  listForecourt
  forecourtStoreSales
  forecourtDeliveries
  forecourtReadings
}
