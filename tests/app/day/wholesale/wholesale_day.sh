# A wholesale shop's short day (run by run_day.sh): the tax rate, the
# payment methods, the products (imported) and the two customers of the
# shop's day set up from the screens; the steps of wholesale-day.txt: orders
# saved on account by "Pay/Save" with nothing paid, one paid in cash and
# settled by "Settle Order", orders paid in cash installments by "Pay/Save"
# again and again (one paid in full and settled), and the customers'
# payments on account taken by the customer screen's "Add Payment", which
# reach their open invoices; each customer's summary read off the customer
# screen; at the close the report screen prints the billing statements and
# the customer balance sheet to PDF. Then check_wholesale_day.py recomputes
# the day from its plan and compares it with the database and the screen's
# figures. It runs on the edition's SQLite file.
edition=QoWholesale
dayName="wholesale day"
dayDone="set up, sold on account, paid in parts and checked"
dayTools=(tesseract)
plan="$here/wholesale-day.txt"
shop="$here/../day-shop.txt"
checker="$here/check_wholesale_day.py"
dayKept=(screens.txt 'customer-*.png' billing-report.pdf balance-report.pdf)
. "$here/../day_setup.sh"
. "$here/../day_sales.sh"
# readScreenBox: a box of a screenshot read by tesseract.
. "$here/../gas/gas_forecourt.sh"
# printReport: a report of the report screen printed to a file.
. "$here/../day_close.sh"
. "$here/wholesale_faults.sh"

# The sale screen's "Pay/Save" and "Settle Order" of the wholesale edition.
wholesalePaySave() { salesActionClick 6; }
wholesaleSettle() { salesActionClick 7; }
# The dashboard's customer buttons.
dashboardSelectCustomer() { salesClick 1176 96; }
dashboardAddPayment() { salesClick 1176 183; }

customerKey() { dayQuery "SELECT qeluid FROM Customer WHERE Name = '$1' AND isactive <> 'N'"; }
ordersStored() { dayQuery "SELECT COUNT(*) FROM OrderHeader"; }

# The order's payments stored so far.
orderPayments() {
  dayQuery "SELECT COUNT(*) FROM OrderPayment WHERE OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $1)"
}

# An order of the plan: rung up for the customer and saved by "Pay/Save",
# with nothing paid (on account), with cash of its whole total and then
# settled, or with its cash installments, one "Pay/Save" each, and settled
# when the last pays the rest.
wholesaleOrder() {
  local number="$1" kind="$2" customer="$3" lines="$4" before status=New amounts=() order="" paid=0 i
  before="$(ordersStored)"
  salesDashboardNewOrder
  salesCustomer "$customer"
  salesLines sale "$lines"
  shot "wholesale-$number-cart"
  if [ "$kind" != sale ]; then
    mapfile -t amounts < <(python3 "$checker" tenders "$plan" "$shop" "$number") || fail "step $number: its tenders"
    [ "$kind" = settled ] || grep -q 'cash=rest' <<<"$5" && status=Settled
  fi
  for ((i = 0; i < ${#amounts[@]} || i == 0; i++)); do
    wholesalePaySave
    waitFor '^Payments$'
    [ ${#amounts[@]} -gt 0 ] && salesTender "cash=${amounts[i]}" "$number"
    shot "wholesale-$number-payments-$((i + 1))"
    clickIn '^Payments$' 330 489
    waitFor '^Payments$' gone
    if [ -z "$order" ]; then
      waitForRow "SELECT COUNT(*) FROM OrderHeader" $((before + 1)) "step $number: its order"
      order="$(dayQuery "SELECT MAX(NativeID) FROM OrderHeader")"
    fi
    [ ${#amounts[@]} -gt 0 ] && paid=$((i + 1))
    # Each installment is a payment of its own beside those saved before.
    waitForRow "SELECT COUNT(*) FROM OrderPayment WHERE OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $order)" \
      "$paid" "step $number: payment $paid of order $order"
  done
  echo "$number|$order" >>"$work/day-orders.txt"
  waitForRow "SELECT OrderStatus, CustomerID FROM OrderHeader WHERE NativeID = $order" "New|$(customerKey "$customer")" \
    "step $number: order $order saved on account for $customer"
  salesCheckLines "$number" "$order" "$lines"
  if [ "$status" = Settled ]; then
    wholesaleSettle
    # A settled order offers its receipt, not printed here; the screen closes.
    salesKeyIn '^Confirm printing$' Escape
    waitFor '^New Order$' gone
  else
    shot "wholesale-$number-saved"
    salesExitButton
    waitFor '^New Order$' gone
  fi
  waitForRow "SELECT OrderStatus FROM OrderHeader WHERE NativeID = $order" "$status" "step $number: order $order $status"
}

# The customer chosen on the dashboard's customer screen.
dashboardCustomer() {
  dashboardSelectCustomer
  salesLookUp "Customer Selection" "${1##* }"
  settle
}

# A payment on account: the customer chosen, "Add Payment", the method Cash
# (the first of its list), the amount, saved as one row per open invoice it
# reaches and one for the rest; the box that says where it went.
wholesalePayment() {
  local number="$1" customer="$2" amount="${3#cash=}" before pieces
  before="$(dayQuery "SELECT COUNT(*) FROM OrderPayment")"
  pieces="$(python3 "$checker" pieces "$plan" "$shop" "$number")" || fail "step $number: $pieces"
  dashboardCustomer "$customer"
  dashboardAddPayment
  waitFor '^Payment$'
  clickIn '^Payment$' 300 85
  clickIn '^Payment$' 270 110
  clickIn '^Payment$' 279 111
  salesType "$amount"
  shot "wholesale-$number-payment"
  clickIn '^Payment$' 279 305
  waitFor '^Payment$' gone
  waitFor '^Payment saved$'
  shot "wholesale-$number-payment-saved"
  salesKeyIn '^Payment saved$' Return
  waitFor '^Payment saved$' gone
  waitForRow "SELECT COUNT(*) FROM OrderPayment" $((before + pieces)) "step $number: the payment on account"
  waitForRow "SELECT CustomerID, PaymentType FROM OrderPayment WHERE NativeID = (SELECT MAX(NativeID) FROM OrderPayment)" \
    "$(customerKey "$customer")|Cash" "step $number: the payment of $customer"
}

runTheDay() {
  : >"$work/day-orders.txt"
  local number kind customer lines tenders
  while IFS='|' read -r -u 7 number kind customer lines tenders; do
    [ -z "$number" ] || [[ "$number" == \#* ]] && continue
    step="step $number ($kind)"
    case "$kind" in
      sale | settled | installments) wholesaleOrder "$number" "$kind" "$customer" "$lines" "$tenders" ;;
      payment) wholesalePayment "$number" "$customer" "$tenders" ;;
      *) fail "unknown kind $kind" ;;
    esac
  done 7<"$plan"
}

# Each customer's summary off the customer screen: its rows Sales,
# Returns, Payments, Refunds and Balance, 20 px apart in the Total column,
# and the orders of its order history.
readCustomerScreens() {
  : >"$work/screens.txt"
  local customer picture
  while IFS='|' read -r -u 7 _ customer; do
    customer="$(echo "$customer" | sed 's/^ *//; s/ *$//')"
    dashboardCustomer "$customer"
    picture="$work/customer-${customer// /-}.png"
    import -window root "$picture"
    cp "$picture" "$shots/wholesale-customer-${customer// /-}.png"
    readCustomerSummary "$picture" "$customer"
  done 7< <(grep '^customer *|' "$shop")
}

# What the customers owe at the close: "Settings", its "Reports", the report
# screen; the billing statements are the sixth report of its list, the
# customer balance sheet the one after.
printCustomerReports() {
  click 75 31
  click 640 "$(settingsRowY 9)"
  click 570 "$(settingsMenuY 9)"
  waitFor '^Reports$'
  printReport 5 "$work/billing-report.pdf" "CUSTOMER BILLING SUMMARY"
  printReport 1 "$work/balance-report.pdf" "CUSTOMER SUMMARY REPORT"
}

daySteps() {
  step="setting the shop up"
  setupCard
  setUpTaxRate
  setUpPaymentMethods
  setUpImport
  setUpCustomers
  # "Exit Administration": the customer dashboard.
  click 1134 "$(settingsRowY 11)"
  shot wholesale-dashboard

  runTheDay
  step="reading the customer screens"
  readCustomerScreens
  step="printing the customer reports"
  printCustomerReports
}
