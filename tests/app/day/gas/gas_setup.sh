# Sourced by the gas station's walk: setUpStation sets the station up on the
# real program, after the first login up to the gas dashboard, by keys and clicks
# only: the fuel types, tanks and pumps of gas-day.txt on their setup screens,
# the forecourt's folders on the gas station settings and the vendor of the
# deliveries on the supplier screen. Uses the shared
# helpers of tests/xvfb-display.sh and, from the walk: fail, click, shot,
# dayQuery, waitForRow, $plan, $forecourt.

# The plan's lines of a kind, '|' between the fields, the blanks around
# them taken away.
planLines() { grep "^$1 *|" "$plan" | sed -E 's/ *\| */|/g'; }

# A text field at x y of the window emptied (of up to 12 characters, or as
# many as given) and the text typed into it.
gasFill() {
  clickIn "$1" "$2" "$3"
  xdotool key End
  xdotool key $(printf 'BackSpace %.0s' $(seq 1 "${5:-12}"))
  xdotool type "$4"
}

# The administration card's buttons of the gas station: the card's last
# column, its rows 35 px apart.
gasCardButton() {
  click 1134 "$(settingsRowY $((($1 - 1) / 2)))"
  waitFor "^$2\$"
}

# The list screens of the fuel setup: "Add" opens the form, "Close" ends it.
gasListAdd() { clickIn "$1" 70 389; waitFor "^$2\$"; }
gasListClose() { clickIn "$1" 530 389; waitFor "^$1\$" gone; }
# A form's save; it closes when it took the record.
gasFormSave() { clickIn "$1" "$2" "$3"; waitFor "^$1\$" gone; }

# A combo box at x y of the window opened by a click, its n-th choice
# (counted from 1) clicked in the list that drops under it, 24 px a line.
gasChooseInList() {
  clickIn "$1" "$2" "$3"
  clickIn "$1" "$2" $(($3 + 2 + 24 * $4))
}

setUpFuelTypes() {
  local window='Fuel Types Setup' name category grade initial _
  gasCardButton 1 "$window"
  while IFS='|' read -r _ name category grade initial _; do
    gasListAdd "$window" 'Fuel Type'
    gasFill 'Fuel Type' 290 62 "$name"
    # The category by its first letter, on the list after the name.
    xdotool key Tab
    settle
    xdotool type "${category:0:1}"
    gasFill 'Fuel Type' 243 217 "$grade"
    gasFill 'Fuel Type' 243 247 "$initial"
    shot "gas-setup-fuel-type-$grade"
    gasFormSave 'Fuel Type' 191 299
  done < <(planLines fueltype)
  shot gas-setup-fuel-types
  gasListClose "$window"
}

# The fuel type of a tank by its place in the form's list, which is sorted.
gasFuelTypePlace() {
  planLines fueltype | cut -d'|' -f2 | LC_ALL=C sort | grep -n -x -F "$1" | cut -d: -f1
}

setUpTanks() {
  local window='Fuel Tanks Setup' number description fuel volume _
  gasCardButton 3 "$window"
  while IFS='|' read -r _ number description fuel volume _; do
    gasListAdd "$window" 'Fuel Tank'
    gasFill 'Fuel Tank' 240 59 "$number"
    gasFill 'Fuel Tank' 335 85 "$description"
    gasChooseInList 'Fuel Tank' 280 111 "$(gasFuelTypePlace "$fuel")"
    gasFill 'Fuel Tank' 240 163 "$volume"
    shot "gas-setup-tank-$number"
    gasFormSave 'Fuel Tank' 335 472
  done < <(planLines tank)
  shot gas-setup-tanks
  gasListClose "$window"
}

setUpPumps() {
  local window='Fuel Pumps Setup' number description location _
  gasCardButton 5 "$window"
  while IFS='|' read -r _ number description location _; do
    gasListAdd "$window" 'Fuel Pump'
    gasFill 'Fuel Pump' 193 59 "$number"
    gasFill 'Fuel Pump' 310 85 "$description"
    gasFill 'Fuel Pump' 260 111 "$location"
    shot "gas-setup-pump-$number"
    gasFormSave 'Fuel Pump' 328 160
  done < <(planLines pump)
  shot gas-setup-pumps
  gasListClose "$window"
}

# The forecourt's folders; the monitor polls every five seconds and moves
# each file it took.
setUpForecourtFolders() {
  local window='Gas Station Settings'
  gasCardButton 7 "$window"
  gasFill "$window" 497 173 "$forecourt/in" 72
  gasFill "$window" 497 204 "$forecourt/error" 72
  gasFill "$window" 497 235 "$forecourt/success" 72
  gasFill "$window" 349 266 5
  # "Move Files After Processing" is checked from the start.
  shot gas-setup-settings
  clickIn "$window" 367 489
  waitFor "^$window\$" gone
  waitForRow "SELECT InputFolderPath, PollingIntervalInSeconds = 5 FROM GasStationPollingSettings" \
    "$forecourt/in|1" \
    "the settings were not stored"
}

# The vendor of the deliveries: "Suppliers", its name, "Save and Close".
setUpSuppliers() {
  local name _
  while IFS='|' read -r _ name _; do
    click 392 "$(settingsRowY 7)"
    waitFor '^Supplier Setup$'
    clickIn 'Supplier Setup' 328 100
    xdotool type "$name"
    shot gas-setup-supplier
    clickIn 'Supplier Setup' 269 348
    waitFor '^Supplier Setup$' gone
  done < <(planLines supplier)
}

setUpStation() {
  # "Settings": the administration card.
  click 75 31
  shot gas-setup-card
  setUpFuelTypes
  setUpTanks
  setUpPumps
  setUpForecourtFolders
  setUpSuppliers
  # "Exit Administration": the gas dashboard.
  click 1134 "$(settingsRowY 9)"
  shot gas-setup-dashboard
}
