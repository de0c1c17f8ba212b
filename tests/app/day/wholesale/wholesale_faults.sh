# Sourced by the wholesale shop's day: its checker's self-check (see day-selfcheck.sh),
# one case a kind of evidence its checker reads.

# The checker finds a fault in each kind of evidence: one figure changed in
# a copy of the database or of the screen's figures, and exactly the
# difference it makes is reported.
dayFaultCases() {
  sqlFault "UPDATE OrderHeader SET OrderTotal=OrderTotal+0.01 WHERE NativeID=(SELECT MIN(NativeID) FROM OrderHeader)" \
    "step 1 (order 1) total"
  sqlFault "UPDATE OrderHeader SET OrderStatus='Settled' WHERE NativeID=(SELECT MIN(NativeID) FROM OrderHeader)" \
    "step 1 (order 1) status"
  sqlFault "UPDATE OrderDetail SET UnitPrice=UnitPrice+0.01 WHERE NativeID=(SELECT MIN(NativeID) FROM OrderDetail)" \
    "step 1 (order 1) line prices"
  sqlFault "UPDATE OrderDetail SET Tax1Amount=Tax1Amount+0.01 WHERE NativeID=(SELECT MAX(NativeID) FROM OrderDetail)" \
    "step 11 (order 6) line taxes"
  sqlFault "UPDATE OrderPayment SET PaymentAmount=PaymentAmount-0.01 WHERE NativeID=(SELECT MAX(NativeID) FROM OrderPayment)" \
    "step 12 payment on account (customer, type, amount)"
  # A payment on account that stayed on account instead of reaching its
  # invoice, and a cash installment replaced by the next one.
  sqlFault "UPDATE OrderPayment SET OrderID='' WHERE NativeID=(SELECT MIN(NativeID) FROM OrderPayment WHERE OrderID=(SELECT qeluid FROM OrderHeader WHERE NativeID=1))" \
    $'step 1 (order 1) payments\npayments on account stored\nstep 12 payment on account (customer, type, amount)'
  sqlFault "DELETE FROM OrderPayment WHERE NativeID=(SELECT MIN(NativeID) FROM OrderPayment WHERE OrderID=(SELECT qeluid FROM OrderHeader WHERE NativeID=6)); UPDATE OrderPayment SET PaymentAmount=15.00 WHERE OrderID=(SELECT qeluid FROM OrderHeader WHERE NativeID=6) AND PaymentAmount=5.00" \
    "step 11 (order 6) payments"
  sqlFault "UPDATE Customer SET Balance=Balance+0.01 WHERE Name='Dana Whitfield'" "the stored balance of Dana Whitfield"
  faultCase "sed -i '/^customer|Ravi Ostrander|/s/Balance=/Balance=1/' screens.txt" \
    "the customer screen of Ravi Ostrander ('Sales', 'Returns', 'Payments', 'Refunds', 'Change', 'Balance')"
  faultCase "sed -i '/^customer|Dana Whitfield|/s/Orders=6:/Orders=6:1/' screens.txt" \
    "the order history of Dana Whitfield (order, total)"
  # A report's figure: the report's text in place of its PDF, one figure changed.
  reportFault() { textFault "$1.pdf" "$2" "$3" "perl -pi -e"; }
  reportFault billing-report 'if (/Dana Whitfield/) { s/(\d+\.\d\d)$/1$1/ }' \
    "the billing statement of Dana Whitfield (balance)"
  reportFault balance-report 'if (/Ravi Ostrander/) { my $n = 0; s/(\d+\.\d\d)/++$n == 3 ? "1$1" : $1/ge }' \
    "the balance sheet of Ravi Ostrander ('Sales', 'Returns', 'Payments', 'Refunds', 'Change', 'Balance')"
}
