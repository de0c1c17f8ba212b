# Sourced by the cellphone shop's day: its checker's self-check (see day-selfcheck.sh),
# one case a kind of evidence its checker reads.

# The checker finds a fault in each kind of evidence: one figure changed in
# a copy of the database, of a printout's text or of the screens' figures,
# and exactly the difference it makes is reported.
dayFaultCases() {
  sqlFault "UPDATE RepairOrder SET EstimatedRepairAmount=EstimatedRepairAmount+0.01 WHERE NativeID=$(recordOf 1)" \
    "step 1 repair (estimate, deposit)"
  sqlFault "UPDATE RepairOrder SET RepairStatus='Repaired' WHERE NativeID=$(recordOf 1)" "step 1 repair status"
  sqlFault "UPDATE AirtimePayment SET PaymentAmount=PaymentAmount+0.01 WHERE NativeID=$(recordOf 8)" \
    "step 8 airtime payment amount"
  sqlFault "UPDATE AirtimePayment SET ReferenceNumber='' WHERE NativeID=$(recordOf 2)" \
    "step 2 airtime payment carrier's confirmation"
  sqlFault "UPDATE OrderHeader SET OrderTotal=OrderTotal+0.01 WHERE NativeID=(SELECT MIN(NativeID) FROM OrderHeader)" \
    "step 7 (order 1, sale) total"
  sqlFault "UPDATE OrderHeader SET OrderStatus='Voided' WHERE NativeID=(SELECT MIN(NativeID) FROM OrderHeader)" \
    "step 7 (order 1, sale) status"
  sqlFault "UPDATE OrderPayment SET PaymentAmount=PaymentAmount+0.01 WHERE OrderID=(SELECT qeluid FROM OrderHeader WHERE NativeID=1)" \
    "$(printf "step 7 (order 1, sale) payments\nthe day's payments by tender")"
  sqlFault "UPDATE Refund SET RefundAmount=RefundAmount+0.01 WHERE OrderID=(SELECT qeluid FROM OrderHeader WHERE NativeID=1)" \
    "$(printf "step 7 (order 1, sale) refunds\nthe day's refunds by tender")"
  sqlFault "UPDATE Product SET CurrentInventory=CurrentInventory-1 WHERE Sku='3004'" "stock of 3004"
  sqlFault "UPDATE CashierShift SET OutCashPayments=OutCashPayments+0.01" "the shift's cash payments"
  sqlFault "UPDATE Refund SET RefundAmount=RefundAmount+0.01 WHERE Note='Repair Order $(recordOf 5)'" \
    "the day's refunds by tender"
  sqlFault "UPDATE RepairOrder SET RepairStatus='Cannot Repair' WHERE NativeID=$(recordOf 5)" "step 5 repair status"
  textFault repair-1.pdf '/Deposit Amount/s/20\.00/20.01/' "the receipt repair-1.pdf (estimate, deposit)"
  textFault repair-15.pdf 's/Returned To Owner: *Yes/Returned To Owner:           No/' \
    "the receipt repair-15.pdf status and return"
  textFault airtime-9.pdf 's/ORB-55120/ORB-55121/' "the receipt airtime-9.pdf (amount, confirmation)"
  textFault receipts/14.pdf '/Total:/s/101\.76/101.77/' "receipt 14.pdf Total"
  textFault airtime-report.pdf '/Least payment/s/1\.00/1.01/' "the airtime report's rows (IMEI, telephone, amount)"
  textFault repairs-report.pdf 's/Returned To Owner\( *\)Y/Returned To Owner\1N/' \
    "the repairs report's rows (IMEI, telephone, status, returned)"
  textFault revenue-report.pdf 's/468\.45/468.46/' \
    "the revenue report (gross sales, gross returns, refunds, change given, expenses, received payments, should have, airtime payments)"
  textFault sales-report.pdf '/Phone Case Slim/s/16\.23/16.24/' "the sales report's 3002 sales, qty, returns, qty"
  textFault stock-report.pdf '/USB-C Charger/s/28$/27/' \
    "the stock report's 3003 sold, returned, received and adjusted, current"
  faultCase "sed -i 's/^ShouldHave=455.77/ShouldHave=455.78/' shift-screen.txt" "the shift screen's ShouldHave"
  faultCase "sed -i '/^18|payments|/s/15\.50/15.51/' dashboard.txt" \
    "the dashboard's payments list at step 18 (IMEI, figure)"
  faultCase "sed -i 's/^19|card|.*/19|card|Ravi Ostrander/' dashboard.txt" "the dashboard's customer card at step 19"
  textFault history-19.pdf '/^ *Payments /s/101\.76/101.77/' "the customer history history-19.pdf summary"
  textFault history-20.pdf '/^ *Refunds /s/15\.00/15.01/' "the customer history history-20.pdf summary"
  textFault history-20.pdf 's/15\.50/15.51/' "the customer history history-20.pdf airtime payments (IMEI, amount)"
  textFault history-20.pdf 's/Deposit Given Back/Repaired          /' "the customer history history-20.pdf repairs (note, status)"
  faultCase "sed -i '/^13|completed|/s/Repaired/In_Progress/' dashboard.txt" \
    "the dashboard's completed list at step 13 (IMEI, figure)"
}
