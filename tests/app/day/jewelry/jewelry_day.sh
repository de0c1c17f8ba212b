# A jeweller's short day (run by run_day.sh): the tax rate and the payment
# methods, the karats on "Karat Setup", the category, the pieces typed into
# the product editor with their karat, weight and cost, the customer with
# her ring size, the start stock and the cashier's float; then the sales of
# jewelry-day.txt by karat and weight (one line discounted, a return, and
# the discounted sale given back whole on the refund screen) paid in cash
# with change and by check; the customer's summary read off the
# dashboard; the shift closed with the drawer counted; the stock, sales and
# payments reports printed, and the sales report once more narrowed to one
# karat. Then check_jewelry_day.py recomputes the day from its plan and
# compares. It runs on the edition's SQLite file.
edition=QoJewelry
dayName="jewelry day"
dayDone="set up, sold by karat and weight, closed and checked"
dayTools=(tesseract)
plan="$here/jewelry-day.txt"
shop="$here/jewelry-shop.txt"
checker="$here/check_jewelry_day.py"
dayKept=('*.pdf' shift-screen.txt day-orders.txt receipts screens.txt)
. "$here/../day_setup.sh"
. "$here/../day_sales.sh"
. "$here/../day_close.sh"
# readScreenBox: a box of a screenshot read by tesseract.
. "$here/../gas/gas_forecourt.sh"
. "$here/jewelry_faults.sh"

# The day's sales are the plan's steps; its receipts those the shop names.
salesPlan="$plan"
salesReceiptSteps=" $(sed -n 's/^receipts *| *//p' "$shop") "
dayStartStock="$(awk -F' *[|] *' '$1 == "product" {printf "%s:%s ", $2, $5}' "$shop")"
# The dashboard's "Work Shift" stands further left in this edition.
workShiftX=460
# The report screen's "Display Report" stands under its karat and category lists.
reportDisplayY=206
shopField() { awk -F' *[|] *' -v kind="$1" '$1 == kind' "$shop"; }

# A window of a name and a sort order (karats, categories): each entry
# typed and saved by "Save", the window closed.
setupNamed() {
  local x="$1" y="$2" window="$3" entry
  shift 3
  setupCardButton "$x" "$y" "$window"
  for entry in "$@"; do
    setupFill "$window" 300 101 "${entry%|*}"
    setupFill "$window" 238 127 "${entry#*|}"
    clickIn "$window" 355 176
  done
  shot "jewelry-setup-${window// /-}"
  clickIn "$window" 440 176
  waitFor "^$window\$" gone
}

setUpKarats() {
  local karats=() name sort
  while IFS='|' read -r _ name sort; do karats+=("$(echo $name)|$(echo $sort)"); done < <(shopField karat)
  setupNamed 1134 "$(settingsRowY 0)" 'Karat Setup' "${karats[@]}"
}

setUpCategory() { setupNamed 1134 "$(settingsRowY 1)" 'Category Setup' "$(shopField category | cut -d'|' -f2 | sed 's/^ *//; s/ *$//')|1"; }

# A piece in the product editor: "New Product", name, the category (the only
# one), SKU, price, cost, the karat from its list (sorted by name, 22 px a
# row) and the weight, saved.
setupPiece() {
  local window='Product Setup' sku="$1" name="$2" price="$3" karat="$4" weight="$5" cost="$6" row
  row="$(shopField karat | awk -F' *[|] *' '{print $2}' | sort | grep -n -x "$karat" | cut -d: -f1)"
  [ -n "$row" ] || fail "no karat $karat in the shop"
  clickIn "$window" 277 63
  setupFill "$window" 337 133 "$name"
  clickIn "$window" 330 159
  waitForCount 3 "the list of categories"
  clickIn "$window" 320 186
  setupFewerWindows 3 "the list of categories closed"
  setupFill "$window" 337 185 "$sku"
  setupFill "$window" 86 449 "$price"
  setupFill "$window" 86 501 "$cost"
  clickIn "$window" 977 423
  waitForCount 3 "the list of karats"
  clickIn "$window" 941 $((427 + 22 * row))
  setupFewerWindows 3 "the list of karats closed"
  setupFill "$window" 982 449 "$weight"
  shot "jewelry-setup-piece-$sku"
  clickFromBottomIn "$window" 727 38
  setupAnswer 3 '' "saving the piece $sku"
}

setUpPieces() {
  local sku name price karat weight cost
  setupCardButton 1134 "$(settingsRowY 2)" 'Product Setup'
  while IFS='|' read -r -u 7 _ sku name price _ karat weight cost; do
    setupPiece $sku "$(echo $name)" $price $karat $weight $cost
  done 7< <(shopField product)
  clickFromBottomIn 'Product Setup' 1010 38
  waitFor '^Product Setup$' gone
}

# The customer with her ring size (the jewelry edition's field beside the
# gender).
setUpRingSizeCustomer() {
  local window='Customer Setup' name size
  setupCardButton 392 "$(settingsRowY 1)" "$window"
  while IFS='|' read -r -u 7 _ name size; do
    name="$(echo $name)"
    setupFill "$window" 488 79 "${name% *}"
    setupFill "$window" 488 131 "${name#* }"
    setupFill "$window" 664 235 "$(echo $size)"
    shot jewelry-setup-customer
    clickIn "$window" 1104 757
    setupAnswer 3 '' "saving the customer $name"
  done 7< <(shopField customer)
  clickIn "$window" 1104 788
  waitFor "^$window\$" gone
}

# Each customer chosen on the dashboard ("Select Customer"), her summary and
# order history read off the screen.
readCustomerScreen() {
  : >"$work/screens.txt"
  local name picture
  while IFS='|' read -r -u 7 _ name _; do
    name="$(echo $name)"
    salesClick 1176 96
    salesLookUp "Customer Selection" "${name##* }"
    settle
    picture="$shots/jewelry-customer-${name// /-}.png"
    import -window root "$picture"
    readCustomerSummary "$picture" "$name"
  done 7< <(shopField customer)
}

# The report screen (left open by the close): the sales report again with
# the karat chosen in its "Karat:" list (sorted by name under an empty
# first entry, 22 px a row), printed to sales-report-karat.pdf.
printKaratSalesReport() {
  local karat row
  karat="$(shopField 'report karat' | awk -F' *[|] *' '{print $2}')"
  row="$(shopField karat | awk -F' *[|] *' '{print $2}' | sort | grep -n -x "$karat" | cut -d: -f1)"
  # The sales report stands three lines above the payments report printed last.
  click 92 53
  xdotool key Up Up Up
  click 1139 113
  shot jewelry-report-karat-list
  click 1080 $((141 + 22 * row))
  printReport 0 "$work/sales-report-karat.pdf" "DETAILED SALES REPORT"
}

daySteps() {
  step="setting the shop up"
  setupCard
  setUpTaxRate
  setUpPaymentMethods
  setUpKarats
  setUpCategory
  setUpPieces
  setUpRingSizeCustomer
  setUpStock
  # "Exit Administration": the sale dashboard.
  click 1134 "$(settingsRowY 11)"
  setUpShift
  shot jewelry-dashboard

  step="selling the day"
  sellTheDay
  step="reading the customer screen"
  readCustomerScreen

  step="closing the day"
  countTheDrawer
  closeTheDay
  printKaratSalesReport
}
