# Sourced by the day's walk: setUpShop sets the shop up on the real program,
# after the first login up to the sale dashboard, by keys and clicks only (the
# salon's day takes some of its steps, with its own figures). It
# uses the shared helpers of tests/xvfb-display.sh and, from the script that
# sources it: fail, $shots, $work (the program's home in $work/home) and the
# card gateway in $gatewayUrl, $gatewayCa, $gatewayLogin and $gatewayKey.
#
# The shop: a tax rate of 8.25 %; the methods Cash, Check, Credit Card (the
# card gateway's account) and Gift Certificate; products 2001-2008 imported
# from day-products.csv and 2009-2010 typed into the product editor (2009
# with a cost of 14.50); the rental product of day-shop.txt in Rental Setup
# (setUpRentals, day_layaway.sh); the
# customers Dana Whitfield and Ravi Ostrander; every product's start stock
# entered as an inventory adjustment; the administrator's cashier shift
# started with 150.00 in the drawer (5 x 20, 4 x 10, 2 x 5).

dayFolder="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# SKU and start stock of every product.
dayStartStock="2001:60 2002:100 2003:20 2004:30 2005:80 2006:10 2007:40 2008:50 2009:15 2010:45"

# A text field at x y of the window emptied and the text typed into it.
setupFill() {
  clickIn "$1" "$2" "$3"
  xdotool key End
  xdotool key $(printf 'BackSpace %.0s' $(seq 1 24))
  # A character beyond the keyboard's map is typed through a key the tool
  # maps for it just then: the program must see the new map before the key,
  # which the tool's own pace does not leave time for on a busy machine.
  if LC_ALL=C grep -q '[^ -~]' <<<"$4"; then
    xdotool type --delay 40 "$4"
  else
    xdotool type "$4"
  fi
}
# A message box (its title or, untitled, the number of windows there are
# while it shows) answered by Enter; then gone.
setupAnswer() {
  if [ -n "$2" ]; then
    waitFor "^$2\$"
    xdotool key Return
    waitFor "^$2\$" gone
  else
    waitForCount "$1" "the message after $3"
    xdotool key Return
    setupFewerWindows "$1" "the message after $3 closed"
  fi
}
# Waits until fewer than that many of the program's windows show.
setupFewerWindows() { waitForCount "$1" "$2" fewer; }
# The administration card: its buttons by the middle of their column and row.
setupCard() {
  click 75 31
}
setupCardButton() {
  click "$1" "$2"
  waitFor "^$3\$"
}
# A combo box of the window that has the focus: a choice by its first letter,
# typed as often as given after a letter that no choice starts with the same
# way (the list goes to the first choice of that letter, then to the next).
setupChoose() {
  xdotool type "$1"
  local _
  for _ in $(seq 1 "$2"); do xdotool type "$3"; done
  settle
}

# The rate (8.25 unless given).
setUpTaxRate() {
  setupCardButton 146 "$(settingsRowY 2)" 'Tax Rate Setup'
  setupFill 'Tax Rate Setup' 242 62 "${1:-8.25}"
  shot "${setupShotPrefix:-day-setup}-tax"
  clickIn 'Tax Rate Setup' 339 62
  waitFor '^Tax Rate Setup$' gone
}

# The methods (those given, or the shop's four) and the types they map to:
# the type by its letters (see setupChoose).
setUpPaymentMethods() {
  local window='Payment Methods Setup' entry name letters
  setupCardButton 146 "$(settingsRowY 6)" "$window"
  [ "$#" -gt 0 ] || set -- "Cash:1" "Check:2" "Credit Card:3" "Gift Certificate:0"
  for entry in "$@"; do
    name="${entry%:*}"
    setupFill "$window" 292 61 "$name"
    xdotool key Tab
    settle
    # From the gift card type (the only G), C goes to Cash, then Check, then CreditCard (the list is sorted).
    setupChoose G "${entry#*:}" C
    clickIn "$window" 290 123
  done
  shot "${setupShotPrefix:-day-setup}-methods"
  clickIn "$window" 630 539
  waitFor "^$window\$" gone
}

# The gateway's account on its setup screen; where it is (host and the
# certificate that vouches for it) the program reads from its settings file.
setUpGateway() {
  local host="${gatewayUrl#*://}"
  host="${host%%/*}"
  printf '[PaymentGateway]\r\nProductionHost=%s\r\nTestHost=%s\r\nCertificateAuthorityFile=%s\r\n' \
    "$host" "$host" "$gatewayCa" >>"$work/home/QoRental.ini"
  local window='Payment Gateway Account Setup'
  setupCardButton 640 "$(settingsRowY 0)" "$window"
  setupFill "$window" 200 162 "$gatewayLogin"
  setupFill "$window" 200 214 "$gatewayKey"
  shot day-setup-gateway
  clickIn "$window" 150 459
  waitFor "^$window\$" gone
}

# day-products.csv (or the file $dayProducts names): a header line, then
# product id, SKU, category, name, price.
setUpImport() {
  local window='Data Import' column row
  setupCardButton 886 "$(settingsRowY 8)" "$window"
  # The type of data (its list has the focus; the only P), five fields a
  # line split by commas, no header.
  xdotool type P
  settle
  setupFill "$window" 247 92 5
  setupFill "$window" 247 123 ,
  clickIn "$window" 684 123
  clickIn "$window" 827 92
  waitFor '^Please select or enter a file name$'
  clickIn 'Please select or enter a file name' 346 509
  xdotool type "${dayProducts:-$dayFolder/day-products.csv}"
  clickIn 'Please select or enter a file name' 622 509
  waitFor '^Please select or enter a file name$' gone
  # The source column of product id, SKU, category, name and price: the rows
  # of the mapping are the target columns in the order the import lists them.
  for column in "0:1" "1:2" "5:3" "8:4" "14:5"; do
    row="${column%:*}"
    clickIn "$window" 481 $((240 + 20 * row))
    xdotool key End BackSpace BackSpace
    xdotool type "${column#*:}"
  done
  clickIn "$window" 162 240
  shot day-setup-import-mapping
  clickIn "$window" 752 637
  shot day-setup-import-preview
  clickIn "$window" 676 637
  setupAnswer 0 'Confirm Import'
  setupAnswer 3 '' 'the import'
  waitFor "^$window\$" gone
}

# Every edition but the rental one asks about a product saved without a
# cost: "No", it is saved as it is.
setupNoCost() {
  [ "${edition:-QoRental}" = QoRental ] && return 0
  waitFor '^Warning$'
  clickIn '^Warning$' 369 116
  waitFor '^Warning$' gone
}

# One product typed into the editor: "New Product", name, category (the
# only one), SKU, price and (when given) commission rate and cost, saved.
setupProduct() {
  setupProductFields "$@"
  setupProductSave "$2"
}
# The fields of a new product (or of a new rental in Rental Setup, which
# lays them out alike), not saved yet.
setupProductFields() {
  local window='Product Setup'
  clickIn "$window" 277 63
  setupFill "$window" 337 133 "$1"
  clickIn "$window" 330 159
  waitForCount 3 "the list of categories"
  clickIn "$window" 320 186
  setupFewerWindows 3 "the list of categories closed"
  setupFill "$window" 337 185 "$2"
  setupFill "$window" 86 449 "$3"
  [ -n "${4:-}" ] && setupFill "$window" 369 553 "$4"
  [ -n "${5:-}" ] && setupFill "$window" 86 502 "$5"
  return 0
}
setupProductSave() {
  local window='Product Setup'
  shot "${setupShotPrefix:-day-setup}-product-$1"
  clickFromBottomIn "$window" 727 38
  setupNoCost
  setupAnswer 3 '' "saving the product $1"
}

setUpEditorProducts() {
  setupCardButton 1134 "$(settingsRowY 2)" 'Product Setup'
  setupProduct 'Spirit Level 60cm' 2009 24.99 "" 14.50
  setupProduct 'Work Gloves & Co' 2010 5.25
  clickFromBottomIn 'Product Setup' 1010 38
  waitFor '^Product Setup$' gone
}

# The customers given (first and last name), or the shop's two.
setUpCustomers() {
  local window='Customer Setup' name
  setupCardButton 392 "$(settingsRowY 1)" "$window"
  [ "$#" -gt 0 ] || set -- "Dana Whitfield" "Ravi Ostrander"
  for name in "$@"; do
    setupFill "$window" 488 79 "${name% *}"
    setupFill "$window" 488 131 "${name#* }"
    clickIn "$window" 1104 757
    setupAnswer 3 '' "saving the customer $name"
  done
  clickIn "$window" 1104 788
  waitFor "^$window\$" gone
}

# Each product's start stock: chosen by its SKU, then an adjustment of that many.
setUpStock() {
  local window='Inventory Adjustment History' entry
  setupCardButton 1134 "$(settingsRowY 7)" "$window"
  for entry in $dayStartStock; do
    clickIn "$window" 1093 96
    waitFor '^Product Selection$'
    xdotool type "${entry%:*}"
    clickIn 'Product Selection' 643 589
    waitFor '^Product Selection$' gone
    clickIn "$window" 1093 186
    waitFor '^Inventory Adjustment$'
    xdotool type 'Opening stock'
    xdotool key Tab
    xdotool type "${entry#*:}"
    clickIn 'Inventory Adjustment' 244 223
    waitFor '^Inventory Adjustment$' gone
  done
  shot day-setup-stock
  clickIn "$window" 1095 709
  waitFor "^$window\$" gone
}

# "Work Shift", "Start Cashier Shift", then the float counted (countTheFloat).
# The toolbar's "Work Shift" stands further left in some editions: its middle
# in $workShiftX.
setUpShift() {
  click "${workShiftX:-630}" 31
  click $((${workShiftX:-630} + 6)) 114
  countTheFloat
}

# On the start screen: the cashier's password, then the float counted by
# denomination (rows of 5.00, 10.00 and 20.0: 150.00), saved without a receipt.
countTheFloat() {
  local window='Start Cashier Shift' count
  waitFor "^$window\$"
  clickIn "$window" 368 51
  waitFor '^Cashier In...$'
  xdotool type "${adminPassword:-Own-Secret-1}"
  xdotool key Return
  waitFor '^Cashier In...$' gone
  for count in "349:2" "375:4" "401:5"; do
    clickIn "$window" 225 "${count%:*}"
    xdotool type "${count#*:}"
  done
  clickIn "$window" 225 167
  shot day-setup-shift
  clickIn "$window" 206 549
  waitFor '^Print Report\?$'
  clickIn 'Print Report\?' 369 105
  waitFor "^$window\$" gone
}

setUpShop() {
  setupCard
  shot day-setup-card
  setUpTaxRate
  setUpPaymentMethods
  setUpGateway
  setUpImport
  setUpEditorProducts
  setUpRentals
  setUpCustomers
  setUpStock
  # "Exit Administration": the sale dashboard.
  click 1134 "$(settingsRowY 11)"
  setUpShift
  shot day-setup-dashboard
}
