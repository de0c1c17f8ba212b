#!/usr/bin/env bash
# One sale on the real program, on a private X server without a window
# manager: the administrator logs in for the first time, the shop's tax rate,
# cash method and three products are put into the new database, the sale
# dashboard's "New Order" opens the sale screen, two SKUs are scanned by typed
# keys (one of them also the start of a third SKU), the walk-in customer pays
# cash with change, the order is settled and its receipt printed to a file.
# The stored order, its change refund and the receipt's text are checked.
# Screenshots of the dashboard, the sale screen with its lines and the
# receipt's page go to the folder given.
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or poppler is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3 pdftotext pdftoppm

startDisplay
mkdir -p "$shots"
startEdition QoRental

# The first login: the built-in password, then one of the administrator's own.
firstLogin

# What the shop has set up: a tax rate of 8.25 %, a cash method, three products,
# and the administrator's cashier shift, open (the built-in administrator,
# without an employee row of its own, is user 0).
stamp="20260101000000000"
sqlite3 "$db" "
INSERT INTO TaxRate(qeluid, locationid, isactive, TaxEffectiveDate, TaxEndDate, Tax1Rate, Tax2Rate, Tax3Rate,
  lastupdatedate, updatedatetime) VALUES ('tax-1', '1', 'Y', '20260101', '', 8.25, 0, 0, '20260101', '$stamp');
INSERT INTO PaymentMethod(qeluid, locationid, isactive, Code, Name, PaymentType, lastupdatedate, updatedatetime)
  VALUES ('pm-cash', '1', 'Y', 'CASH', 'Cash', 'Cash', '20260101', '$stamp');
INSERT INTO Product(qeluid, locationid, isactive, Sku, Name, Price, CurrentInventory, IsSerialized,
  IsServiceProduct, IsRentalProduct, IsTaxExempt, VATIncluded, lastupdatedate, updatedatetime) VALUES
  ('p-1', '1', 'Y', '1001', 'Carpet Cleaner Rental Day', 29.99, 10, 'N', 'N', 'N', 'N', 'N', '20260101', '$stamp'),
  ('p-2', '1', 'Y', '1002', 'Upholstery Shampoo 1L', 12.50, 40, 'N', 'N', 'N', 'N', 'N', '20260101', '$stamp'),
  ('p-3', '1', 'Y', '10021', 'Spot Remover', 6.75, 40, 'N', 'N', 'N', 'N', 'N', '20260101', '$stamp');
INSERT INTO CashierShift(qeluid, locationid, isactive, EntryDate, InDateTime, EmployeeID, IsCheckedOut,
  lastupdatedate, updatedatetime)
  VALUES ('shift-1', '1', 'Y', '20260101', '$stamp',
  COALESCE((SELECT qeluid FROM Employee WHERE UserName = 'ADMIN' COLLATE NOCASE), '0'), 'N', '20260101', '$stamp');" ||
  fail "the shop's data could not be stored"
shot xvfb-sale-dashboard

# The sale dashboard's "New Order", then two SKUs typed into the SKU field.
click 75 "$(fromBottom 69)"
waitFor '^New Order$'
click 110 93
for sku in 1002 1001; do
  xdotool type --delay 40 "$sku"
  xdotool key Return
  settle
done
shot xvfb-sale-lines

# The walk-in customer pays 50.00 in cash: 42.49 + 8.25 % tax = 46.00.
click 110 "$(fromBottom 112)"
click 1168 "$(saleActionY 7)"
waitFor '^Payments$'
doubleClickIn '^Payments$' 201 187
waitFor '^Payment$'
xdotool type --delay 40 50
clickIn '^Payment$' 279 305
waitFor '^Payment$' gone
clickIn '^Payments$' 328 489
waitFor '^Overpayment Allocation$'
clickIn '^Overpayment Allocation$' 278 207
waitFor '^Amount to refund to customer$'
xdotool key Return
waitFor '^Confirm printing$'
xdotool key Return
receipt="$work/receipt.pdf"
printToFile "$receipt"
pdftoppm -png -r 100 -f 1 -l 1 "$receipt" "$work/receipt-page"
cp "$work/receipt-page-1.png" "$shots/xvfb-sale-receipt.png" 2>/dev/null ||
  cp "$work/receipt-page-01.png" "$shots/xvfb-sale-receipt.png"

q() { sqlite3 "$db" "$1"; }
[ "$(q "SELECT COUNT(*) FROM OrderHeader")" = "1" ] || fail "not one order stored"
[ "$(q "SELECT OrderStatus || ' ' || printf('%.2f', OrderTotal) FROM OrderHeader")" = "Settled 46.00" ] ||
  fail "the order is not settled at 46.00: $(q "SELECT OrderStatus, OrderTotal FROM OrderHeader")"
[ "$(q "SELECT group_concat(Sku, ',') FROM (SELECT Sku FROM OrderDetail ORDER BY Sku)")" = "1001,1002" ] ||
  fail "the order's lines are not the two scanned SKUs"
[ "$(q "SELECT printf('%.2f', SUM(PaymentAmount)) FROM OrderPayment")" = "50.00" ] || fail "the cash payment is not 50.00"
[ "$(q "SELECT printf('%.2f', RefundAmount) || ' ' || Note FROM Refund")" = "4.00 Change Amount" ] ||
  fail "the change is not a refund of 4.00"
text="$(pdftotext -layout "$receipt" -)"
for expected in "Upholstery Shampoo 1L" "Carpet Cleaner Rental Day" "Subtotal: *42.49" "Tax: *3.51" \
  "Total: *46.00" "Cash: *50.00" "Change: *4.00" "Customer: Walk-in Customer"; do
  echo "$text" | grep -q -- "$expected" || fail "the receipt lacks \"$expected\": $text"
done
echo "$text" | grep -q "Spot Remover" && fail "the partial match of 1002 was sold"

stopProgram || fail "no clean end"
echo "sold two scanned SKUs for cash with change and printed the receipt"
exit 0
