#!/usr/bin/env bash
# The restaurant edition on the real program, on a private X server without a
# window manager: the administrator's first login, the restaurant dashboard,
# the floor plan, guests seated at table 7 and the sale screen opened from the
# table with its menu of categories and dishes, then the kitchen monitor
# showing a stored open order, one unit of which is fulfilled. The stored
# table and line are checked; screenshots go to the folder given.
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or sqlite3 is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3

startDisplay
mkdir -p "$shots"
startEdition QoRestaurant
q() { sqlite3 "$db" "$1"; }

# The first login: the built-in password, then one of the administrator's own.
firstLogin
shot xvfb-restaurant-dashboard

# "New Dine-In Order" shows the floor plan.
click 214 627
shot xvfb-restaurant-floor-plan

# The menu of the order screen: categories and dishes with long names.
stamp="20260101000000000"
q "INSERT INTO Category(qeluid, locationid, isactive, Name, CategoryType, SortOrder, lastupdatedate, updatedatetime)
  VALUES ('c-1', '1', 'Y', 'Burgers and Sandwiches', 'STOCK', 1, '20260101', '$stamp'),
  ('c-2', '1', 'Y', 'Soft Drinks and Juices', 'STOCK', 2, '20260101', '$stamp'),
  ('c-3', '1', 'Y', 'Desserts', 'STOCK', 3, '20260101', '$stamp');
INSERT INTO Product(qeluid, locationid, isactive, Sku, Name, CategoryID, Price, SortOrder, lastupdatedate,
  updatedatetime) VALUES
  ('p-1', '1', 'Y', 'B-1', 'Bacon Double Cheeseburger', 'c-1', 11.5, 1, '20260101', '$stamp'),
  ('p-2', '1', 'Y', 'B-2', 'Grilled Chicken Club Sandwich', 'c-1', 10.5, 2, '20260101', '$stamp'),
  ('p-3', '1', 'Y', 'B-3', 'Burger', 'c-1', 8, 3, '20260101', '$stamp');" || fail "the menu could not be stored"

# Table 7: "Seat Guest(s)" for two, and the sale screen opens for its order.
rightClick 821 170
click 845 182
waitFor '^Enter guest name and count$'
shot xvfb-restaurant-seat-guests
xdotool type --delay 40 Lopez
xdotool key Tab
xdotool type --delay 40 2
xdotool key Return
waitFor '^Enter guest name and count$' gone
shot xvfb-restaurant-sale-from-table
# The first category's button (the top left one of the menu): its dishes.
click 108 90
shot xvfb-restaurant-order-items

# "Exit" leaves the empty order; table 7 stays seated, without an order.
click 1178 "$(restaurantActionY 11)"
waitForCount 1 "the sale screen closed"
shot xvfb-restaurant-floor-plan-seated
[ "$(q "SELECT Status || ' ' || GuestName || ' ' || GuestCount || ' [' || OrderID || ']' FROM FloorLayoutItem
  WHERE Name = '7'")" = "Occupied Lopez 2 []" ] || fail "table 7 is not seated: $(q "SELECT * FROM FloorLayoutItem WHERE Name = '7'")"

# An order the kitchen has still to prepare, then the kitchen monitor.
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
xdotool key Return
waitFor '^Update item\?$' gone
# The answer is stored just after the question goes; a loaded machine takes its time.
waitForRow "SELECT CAST(FullfilledQuantity AS INTEGER) FROM OrderDetail WHERE qeluid = 'd-1'" 1 "the burger's unit"
shot xvfb-restaurant-kitchen-monitor-fulfilled
xdotool key Escape
waitFor '^Active Orders$' gone

stopProgram || fail "no clean end"
echo "seated table 7, opened its sale screen and showed the kitchen monitor"
exit 0
