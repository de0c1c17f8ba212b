# A salon's day (run by run_day.sh). The salon of day-salon.txt (its
# stylists, services, products, customers, tax rate and opening hours) is
# stored in the new database; then by keys and clicks only: every
# appointment is booked in the day's book (a double click on the stylist's
# cell, the service's button, the customer looked up, OK), one is dragged to
# another stylist and time, one is cancelled from its menu, and every other
# is checked out from its menu into the sale screen, which credits each
# service line to its stylist, where the products sold with it are added and
# credited to the stylist and the tenders are paid (the first cash asks for
# the administrator's shift, which is started then; one visit leaves a tip
# for its stylist); at the end the shift is closed with the drawer counted.
# check_salon.py then recomputes the day from the plan and
# compares it with the database and the printed book and reports. It runs on
# the edition's SQLite file; the program's day starts at 08:00 (tillClock):
# the waiting list offers only the slots still to come, and the plan's
# requests stand in the afternoon.
edition=QoSalon
dayName="salon's day"
dayDone="booked, moved, cancelled, checked out and checked"
plan="$here/day-salon.txt"
checker="$here/check_salon.py"
dayTools=(tesseract)
dayKept=('day-*.txt' '*.pdf' shift-screen.txt shift-screen.png)
# The sale screen's payment steps are those of the shop's day.
. "$here/../day_sales.sh"
. "$here/../day_setup.sh"
. "$here/salon_setup.sh"
. "$here/../day_close.sh"
. "$here/salon_faults.sh"
salesReceiptSteps=" "

# The toolbar's "Work Shift" (see setUpShift); its menu has no clock items,
# so "Close Cashier Shift" stands two lines higher.
workShiftX=460
workShiftCloseY=92

q() { dayQuery "$1"; }
today="$(date -d "$dayDate" +%Y%m%d)"

# The day's book fills the screen's right part: a column a stylist, a row a
# quarter hour from 9:00.
bookX() { echo $((520 + 299 * $1)); }
bookY() { local t="$1"; echo $((152 + 16 * ((10#${t:0:2} - 9) * 4 + 10#${t:2:2} / 15))); }
# A look-up (customers, employees): the text typed, the one row listed taken.
lookUp() {
  waitFor "^$1\$"
  xdotool type "$2"
  clickIn "^$1\$" 644 590
  waitFor "^$1\$" gone
}
# The appointment's pop-up menu, opened on its first quarter hour, and the
# item so far below the pointer (the menu opens with its top left corner
# there: on the column's left, so that it fits on the screen unturned).
menuItem() {
  rightClick "$(($1 - 120))" "$2"
  click $(($1 - 80)) $(($2 + $3))
}
# The last item of the menu ("Checkout", which ends the menu of a linked
# appointment too) taken by the keys.
lastMenuItem() {
  rightClick "$(($1 - 120))" "$2"
  xdotool key Up
  settle
  xdotool key Return
  settle
}
appointmentId() { grep "^$1|" "$work/day-appointments.txt" | cut -d'|' -f2; }

book() {
  local key="$1" x y before button n=0 id
  x="$(bookX "$2")"
  y="$(bookY "$3")"
  before="$(q "SELECT COUNT(*) FROM Appointment")"
  # A loaded machine may take the double click as two single ones: again.
  for _ in 1 2 3; do
    doubleClick "$x" "$y"
    for _ in $(seq 1 50); do
      [ -n "$(titled '^New Appointment$')" ] && break 2
      sleep 0.1
    done
  done
  waitFor '^New Appointment$'
  # The category, then each service's button: a line each, taken as offered.
  clickIn '^New Appointment$' 91 102
  for button in $5; do
    clickIn '^New Appointment$' 238 $((262 + 40 * button))
    waitFor '^Appointment Info$'
    clickIn '^Appointment Info$' 127 323
    waitFor '^Appointment Info$' gone
    n=$((n + 1))
  done
  clickIn '^New Appointment$' 395 230
  lookUp "Customer Selection" "$4"
  # The first visit and each visit of several services.
  { [ "$n" -gt 1 ] || [ ! -s "$work/day-appointments.txt" ]; } && shot "salon-day-book-$key"
  clickIn '^New Appointment$' 943 640
  waitFor '^New Appointment$' gone
  waitForRow "SELECT COUNT(*) FROM Appointment" $((before + n)) "$key was not stored"
  # The visit's appointments in the order of its lines: key, key.2, key.3 ...
  n=1
  for id in $(q "SELECT qeluid FROM Appointment ORDER BY NativeID LIMIT -1 OFFSET $before"); do
    if [ "$n" = 1 ]; then echo "$key|$id"; else echo "$key.$n|$id"; fi >>"$work/day-appointments.txt"
    n=$((n + 1))
  done
}

# A time selector of the request at x y of its window (its hour; the minute
# part 53 and the AM/PM part 106 further right) set to HHMM: from 12:00 AM
# the hour down to it, the minutes up, PM below.
requestTime() {
  local x="$1" y="$2" hour=$((10#${3:0:2})) minute=$((10#${3:2:2})) downs
  downs=$(((12 - hour % 12) % 12))
  clickIn "$requestWindow" "$x" "$y"
  [ "$downs" -gt 0 ] && xdotool key --delay 30 $(printf 'Down %.0s' $(seq 1 "$downs"))
  clickIn "$requestWindow" $((x + 53)) "$y"
  [ "$minute" -gt 0 ] && xdotool key --delay 30 $(printf 'Up %.0s' $(seq 1 "$minute"))
  clickIn "$requestWindow" $((x + 106)) "$y"
  [ "$hour" -ge 12 ] && xdotool key Down
  settle
}
requestWindow='^Appointment Request - Waiting list$'
slotsWindow='^Please select one of the available time slots'
# "New Request": the customer looked up, the stylist and the service chosen
# from their lists, today from the quarter hour to the next (so that exactly
# one slot is free for it), the service's length; OK searches the book.
newRequest() {
  local key="$1" stylist="$2" time="$3" customer="$4" service="$5" steps="$6" end
  click 78 410
  waitFor "$requestWindow"
  clickIn "$requestWindow" 553 61
  lookUp "Customer Selection" "$customer"
  clickIn "$requestWindow" 415 123
  clickIn "$requestWindow" 250 $((151 + 22 * stylist))
  clickIn "$requestWindow" 415 154
  clickIn "$requestWindow" 250 $((182 + 22 * service))
  end=$((10#${time:0:2} * 60 + 10#${time:2:2} + 15))
  end="$(printf %02d%02d $((end / 60)) $((end % 60)))"
  requestTime 212 263 "$time"
  requestTime 483 263 "$end"
  for _ in $(seq 1 "$steps"); do clickIn "$requestWindow" 357 295; done
  shot "salon-day-request-$key"
  clickIn "$requestWindow" 418 336
  waitFor "$slotsWindow"
  shot "salon-day-slots-$key"
}
# The one slot offered taken, the booking confirmed, and its message.
bookSlot() {
  clickIn "$slotsWindow" 654 377
  waitFor '^Confirm booking$'
  shot "salon-day-confirm-$1"
  xdotool key Return
  waitFor '^Confirm booking$' gone
  shot "salon-day-booked-$1"
  xdotool key Return
  settle
}
# The appointment the waiting list booked: the one new row.
noteBooked() {
  local before="$2" id
  waitForRow "SELECT COUNT(*) FROM Appointment" $((before + 1)) "$1 was not booked"
  id="$(q "SELECT qeluid FROM Appointment ORDER BY NativeID LIMIT -1 OFFSET $before")"
  echo "$1|$id" >>"$work/day-appointments.txt"
}
# A request put on the waiting list (the slot offered at once left), then
# booked from "Requests": its row, "Show Available Time Slots", the slot.
request() {
  local before
  before="$(q "SELECT COUNT(*) FROM Appointment")"
  newRequest "$@"
  clickIn "$slotsWindow" 740 377
  waitFor "$requestWindow" gone
  waitForRow "SELECT COUNT(*) FROM AppointmentRequest" 1 "$1 was not put on the waiting list"
  click 208 410
  waitFor '^Requested Appointments$'
  shot "salon-day-requests-$1"
  clickIn '^Requested Appointments$' 129 126
  clickIn '^Requested Appointments$' 122 499
  waitFor "$slotsWindow"
  bookSlot "$1"
  noteBooked "$1" "$before"
  clickIn '^Requested Appointments$' 1150 499
  waitFor '^Requested Appointments$' gone
}
# A customer who walks in: the request's slot booked at once.
walkin() {
  local before
  before="$(q "SELECT COUNT(*) FROM Appointment")"
  newRequest "$@"
  bookSlot "$1"
  waitFor "$requestWindow" gone
  noteBooked "$1" "$before"
}

# Dragged with the real pointer from its first quarter hour to the new cell.
move() {
  local key="$1" id fromX fromY toX toY
  id="$(appointmentId "$key")"
  fromX="$(bookX "$5")"
  fromY="$(bookY "$4")"
  toX="$(bookX "$2")"
  toY="$(bookY "$3")"
  mouseDown "$fromX" "$fromY"
  for k in 1 2 3 4; do
    xdotool mousemove $((fromX + (toX - fromX) * k / 4)) $((fromY + (toY - fromY) * k / 4))
    settle
  done
  xdotool mouseup 1
  waitFor '^Confirm appointment move$'
  shot "salon-day-move-$key"
  xdotool key Return
  waitFor '^Confirm appointment move$' gone
  waitForRow "SELECT AppointmentTime FROM Appointment WHERE qeluid = '$id'" "$3" "$key was not moved"
}

cancel() {
  local key="$1" id
  id="$(appointmentId "$key")"
  menuItem "$(bookX "$2")" "$(bookY "$3")" 86
  waitFor '^Confirm Appointment Cancellation$'
  shot "salon-day-cancel-$key"
  xdotool key Return
  waitFor '^Confirm Appointment Cancellation$' gone
  waitForRow "SELECT AppointmentStatus FROM Appointment WHERE qeluid = '$id'" CANCELLED "$key was not cancelled"
}

# From the appointment's menu into the sale screen: the products by SKU,
# each product line credited to the stylist (the service lines come
# credited), the tenders paid.
checkout() {
  local key="$1" stylist="$4" products="$5" tenders="$6" services="$7" tip="$8" number="$9" id before order sku line=0 lines tender
  id="$(appointmentId "$key")"
  before="$(salesNewestOrder)"
  lastMenuItem "$(bookX "$2")" "$(bookY "$3")"
  waitFor '^New Order$'
  for sku in $products; do
    salesSkuField
    salesType "$sku"
    xdotool key Return
    settle
  done
  # A line a service, credited to its stylist by the checkout; each product
  # typed is a line of its own, credited here.
  lines=$((services + $(printf '%s\n' $products | grep -c .)))
  line="$services"
  while [ "$line" -lt "$lines" ]; do
    click 300 $((129 + 16 * line))
    salesActionClick 6
    lookUp "Employee Selection" "$stylist"
    line=$((line + 1))
  done
  shot "salon-day-checkout-$key"
  salesPayButton
  waitFor '^Payments$'
  for tender in $tenders; do salesTender "$tender" "$number"; done
  # The payments of a checkout paid in two tenders.
  [ "${tenders// /}" != "$tenders" ] && shot "salon-day-payments-$key"
  clickIn '^Payments$' 330 489
  waitFor '^Payments$' gone
  salesSettle "$number" "$tip"
  waitFor '^New Order$' gone
  order="$(salesNewestOrder)"
  [ -n "$order" ] && [ "$order" != "$before" ] || fail "$key stored no order"
  echo "$key|$order" >>"$work/day-orders.txt"
  waitForRow "SELECT AppointmentStatus FROM Appointment WHERE qeluid = '$id'" CHECKEDOUT "$key was not checked out"
}

# The day's book printed, a stylist at a time: the column header's menu
# (opened on the column's left, see menuItem), "Appointments" for today, the
# list printed to day-book-N.pdf.
printBook() {
  local column="$1" viewer="s Appointments From" x
  x=$(($(bookX "$column") - 120))
  rightClick "$x" 131
  click $((x + 65)) 165
  waitFor '^Please select the start and end dates$'
  clickIn '^Please select the start and end dates$' 640 52
  waitFor "$viewer"
  shot "salon-day-book-printed-$column"
  clickIn "$viewer" 70 389
  waitFor '^Confirm Printing$'
  xdotool key Return
  printToFile "$work/day-book-$column.pdf"
  clickIn "$viewer" 822 389
  waitFor "$viewer" gone
}
# "Settings", its "Reports": the commissions, sales and payments reports
# printed (see printReport).
printReports() {
  click 65 31
  click 640 "$(settingsRowY 9)"
  click 570 "$(settingsMenuY 9)"
  waitFor '^Reports$'
  printReport 3 "$work/commissions-report.pdf" "COMMISSIONS REPORT"
  printReport 7 "$work/sales-report.pdf" "DETAILED SALES REPORT"
  printReport 3 "$work/payments-report.pdf" "RECEIVED PAYMENTS REPORT"
}

checkFaulty() { python3 "$checker" check "$plan" "$1" "$2" "$today"; }

# The opening hours stored before the first login.
dayAtStart() {
  step="storing the opening hours"
  python3 "$checker" seed "$plan" >"$work/seed.sql" || fail "the plan could not be read"
  q ".read $work/seed.sql" || fail "the opening hours could not be stored"
}

daySteps() {
  local kind key a b c d e f checkouts=0 column
  step="setting the salon up"
  python3 "$checker" setup "$plan" >"$work/setup.txt" || fail "the plan could not be read"
  setUpSalon "$work/setup.txt"
  shot salon-day-start

  : >"$work/day-appointments.txt"
  : >"$work/day-orders.txt"
  python3 "$checker" walk "$plan" >"$work/walk.txt" || fail "the plan could not be read"
  while IFS='|' read -r -u 7 kind key a b c d e f g; do
    step="$kind $key"
    case "$kind" in
      book) book "$key" "$a" "$b" "$c" "$d" ;;
      request | walkin) "$kind" "$key" "$a" "$b" "$c" "$d" "$e" ;;
      move) move "$key" "$a" "$b" "$c" "$d" ;;
      cancel) cancel "$key" "$a" "$b" ;;
      checkout)
        checkouts=$((checkouts + 1))
        checkout "$key" "$a" "$b" "$c" "$d" "$e" "$f" "$g" "$checkouts"
        ;;
    esac
    case "$kind" in book | checkout) ;; *) shot "salon-day-$kind-$key-done" ;; esac
  done 7<"$work/walk.txt"
  shot salon-day-end
  step="printing the day's book"
  for column in $(seq 0 $(($(q "SELECT COUNT(*) FROM Employee WHERE IsServiceStaff = 'Y'") - 1))); do
    printBook "$column"
  done
  # The shift the first cash started, closed with the drawer counted.
  step="closing the shift"
  eval "$(python3 "$checker" count "$plan")" || fail "the plan could not be read"
  closeTheShift
  step="printing the reports"
  printReports
}
