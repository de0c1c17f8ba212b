#!/usr/bin/env bash
# The restaurant edition on the real program, on a private X server without a
# window manager: the administrator's first login, the restaurant dashboard,
# the floor plan, guests seated at table 7 and the sale screen opened from the
# table, then the kitchen monitor showing a stored open order, one unit of
# which is fulfilled. The stored table and line are checked; screenshots go
# to the folder given.
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or sqlite3 is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3

fail() {
  echo "$1"
  cat "$work/out.log" 2>/dev/null
  cat "$work/home/QoRestaurantLog.txt" 2>/dev/null
  exit 1
}

startXvfb "$work" || fail "no X server"
mkdir -p "$work/home" "$shots"
db="$work/home/QoRestaurant.db"
QOPOS_HOME="$work/home" QOPOS_EDITION=QoRestaurant SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
programPid=$!
waitFor '^QoRestaurant'
for _ in $(seq 1 300); do
  [ "$(sqlite3 "$db" "SELECT COUNT(*) FROM DatabaseVersion" 2>/dev/null)" = "1" ] && break
  sleep 0.1
done

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
rightClick() { xdotool mousemove "$1" "$2" click 3; sleep 0.5; }
q() { sqlite3 "$db" "$1"; }

# The first login: the built-in password, then one of the administrator's own.
xdotool type --delay 40 TORVE
xdotool key Return
waitFor '^Change Password$'
xdotool type --delay 40 'Own-Secret-1'
xdotool key Tab
xdotool type --delay 40 'Own-Secret-1'
xdotool key Return
waitFor '^Password change confirmed$'
sleep 0.3
xdotool key Return
waitFor '^Change Password$' gone
shot xvfb-restaurant-dashboard

# "New Dine-In Order" shows the floor plan.
click 214 627
shot xvfb-restaurant-floor-plan

# Table 7: "Seat Guest(s)" for two, and the sale screen opens for its order.
rightClick 821 170
click 845 182
waitFor '^Enter guest name and count$'
xdotool type --delay 40 Lopez
xdotool key Tab
xdotool type --delay 40 2
xdotool key Return
waitFor '^Enter guest name and count$' gone
sleep 1
shot xvfb-restaurant-sale-from-table

# "Exit" leaves the empty order; table 7 stays seated, without an order.
click 1178 925
waitForCount 1 "the sale screen closed"
shot xvfb-restaurant-floor-plan-seated
[ "$(q "SELECT Status || ' ' || GuestName || ' ' || GuestCount || ' [' || OrderID || ']' FROM FloorLayoutItem
  WHERE Name = '7'")" = "Occupied Lopez 2 []" ] || fail "table 7 is not seated: $(q "SELECT * FROM FloorLayoutItem WHERE Name = '7'")"

# An order the kitchen has still to prepare, then the kitchen monitor.
stamp="20260101000000000"
today="$(date +%Y%m%d)"
q "INSERT INTO OrderHeader(qeluid, NativeID, locationid, isactive, OrderType, OrderStatus, OrderDate,
  lastupdatedate, updatedatetime) VALUES ('o-1', '41', '1', 'Y', 'DineIn', 'New', '$today', '$today', '$stamp');
INSERT INTO OrderDetail(qeluid, OrderID, locationid, isactive, Name, ItemType, OrderQuantity, FullfilledQuantity,
  lastupdatedate, updatedatetime) VALUES
  ('d-1', 'o-1', '1', 'Y', 'Burger', 'SALE', 2, 0, '$today', '$stamp'),
  ('d-2', 'o-1', '1', 'Y', 'Soup', 'SALE', 1, NULL, '$today', '$stamp');" || fail "the open order could not be stored"
click 1221 87
click 637 627
waitFor '^Active Orders$'
shot xvfb-restaurant-kitchen-monitor
# The burger's "-", answered Yes: one unit fulfilled.
click 309 105
waitFor '^Update item\?$'
sleep 0.5
xdotool key Return
waitFor '^Update item\?$' gone
# The answer is stored just after the question goes; a loaded machine takes its time.
for _ in $(seq 1 100); do
  [ "$(q "SELECT CAST(FullfilledQuantity AS INTEGER) FROM OrderDetail WHERE qeluid = 'd-1'")" = "1" ] && break
  sleep 0.1
done
[ "$(q "SELECT CAST(FullfilledQuantity AS INTEGER) FROM OrderDetail WHERE qeluid = 'd-1'")" = "1" ] ||
  fail "the burger's unit is not stored: $(q "SELECT FullfilledQuantity FROM OrderDetail WHERE qeluid = 'd-1'")"
shot xvfb-restaurant-kitchen-monitor-fulfilled
xdotool key Escape
waitFor '^Active Orders$' gone

stopProgram || fail "no clean end"
echo "seated table 7, opened its sale screen and showed the kitchen monitor"
exit 0
