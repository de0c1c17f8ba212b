# A gas station's whole day (run by run_day.sh): the fuel types, tanks,
# pumps and the forecourt folders set up from the screens (setUpStation);
# the forecourt's journal files of gas-day.txt taken by the Live Monitor as
# they arrive, one of them twice; the store sales typed in on the dashboard
# and the tanks' stick readings entered (runTheForecourt); the dashboard's
# figures and the month's reconciliation read off the screen and the day's
# reports printed (closeTheStation). Then check_gas_day.py recomputes the
# day from its plan and compares it with the database, the screens and the
# printed reports. It runs on SQLite and on MariaDB.
edition=QoGasStation
dayName="gas station's day"
dayDone="set up, run, closed and checked"
dayTools=(tesseract)
plan="$here/gas-day.txt"
checker="$here/check_gas_day.py"
dayKept=('*.pdf' '*.txt' 'screen-*.png')
. "$here/gas_setup.sh"
. "$here/gas_forecourt.sh"
. "$here/../day_close.sh"
. "$here/gas_close.sh"
. "$here/gas_faults.sh"

forecourt="$work/forecourt"
mkdir -p "$forecourt/in"
# The day of the journal, the dashboard and the reports.
today="$(date -d "$dayDate" +%Y%m%d)"
checkFaulty() { python3 "$checker" check "$plan" "$today" "$1" "$2"; }

daySteps() {
  step="setUpStation"
  setUpStation
  step="runTheForecourt"
  runTheForecourt
  step="closeTheStation"
  closeTheStation
}
