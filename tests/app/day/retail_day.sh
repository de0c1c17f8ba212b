# A shop's whole day (run by run_day.sh): the shop is set up from the
# screens (setUpShop), the day's sales of day-sales.txt are rung up
# (sellTheDay), with a layaway paid in parts and handed over, one cancelled
# with its deposit given back and a rental out and back, the shift is closed
# with the drawer count and the day's reports are printed (closeTheDay). Then check_day.py recomputes the day and
# compares it with the database, the printed reports, the receipts and the
# shift screen, and shows in its self-check that each kind of evidence can
# fail the check. It runs on SQLite and on MariaDB.
edition=QoRental
dayName="day"
dayDone="set up, sold, closed and checked"
dayStandin=yes
dayTools=(tesseract)
plan="$here/day-sales.txt"
shop="$here/day-shop.txt"
checker="$here/check_day.py"
# What the day leaves for a look: the printouts, the shift screen's figures,
# the orders the walk made.
dayKept=('*.pdf' shift-screen.txt shift-screen.png day-orders.txt receipts)
. "$here/day_setup.sh"
. "$here/day_sales.sh"
. "$here/day_layaway.sh"
. "$here/day_close.sh"
. "$here/day_faults.sh"

daySteps() {
  step="setUpShop"
  setUpShop
  shot day-shop-set-up
  step="sellTheDay"
  sellTheDay
  shot day-sold
  # The count at the close, from the plan: the drawer a little short.
  step="closeTheDay"
  countTheDrawer
  closeTheDay
}
