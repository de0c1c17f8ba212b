# Sourced by the restaurant's day: serveTheDay does the events of
# restaurant-day.txt on the real program, by keys and clicks only, from the
# restaurant dashboard and back to it (see the plan's head for the events).
# Each kitchen ticket is printed to $work/kitchen/NN.pdf (NN the event's line
# among the plan's events), each receipt to $work/receipts/<order>.pdf;
# $work/day-orders.txt gets "order|order number". After each event what it
# stored is read back (the table, the order's lines, the kitchen's units), so
# that an event the screens did not take stops the walk there.
#
# Uses the retail day's payment helpers (salesTender of day_sales.sh), the
# shared helpers of tests/xvfb-display.sh and, from the walk, fail, dayQuery
# and $shop.

serviceEvent=0
# The dashboard's menu card and its back button (the floor plan's "Cancel").
dashboardButton() { click "$1" "$2"; }
dashboardMenu() { click 1221 87; }
dashboardFloorPlan() { dashboardMenu; dashboardButton 214 627; }
dashboardKitchenMonitor() { dashboardMenu; dashboardButton 637 627; }
dashboardNewDelivery() { dashboardMenu; dashboardButton 214 209; }

# A read whose numbers are whole: "1.00" (as a decimal column answers) as "1".
wholeQuery() { dayQuery "$1" | sed -E 's/(^|[|])([0-9]+)\.0+([|]|$)/\1\2\3/g; s/(^|[|])([0-9]+)\.0+([|]|$)/\1\2\3/g'; }
waitForWhole() {
  for _ in $(seq 1 300); do
    [ "$(wholeQuery "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$3: $(wholeQuery "$1")"
}

# The floor plan: a table's (first cell's) middle on the screen, the cells
# 123 by 80 pixels apart.
tableCell() {
  local row column
  IFS='|' read -r row column <<<"$(wholeQuery "SELECT StartRow, StartColumn FROM FloorLayoutItem WHERE Name = '$1'
    AND isactive <> 'N'")"
  [ -n "$row" ] || fail "no table $1"
  echo $((84 + 123 * column)) $((170 + 80 * row))
}
# A table right-clicked and its menu's entry (0 the first; a separator
# stands between two entries), clicked once the menu stands under the
# pointer (a loaded machine shows it late, and a click before it lands on
# the floor plan).
tableMenu() {
  local x y main X Y SCREEN WINDOW=""
  read -r x y <<<"$(tableCell "$1")"
  main="$(titled "^$edition")"
  rightClick "$x" "$y"
  xdotool mousemove $((x + 30)) $((y + 12 + 29 * $2))
  for _ in $(seq 1 100); do
    eval "$(xdotool getmouselocation --shell)"
    [ -n "$WINDOW" ] && [ "$WINDOW" != "$main" ] && break
    sleep 0.1
  done
  click $((x + 30)) $((y + 12 + 29 * $2))
}

orderNumberOf() { grep "^$1|" "$work/day-orders.txt" | cut -d'|' -f2; }
tableOrderNumber() {
  dayQuery "SELECT o.NativeID FROM FloorLayoutItem t JOIN OrderHeader o ON o.qeluid = t.OrderID
    WHERE t.Name = '$1' AND t.isactive <> 'N'"
}

# --- the sale screen (it fills the screen) ---------------------------------
# The menu's buttons, two a row: the categories, or a category's items after
# its "Back to Categories".
saleMenuButton() { click $((111 + 167 * ($1 % 2))) $((120 + 93 * ($1 / 2))); }
saleBackToCategories() { saleMenuButton 0; }
# The action column under the customer buttons (its buttons counted from 0).
saleActionClick() { click 1178 "$(restaurantActionY "$1")"; }
saleModifierButton() { saleActionClick 0; }
saleSaveButton() { saleActionClick 6; }
salePayButton() { saleActionClick 8; }
saleWalkInButton() { click 1178 124; }
# The "+" of the cart's row (counted from 0).
salePlus() { click 1011 $((130 + 16 * $1)); }
# A dine-in order asks the seat of each item it adds.
saleSeat() {
  waitFor '^Seat Selection$'
  clickIn '^Seat Selection$' $((132 + 212 * (($1 - 1) % 4))) $((153 + 163 * (($1 - 1) / 4)))
  clickIn '^Seat Selection$' 727 595
  waitFor '^Seat Selection$' gone
}

# Where the menu shows an item: its category's button (0 the first) and its
# own among the category's items (1 the first, after "Back to Categories"),
# both in the plan's order.
itemPlace() {
  setupShopFacts item | awk -F'|' -v key="$1" '!($3 in g) {g[$3] = n++} {i[$3]++} $1 == key {print g[$3], i[$3]; exit}'
}
# Where the modifier screen shows a stored modifier: its category's line (0
# the first, in the plan's order) and its button (0 the first, by name).
modifierPlace() {
  local found
  found="$(setupShopFacts modifier | awk -F'|' -v key="$1" '!($1 in g) {g[$1] = n++} $2 == key {print g[$1] "|" $1; exit}')"
  echo "${found%%|*}" $(($(setupShopFacts modifier | awk -F'|' -v c="${found#*|}" '$1 == c {print $2}' | LC_ALL=C sort |
    grep -n -x -F "$1" | cut -d: -f1) - 1))
}

# One line, SKUxQTY[@SEAT][+MODIFIER...]: its category's button, its item's
# button (and on a dine-in order its seat, 1 unless given), a quantity above 1
# by the line's "+", then its modifiers: stored ones by their category and
# button, custom ones (NAME:PRICE) typed.
modifierWindow2='^Product Modifiers$'
saleLine() {
  local part="$1" dineIn="$2" head sku qty seat=1 category index modifier
  head="${part%%+*}"
  [[ "$head" == *@* ]] && seat="${head#*@}"
  head="${head%@*}"
  sku="${head%%x*}"
  qty="${head#*x}"
  read -r category index <<<"$(itemPlace "$sku")"
  saleMenuButton "$category"
  settle
  saleMenuButton "$index"
  [ "$dineIn" = yes ] && saleSeat "$seat"
  settle
  for _ in $(seq 2 "$qty"); do salePlus "$cartRows"; done
  cartRows=$((cartRows + 1))
  saleBackToCategories
  [[ "$part" == *+* ]] || return 0
  saleModifierButton
  waitFor "$modifierWindow2"
  while read -r -u 6 modifier; do
    if [[ "$modifier" == *:* ]]; then
      setupFill "$modifierWindow2" 779 85 "${modifier%%:*}"
      setupFill "$modifierWindow2" 728 110 "${modifier#*:}"
      clickIn "$modifierWindow2" 779 136
    else
      read -r category index <<<"$(modifierPlace "$modifier")"
      clickIn "$modifierWindow2" 96 $((88 + 27 * category))
      clickIn "$modifierWindow2" $((282 + 185 * (index % 2))) $((99 + 53 * (index / 2)))
    fi
    cartRows=$((cartRows + 1))
  done 6< <(tr '+' '\n' <<<"${part#*+}")
  shot "day-service-$serviceEvent-modifiers"
  clickIn "$modifierWindow2" 727 489
  waitFor "$modifierWindow2" gone
}


# The parts of a list split at its commas (names hold blanks), one a line.
listParts() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/ *$//; /^$/d'; }
# The rows the cart shows (an item's modifiers are rows of their own).
cartRows=0
# The lines of a list (on a dine-in order when the second is "yes"), from
# the cart row given on (0 unless given).
saleLines() {
  local part
  cartRows="${3:-0}"
  while read -r -u 9 part; do saleLine "$part" "$2"; done 9< <(listParts "$1")
}

# The kitchen ticket of the event, printed through the print dialog (no
# kitchen printer is set up: its "Print to file" is checked).
kitchenTicket() { printToFile "$work/kitchen/$(printf %02d "$serviceEvent").pdf"; }

# The stored units of the order by SKU, "SKUxQTY" sorted: ordered ones, or
# with "fulfilled" those the kitchen made.
storedUnits() {
  dayQuery "SELECT d.Sku, SUM(d.OrderQuantity), SUM(COALESCE(d.FullfilledQuantity, 0)) FROM OrderDetail d
    JOIN OrderHeader h ON d.OrderID = h.qeluid WHERE h.NativeID = $1 AND COALESCE(d.isactive, 'Y') <> 'N'
    GROUP BY d.Sku" | awk -F'|' -v which="${2:-ordered}" '{printf "%sx%d\n", $1, (which == "ordered" ? $2 : $3)}' |
    sort | tr '\n' ' '
}
orderRows() {
  dayQuery "SELECT (SELECT COUNT(*) FROM OrderDetail d JOIN OrderHeader h ON d.OrderID = h.qeluid WHERE
    h.NativeID = $1 AND COALESCE(d.isactive, 'Y') <> 'N') + (SELECT COUNT(*) FROM OrderDetailAddOn a JOIN
    OrderHeader h ON a.OrderID = h.qeluid WHERE h.NativeID = $1 AND COALESCE(a.isactive, 'Y') <> 'N')"
}
plannedUnits() { listParts "$1" | sed 's/[@+].*//' | sort | tr '\n' ' '; }

# --- the events ------------------------------------------------------------
seatEvent() {
  local table="$2" guest="${3%%:*}" count="${3#*:}"
  dashboardFloorPlan
  tableMenu "$table" 0
  waitFor '^Enter guest name and count$'
  xdotool type "$guest"
  xdotool key Tab
  xdotool type "$count"
  xdotool key Return
  waitFor '^Enter guest name and count$' gone
  # A free table opens the sale screen for its new order at once.
  waitFor '^New Order$'
  waitForWhole "SELECT Status, GuestName, GuestCount FROM FloorLayoutItem WHERE Name = '$table' AND isactive <> 'N'" \
    "Occupied|$guest|$count" "table $table was not seated"
}

# The order rung up on the sale screen its seating opened, and saved: its
# kitchen ticket printed.
orderEvent() {
  local order="$1" table="$2" lines="$3" number=""
  saleLines "$lines" yes
  shot "day-service-$serviceEvent-order-$order"
  saleSaveButton
  kitchenTicket
  waitFor '^New Order$' gone
  for _ in $(seq 1 100); do
    number="$(tableOrderNumber "$table")"
    [ -n "$number" ] && break
    sleep 0.1
  done
  [ -n "$number" ] || fail "table $table holds no order"
  echo "$order|$number" >>"$work/day-orders.txt"
  [ "$(storedUnits "$number")" = "$(plannedUnits "$lines")" ] || fail "order $order holds $(storedUnits "$number")"
}

# The table's order opened by its menu's "Edit Order".
openTableOrder() {
  local table="$1" number
  number="$(tableOrderNumber "$table")"
  [ -n "$number" ] || fail "table $table holds no order"
  dashboardFloorPlan
  tableMenu "$table" 0
  waitFor "^Order Number: $number\$"
}

addEvent() {
  local order="$1" table="$2" lines="$3" number rows
  number="$(orderNumberOf "$order")"
  rows="$(orderRows "$number")"
  openTableOrder "$table"
  saleLines "$lines" yes "$rows"
  shot "day-service-$serviceEvent-add-$order"
  saleSaveButton
  kitchenTicket
  waitFor "^Order Number: $number\$" gone
  for _ in $(seq 1 100); do
    [ "$(orderRows "$number")" -gt "$rows" ] && return 0
    sleep 0.1
  done
  fail "the lines were not added to order $order: it holds $(storedUnits "$number")"
}

# The table moved in the floor designer of the administration card.
moveEvent() {
  local table="$1" row="${2%%:*}" column="${2#*:}" at_row at_column
  setupCard
  openDesigner
  IFS='|' read -r at_row at_column <<<"$(wholeQuery "SELECT StartRow, StartColumn FROM FloorLayoutItem
    WHERE Name = '$table' AND isactive <> 'N'")"
  designerClickCell "$at_row" "$at_column"
  while [ "$at_row" -lt "$row" ]; do xdotool key Down; settle; at_row=$((at_row + 1)); done
  while [ "$at_row" -gt "$row" ]; do xdotool key Up; settle; at_row=$((at_row - 1)); done
  while [ "$at_column" -lt "$column" ]; do xdotool key Right; settle; at_column=$((at_column + 1)); done
  while [ "$at_column" -gt "$column" ]; do xdotool key Left; settle; at_column=$((at_column - 1)); done
  waitForWhole "SELECT StartRow, StartColumn FROM FloorLayoutItem WHERE Name = '$table' AND isactive <> 'N'" \
    "$row|$column" "table $table was not moved"
  shot "day-service-$serviceEvent-moved"
  closeDesigner
  # "Exit Administration": back on the dashboard, whose floor plan reloads.
  click 1134 "$(settingsRowY 11)"
}

# The kitchen monitor (it fills the screen): four cards a row; a card's title
# and lines read off the screen; the "-" of a line pressed and answered Yes
# once for each unit.
monitorLeft=32
monitorTop=58
monitorCardWidth=295
monitorStep=305
monitorLine=16
monitorFirstLine=47
readMonitor() {
  import -window root "$work/monitor.png"
  local card picture="$work/monitor-cell.png"
  for card in 0 1 2 3; do
    convert "$work/monitor.png" -crop "${monitorCardWidth}x$((monitorFirstLine - 4 + 12 * monitorLine))+$((monitorLeft + monitorStep * card))+$monitorTop" \
      +repage -resize 300% -colorspace Gray "$picture"
    tesseract "$picture" - --psm 6 2>/dev/null | sed '/^ *$/d' | sed "s/^/$card|/"
  done
}
# The card and line of an item of an order on the monitor: "card line".
monitorFind() {
  readMonitor | awk -F'|' -v title="Order $1" -v name="$2" '
    $2 ~ /^Order / { card = $1; line = -1; inside = ($2 == title); next }
    $2 ~ /Item/ { next }
    $1 == card { line++ }
    inside && index($2, name) == 1 { print card, line; exit }'
}
kitchenEvent() {
  local order="$1" lines="$2" number part sku qty name card line before
  number="$(orderNumberOf "$order")"
  dashboardKitchenMonitor
  waitFor '^Active Orders$'
  shot "day-service-$serviceEvent-kitchen-$order"
  while read -r -u 6 part; do
    sku="${part%%x*}"
    qty="${part#*x}"
    name="$(setupShopFacts item | awk -F'|' -v sku="$sku" '$1 == sku {print $2}')"
    for _ in $(seq 1 "$qty"); do
      before="$(storedUnits "$number" fulfilled)"
      # A click the loaded machine lost is given again, the line found on the
      # screen again (a screenshot taken before the monitor drew the line
      # done before places the lines under it one too low); the monitor under
      # the question takes no input while it shows.
      for _ in 1 2 3; do
        read -r card line <<<"$(monitorFind "$number" "$name")"
        [ -n "$card" ] || fail "the kitchen monitor does not show $name of order $order: $(readMonitor | tr '\n' ' ')"
        click $((monitorLeft + monitorStep * card + monitorCardWidth - 17)) \
          $((monitorTop + monitorFirstLine + monitorLine * line))
        for _ in $(seq 1 150); do
          [ -n "$(titled '^Update item\?$')" ] && break 2
          sleep 0.1
        done
      done
      waitFor '^Update item\?$'
      xdotool key Return
      waitFor '^Update item\?$' gone
      for _ in $(seq 1 100); do
        [ "$(storedUnits "$number" fulfilled)" != "$before" ] && break
        sleep 0.1
      done
      [ "$(storedUnits "$number" fulfilled)" != "$before" ] || fail "a unit of $name of order $order was not marked done"
    done
  done 6< <(listParts "$lines")
  shot "day-service-$serviceEvent-kitchen-$order-done"
  xdotool key Escape
  waitFor '^Active Orders$' gone
}

# The payments of the plan on the payment screen, then saved.
payTenders() {
  local tender
  waitFor '^Payments$'
  for tender in ${1//,/ }; do salesTender "$tender" "$serviceEvent"; done
  shot "day-service-$serviceEvent-payments"
  clickIn '^Payments$' 330 489
  waitFor '^Payments$' gone
}
# The excess over the total: the tip (for the first employee), the rest change.
allocateExcess() {
  local tip="$1"
  waitFor '^Overpayment Allocation$'
  if [ -n "$tip" ]; then
    setupFill '^Overpayment Allocation$' 280 139 "$tip"
    # The employee list opened, its first (the only) employee chosen.
    clickIn '^Overpayment Allocation$' 330 164
    clickIn '^Overpayment Allocation$' 330 181
  fi
  shot "day-service-$serviceEvent-allocation"
  # "OK", again while a loaded machine has not taken the click.
  local try
  for try in 1 2 3 4 5; do
    clickIn '^Overpayment Allocation$' 278 207
    for _ in $(seq 1 30); do [ -z "$(titled '^Overpayment Allocation$')" ] && break 2; sleep 0.1; done
  done
}
# The change told once the order is stored, before its kitchen ticket: what
# stands under the box is written down in $work/day-change.txt as
# "order|the status the ticket's header shows|whether the event's kitchen
# ticket was printed yet" (the status read off the right of the ticket's
# header on the day's 1280 x 1024 screen).
changeHeaderCrop=360x22+730+48
changeGiven() {
  local order="$1" status printed=no
  waitFor '^Amount to refund to customer$'
  shot "day-service-$serviceEvent-change"
  convert "$shots/day-service-$serviceEvent-change.png" -crop "$changeHeaderCrop" +repage -resize 300% \
    -colorspace Gray "$work/change-header.png"
  status="$(tesseract "$work/change-header.png" - --psm 7 2>/dev/null | sed -n 's/.*STATUS:* *\([A-Za-z]*\).*/\1/p' | head -1)"
  [ -e "$work/kitchen/$(printf %02d "$serviceEvent").pdf" ] && printed=yes
  echo "$order|$status|$printed" >>"$work/day-change.txt"
  xdotool key Return
}
printReceiptOf() {
  waitFor '^Confirm printing$'
  xdotool key Return
  printToFile "$work/receipts/$1.pdf"
}

payEvent() {
  local order="$1" table="$2" tenders="$3" tip="$4" number
  number="$(orderNumberOf "$order")"
  openTableOrder "$table"
  salePayButton
  payTenders "$tenders"
  allocateExcess "$tip"
  changeGiven "$order"
  printReceiptOf "$order"
  waitFor "^Order Number: $number\$" gone
  waitForRow "SELECT OrderStatus FROM OrderHeader WHERE NativeID = $number" Settled "order $order was not settled"
  waitForRow "SELECT Status, COALESCE(OrderID, '') FROM FloorLayoutItem WHERE Name = '$table'
    AND isactive <> 'N'" "Available|" "table $table was not freed"
}

deliveryEvent() {
  local order="$1" lines="$2" tenders="$3" before number
  before="$(salesNewestOrder)"
  dashboardNewDelivery
  waitFor '^New Order$'
  saleWalkInButton
  saleLines "$lines" no
  shot "day-service-$serviceEvent-delivery-$order"
  salePayButton
  payTenders "$tenders"
  allocateExcess ""
  changeGiven "$order"
  kitchenTicket
  printReceiptOf "$order"
  waitFor '^New Order$' gone
  number="$(salesNewestOrder)"
  [ "$number" != "$before" ] || fail "the delivery order was not stored"
  echo "$order|$number" >>"$work/day-orders.txt"
  waitForRow "SELECT OrderStatus, OrderType FROM OrderHeader WHERE NativeID = $number" "Settled|Delivery" \
    "the delivery order $order was not settled"
}

serveTheDay() {
  : >"$work/day-orders.txt"
  : >"$work/day-change.txt"
  local event a b c d
  while IFS='|' read -r -u 8 event a b c d; do
    event="$(echo $event)"
    [ -z "$event" ] || [[ "$event" == \#* ]] && continue
    serviceEvent=$((serviceEvent + 1))
    a="$(echo $a)" b="$(echo $b)" c="$(echo $c)" d="$(echo $d)"
    step="event $serviceEvent ($event $a)"
    case "$event" in
      seat) seatEvent "$a" "$b" "$c" ;;
      order) orderEvent "$a" "$b" "$c" ;;
      add) addEvent "$a" "$b" "$c" ;;
      move) moveEvent "$a" "$b" ;;
      kitchen) kitchenEvent "$a" "$b" ;;
      pay) payEvent "$a" "$b" "$c" "$d" ;;
      delivery) deliveryEvent "$a" "$b" "$c" ;;
      *) fail "an unknown event $event" ;;
    esac
  done 8<"$plan"
  shot day-service-done
}
