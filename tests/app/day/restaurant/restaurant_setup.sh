# Sourced by the restaurant's day: setUpRestaurant sets the restaurant up on
# the real program, after the first login up to the restaurant dashboard, by keys
# and clicks only. From the retail day (day_setup.sh) it takes the tax rate,
# the payment methods, the gateway's account, the import and the shift; its
# own are the menu's modifiers and the floor plan.
#
# The restaurant (restaurant-shop.txt): the menu imported from a file made of
# its items (their categories are made by the import); the modifiers typed
# into "Product Modifiers"; of the hundred tables a new database has, the ones
# not in the plan deleted in the floor designer and the plan's last table made
# there, with its size.

setupShopFacts() { grep "^$1 *|" "$shop" | sed "s/^$1 *| *//; s/ *| */|/g"; }

# The import's file: product id, SKU, category, name and price, from the plan.
setUpMenuFile() {
  dayFolder="$work"
  {
    echo "Product ID,SKU,Category,Product Name,Price"
    setupShopFacts item | awk -F'|' '{printf "P%s,%s,%s,%s,%s\n", $1, $1, $3, $2, $4}'
  } >"$work/day-products.csv"
}

# --- the modifiers ---------------------------------------------------------
# "Product Modifier Setup"; a new category is named in "Category Setup",
# then chosen in the menu (the plan's modifiers come a category at a time).
modifierWindow='Product Modifier Setup'
setUpModifiers() {
  local category name price made="" count=0
  setupCardButton 1134 "$(settingsRowY 6)" "$modifierWindow"
  while IFS='|' read -r category name price; do
    if [ "$category" != "$made" ]; then
      clickIn "$modifierWindow" 95 415
      waitFor '^Category Setup$'
      xdotool type "$category"
      clickIn 'Category Setup' 354 186
      waitFor '^Category Setup$' gone
      clickIn "$modifierWindow" 95 $((85 + 27 * count))
      made="$category"
      count=$((count + 1))
    fi
    # "Add Modifier": its name (the field has the keyboard) and price.
    clickIn "$modifierWindow" 709 62
    waitFor '^Modifier$'
    xdotool type "$name"
    clickIn '^Modifier$' 180 93
    xdotool type "$price"
    clickIn '^Modifier$' 263 135
    waitFor '^Modifier$' gone
  done < <(setupShopFacts modifier)
  waitForRow "SELECT COUNT(*) FROM Modifier WHERE isactive <> 'N'" "$(setupShopFacts modifier | wc -l)" \
    "the modifiers were not all stored"
  shot day-setup-modifiers
  clickIn "$modifierWindow" 709 489
  waitFor "^$modifierWindow\$" gone
}

# --- the floor plan --------------------------------------------------------
# The designer (1200 x 720, centred) draws the 10 x 10 cells of its grid 115
# by 62 pixels apart: a cell's middle in the window by row and column.
designerWindow='Restaurant Floor Layout Designer'
designerCell() { echo $((82 + 115 * $2)) $((82 + 62 * $1)); }
designerClickCell() {
  local x y
  read -r x y <<<"$(designerCell "$1" "$2")"
  clickIn "$designerWindow" "$x" "$y"
}
openDesigner() {
  setupCardButton 888 "$(settingsRowY 0)" "$designerWindow"
  settle
}
closeDesigner() {
  clickIn "$designerWindow" 995 707
  waitFor "^$designerWindow\$" gone
}

# Table n of the new database stands at row (n - 1) / 10, column (n - 1) % 10;
# those the plan does not keep there, one cell large, are deleted (selected,
# Delete, "Yes").
setUpFloorPlan() {
  local kept n name row column span
  kept=" $(setupShopFacts table | awk -F'|' '$2 * 10 + $3 + 1 == $1 && $4 == 1 {print $1}' | tr '\n' ' ') "
  openDesigner
  shot day-setup-floor-hundred
  for n in $(seq 1 100); do
    [[ "$kept" == *" $n "* ]] && continue
    designerClickCell $(((n - 1) / 10)) $(((n - 1) % 10))
    xdotool key Delete
    waitFor '^Confirm Deletion$'
    xdotool key Return
    waitFor '^Confirm Deletion$' gone
  done
  waitForRow "SELECT COUNT(*) FROM FloorLayoutItem WHERE isactive <> 'N'" "$(echo $kept | wc -w)" \
    "the tables not kept were not all deleted"
  # A table of the plan that is not where the new database has it: made in
  # its cell, named and sized in the table's form (untitled: the third
  # window), its column span raised by the spinner's arrow.
  while IFS='|' read -r name row column span; do
    [[ "$kept" == *" $name "* ]] && continue
    designerClickCell "$row" "$column"
    waitForCount 3 "the form of table $name"
    xdotool type "$name"
    clickIn "$designerWindow" 643 274
    xdotool type "$name"
    for _ in $(seq 2 "$span"); do clickIn "$designerWindow" 649 405; done
    shot "day-setup-table-$name"
    clickIn "$designerWindow" 592 468
    setupFewerWindows 3 "the form of table $name closed"
  done < <(setupShopFacts table)
  shot day-setup-floor-plan
  local names
  names="$(dayQuery "SELECT Name FROM FloorLayoutItem WHERE isactive <> 'N' ORDER BY Name")"
  [ "$(echo $names)" = "$(setupShopFacts table | cut -d'|' -f1 | sort | tr '\n' ' ' | sed 's/ $//')" ] ||
    fail "the floor plan holds the tables $(echo $names)"
  closeDesigner
}

# The employee tips go to: "Employees", its "Setup", the names, "Save and Close".
setUpEmployee() {
  local name
  name="$(setupShopFacts employee)"
  click 376 "$(settingsRowY 3)"
  setupCardButton 318 "$(settingsMenuY 3)" 'Employee Setup'
  clickIn 'Employee Setup' 303 100
  xdotool type "${name% *}"
  clickIn 'Employee Setup' 303 126
  xdotool type "${name#* }"
  shot day-setup-employee
  clickIn 'Employee Setup' 710 282
  waitFor '^Employee Setup$' gone
  waitForRow "SELECT COUNT(*) FROM Employee WHERE FirstName = '${name% *}'" 1 "the employee was not stored"
}

setUpRestaurant() {
  setupCard
  shot day-setup-card
  setUpTaxRate
  setUpEmployee
  setUpPaymentMethods
  setUpGateway
  # The gateway's place goes into this edition's settings file.
  cat "$home/QoRental.ini" >>"$home/$edition.ini"
  rm -f "$home/QoRental.ini"
  setUpMenuFile
  setUpImport
  setUpModifiers
  setUpFloorPlan
  # "Exit Administration": the restaurant dashboard.
  click 1134 "$(settingsRowY 11)"
  setUpShift
  shot day-setup-dashboard
}
