#!/usr/bin/env bash
# A driver for working on sellTheDay alone (not a registered test): the shop
# of the day's plan is put straight into a new database (the day's walk sets
# it up by the screens instead), the gateway account is typed into its screen,
# the day's sales are rung up and their stored orders counted.
# try_sales.sh <qopos program> <gateway stand-in program> <screenshots folder>
set -u
program="$1"
standin="$2"
shots="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
. "$here/day_sales.sh"
requireTools Xvfb xdotool import xwininfo sqlite3 pdftotext
fail() {
  echo "$1"
  import -window root "$shots/try-sales-failed.png" 2>/dev/null
  tail -n 30 "$work/out.log" "$work/home/QoRentalLog.txt" 2>/dev/null
  exit 1
}
mkdir -p "$shots" "$work/home" "$work/gateway"
startXvfb "$work" || fail "no X server"
"$standin" "$work/gateway" >"$work/gateway.log" 2>&1 &
standinPid=$!
trap 'kill "$standinPid" 2>/dev/null; endXvfbTest' EXIT
for _ in $(seq 1 300); do [ -s "$work/gateway/gateway.txt" ] && break; sleep 0.1; done
port="$(sed -n 1p "$work/gateway/gateway.txt")"
db="$work/home/QoRental.db"
QOPOS_HOME="$work/home" SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
programPid=$!
waitFor '^QoRental'
for _ in $(seq 1 300); do
  [ "$(sqlite3 "$db" "SELECT COUNT(*) FROM DatabaseVersion" 2>/dev/null)" = "1" ] && break
  sleep 0.1
done
firstLogin
printf '[PaymentGateway]\r\nProductionHost=localhost:%s\r\nTestHost=localhost:%s\r\nCertificateAuthorityFile=%s\r\n' \
  "$port" "$port" "$(sed -n 2p "$work/gateway/gateway.txt")" >>"$work/home/QoRental.ini"

s="'$(date -u +%Y%m%d%H%M%S)000'"
d="'$(date -u +%Y%m%d)'"
row() { echo "('$1', '1', 'Y', $2, $d, $s)"; }
sqlite3 -cmd ".timeout 10000" "$db" "
INSERT INTO TaxRate(qeluid, locationid, isactive, TaxEffectiveDate, TaxEndDate, Tax1Rate, Tax2Rate, Tax3Rate,
  lastupdatedate, updatedatetime) VALUES $(row tax-1 "'20260101', '', 8.25, 0, 0");
INSERT INTO PaymentMethod(qeluid, locationid, isactive, Code, Name, PaymentType, lastupdatedate, updatedatetime) VALUES
  $(row pm-1 "'cash', 'Cash', 'Cash'"), $(row pm-2 "'check', 'Check', 'Check'"),
  $(row pm-3 "'creditcard', 'Credit Card', 'CreditCard'"), $(row pm-4 "'giftcertificate', 'Gift Certificate', 'GiftCard'");
INSERT INTO Category(qeluid, locationid, isactive, Name, CategoryType, lastupdatedate, updatedatetime)
  VALUES $(row cat-1 "'Hardware', 'STOCK'");
INSERT INTO Product(qeluid, locationid, isactive, Sku, Name, Price, CurrentInventory, IsSerialized, IsServiceProduct,
  IsRentalProduct, IsTaxExempt, VATIncluded, lastupdatedate, updatedatetime) VALUES
  $(row p-1 "'2001', 'Copper Wire 10m', 9.23, 60, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-2 "'2002', 'Wall Plug Pack', 3.49, 100, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-3 "'2003', 'Claw Hammer', 18.75, 20, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-4 "'2004', 'Paint Roller Set', 12.40, 30, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-5 "'2005', 'Masking Tape 50m', 4.15, 80, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-6 "'2006', 'Cordless Drill', 89.00, 10, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-7 "'2007', 'Safety Glasses', 7.95, 40, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-8 "'2008', 'Sandpaper Assortment', 6.60, 50, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-9 "'2009', 'Spirit Level 60cm', 24.99, 15, 'N', 'N', 'N', 'N', 'N'"),
  $(row p-10 "'2010', 'Work Gloves & Co', 5.25, 45, 'N', 'N', 'N', 'N', 'N'");
INSERT INTO Customer(qeluid, locationid, isactive, Name, FirstName, LastName, lastupdatedate, updatedatetime) VALUES
  $(row c-1 "'Dana Whitfield', 'Dana', 'Whitfield'"), $(row c-2 "'Ravi Ostrander', 'Ravi', 'Ostrander'");
INSERT INTO CashierShift(qeluid, locationid, isactive, EntryDate, InDateTime, EmployeeID, IsCheckedOut,
  InAdditionalAmount, lastupdatedate, updatedatetime) VALUES $(row shift-1 "$d, $s, '0', 'N', 150.00");
UPDATE Product SET CategoryID = 'cat-1';" ||
  fail "the shop could not be stored"

# The gateway account: Settings, "Payment Gateway", the stand-in's login and key.
xdotool mousemove 75 31 click 1
sleep 1.5
xdotool mousemove 669 113 click 1
waitFor '^Payment Gateway Account Setup$'
sleep 0.5
xdotool type --delay 40 'merchant 7'
xdotool key Tab
xdotool type --delay 60 "$(printf 'k&y=|1 \xc3\xa9')"
salesClickIn '^Payment Gateway Account Setup$' 152 459
waitFor '^Payment Gateway Account Setup$' gone
xdotool mousemove 1134 889 click 1
sleep 1.5

sellTheDay
steps="$(grep -c . "$salesPlan")"
[ "$(sqlite3 "$db" "SELECT COUNT(*) FROM OrderHeader")" = "$steps" ] || fail "not one order per step"
echo "orders by status: $(sqlite3 "$db" "SELECT OrderStatus, COUNT(*) FROM OrderHeader GROUP BY OrderStatus")"
ls "$work/receipts"
cp -r "$work/receipts" "$work/day-orders.txt" "$shots/" 2>/dev/null
stopProgram || fail "no clean end"
cp "$db" "$shots/"
kill "$standinPid"
wait "$standinPid"
echo "the gateway saw: $(tr '\n' ';' <"$work/gateway/requests.txt")"
echo "sold the day"
