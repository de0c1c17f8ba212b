# A cellphone shop's short day (run by run_day.sh): the tax rate, the
# payment methods, the carriers, the products (the phone by its IMEI as its
# code), the customers and the start stock set up from the screens and the
# shift started; then the steps of cellphone-day.txt on the cellphone
# dashboard: a repair order taken, worked through its statuses, paid on the
# sale screen and returned to its owner (its receipts printed), airtime
# payments for customers on different carriers (one confirmed by the
# carrier's number, its receipt printed), ordinary sales, and the
# dashboard's lists read off the screen. At the close the shift is counted
# and the stock, sales, received payments, airtime payments and repairs
# reports are printed. Then check_cellphone_day.py recomputes the day from
# its plan and compares it with the database, the printouts and the screens'
# figures. It runs on the edition's SQLite file.
edition=QoCellular
dayName="cellphone day"
dayDone="set up, repaired, paid, sold, closed and checked"
dayTools=(tesseract)
plan="$here/cellphone-day.txt"
shop="$here/cellphone-shop.txt"
checker="$here/check_cellphone_day.py"
dayKept=('*.pdf' receipts shift-screen.txt shift-screen.png day-orders.txt day-records.txt dashboard.txt)
. "$here/../day_setup.sh"
. "$here/../day_sales.sh"
. "$here/../day_close.sh"
# readScreenBox: a box of a screenshot read by tesseract.
. "$here/../gas/gas_forecourt.sh"
. "$here/cellphone_faults.sh"

dayProducts="$here/cellphone-products.csv"
dayStartStock="$(sed -n 's/^product *| *\([^ |]*\) *|.*| *\([0-9]*\) *$/\1:\2/p' "$shop" | tr '\n' ' ')"
salesReceiptSteps=" $(sed -n 's/^receipts *| *//p' "$shop") "
# The toolbar's "Work Shift" of this edition.
workShiftX=460

# The dashboard's buttons: its action bar at the bottom, its lists' bar at the top.
dashboardAirtime() { salesClick 92 "$(fromBottom 75)"; }
dashboardRepair() { salesClick 212 "$(fromBottom 75)"; }
salesDashboardNewOrder() { salesClick 297 "$(fromBottom 75)"; waitFor '^New Order$'; }
dashboardList() {
  case "$1" in
    processed) salesClick 123 99 1 ;;
    payments) salesClick 266 99 1 ;;
    completed) salesClick 403 99 1 ;;
    repairs) salesClick 534 99 1 ;;
  esac
}

repairWindow='^Repair Order Entry$'
airtimeWindow='^Airtime Payment Entry$'

# A value of the step's "name=value;..." field.
detailValue() { echo "$1" | tr ';' '\n' | sed -n "s/^$2=//p"; }

setUpCarriers() {
  local window='Supplier and Carriers Setup' name
  setupCardButton 392 "$(settingsRowY 7)" "$window"
  while read -r name; do
    setupFill "$window" 330 100 "$name"
    clickIn "$window" 401 348
    setupAnswer 3 '' "saving the carrier $name"
  done < <(sed -n 's/^carrier *| *//p' "$shop" | sed 's/ *$//')
  shot cellphone-setup-carriers
  clickIn "$window" 520 348
  waitFor "^$window\$" gone
}

# The carrier and the customer of an entry screen chosen by their pickers.
chooseCarrierAndCustomer() {
  clickIn "$1" 497 92
  salesLookUp "Supplier/Carrier Selection" "$2"
  clickIn "$1" 497 123
  salesLookUp "Customer Selection" "${3##* }"
}

# The repair status of that index in the list ("Not Started" first).
repairStatus() {
  local index
  index="$(python3 "$checker" status-index "$1")" || fail "unknown repair status $1"
  clickIn "$repairWindow" 304 414
  waitForCount 3 "the list of repair statuses"
  clickIn "$repairWindow" 261 $((440 + 22 * index))
  setupFewerWindows 3 "the list of repair statuses closed"
}

# Saved; the receipt printed to the file given, or not printed.
saveEntry() {
  local window="$1" receipt="$2" save_y="$3"
  clickIn "$window" 460 "$save_y"
  waitFor '^Confirm Printing$'
  if [ -n "$receipt" ]; then
    xdotool key Return
    printToFile "$receipt"
  else
    xdotool key Escape
  fi
  waitFor "$window" gone
}

# The record a step made: "step|number" in day-records.txt.
recordOf() { sed -n "s/^$1|//p" "$work/day-records.txt"; }
newestOf() { dayQuery "SELECT COALESCE(MAX(NativeID), 0) FROM $1"; }

takeRepair() {
  local number="$1" customer="$2" details="$3" note="$4" before
  before="$(newestOf RepairOrder)"
  dashboardRepair
  waitFor "$repairWindow"
  chooseCarrierAndCustomer "$repairWindow" "$(detailValue "$details" carrier)" "$customer"
  setupFill "$repairWindow" 309 154 "$(detailValue "$details" imei)"
  setupFill "$repairWindow" 262 182 "$(detailValue "$details" telephone)"
  setupFill "$repairWindow" 262 208 "$(detailValue "$details" password)"
  setupFill "$repairWindow" 262 260 "$(detailValue "$details" estimate)"
  setupFill "$repairWindow" 262 287 "$(detailValue "$details" deposit)"
  clickIn "$repairWindow" 392 350
  xdotool type "$note"
  repairStatus "Not Started"
  shot "cellphone-$number-repair"
  saveEntry "$repairWindow" "$work/repair-$number.pdf" 506
  waitForRow "SELECT COUNT(*) > 0 FROM RepairOrder WHERE NativeID > $before" 1 "step $number: the repair order"
  echo "$number|$(newestOf RepairOrder)" >>"$work/day-records.txt"
}

# The repair of that step found by its number on a new screen.
openRepair() {
  local order
  order="$(recordOf "$1")"
  [ -n "$order" ] || fail "no repair order of step $1"
  dashboardRepair
  waitFor "$repairWindow"
  setupFill "$repairWindow" 262 61 "$order"
  clickIn "$repairWindow" 410 61
}

workRepair() {
  local number="$1" of="$2" status="$3"
  openRepair "$of"
  repairStatus "$status"
  shot "cellphone-$number-status"
  saveEntry "$repairWindow" "" 506
  waitForRow "SELECT RepairStatus FROM RepairOrder WHERE NativeID = $(recordOf "$of")" "$status" \
    "step $number: the repair's status $status"
}

returnRepair() {
  local number="$1" of="$2"
  openRepair "$of"
  clickIn "$repairWindow" 210 439
  shot "cellphone-$number-returned"
  saveEntry "$repairWindow" "$work/repair-$number.pdf" 506
  waitForRow "SELECT RepairStatus, ReturnedToOwner FROM RepairOrder WHERE NativeID = $(recordOf "$of")" \
    "Returned To Owner|Y" "step $number: the repair returned to its owner"
}

# The deposit of a repair that is not done given back on its screen: asked,
# refunded in cash in the shift, said, and the repair marked so.
giveDepositBack() {
  local number="$1" of="$2"
  openRepair "$of"
  clickIn "$repairWindow" 500 287
  waitFor '^Give the deposit back$'
  shot "cellphone-$number-deposit-back"
  xdotool key Return
  waitForRow "SELECT RepairStatus FROM RepairOrder WHERE NativeID = $(recordOf "$of")" "Deposit Given Back" \
    "step $number: the repair's deposit given back"
  salesKeyIn '^Give the deposit back$' Return
  waitFor '^Give the deposit back$' gone
  shot "cellphone-$number-deposit-given-back"
  clickIn "$repairWindow" 540 506
  waitFor "$repairWindow" gone
}

takeAirtime() {
  local number="$1" customer="$2" details="$3" note="$4" before
  before="$(newestOf AirtimePayment)"
  dashboardAirtime
  waitFor "$airtimeWindow"
  chooseCarrierAndCustomer "$airtimeWindow" "$(detailValue "$details" carrier)" "$customer"
  setupFill "$airtimeWindow" 309 154 "$(detailValue "$details" imei)"
  setupFill "$airtimeWindow" 262 178 "$(detailValue "$details" telephone)"
  setupFill "$airtimeWindow" 262 228 "$(detailValue "$details" amount)"
  clickIn "$airtimeWindow" 392 290
  xdotool type "$note"
  shot "cellphone-$number-airtime"
  saveEntry "$airtimeWindow" "" 408
  waitForRow "SELECT COUNT(*) > 0 FROM AirtimePayment WHERE NativeID > $before" 1 "step $number: the airtime payment"
  echo "$number|$(newestOf AirtimePayment)" >>"$work/day-records.txt"
}

confirmAirtime() {
  local number="$1" of="$2" reference="$3" payment
  payment="$(recordOf "$of")"
  [ -n "$payment" ] || fail "no airtime payment of step $of"
  dashboardAirtime
  waitFor "$airtimeWindow"
  setupFill "$airtimeWindow" 262 61 "$payment"
  clickIn "$airtimeWindow" 410 61
  setupFill "$airtimeWindow" 310 408 "$reference"
  shot "cellphone-$number-confirmed"
  saveEntry "$airtimeWindow" "$work/airtime-$number.pdf" 408
  waitForRow "SELECT ReferenceNumber FROM AirtimePayment WHERE NativeID = $payment" "$reference" \
    "step $number: the carrier's confirmation"
}

# The dashboard's four lists read off the screen into dashboard.txt: a line
# "step|list|IMEI:figure ..." a list, its rows from the top; the figure is
# the payment's amount or the repair's status.
readDashboard() {
  local number="$1" list picture line i imei figure top x
  for list in payments processed repairs completed; do
    dashboardList "$list"
    picture="$work/dashboard-$number-$list.png"
    import -window root "$picture"
    cp "$picture" "$shots/cellphone-$number-dashboard-$list.png"
    # The payments' rows from 210 down; the two lists share the screen's
    # height, the repairs' rows from 601 on a screen 1024 high.
    case "$list" in payments | processed) top=210 ;; *) top=$((601 + ($(screenHeight) - 1024) / 2)) ;; esac
    line="$number|$list|"
    for i in 0 1 2 3 4; do
      imei="$(readScreenBox "$picture" 12 $((top + 20 * i)) 150 18 0123456789)"
      [ -n "$imei" ] || break
      if [ "$top" = 210 ]; then
        figure="$(readScreenBox "$picture" 713 $((top + 20 * i)) 152 18 0123456789.)"
      else
        figure="$(readScreenBox "$picture" 713 $((top + 20 * i)) 152 18 '')"
      fi
      line+="$imei:${figure// /_} "
    done
    echo "${line% }" >>"$work/dashboard.txt"
  done
  dashboardList payments
  dashboardList repairs
}

# The customer chosen on the dashboard's customer card, its name read off
# the card into dashboard.txt ("step|card|name"), and the customer's history
# shown, printed to history-N.pdf and closed.
customerCard() {
  local number="$1" customer="$2" picture="$work/dashboard-$1-card.png"
  salesClick 1187 464
  salesLookUp "Customer Selection" "${customer##* }"
  settle
  import -window root "$picture"
  cp "$picture" "$shots/cellphone-$number-customer-card.png"
  echo "$number|card|$(readScreenBox "$picture" 1121 191 136 27 '')" >>"$work/dashboard.txt"
  salesClick 1187 495
  waitFor '^Customer History$'
  shot "cellphone-$number-customer-history"
  # Its "Print": the history to the file.
  clickIn '^Customer History$' 1133 105
  printToFile "$work/history-$number.pdf"
  clickIn '^Customer History$' 1139 708
  waitFor '^Customer History$' gone
}

runTheDay() {
  mkdir -p "$work/receipts"
  : >"$work/day-orders.txt"
  : >"$work/day-records.txt"
  : >"$work/dashboard.txt"
  local number kind who what detail
  while IFS='|' read -r -u 7 number kind who what detail; do
    [ -z "$number" ] || [[ "$number" == \#* ]] && continue
    step="step $number ($kind)"
    case "$kind" in
      repair) takeRepair "$number" "$who" "$what" "$detail" ;;
      status) workRepair "$number" "$who" "$what" ;;
      returned) returnRepair "$number" "$who" ;;
      deposit-back) giveDepositBack "$number" "$who" ;;
      airtime) takeAirtime "$number" "$who" "$what" "$detail" ;;
      confirm) confirmAirtime "$number" "$who" "$what" ;;
      sale) salesStep "$number" "$kind" "$who" "$what" "$detail" ;;
      dashboard) readDashboard "$number" ;;
      customer) customerCard "$number" "$who" ;;
      *) fail "unknown kind $kind" ;;
    esac
  done 7<"$plan"
}

daySteps() {
  step="setting the shop up"
  setupCard
  setUpTaxRate
  setUpPaymentMethods
  setUpCarriers
  setUpImport
  setUpCustomers
  setUpStock
  # "Exit Administration": the cellphone dashboard.
  click 1134 "$(settingsRowY 11)"
  setUpShift
  shot cellphone-dashboard

  runTheDay
  shot cellphone-day-done

  step="closing the day"
  countTheDrawer
  closeTheDay
  printReport 1 "$work/airtime-report.pdf" "AIRTIME PAYMENTS REPORT"
  printReport 1 "$work/repairs-report.pdf" "REPAIRS REPORT"
  # Four lines up: the revenue report.
  printReport -4 "$work/revenue-report.pdf" "REVENUE REPORT"
}
