# Sourced by the salon's day: its checker's self-check (see day-selfcheck.sh),
# one case a kind of evidence its checker reads.

# The checker finds a fault in each kind of evidence: one figure changed in a
# copy of the database or of a printed report, and exactly the differences it
# makes are reported.
dayFaultCases() {
  local first="(SELECT MIN(NativeID) FROM OrderHeader)"
  sqlFault "UPDATE OrderHeader SET OrderTotal = OrderTotal + 0.01 WHERE NativeID = $first" "checkout A1 total"
  sqlFault "UPDATE OrderHeader SET OrderStatus = 'Voided' WHERE NativeID = $first" "checkout A1 status"
  sqlFault "UPDATE OrderHeader SET CustomerID = 'nobody' WHERE NativeID = $first" "checkout A1 customer"
  sqlFault "UPDATE OrderDetail SET UnitPrice = UnitPrice + 1 WHERE Sku = '3001' AND OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $first)" \
    "$(printf "checkout A1 line 3001 price\ncommission of Ann Ash")"
  sqlFault "UPDATE OrderDetail SET Tax1Amount = Tax1Amount + 0.01 WHERE Sku = '4001' AND OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $first)" \
    "checkout A1 line taxes"
  sqlFault "UPDATE Refund SET RefundAmount = RefundAmount + 0.01 WHERE OrderID = (SELECT qeluid FROM OrderHeader WHERE NativeID = $first)" \
    "$(printf "checkout A1 refunds\nthe day's takings by tender")"
  sqlFault "UPDATE OrderHeader SET GratuityAmount = GratuityAmount + 0.01 WHERE NativeID = $first" \
    "checkout A1 tip (amount, stylist)"
  sqlFault "UPDATE CashierShift SET OutTips = OutTips + 0.01" "the shift (cash, non-cash, cash given back, tips, closed)"
  faultCase "sed -i 's/^Tips=.*/Tips=5.01/' shift-screen.txt" "the shift screen (cash, change, tips, should have, have)"
  faultCase "sed -i 's/^ShouldHaveCaption=.*/ShouldHaveCaption=SHOULD HAVE:/' shift-screen.txt" \
    "the shift screen's should-have caption"
  sqlFault "UPDATE TaxRate SET Tax1Rate = Tax1Rate + 1" "the tax rates"
  sqlFault "UPDATE OrderPayment SET PaymentAmount = PaymentAmount + 1 WHERE NativeID = (SELECT MIN(NativeID) FROM OrderPayment)" \
    "$(printf "checkout A1 payments\nthe day's takings by tender")"
  sqlFault "UPDATE Appointment SET AppointmentStatus = 'ACTIVE', IsCheckedOut = 'N' WHERE qeluid = '$(appointmentId A2)'" \
    "appointment A2 state"
  sqlFault "UPDATE OrderDetail SET EmployeeID = (SELECT qeluid FROM Employee WHERE LastName = 'Cedar') WHERE Sku = '3002' AND OrderID = (SELECT OrderID FROM OrderDetail WHERE Sku = '3002' ORDER BY NativeID LIMIT 1)" \
    "$(printf "checkout A2 line 3002 stylist\ncommission of Bea Birch\ncommission of Cal Cedar")"
  sqlFault "UPDATE Product SET CurrentInventory = CurrentInventory + 1 WHERE Sku = '4002'" "stock of 4002"
  sqlFault "UPDATE Product SET CommissionRate = 13 WHERE Sku = '4002'" "the set-up of 4002 (price, commission, service, minutes)"
  sqlFault "UPDATE EmployeeSchedule SET EndTime = '1700' WHERE DayName = '$(date -d "$today" +%A)' AND EmployeeID = (SELECT qeluid FROM Employee WHERE LastName = 'Birch')" \
    "the $(date -d "$today" +%A) hours of Bea Birch"
  sqlFault "INSERT INTO AppointmentRequest(qeluid, CustomerName) VALUES ('left-1', 'Finn Fox')" "requests left on the waiting list"
  # A printed report changed: its text in place of the PDF, one figure or word other.
  reportFault() { textFault "$1.pdf" "$2" "$3" "sed -i -E"; }
  reportFault commissions-report '/^ *Bea /s/([0-9]+\.[0-9]{2})/1\1/' "the commissions report's Bea Birch (earned, paid, balance)"
  reportFault commissions-report '/^ *[0-9.]+ +[0-9.]+ +[0-9.]+ *$/s/^( *)([0-9])/\11\2/' "the commissions report's totals"
  reportFault day-book-1 's/CANCELLED/ACTIVE/' "the day's book of Bea Birch"
  reportFault sales-report '/^ *Cut /s/(\.[0-9]{2} +)([0-9]+) /\11\2 /' "the sales report's 3001 (name, sales, qty, returns, qty, cost, profit)"
  reportFault payments-report '0,/ Check /s/([0-9]+\.[0-9]{2}) *$/1\1/' "the payments report by order and method"
}
