# Sourced by the gas station's day: its checker's self-check (see
# day-selfcheck.sh), one case a kind of evidence its checker reads.

# The checker finds a fault in each kind of evidence: one figure changed in
# a copy of the database (on either backend), of the screens' figures, of the
# forecourt's folders and of each printed report, and exactly the
# differences it makes are reported.
dayFaultCases() {
  # The set-up, the journal's rows, the deliveries and the stick readings.
  sqlFault "UPDATE FuelType SET InitialInventory=InitialInventory+1 WHERE Name='Diesel'" \
    "fuel type Diesel category, grade, initial inventory"
  sqlFault "UPDATE FuelTank SET TankVolume=TankVolume+1 WHERE TankNo='3'" "tank 3 description, fuel type, volume"
  sqlFault "UPDATE FuelPump SET Location='Island C' WHERE PumpNo='2'" "pump 2 description, location"
  sqlFault "UPDATE FuelSale SET Gallons=Gallons+0.001 WHERE NativeID=(SELECT MIN(NativeID) FROM FuelSale)" \
    "the fuel sales stored (fuel type, position, day, time, gallons, amount)"
  sqlFault "UPDATE GasStationStoreSale SET Amount=Amount+0.01 WHERE TransactionID='S2001'" \
    "the store sales stored (transaction, day, POS code, quantity, amount, adjustment)"
  sqlFault "UPDATE TenderInfo SET Amount=Amount+0.01 WHERE NativeID=(SELECT MIN(NativeID) FROM TenderInfo)" \
    "the tenders stored (transaction, day, tender, amount)"
  sqlFault "UPDATE CollectedTax SET CollectedTaxAmount=CollectedTaxAmount+0.01 WHERE TransactionID='1002'" \
    "the taxes stored (transaction, day, tax id, taxable, collected)"
  sqlFault "UPDATE FuelPurchase SET CostPerGallon=CostPerGallon+0.001 WHERE InvoiceNo='INV-881'" \
    "the fuel deliveries stored (invoice, day, vendor, fuel type, gross, net, cost, four taxes, tax, cost a gallon)"
  sqlFault "UPDATE Supplier SET Name='Gulf Fuel' WHERE Name='Gulf Fuels'" \
    "$(printf 'the suppliers\nthe fuel deliveries stored (invoice, day, vendor, fuel type, gross, net, cost, four taxes, tax, cost a gallon)')"
  sqlFault "UPDATE FuelStickReading SET Gallons=Gallons+1 WHERE FuelTypeID=(SELECT qeluid FROM FuelType WHERE Name='Diesel')" \
    "the stick readings of Diesel"
  # The screens' figures: each band of the dashboard, the reconciliation and
  # each grid of the monitor.
  faultCase "sed -i '/^dashboard fuel|Diesel|/s/Amount=/Amount=1/' screens.txt" \
    "the dashboard fuel row Diesel (Volume, Amount)"
  faultCase "sed -i '/^dashboard purchases|Diesel|/s/Volume=/Volume=1/' screens.txt" \
    "the dashboard purchases row Diesel (Volume, Amount)"
  faultCase "sed -i '/^dashboard store|0491000001|/s/Quantity=/Quantity=1/' screens.txt" \
    "the dashboard store row 0491000001 (Quantity, Amount)"
  faultCase "sed -i '/^dashboard tenders|CASH|/s/Amount=/Amount=1/' screens.txt" \
    "the dashboard tenders row CASH (Amount)"
  faultCase "sed -i '/^dashboard taxes|1|/s/Collected=/Collected=1/' screens.txt" \
    "the dashboard taxes row 1 (Taxable, Collected)"
  faultCase "sed -i '/^recon today|Diesel|/s/Sold=/Sold=1/' screens.txt" \
    "the recon today row Diesel (Starting, Sold, Purchased, Ending, StickReading, Difference)"
  # The day before today's row, where the month has one.
  if grep -q '^recon yesterday|Diesel|' "$work/screens.txt"; then
    faultCase "sed -i '/^recon yesterday|Diesel|/s/Ending=/Ending=1/' screens.txt" \
      "the recon yesterday row Diesel (Starting, Sold, Purchased, Ending, StickReading, Difference)"
  fi
  faultCase "sed -i '/^recon title|Diesel|/s#/01/#/02/#' screens.txt" "the recon title of Diesel (first day, last day)"
  faultCase "sed -i '0,/^monitor fuel|/s/Amount=/Amount=1/' screens.txt" \
    "the monitor's gas sales (time, position, grade, volume, amount)"
  faultCase "sed -i '/^monitor tenders|1|/s/Amount=/Amount=1/' screens.txt" "the monitor's tenders (time, code, amount)"
  faultCase "sed -i '0,/^monitor store|/s/Quantity=/Quantity=1/' screens.txt" \
    "the monitor's store sales (time, quantity, amount, adjustment)"
  faultCase "sed -i '0,/^monitor taxes|/s/Collected=/Collected=1/' screens.txt" \
    "the monitor's taxes (level, taxable, collected)"
  faultCase "echo 'input|late.xml' >>forecourt-files.txt" "the files left in the input folder"
  # Each printed report: a figure of one of its rows.
  bumpFault fuel-sales-report.pdf '\sDiesel\s' 0.01 "the fuel sales report's Diesel (volume, amount)"
  bumpFault fuel-purchases-report.pdf '\sDiesel\s' 0.01 \
    "the fuel purchases report's Diesel (volume, amount)"
  bumpFault price-adjustments-report.pdf 'Coffee Large' 0.01 \
    "the price adjustments report's Coffee Large (quantity, regular, sale, adjustment)"
  bumpFault collected-tax-report.pdf '^\s*1\s.*\d\.\d\d\s*$' 0.01 "the collected tax report's 1 (taxable, collected)"
  bumpFault tender-report.pdf '^\s*CASH\s' 1 "the tender report's CASH"
}
