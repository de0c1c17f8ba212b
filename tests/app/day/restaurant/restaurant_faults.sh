# Sourced by the restaurant's day: its checker's self-check (see day-selfcheck.sh),
# one case a kind of evidence its checker reads.

# The checker finds a fault of each kind: one figure changed in a copy of the
# day's database (or of a printout's text), and exactly the differences it
# makes are reported.
dayFaultCases() {
  local a b
  [ "$backend" = sqlite ] || return 0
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
