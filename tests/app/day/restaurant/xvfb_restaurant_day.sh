#!/usr/bin/env bash
# A restaurant's whole day on the real program, on a private X server without
# a window manager, by keys and clicks only: the restaurant is set up from the
# screens (setUpRestaurant: tax, payment methods, the card gateway, the menu,
# its modifiers, six tables in the floor designer, the shift), the events of
# restaurant-day.txt are done in turn (serveTheDay: guests seated, orders rung
# up from the menu buttons and sent to the kitchen, a table moved, the kitchen
# monitor worked, checks paid and split, a delivery), the shift is closed and
# the day's reports printed (closeTheDay of the retail day). Then
# check_restaurant_day.py recomputes the day from its plan and compares it
# with the database, the kitchen tickets, the receipts, the reports and the
# shift screen, and shows on a copy of the database that it reports a changed
# figure of each kind.
#
#   xvfb_restaurant_day.sh <qopos> <gateway stand-in> <screenshots folder> [sqlite|mariadb]
#
# Exits 77 (skipped) when a tool, the database server or the stand-in is missing.
set -u
program="$1"
standin="$2"
shots="$3"
backend="${4:-sqlite}"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../../xvfb-display.sh"
requireTools Xvfb xdotool import convert xwininfo sqlite3 pdftotext python3 tesseract
plan="$here/restaurant-day.txt"
shop="$here/restaurant-shop.txt"
checker="$here/check_restaurant_day.py"
[ -x "$standin" ] || { echo "the gateway stand-in $standin is not there"; exit 77; }
edition="QoRestaurant"
home="$work/home"
mkdir -p "$home" "$shots" "$work/kitchen" "$work/receipts"
# What an earlier failed day kept there is not this day's.
rm -rf "$shots/day-files" "$shots/day-failed.png"
. "$here/../day-common.sh"
# The retail day's helpers: the administration screens, the payments, the close.
. "$here/../day_setup.sh"
. "$here/../day_sales.sh"
. "$here/../day_close.sh"
. "$here/restaurant_setup.sh"
. "$here/restaurant_service.sh"

step="the start"
dayName="restaurant's day"
dayKept=('*.pdf' '*.txt' shift-screen.png kitchen receipts)

step="the database"
openDayDatabase "$backend" qelrestaurant
step="starting the X server"
startXvfb "$work" || fail "no X server"
step="starting the card gateway stand-in"
startGatewayStandin

step="starting the program"
env "${tillClock[@]}" QOPOS_EDITION="$edition" QOPOS_HOME="$home" SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
programPid=$!
waitFor "^$edition"
for _ in $(seq 1 600); do
  [ "$(dayQuery "SELECT COUNT(*) FROM DatabaseVersion")" = "1" ] && break
  kill -0 "$programPid" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
[ "$(dayQuery "SELECT COUNT(*) FROM DatabaseVersion")" = "1" ] || fail "the database was not built"
adminPassword='Own-Secret-1'
# The restaurant's toolbar holds "Work Shift" further left than the shop's.
workShiftX=460

step="setUpRestaurant"
setUpRestaurant
step="serveTheDay"
serveTheDay
step="closeTheDay"
counts="$(python3 "$checker" count "$plan" "$shop")" || fail "the plan could not be read: $counts"
eval "$counts"
closeTheDay

checkFaulty() { python3 "$checker" check "$plan" "$shop" "$1" "$2"; }
checkTheDay

# The checker finds a fault of each kind: one figure changed in a copy of the
# day's database (or of a printout's text), and exactly the differences it
# makes are reported.
restaurantFaultCases() {
  local a b
  a="$(orderNumberOf A)"
  b="$(orderNumberOf B)"
  # The database: an order's total, a modifier, the kitchen's count, a table,
  # a table's place, a payment, the shift.
  sqlFault "UPDATE OrderHeader SET OrderTotal = OrderTotal + 0.01 WHERE NativeID = $a" "order A total"
  sqlFault "UPDATE OrderDetailAddOn SET Price = Price + 0.25 WHERE Description = 'Bacon'" \
    "order A lines (SKU, quantity, price, seat, modifiers)"
  sqlFault "UPDATE OrderDetail SET FullfilledQuantity = FullfilledQuantity - 1 WHERE Sku = 'D2' AND
    OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $b)" "order B units the kitchen made"
  sqlFault "UPDATE FloorLayoutItem SET Status = 'Occupied' WHERE Name = '4'" \
    "table 4 at the close (status, guest, guests, order)"
  sqlFault "UPDATE FloorLayoutItem SET StartRow = StartRow + 1 WHERE Name = '6'" \
    "table 6 place (row, column, columns, rows)"
  sqlFault "UPDATE OrderPayment SET PaymentAmount = PaymentAmount + 1 WHERE PaymentType = 'CreditCard' AND
    OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $b)" \
    "$(printf "order B payments\nthe day's payments by tender")"
  sqlFault "UPDATE CashierShift SET OutCashRefunds = OutCashRefunds + 0.01" "the shift's cash refunds"
  # The printouts and the shift screen: a kitchen ticket, a receipt, each
  # report and the screen's counted cash.
  faultCase "cp kitchen/04.pdf kitchen/02.pdf" "$(printf "kitchen ticket 02 (order A) order number
kitchen ticket 02 (order A) table\nkitchen ticket 02 (order A) lines")"
  faultCase "cp receipts/B.pdf receipts/A.pdf" \
    "$(printf "receipt A Subtotal\nreceipt A Tax\nreceipt A Total\nreceipt A Change\nreceipt A Tip Amount")"
  faultCase "cp payments-report.pdf sales-report.pdf" \
    "$(printf "the sales report's quantities\nthe sales report's total sales")"
  faultCase "cp sales-report.pdf payments-report.pdf" \
    "$(printf "the payments report by order and tender\nthe payments report's total")"
  faultCase "sed -i 's/^Have=.*/Have=0.00/' shift-screen.txt" "the shift screen's Have"
}
if [ "$backend" = sqlite ]; then
  restaurantFaultCases
  echo "the checker reported each figure changed"
fi
echo "the restaurant's day on $backend: set up, served, closed and checked"
exit 0
