# Sourced by the shop's day: its checker's self-check (see day-selfcheck.sh),
# one case a kind of evidence its checker reads.

# The checker finds a fault in each kind of evidence: one figure changed in a
# copy of the database (an order's total, status and customer, a line's price,
# tax and cost, a payment, a refund, the certificate, the stock, the shift, a
# layaway item's tax and status, a layaway payment given back and its refund,
# the sale a layaway became, the rental's part and history), of a
# report's or a receipt's text, of the shift screen's figures or of the
# orders the walk wrote down, and exactly the differences it makes are
# reported.
dayFaultCases() {
  # The number of the order a step made, and its key as a subquery.
  dayOrder() { sed -n "s/^$1|//p" "$work/day-orders.txt"; }
  dayOrderKey() { echo "(SELECT qeluid FROM OrderHeader WHERE NativeID=$(dayOrder "$1"))"; }
  sqlFault "UPDATE OrderHeader SET OrderTotal=OrderTotal+0.01 WHERE NativeID=$(dayOrder 1)" \
    "step 1 (order $(dayOrder 1), sale) total"
  sqlFault "UPDATE OrderHeader SET OrderStatus='Voided' WHERE NativeID=$(dayOrder 6)" \
    "step 6 (order $(dayOrder 6), sale) status"
  sqlFault "UPDATE OrderHeader SET CustomerID='12345' WHERE NativeID=$(dayOrder 1)" \
    "step 1 (order $(dayOrder 1), sale) customer"
  sqlFault "UPDATE Customer SET Name='Ravi Ostrand', LastName='Ostrand' WHERE Name='Ravi Ostrander'" \
    "$(printf 'step 7 (order %s, sale) customer\nstep 23 (order %s, sale) customer\nstep 40 (order %s, rent) customer
layaway of step 39 customer\nrental 3001 renter' "$(dayOrder 7)" "$(dayOrder 23)" "$(dayOrder 40)")"
  sqlFault "UPDATE OrderDetail SET UnitPrice=UnitPrice+0.01 WHERE Sku='2005' AND OrderID=$(dayOrderKey 2)" \
    "step 2 (order $(dayOrder 2), sale) line 2005 price"
  sqlFault "UPDATE OrderDetail SET Tax1Amount=Tax1Amount+0.01 WHERE Sku='2005' AND OrderID=$(dayOrderKey 2)" \
    "$(printf 'step 2 (order %s, sale) tax\nstep 2 (order %s, sale) line taxes' "$(dayOrder 2)" "$(dayOrder 2)")"
  sqlFault "UPDATE OrderPayment SET PaymentAmount=PaymentAmount+1 WHERE OrderID=$(dayOrderKey 1)" \
    "$(printf "step 1 (order %s, sale) payments\nthe day's payments by tender" "$(dayOrder 1)")"
  sqlFault "UPDATE Refund SET RefundAmount=RefundAmount+0.01 WHERE OrderID=$(dayOrderKey 13)" \
    "$(printf "step 13 (order %s, return) refunds\nthe day's refunds by tender" "$(dayOrder 13)")"
  sqlFault "UPDATE GiftCertificate SET Value=Value+0.01" "step 5 (order $(dayOrder 5), giftcert) certificate value"
  sqlFault "UPDATE Product SET CurrentInventory=CurrentInventory-1 WHERE Sku='2004'" "stock of 2004"
  sqlFault "UPDATE CashierShift SET OutCashRefunds=OutCashRefunds+0.01" "the shift's cash refunds"
  # The layaways (the one handed over at step 44, the one cancelled at 42)
  # and the rental out and back.
  local handed cancelled="(SELECT qeluid FROM Layaway WHERE Sku='2006')"
  handed="(order $(dayOrder 44), handover)"
  sqlFault "UPDATE Layaway SET ItemTotal=ItemTotal-Tax1Amount, Tax1Amount=0 WHERE Sku='2009'" \
    "$(printf 'layaway of step 38 tax\nlayaway of step 38 total')"
  sqlFault "UPDATE Layaway SET Status='' WHERE Sku='2006'" "layaway of step 39 status"
  sqlFault "UPDATE OrderPayment SET isactive='Y' WHERE LayawayItemID=$cancelled" \
    "$(printf "layaway of step 39 payments standing\nlayaway of step 39 payments given back
layaway of step 39 payments' order\nthe day's payments by tender")"
  sqlFault "UPDATE Refund SET RefundAmount=RefundAmount+0.01 WHERE LayawayItemID=$cancelled" \
    "$(printf "layaway of step 39 refunds\nthe day's refunds by tender")"
  sqlFault "UPDATE OrderPayment SET OrderID='' WHERE OrderID=$(dayOrderKey 44) AND PaymentType='Check'" \
    "$(printf "step 44 %s payments\nlayaway of step 38 payments' order" "$handed")"
  sqlFault "UPDATE OrderDetail SET ProductCost=ProductCost+0.01 WHERE OrderID=$(dayOrderKey 44)" \
    "step 44 $handed line 2009 cost"
  sqlFault "UPDATE OrderDetail SET PartStockMoved=0 WHERE Sku='3001'" "step 40 (order $(dayOrder 40), rent) part"
  sqlFault "UPDATE ProductPart SET IsInStock='N'" "rental 3001 in stock"
  sqlFault "UPDATE ProductRentalHistory SET RentalLateFeeAmount=1" "rental 3001 rental history"
  sqlFault "UPDATE CashierShift SET OutCreditCardPayments=OutCreditCardPayments+0.01" "the shift's card payments"
  # The reports, the receipts (a total, the change, a tender, one left out),
  # the shift screen and the orders the walk wrote down.
  bumpFault stock-report.pdf '\s2004\s' 1 \
    "the stock report's 2004 sold, returned, received and adjusted, current"
  bumpFault sales-report.pdf '\s2002\s' 0.01 "the sales report's 2002 sales, qty, returns, qty" -6
  bumpFault sales-report.pdf '\s3001\s' 0.01 "the sales report's 3001 sales, qty, returns, qty" -6
  bumpFault sales-report.pdf '\s2009\s' 0.01 "the sales report's 2009 cost" -2
  bumpFault stock-report.pdf '\s3001\s' 1 "the stock report's 3001 sold, returned, received and adjusted, current"
  bumpFault payments-report.pdf '^\s*\d\d/\d\d/\d{4}.*\d\.\d\d\s*$' 0.01 \
    "$(printf 'the payments report by order and tender\nthe payments report by tender')"
  bumpFault receipts/01.pdf 'Total:' 0.01 "receipt 01.pdf Total"
  bumpFault receipts/01.pdf 'Change:' 0.01 "receipt 01.pdf Change"
  bumpFault receipts/08.pdf '^\s*[A-Z][A-Za-z ]*:\s+20\.00\s*$' 0.01 "receipt 08.pdf tenders"
  faultCase "rm receipts/26.pdf" "receipt 26.pdf was not printed"
  bumpFault shift-screen.txt '^ShouldHave=' 0.01 "the shift screen's ShouldHave"
  bumpFault shift-screen.txt '^ShortOver=' 0.01 "the shift screen's ShortOver"
  faultCase "sed -i -E 's/^ShortOverCaption=Short:/ShortOverCaption=Over:/' shift-screen.txt" \
    "the shift screen's short/over caption"
  # An order's number written down wrong: its step finds no order, the order
  # no step, and the reports miss the step's lines and payment.
  faultCase "sed -i 's/^35|.*/35|999/' day-orders.txt" "$(printf '%s\n' 'step 35' 'orders stored that no step made' \
    "the sales report's 2001 sales, qty, returns, qty" "the sales report's total sales and returns" \
    'the payments report by order and tender')"
}
