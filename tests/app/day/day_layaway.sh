# Sourced by the shop's day (retail_day.sh) beside day_setup.sh and
# day_sales.sh: the steps of its plan that are not rung up on the sale screen,
# walked on the edition's own screens by keys and clicks only, and the rental
# product its plan rents out, set up in Rental Setup.
#   layaway         "Layaway" on the sale dashboard: the customer found, the
#                   item found by its SKU and placed (quantity 1), its first
#                   payments taken in its payments dialog ("+" opens the
#                   payment screen: method, amount, a check's number);
#   layaway-pay     more payments on the item of the layaway step it names;
#   handover        "Hand Over" on that item: the sale it becomes is the
#                   step's order ("step|order number" in day-orders.txt);
#   layaway-cancel  each payment of that item deleted in its payments dialog
#                   (a box says what to give back), then the item deleted;
#   rental-return   "Return Rental" on the toolbar: the SKU and its serial
#                   number, no late fee.
# The walk takes one item on layaway a customer at a time: the item is the
# first row of the customer's layaway items.

layawayHere="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
layawayWindow='^Layway Order Entry$'
layawayPaymentsWindow='^Layway$'

# The fields of the shop's rental lines, '|' between them: SKU, name, fee,
# cost, serial number.
layawayRentals() { sed -n 's/^rental *| *//p' "$layawayHere/day-shop.txt" | sed 's/ *| */|/g; s/ *$//'; }

# Every rental of the shop in Rental Setup: its fee and cost, "Is
# Serialized" ticked, saved; then the product chosen again and its one
# serial number added under "Product Parts".
setUpRentals() {
  local window='Product Setup' sku name fee cost serial
  setupCardButton 1134 "$(settingsRowY 4)" "$window"
  while IFS='|' read -r -u 8 sku name fee cost serial; do
    setupProductFields "$name" "$sku" "$fee" "" "$cost"
    clickIn "$window" 469 133
    setupProductSave "$sku"
    clickIn "$window" 105 63
    salesLookUp 'Rental Product Selection' "$sku"
    clickIn "$window" 781 133
    waitFor '^Product Parts$'
    clickIn '^Product Parts$' 610 61
    waitFor '^Part Serial Number$'
    salesType "$serial"
    xdotool key Return
    waitFor '^Part Serial Number$' gone
    shot "day-setup-rental-$sku-parts"
    clickIn '^Product Parts$' 610 489
    waitFor '^Product Parts$' gone
  done 8< <(layawayRentals)
  clickFromBottomIn "$window" 1010 38
  waitFor "^$window\$" gone
}

# The layaway screen from the dashboard, on the customer found by the last
# word of the name.
layawayOpen() {
  salesClick 507 "$(fromBottom 69)"
  waitFor "$layawayWindow"
  clickIn "$layawayWindow" 374 188
  salesLookUp "Customer Selection" "${1##* }"
}
layawayClose() {
  clickIn "$layawayWindow" 1196 790
  waitFor "$layawayWindow" gone
}

# The key of the customer's one item still on layaway (the step's), failing
# the walk when there is none or more than one.
layawayItemOf() {
  local customer items
  customer="$(salesCustomerOf "$1")"
  items="$(salesQuery "SELECT qeluid FROM Layaway WHERE CustomerID = '$customer' AND COALESCE(Status, '') = ''
    AND COALESCE(isactive, 'Y') <> 'N'")"
  [ -n "$items" ] && [ "$(echo "$items" | wc -l)" -eq 1 ] ||
    fail "step $2: $1 should have one item on layaway, not \"$(echo $items)\""
  echo "$items"
}

# The item of the SKU found and placed with a quantity of 1.
layawayPlace() {
  local sku="${1%x*}" step="$2" customer="$3"
  clickIn "$layawayWindow" 300 229
  salesType "$sku"
  settle
  clickIn "$layawayWindow" 398 325
  salesKeyIn '^Enter quantity to layaway$' Return
  waitFor '^Enter quantity to layaway$' gone
  waitForRow "SELECT COUNT(*) FROM Layaway WHERE Sku = '$sku' AND CustomerID = '$(salesCustomerOf "$customer")'" 1 \
    "step $step: $sku placed on layaway"
}

# The method of a type chosen in the payment screen's list by its first
# letter, as often as the methods of that letter before it in the list
# (sorted by name) require.
layawayChooseMethod() {
  local name letter presses
  name="$(salesQuery "SELECT Name FROM PaymentMethod WHERE PaymentType = '$1' AND isactive <> 'N' ORDER BY NativeID" |
    head -n1)"
  letter="${name:0:1}"
  presses="$(salesQuery "SELECT Name FROM PaymentMethod WHERE isactive <> 'N'" | grep -i "^$letter" | sort -f |
    grep -n -x -F "$name" | cut -d: -f1)"
  [ -n "$presses" ] || fail "no payment method of the type $1"
  xdotool key shift+Tab
  for _ in $(seq 1 "$presses"); do
    xdotool type "$letter"
    settle
  done
}

# The tenders of the plan taken as payments of the item, one each, in its
# payments dialog.
layawayPay() {
  local step="$1" tenders="$2" tender value
  clickIn "$layawayWindow" 999 325
  waitFor "$layawayPaymentsWindow"
  for tender in ${tenders//,/ }; do
    value="${tender#*=}"
    clickIn "$layawayPaymentsWindow" 746 59
    waitFor '^Payment$'
    layawayChooseMethod "$(salesTenderType "${tender%%=*}" "$step")"
    clickIn '^Payment$' 279 111
    salesType "${value##*:}"
    salesPaymentDetails "$tender" "$step"
  done
  shot "day-sales-$step-layaway-payments"
  clickIn "$layawayPaymentsWindow" 719 489
  waitFor "$layawayPaymentsWindow" gone
}

# "Hand Over": the sale it becomes, its number in day-orders.txt.
layawayHandOver() {
  local step="$1" customer="$2" item="$3" order
  clickIn "$layawayWindow" 1208 325
  salesKeyIn '^Hand Over Layaway Item$' Return
  waitFor '^Layaway item handed over$'
  shot "day-sales-$step-handed-over"
  salesKeyIn '^Layaway item handed over$' Return
  waitFor '^Layaway item handed over$' gone
  order="$(salesQuery "SELECT o.NativeID FROM OrderHeader o JOIN Layaway l ON l.OrderID = o.qeluid
    WHERE l.qeluid = '$item'")"
  [ -n "$order" ] || fail "step $step: the layaway item was not handed over"
  echo "$step|$order" >>"$work/day-orders.txt"
  waitForRow "SELECT OrderStatus, CustomerID FROM OrderHeader WHERE NativeID = $order" \
    "Settled|$(salesCustomerOf "$customer")" "step $step: order $order settled for $customer"
}

# Every payment of the item deleted (each given back, as a box says), then
# the item.
layawayCancel() {
  local step="$1" item="$2" left
  clickIn "$layawayWindow" 999 325
  waitFor "$layawayPaymentsWindow"
  while left="$(salesQuery "SELECT COUNT(*) FROM OrderPayment WHERE LayawayItemID = '$item'
      AND COALESCE(isactive, 'Y') <> 'N'")" && [ "$left" -gt 0 ]; do
    clickIn "$layawayPaymentsWindow" 179 111
    clickIn "$layawayPaymentsWindow" 765 59
    salesKeyIn '^Confirm Deletion$' Return
    waitFor '^Payment given back$'
    shot "day-sales-$step-given-back"
    salesKeyIn '^Payment given back$' Return
    waitFor '^Payment given back$' gone
    waitForRow "SELECT COUNT(*) FROM OrderPayment WHERE LayawayItemID = '$item' AND COALESCE(isactive, 'Y') <> 'N'" \
      $((left - 1)) "step $step: a payment given back"
  done
  clickIn "$layawayPaymentsWindow" 719 489
  waitFor "$layawayPaymentsWindow" gone
  clickIn "$layawayWindow" 529 325
  clickIn "$layawayWindow" 1241 273
  salesKeyIn '^Confirm Deletion$' Return
  waitFor '^Confirm Deletion$' gone
  waitForRow "SELECT Status FROM Layaway WHERE qeluid = '$item'" Removed "step $step: the layaway item removed"
  shot "day-sales-$step-removed"
}

# "Return Rental" of each SKU by the serial number the shop gave it: no
# late fee, and the box that says it is back.
rentalReturn() {
  local step="$1" lines="$2" part sku serial
  for part in ${lines//,/ }; do
    sku="${part%x*}"
    serial="$(layawayRentals | awk -F'|' -v sku="$sku" '$1 == sku {print $5}')"
    [ -n "$serial" ] || fail "step $step: no rental $sku in the shop"
    salesClick 470 30
    waitFor '^Returned product Serial Number$'
    salesType "$sku"
    xdotool key Tab
    salesType "$serial"
    xdotool key Return
    waitFor '^Late Fee Warning$'
    shot "day-sales-$step-late-fee"
    clickIn '^Late Fee Warning$' 369 105
    waitFor '^Returned successfully$'
    shot "day-sales-$step-returned"
    salesKeyIn '^Returned successfully$' Return
    waitFor '^Returned successfully$' gone
  done
}

# One step of those above (see the top of this file).
layawayStep() {
  local number="$1" kind="$2" customer="$3" lines="$4" tenders="$5" item
  if [ "$kind" = rental-return ]; then
    rentalReturn "$number" "$lines"
    return
  fi
  layawayOpen "$customer"
  [ "$kind" = layaway ] && layawayPlace "$lines" "$number" "$customer"
  item="$(layawayItemOf "$customer" "$number")" || fail "step $number: $item"
  shot "day-sales-$number-layaway"
  case "$kind" in
    layaway | layaway-pay) layawayPay "$number" "$tenders" ;;
    handover) layawayHandOver "$number" "$customer" "$item" ;;
    layaway-cancel) layawayCancel "$number" "$item" ;;
  esac
  layawayClose
}
