# Sourced by the day's walk: sellTheDay rings up every step of day-sales.txt
# on the sale screen of the real program, by keys and clicks only, starting
# and ending on the sale dashboard. Each step makes exactly one order:
#   sale       the SKUs typed into the SKU field (a quantity above 1 by the
#              line's "+"), the customer, "Pay and Finalize" with the tenders
#              of the plan; any excess is given back as change;
#   giftcert   "Sell Gift Certificate": a certificate of the value, numbered
#              DAY-<step>, then paid; the certificate screen asks its own
#              customer, so the step names one (the sale's is not taken over);
#   return     "Return Item" of each SKU at its price (a line returned at
#              the price it was sold for carries its sale line's discount;
#              a walk-in gives the order number of the receipt of the step
#              it returns, of=, or none),
#              refunded on the refund screen by the tender it offers first;
#   held-void  rung up, "Hold Sale", recalled by "Edit Order" and voided;
#   void-paid  rung up and paid in full, then recalled and voided, its
#              payments given back;
#   rent       a sale of a rental product to the customer: its one serial
#              number goes out with it.
# The steps of a layaway and a rental's return are walked on their own
# screens (layawayStep, day_layaway.sh); of those only a hand-over makes an
# order.
# The receipts of the steps that day-shop.txt names (salesReceiptSteps) are printed to
# $work/receipts/NN.pdf. After each step the stored order is read back (its
# status, customer and lines), so that a step the screens did not take stops
# the walk there. $work/day-orders.txt gets "step|order number" for each step.
#
# Uses from the walk: waitFor, waitForRow, waitUntil, settle, doubleClickIn, fromBottom,
# saleActionY, shot, printToFile
# (tests/xvfb-display.sh), fail, $work and either dayQuery (one SQL read, '|'
# between columns) or the SQLite file $db.

salesHere="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
salesPlan="$salesHere/day-sales.txt"
salesReceiptSteps=" $(sed -n 's/^receipts *| *//p' "$salesHere/day-shop.txt") "

salesQuery() {
  if declare -F dayQuery >/dev/null; then dayQuery "$1"; else sqlite3 -cmd ".timeout 10000" "$db" "$1"; fi
}

salesClick() { click "$1" "$2"; }
# Typed into the window that holds the keyboard.
salesType() { xdotool type "$1"; }
# A key pressed once the window named is there.
salesKeyIn() {
  waitFor "$1"
  xdotool key "$2"
}
# Waits for the first of two windows; its title in salesSeen.
salesEitherThere() {
  if [ -n "$(titled "$1")" ]; then salesSeen="$1"; elif [ -n "$(titled "$2")" ]; then salesSeen="$2"; else return 1; fi
}
salesWaitEither() {
  salesSeen=""
  waitUntil 120 salesEitherThere "$1" "$2" || fail "timed out waiting for the window \"$1\" or \"$2\""
  settle
}

# --- the dashboard and the sale screen (which fills the screen) ---
salesDashboardNewOrder() { salesClick 75 "$(fromBottom 69)"; waitFor '^New Order$'; }
salesDashboardEditOrder() {
  salesClick 188 "$(fromBottom 69)"
  waitFor '^Enter the order number you wish to edit$'
  salesType "$1"
  xdotool key Return
  waitFor "^Order Number: $1\$"
}
salesSkuField() { salesClick 110 119; }
salesWalkInButton() { salesClick 110 "$(fromBottom 112)"; }
salesFindCustomerButton() { salesClick 110 "$(fromBottom 149)"; }
salesGiftCertificateButton() { salesClick 122 336; }
salesHoldButton() { salesClick 110 460; }
# The action column on the right (its buttons counted from 0).
salesActionClick() { salesClick 1167 "$(saleActionY "$1")"; }
salesDiscountItemButton() { salesActionClick 0; }
salesReturnButton() { salesActionClick 3; }
salesPayButton() { salesActionClick 7; }
salesVoidButton() { salesActionClick 9; }
salesExitButton() { salesActionClick 10; }
# The "+" of the cart's line (counted from 0), which the cart draws 16 px apart.
salesPlus() { salesClick 991 $((129 + 16 * $1)); }

# A look-up (customers, products): the text typed into its search field, the
# one row it then lists taken with "Select".
salesLookUp() {
  waitFor "^$1\$"
  salesType "$2"
  clickIn "^$1\$" 644 590
  waitFor "^$1\$" gone
}

salesCustomer() {
  if [ "$1" = walkin ]; then
    salesWalkInButton
  else
    salesFindCustomerButton
    salesLookUp "Customer Selection" "${1##* }"
  fi
}

# The row of the payment screen for a type: the screen lists the payment
# methods in the order they were set up, 48 px apart.
salesMethodRow() {
  local types row
  types="$(salesQuery "SELECT PaymentType FROM PaymentMethod WHERE isactive <> 'N' ORDER BY NativeID")"
  row="$(echo "$types" | grep -n -i -x "$1" | head -n1 | cut -d: -f1)"
  [ -n "$row" ] || fail "no payment method of the type $1: $types"
  echo $((row - 1))
}

# The payment type of a tender word of the plan.
salesTenderType() {
  case "$1" in
    cash) echo Cash ;;
    check) echo Check ;;
    card) echo CreditCard ;;
    gift) echo GiftCard ;;
    *) fail "step $2: unknown tender $1" ;;
  esac
}

# One tender: its row opened, the amount (and the number for a check, a
# card or a gift certificate) typed and saved.
salesTender() {
  local word="${1%%=*}" value="${1#*=}" step="$2" amount type row
  amount="${value##*:}"
  type="$(salesTenderType "$word" "$step")"
  row="$(salesMethodRow "$type")"
  doubleClickIn '^Payments$' 201 $((188 + 48 * row))
  # Cash with no shift open: the shift is started first, then the cash taken.
  salesWaitEither '^Payment$' '^Start Cashier Shift First$'
  if [ "$salesSeen" = '^Start Cashier Shift First$' ]; then
    shot "day-sales-$step-shift-first"
    salesKeyIn '^Start Cashier Shift First$' Return
    countTheFloat
    waitFor '^Payment$'
  fi
  salesType "$amount"
  salesPaymentDetails "$1" "$step"
}

# The rest of a tender on the payment screen once its amount is typed: the
# number of a check or a gift certificate, a card's details authorized at
# the gateway, then saved.
salesPaymentDetails() {
  local word="${1%%=*}" value="${1#*=}" step="$2" reference=""
  [ "$value" != "${value##*:}" ] && reference="${value%:*}"
  case "$word" in
    check)
      xdotool key Tab
      salesType "$((5000 + step))"
      clickIn '^Payment$' 279 305
      ;;
    gift)
      xdotool key Tab
      salesType "DAY-${reference#\#}"
      clickIn '^Payment$' 279 305
      ;;
    card)
      clickIn '^Payment$' 329 140
      salesType "$reference"
      clickIn '^Payment$' 279 194
      salesType 0130
      clickIn '^Payment$' 279 219
      salesType 123
      clickIn '^Payment$' 329 245
      salesType "Day Cardholder"
      shot "day-sales-$step-card"
      # "Authorize and Save": the stand-in answers the charge, and the
      # approval is shown.
      clickIn '^Payment$' 329 274
      waitFor '^Card Approved$'
      shot "day-sales-$step-card-approved"
      salesKeyIn '^Card Approved$' Return
      ;;
    *) clickIn '^Payment$' 279 305 ;;
  esac
  waitFor '^Payment$' gone
}

# A return's money on the refund screen: the tender offered first (that of
# the sale it came from, a walk-in's by its receipt; cash for a walk-in
# without one, whose return is tied to nobody's card) gives the whole of it
# back, and the refund is said.
salesRefund() {
  local step="$1"
  waitFor '^Refund$'
  doubleClickIn '^Refund$' 201 188
  salesKeyIn '^Confirm Refund$' Return
  waitFor '^Confirm Refund$' gone
  shot "day-sales-$step-refund"
  clickIn '^Refund$' 330 489
  waitFor '^Refund$' gone
  salesKeyIn '^Amount to refund to customer$' Return
  waitFor '^Amount to refund to customer$' gone
}

# What follows a payment or a save: the change given back in full (less the
# tip, when one is given: it goes to the employee the screen proposes), then
# the receipt printed (for the steps chosen) or not.
salesSettle() {
  local step="$1" tip="${2:-}"
  salesWaitEither '^Overpayment Allocation$' '^Confirm printing$'
  if [ "$salesSeen" = '^Overpayment Allocation$' ]; then
    if [ -n "$tip" ]; then
      clickIn '^Overpayment Allocation$' 278 139
      xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
      salesType "$tip"
      shot "day-sales-$step-tip"
    fi
    clickIn '^Overpayment Allocation$' 278 207
    salesKeyIn '^Amount to refund to customer$' Return
    waitFor '^Confirm printing$'
  fi
  settle
  if [[ "$salesReceiptSteps" == *" $step "* ]]; then
    xdotool key Return
    printToFile "$work/receipts/$(printf %02d "$step").pdf"
  else
    xdotool key Escape
  fi
}

# "Discount Item" on the cart's line (counted from 0): a discount of that
# many percent, confirmed.
salesDiscountLine() {
  salesClick 500 $((129 + 16 * $1))
  salesDiscountItemButton
  waitFor '^Apply Discount$'
  salesType "$2"
  clickIn '^Apply Discount$' 413 128
  salesKeyIn '^Confirm Discount$' Return
  waitFor '^Confirm Discount$' gone
}

# The lines of a sale typed by SKU, or of a return picked by the look-up at
# the product's price; a quantity above 1 by the line's "+"; a sale's line
# written SKUxQTY@RATE discounted by RATE percent. A walk-in's return gives
# the order number of its receipt, that of the step it returns (of=), or
# none.
salesLines() {
  local kind="$1" lines="$2" customer="${3:-}" index=0 part sku qty price discount receipt=""
  if [[ ",$lines" == *,of=* ]]; then
    receipt="${lines##*of=}"
    receipt="$(sed -n "s/^${receipt%%,*}|//p" "$work/day-orders.txt")"
  fi
  for part in ${lines//,/ }; do
    [[ "$part" == of=* ]] && continue
    discount=""
    [[ "$part" == *@* ]] && discount="${part#*@}" && part="${part%@*}"
    sku="${part%x*}"
    qty="${part#*x}"
    if [ "$kind" = return ]; then
      salesReturnButton
      salesLookUp "Product Selection" "$sku"
      if [ "$customer" = walkin ]; then
        waitFor '^Return Item$'
        [ -n "$receipt" ] && salesType "$receipt"
        shot "day-sales-return-$sku-receipt"
        xdotool key Return
        waitFor '^Return Item$' gone
      fi
      price="$(salesQuery "SELECT Price FROM Product WHERE Sku = '$sku' AND isactive <> 'N'")"
      waitFor '^Return Price...$'
      salesType "$price"
      xdotool key Return
      waitFor '^Return Price...$' gone
    else
      salesSkuField
      salesType "$sku"
      xdotool key Return
    fi
    settle
    for _ in $(seq 2 "$qty"); do salesPlus "$index"; done
    # A returned line carries the discount of the sale line it gives back.
    [ -n "$discount" ] && [ "$kind" != return ] && salesDiscountLine "$index" "$discount"
    index=$((index + 1))
  done
}

# A certificate of the value for the customer, numbered after the step.
salesGiftCertificate() {
  local step="$1" value="${2#GC:}" customer="$3"
  salesGiftCertificateButton
  waitFor '^Gift Certificate Entry$'
  salesType "DAY-$step"
  clickIn '^Gift Certificate Entry$' 515 124
  salesType "$customer"
  clickIn '^Gift Certificate Entry$' 262 155
  salesType "$value"
  clickIn '^Gift Certificate Entry$' 753 92
  salesLookUp "Customer Selection" "${customer##* }"
  shot "day-sales-$step-certificate"
  clickIn '^Gift Certificate Entry$' 708 289
  salesKeyIn '^Confirm Printing$' Escape
  waitFor '^Gift Certificate Entry$' gone
}

salesNewestOrder() { salesQuery "SELECT MAX(NativeID) FROM OrderHeader"; }

# The customer the order should carry, as the read answers it.
salesCustomerOf() {
  if [ "$1" = walkin ]; then echo 99999999; else
    salesQuery "SELECT qeluid FROM Customer WHERE Name = '$1' AND isactive <> 'N'"
  fi
}

# A recalled order voided on the sale screen, which then closes; a paid one
# says what to hand back first.
salesVoidStored() {
  local number="$1" step="$2" kind="$3"
  salesDashboardEditOrder "$number"
  shot "day-sales-$step-recalled"
  salesVoidButton
  salesKeyIn '^Confirm Void$' Return
  if [ "$kind" = void-paid ]; then
    waitFor '^Sale voided$'
    shot "day-sales-$step-voided"
    salesKeyIn '^Sale voided$' Return
    waitFor '^Sale voided$' gone
  fi
  waitForRow "SELECT OrderStatus FROM OrderHeader WHERE NativeID = $number" Voided \
    "step $step: the void of order $number"
  salesExitButton
  waitFor "^Order Number: $number\$" gone
}

salesStep() {
  local number="$1" kind="$2" customer="$3" lines="$4" tenders="$5" before order tender
  before="$(salesNewestOrder)"
  salesDashboardNewOrder
  salesCustomer "$customer"
  if [ "$kind" = giftcert ]; then salesGiftCertificate "$number" "$lines" "$customer"
  else salesLines "$kind" "$lines" "$customer"; fi
  shot "day-sales-$number-cart"
  if [ "$kind" = held-void ]; then
    salesHoldButton
  else
    salesPayButton
    [ "$kind" = return ] && salesRefund "$number"
    if [ -n "$tenders" ]; then
      waitFor '^Payments$'
      for tender in ${tenders//,/ }; do salesTender "$tender" "$number"; done
      shot "day-sales-$number-payments"
      clickIn '^Payments$' 330 489
      waitFor '^Payments$' gone
    fi
    salesSettle "$number"
  fi
  waitFor '^New Order$' gone
  order="$(salesNewestOrder)"
  [ -n "$order" ] && [ "$order" != "$before" ] || fail "step $number stored no order"
  echo "$number|$order" >>"$work/day-orders.txt"
  local status=Settled
  [ "$kind" = held-void ] && status=New
  waitForRow "SELECT OrderStatus, CustomerID FROM OrderHeader WHERE NativeID = $order" \
    "$status|$(salesCustomerOf "$customer")" "step $number: order $order $status for $customer"
  salesCheckLines "$number" "$order" "$lines"
  case "$kind" in held-void | void-paid) salesVoidStored "$order" "$number" "$kind" ;; esac
}

# The order's lines as stored, SKU and quantity, against the plan's.
salesCheckLines() {
  local number="$1" order="$2" planned="$3" part stored wanted=""
  for part in ${planned//,/ }; do
    case "$part" in
      of=*) ;;
      GC:*) wanted+="giftcardx1"$'\n' ;;
      *) wanted+="${part%@*}"$'\n' ;;
    esac
  done
  wanted="$(printf %s "$wanted" | sort)"
  stored="$(salesQuery "SELECT d.Sku, SUM(d.OrderQuantity) FROM OrderDetail d JOIN OrderHeader h ON d.OrderID = h.qeluid
    WHERE h.NativeID = $order AND COALESCE(d.isactive, 'Y') <> 'N' GROUP BY d.Sku" |
    awk -F'|' '{printf "%sx%d\n", $1, $2}' | sort)"
  [ "$stored" = "$wanted" ] || fail "step $number: order $order holds $(echo $stored), not $(echo $wanted)"
}

sellTheDay() {
  mkdir -p "$work/receipts"
  : >"$work/day-orders.txt"
  local number kind customer lines tenders
  # The plan on a descriptor of its own: nothing in a step reads it.
  while IFS='|' read -r -u 7 number kind customer lines tenders; do
    [ -z "$number" ] || [[ "$number" == \#* ]] && continue
    case "$kind" in
      # The layaway's steps and a rental's return (day_layaway.sh).
      layaway | layaway-pay | layaway-cancel | handover | rental-return)
        layawayStep "$number" "$kind" "$customer" "$lines" "$tenders" ;;
      *) salesStep "$number" "$kind" "$customer" "$lines" "$tenders" ;;
    esac
  done 7<"$salesPlan"
  shot day-sales-done
}
