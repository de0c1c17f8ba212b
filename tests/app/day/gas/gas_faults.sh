# Sourced by the gas station's day: its checker's self-check (see day-selfcheck.sh),
# one case a kind of evidence its checker reads.

# The checker finds a fault in each kind of evidence: one figure changed in
# a copy of the database, of the screens' figures and of a printed report,
# and exactly the differences it makes are reported.
dayFaultCases() {
  if [ "$backend" = sqlite ]; then
    sqlFault "UPDATE FuelSale SET Gallons=Gallons+0.001 WHERE NativeID=(SELECT MIN(NativeID) FROM FuelSale)" \
      "the fuel sales stored (fuel type, position, day, time, gallons, amount)"
    sqlFault "UPDATE TenderInfo SET Amount=Amount+0.01 WHERE NativeID=(SELECT MIN(NativeID) FROM TenderInfo)" \
      "the tenders stored (transaction, day, tender, amount)"
    sqlFault "UPDATE FuelStickReading SET Gallons=Gallons+1 WHERE FuelTypeID=(SELECT qeluid FROM FuelType WHERE Name='Diesel')" \
      "the stick readings of Diesel"
  fi
  # The screens' figures, the forecourt's folders and the printed reports, on
  # either backend.
  faultCase "sed -i '/^dashboard fuel|Diesel|/s/Amount=/Amount=1/' screens.txt" \
    "the dashboard fuel row Diesel (Volume, Amount)"
  faultCase "sed -i '/^recon today|Diesel|/s/Sold=/Sold=1/' screens.txt" \
    "the recon today row Diesel (Starting, Sold, Purchased, Ending, StickReading, Difference)"
  faultCase "sed -i '/^monitor tenders|1|/s/Amount=/Amount=1/' screens.txt" "the monitor's tenders (time, code, amount)"
  faultCase "echo 'input|late.xml' >>forecourt-files.txt" "the files left in the input folder"
  faultCase "sed -i -E 's/^(CASH +)([0-9])/\\19\\2/' tender-report.txt" "the tender report's CASH"
}
