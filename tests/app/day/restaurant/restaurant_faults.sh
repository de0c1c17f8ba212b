# Sourced by the restaurant's day: its checker's self-check (see
# day-selfcheck.sh), one case a kind of evidence its checker reads.

# The checker finds a fault of each kind: one figure changed in a copy of the
# day's database (on either backend), of a printout's text, of the shift
# screen's figures, of the orders the walk wrote down or of what it saw when
# the change was told, and exactly the differences it makes are reported.
dayFaultCases() {
  local a b c line
  a="$(orderNumberOf A)"
  b="$(orderNumberOf B)"
  c="$(orderNumberOf C)"
  # The database: an order's type, status, total and tip, the tip's
  # employee, a line's modifiers, tax and kitchen counts, a modifier, a
  # table, a table's place, a payment, the change, the shift.
  sqlFault "UPDATE OrderHeader SET OrderType = 'DineIn' WHERE NativeID = $c" "order C type"
  sqlFault "UPDATE OrderHeader SET OrderStatus = 'New' WHERE NativeID = $b" "order B status"
  sqlFault "UPDATE OrderHeader SET OrderTotal = OrderTotal + 0.01 WHERE NativeID = $a" "order A total"
  sqlFault "UPDATE OrderHeader SET GratuityAmount = GratuityAmount + 0.01 WHERE NativeID = $a" "order A tip"
  sqlFault "UPDATE Employee SET LastName = 'Marino' WHERE LastName = 'Marin'" "order A tip's employee"
  line="OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $a) AND Sku = 'M1'"
  sqlFault "UPDATE OrderDetail SET AddOnsPricePerUnit = AddOnsPricePerUnit + 0.01 WHERE $line" \
    "order A modifiers a unit"
  sqlFault "UPDATE OrderDetail SET Tax1Amount = Tax1Amount + 0.01 WHERE $line" "order A tax"
  sqlFault "UPDATE OrderDetail SET OrderQuantityPrintedToKitchen = OrderQuantityPrintedToKitchen - 1 WHERE $line" \
    "order A units sent to the kitchen"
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
  sqlFault "UPDATE Refund SET RefundAmount = RefundAmount + 0.01 WHERE
    OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $a)" \
    "$(printf "order A change\nthe day's change by tender")"
  sqlFault "UPDATE CashierShift SET OutCashRefunds = OutCashRefunds + 0.01" "the shift's cash refunds"
  sqlFault "UPDATE CashierShift SET OutCreditCardPayments = OutCreditCardPayments + 0.01" "the shift's card payments"
  # The printouts: a kitchen ticket's quantity and table, a receipt's total,
  # tip and change, a quantity and the total of the sales report, a payment
  # and the total of the payments report; the shift screen's counted cash; an
  # order's number.
  textFault kitchen/02.pdf 's/^\( *\)1\( \+Classic Burger\)/\12\2/' "kitchen ticket 02 (order A) lines"
  textFault kitchen/04.pdf 's/\(Table: *\)4/\15/' "kitchen ticket 04 (order B) table"
  bumpFault receipts/A.pdf 'Total:' 0.01 "receipt A Total"
  bumpFault receipts/A.pdf 'Tip Amount:' 0.01 "receipt A Tip Amount"
  bumpFault receipts/A.pdf 'Change:' 0.01 "receipt A Change"
  bumpFault sales-report.pdf '\sM1\s' 1 "the sales report's quantities" -5
  bumpFault sales-report.pdf '^\s*\d+\.\d\d(\s+\d+\.\d\d)+\s*$' 0.01 "the sales report's total sales" 0
  bumpFault payments-report.pdf '^\s*\d\d/\d\d/\d{4}.*\d\.\d\d\s*$' 0.01 "the payments report by order and tender"
  bumpFault payments-report.pdf '^\s*\d+\.\d\d\s*$' 0.01 "the payments report's total"
  faultCase "sed -i 's/^Have=.*/Have=0.00/' shift-screen.txt" "the shift screen's Have"
  faultCase "sed -i 's/^C|Settled|no/C|New|yes/' day-change.txt" \
    "the screen when the change is told (order, status, kitchen ticket printed)"
  faultCase "sed -i 's/^C|.*/C|999/' day-orders.txt" \
    "$(printf 'order C\nkitchen ticket 11 (order C) order number\nthe payments report by order and tender')"
}
