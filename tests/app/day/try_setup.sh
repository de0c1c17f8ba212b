#!/usr/bin/env bash
# A driver for setUpShop alone (not a registered test): the program of the
# default edition on a private X server, the shop set up, then read back
# from its database. try_setup.sh <qopos program> <screenshots folder> [gateway stand-in]
set -u
program="$1"
shots="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../xvfb-display.sh"
. "$here/day_setup.sh"
requireTools Xvfb xdotool import xwininfo sqlite3
fail() {
  echo "$1"
  tail -n 30 "$work/out.log" "$work/home/QoRentalLog.txt" 2>/dev/null
  exit 1
}
startXvfb "$work" || fail "no X server"
mkdir -p "$shots" "$work/gateway"
gatewayUrl="https://127.0.0.1:1/" gatewayCa="$work/none.pem"
if [ -n "${3:-}" ]; then
  "$3" "$work/gateway" >/dev/null &
  gatewayPid=$!
  for _ in $(seq 1 100); do [ -s "$work/gateway/gateway.txt" ] && break; sleep 0.1; done
  gatewayUrl="https://localhost:$(sed -n 1p "$work/gateway/gateway.txt")/"
  gatewayCa="$(sed -n 2p "$work/gateway/gateway.txt")"
fi
gatewayLogin='merchant 7' gatewayKey=$'k&y=|1 \xc3\xa9'
db="$work/home/QoRental.db"
startEdition QoRental
setUpShop

q() { sqlite3 "$db" "$1"; }
expect() { [ "$(q "$2")" = "$3" ] || fail "$1: $(q "$2") instead of $3"; }
expect "the tax rate" "SELECT printf('%.2f', Tax1Rate) || ' ' || TaxEndDate FROM TaxRate WHERE isactive = 'Y'" "8.25 "
expect "the methods" "SELECT group_concat(Name || '=' || PaymentType, ',') FROM (SELECT * FROM PaymentMethod ORDER BY Name)" \
  "Cash=Cash,Check=Check,Credit Card=CreditCard,Gift Certificate=GiftCard"
expect "the gateway" "SELECT COUNT(*) FROM PaymentGateway WHERE IsDefault = 'Y' AND AccessTokenId <> ''" 1
expect "the products" "SELECT group_concat(Sku || '|' || Name || '|' || printf('%.2f', Price) || '|' || CurrentInventory, ';')
  FROM (SELECT * FROM Product ORDER BY Sku)" \
  "2001|Copper Wire 10m|9.23|60;2002|Wall Plug Pack|3.49|100;2003|Claw Hammer|18.75|20;2004|Paint Roller Set|12.40|30;2005|Masking Tape 50m|4.15|80;2006|Cordless Drill|89.00|10;2007|Safety Glasses|7.95|40;2008|Sandpaper Assortment|6.60|50;2009|Spirit Level 60cm|24.99|15;2010|Work Gloves & Co|5.25|45"
expect "the customers" "SELECT group_concat(Name, ',') FROM (SELECT Name FROM Customer ORDER BY Name)" "Dana Whitfield,Ravi Ostrander"
expect "the open shift" "SELECT COUNT(*) || ' ' || printf('%.2f', SUM(InDenomination8 * InDenomination8Count +
  InDenomination9 * InDenomination9Count + InDenomination10 * InDenomination10Count)) FROM CashierShift WHERE IsCheckedOut = 'N'" "1 150.00"
# With the stand-in: the gateway screen's "Test Connection" with its sample
# card reaches it with the stored login and key, and is approved.
if [ -n "${gatewayPid:-}" ]; then
  setupCard
  setupCardButton 640 113 'Payment Gateway Account Setup'
  setupClick 'Payment Gateway Account Setup' 200 284
  waitFor '^Credit Card Info$'
  sleep 0.5
  shot try-card-info
  setupClick 'Credit Card Info' 206 199
  waitFor '^Approval Status$'
  shot try-approval
  xdotool key Return
  waitFor '^Approval Status$' gone
  setupClick 'Payment Gateway Account Setup' 257 459
fi
stopProgram || fail "no clean end"
if [ -n "${gatewayPid:-}" ]; then
  kill "$gatewayPid"
  wait "$gatewayPid"
  cat "$work/gateway/requests.txt"
fi
echo "the shop is set up"
