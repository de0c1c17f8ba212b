# Sourced by the jeweller's day: its checker's self-check (see day-selfcheck.sh),
# one case a kind of evidence its checker reads.

# The checker finds a fault in each kind of evidence: one figure changed in
# a copy of the database, of a report's text or of the screens' figures, and
# exactly the difference it makes is reported.
dayFaultCases() {
  sqlFault "UPDATE Karat SET SortOrder=SortOrder+1 WHERE Name='22K'" "the karats stored (name, sort order)"
  sqlFault "UPDATE Product SET Weight='4.3g' WHERE Sku='3001'" \
    "the piece 3001 (name, price, cost, karat, weight, category)"
  sqlFault "UPDATE Customer SET RingSize='7'" "the ring size of Mara Lindqvist"
  sqlFault "UPDATE OrderHeader SET OrderTotal=OrderTotal+0.01 WHERE NativeID=4" "step 4 (order 4, sale) total"
  sqlFault "UPDATE OrderHeader SET OrderStatus='Voided' WHERE NativeID=6" "step 6 (order 6, sale) status"
  sqlFault "UPDATE OrderPayment SET PaymentAmount=PaymentAmount+0.01 WHERE OrderID=(SELECT qeluid FROM OrderHeader WHERE NativeID=4)" \
    "$(printf "step 4 (order 4, sale) payments\nthe day's payments by tender")"
  sqlFault "UPDATE Refund SET RefundAmount=RefundAmount+0.01 WHERE OrderID=(SELECT qeluid FROM OrderHeader WHERE NativeID=5)" \
    "$(printf "step 5 (order 5, return) refunds\nthe day's refunds by tender")"
  sqlFault "UPDATE OrderDetail SET DiscountRate=15 WHERE DiscountRate>0 AND ItemType='SALE'" \
    "step 4 (order 4) lines (SKU, name, cost, discount %)"
  sqlFault "UPDATE Product SET CurrentInventory=CurrentInventory-1 WHERE Sku='3003'" "stock of 3003"
  sqlFault "UPDATE CashierShift SET OutCashRefunds=OutCashRefunds+0.01" "the shift's cash refunds"
  textFault stock-report.pdf '/ 3003 /s/ N / Y /' "the stock report's 3003 (name, karat, weight, in stock, value)"
  textFault sales-report.pdf 's/195\.26/195.27/' "the sales report's 3004 (name, weight, sales, qty, returns, qty, cost, profit)"
  textFault sales-report-karat.pdf '/^ *822\.02 /s/822\.02/822.03/' "the 18K sales report's totals (sales, returns, cost, profit)"
  textFault payments-report.pdf '/Check/s/383\.89/383.90/' \
    "the payments report by order and tender
the payments report by tender"
  textFault receipts/04.pdf 's/\(Total: *\)383\.89/\1383.90/' "receipt 04.pdf Total"
  textFault receipts/04.pdf 's/(3\.1g\/18K)/(3.1g\/14K)/' "receipt 04.pdf pieces (name, qty, amount)"
  faultCase "sed -i 's/^ShouldHave=.*/ShouldHave=2133.97/' shift-screen.txt" "the shift screen's ShouldHave"
  faultCase "sed -i 's/Balance=0.00/Balance=0.01/' screens.txt" \
    "the customer screen of Mara Lindqvist ('Sales', 'Returns', 'Payments', 'Refunds', 'Change', 'Balance')"
  faultCase "sed -i 's/ 4:/ 4:1/' screens.txt" "the order history of Mara Lindqvist (order, total)"
}
