# Sourced by the salon's day: setUpSalon sets the salon of the plan up on the
# real program's administration card, by keys and clicks only, from the lines
# of "check_salon.py setup" in the file $1: the tax rate, the methods Cash and
# Check (the Cash of the gift card type's G and one C, Check of two: see
# setUpPaymentMethods), the services (the first one makes the category "Hair"), the products
# with their start stock, the customers, the stylists (the employee editor)
# and today's hours of each (the employees' schedule). It uses the helpers of
# tests/xvfb-display.sh and ../day_setup.sh, and fail, shot and $today from
# the script that sources it.

salonSetupLines() { grep "^$1|" "$setupFile" | cut -d'|' -f2-; }

# "New Service": name, category (a new one by "+" the first time, then the
# first of the list), SKU, price, length and commission; saved without a
# cost.
setUpSalonServices() {
  local window='Product Setup' name sku price minutes commission first=1
  setupCardButton 1134 "$(settingsRowY 3)" "$window"
  while IFS='|' read -r name sku price minutes commission; do
    clickIn "$window" 277 63
    setupFill "$window" 428 133 "$name"
    if [ "$first" = 1 ]; then
      clickIn "$window" 529 160
      waitFor '^Category Setup$'
      xdotool type Hair
      clickIn '^Category Setup$' 357 134
      waitFor '^Category Setup$' gone
      first=0
    else
      clickIn "$window" 428 160
      waitForCount 3 "the list of categories"
      clickIn "$window" 420 186
      setupFewerWindows 3 "the list of categories closed"
    fi
    setupFill "$window" 428 185 "$sku"
    setupFill "$window" 428 289 "$price"
    setupFill "$window" 962 133 "$minutes"
    setupFill "$window" 962 393 "$commission"
    shot "salon-day-setup-service-$sku"
    clickIn "$window" 727 589
    setupNoCost
    setupAnswer 3 '' "saving the service $sku"
  done < <(salonSetupLines service)
  clickIn "$window" 1010 589
  waitFor "^$window\$" gone
}

# "New Product": as the shop's day types one, with its commission; then
# every product's start stock as an adjustment.
setUpSalonProducts() {
  local window='Product Setup' name sku price commission stock
  dayStartStock=""
  setupCardButton 1134 "$(settingsRowY 2)" "$window"
  while IFS='|' read -r name sku price commission stock; do
    setupProduct "$name" "$sku" "$price" "$commission"
    dayStartStock="$dayStartStock $sku:$stock"
  done < <(salonSetupLines product)
  clickFromBottomIn "$window" 1010 38
  waitFor "^$window\$" gone
  setUpStock
}

# The card's "Employees" and the item of its menu that many rows down.
salonEmployeesMenu() {
  click 400 "$(settingsRowY 3)"
  click 320 $(($(settingsMenuY 3) + 29 * $1))
  waitFor "^$2\$"
}

# "Employees", "Setup": first and last name, "Is Service Staff", saved.
setUpSalonStylists() {
  local window='Employee Setup' first last _
  salonEmployeesMenu 0 "$window"
  while IFS='|' read -r first last _; do
    clickIn "$window" 303 100
    xdotool type "$first"
    clickIn "$window" 303 126
    xdotool type "$last"
    clickIn "$window" 445 177
    shot "salon-day-setup-stylist-$last"
    clickIn "$window" 710 256
    waitForRow "SELECT COUNT(*) FROM Employee WHERE LastName = '$last' AND IsServiceStaff = 'Y'" 1 \
      "the stylist $first $last was not stored"
  done < <(salonSetupLines stylist)
  clickIn "$window" 710 308
  waitFor "^$window\$" gone
}

# A time of the schedule: its cell opens the time dialog, whose hour is
# chosen first; from the least hour and minute up to HHMM, then AM or PM.
salonScheduleTime() {
  local hour=$((10#${3:0:2})) minute=$((10#${3:2:2})) ups
  clickIn '^Employee Schedule$' "$1" "$2"
  waitFor "^$4\$"
  ups=$((hour % 12))
  [ "$hour" = 12 ] && ups=12
  xdotool key --delay 10 $(printf 'Down %.0s' $(seq 1 12))
  [ "$ups" -gt 0 ] && xdotool key --delay 10 $(printf 'Up %.0s' $(seq 1 "$ups"))
  xdotool key Right
  xdotool key --delay 10 $(printf 'Down %.0s' $(seq 1 59))
  [ "$minute" -gt 0 ] && xdotool key --delay 10 $(printf 'Up %.0s' $(seq 1 "$minute"))
  xdotool key Right
  if [ "$hour" -ge 12 ]; then xdotool key Down; else xdotool key Up; fi
  settle
  xdotool key Return
  waitFor "^$4\$" gone
}

# "Employees", "Schedule": today's weekday, then each stylist's row (in the
# order they were stored) from to.
setUpSalonSchedule() {
  local window='Employee Schedule' row=0 _first last from to day
  salonEmployeesMenu 1 "$window"
  day="$(date -d "$today" +%w)"
  clickIn "^$window\$" $((75 + 108 * day)) 149
  while IFS='|' read -r _first last from to; do
    salonScheduleTime 608 $((229 + 20 * row)) "$from" 'Start Time'
    salonScheduleTime 721 $((229 + 20 * row)) "$to" 'End Time'
    row=$((row + 1))
  done < <(salonSetupLines stylist)
  shot salon-day-setup-schedule
  clickIn "^$window\$" 719 589
  waitFor "^$window\$" gone
}

setUpSalon() {
  setupFile="$1"
  setupCard
  shot salon-day-setup-card
  setupShotPrefix=salon-day-setup
  setUpTaxRate "$(salonSetupLines tax)"
  setUpPaymentMethods "Cash:1" "Check:2"
  setUpSalonServices
  setUpSalonProducts
  local customers=()
  mapfile -t customers < <(salonSetupLines customer | tr '|' ' ')
  setUpCustomers "${customers[@]}"
  setUpSalonStylists
  setUpSalonSchedule
  # "Exit Administration": the dashboard.
  click 1134 "$(settingsRowY 11)"
}
