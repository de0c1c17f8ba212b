# A restaurant's whole day (run by run_day.sh): the restaurant is set up
# from the screens (setUpRestaurant: tax, payment methods, the card gateway,
# the menu, its modifiers, six tables in the floor designer, the shift), the
# events of restaurant-day.txt are done in turn (serveTheDay: guests seated,
# orders rung up from the menu buttons and sent to the kitchen, a table
# moved, the kitchen monitor worked, checks paid and split, a delivery), the
# shift is closed and the day's reports printed (closeTheDay of the retail
# day). Then check_restaurant_day.py recomputes the day from its plan and
# compares it with the database, the kitchen tickets, the receipts, the
# reports and the shift screen. It runs on SQLite and on MariaDB.
edition=QoRestaurant
dayName="restaurant's day"
dayDone="set up, served, closed and checked"
dayStandin=yes
dayTools=(tesseract)
plan="$here/restaurant-day.txt"
shop="$here/restaurant-shop.txt"
checker="$here/check_restaurant_day.py"
dayKept=('*.pdf' '*.txt' shift-screen.png kitchen receipts)
# The retail day's helpers: the administration screens, the payments, the close.
. "$here/../day_setup.sh"
. "$here/../day_sales.sh"
. "$here/../day_close.sh"
. "$here/restaurant_setup.sh"
. "$here/restaurant_service.sh"
. "$here/restaurant_faults.sh"

mkdir -p "$work/kitchen" "$work/receipts"
# The restaurant's toolbar holds "Work Shift" further left than the shop's.
workShiftX=460

daySteps() {
  step="setUpRestaurant"
  setUpRestaurant
  step="serveTheDay"
  serveTheDay
  step="closeTheDay"
  countTheDrawer
  closeTheDay
}
