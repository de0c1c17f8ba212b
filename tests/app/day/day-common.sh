# Sourced by the day's driver (run_day.sh) after tests/xvfb-display.sh, with
# $home, $edition, $shots and $step set.
#
# What the day left, for a look after a failure (and kept after a good day,
# for the checker's self-check): the files in $work that the patterns of the
# array dayKept name at that moment and (on SQLite) the database, copied to
# day-files/ in the screenshots folder.
keepDayFiles() {
  local kept="$shots/day-files" pattern
  rm -rf "$kept"
  mkdir -p "$kept"
  for pattern in "${dayKept[@]}"; do
    # shellcheck disable=SC2086 # the pattern is meant to match here
    (cd "$work" && cp -r $pattern "$kept/" 2>/dev/null)
  done
  [ -n "${db:-}" ] && sqlite3 "$db" ".backup '$kept/$edition.db'" 2>/dev/null
  echo "the day's files are kept in $kept"
}
# A day's failure names its step ($dayName failed in $step), leaves a
# screenshot and the day's files, and prints the program's output and logs.
fail() {
  echo "the ${dayName:-day} failed in $step: $1"
  import -window root "$shots/day-failed.png" 2>/dev/null
  keepDayFiles
  programOutput
  exit 1
}

# checkTheDay stops the program (and the card gateway stand-in) and checks
# the day's database and files with the day's checkFaulty; the checker's
# self-check (day-selfcheck.sh) follows it.
checkTheDay() {
  step="stopping the program"
  stopProgram || fail "no clean end"
  stopStandin
  step="checking the day"
  checkFaulty "$database" "$work" || fail "the day differs from its plan"
  step="checking the checker"
}

# The count at the close, from the plan (the checker's "count"): the
# settings of the drawer count that closeTheDay enters.
countTheDrawer() {
  local counts
  counts="$(python3 "$checker" count "$plan" "$shop")" || fail "the plan could not be read: $counts"
  eval "$counts"
}

# openDayDatabase BACKEND PREFIX opens the database of the day:
# the SQLite file the program makes in $home, or (mariadb) a new database
# named after PREFIX on the MariaDB server of the test run (QEL_MARIADB_PORT),
# whose settings file it writes for the program's first start; it exits 77
# (skipped) where that server is not there. Afterwards dayQuery SQL prints
# the rows of a query, columns split by '|' (also the walks' walkQuery),
# dropDatabase removes a MariaDB database again (with the copy its checker's
# self-check changed), and database names it for the checker.
openDayDatabase() {
  if [ "$1" = mariadb ]; then
    requireTools mariadb
    [ -n "${QEL_MARIADB_PORT:-}" ] || { echo "no MariaDB server for this run"; exit 77; }
    mariadb --no-defaults -h 127.0.0.1 -P "$QEL_MARIADB_PORT" -u qeltest -pqeltest -e 'SELECT 1' >/dev/null 2>&1 ||
      { echo "the MariaDB server on port $QEL_MARIADB_PORT does not answer"; exit 77; }
    dbName="${2}_$$_$RANDOM"
    database="mariadb://qeltest:qeltest@127.0.0.1:$QEL_MARIADB_PORT/$dbName"
    dayQuery() {
      mariadb --no-defaults --batch --skip-column-names -h 127.0.0.1 -P "$QEL_MARIADB_PORT" -u qeltest -pqeltest \
        "$dbName" -e "$1" 2>/dev/null | tr '\t' '|'
    }
    # The day's database and the copy its checker's self-check changed.
    dropDatabase() {
      python3 "$dayCommonHere/daycheck.py" drop "$database" >/dev/null 2>&1
      mariadb --no-defaults -h 127.0.0.1 -P "$QEL_MARIADB_PORT" -u qeltest -pqeltest \
        -e "DROP DATABASE IF EXISTS $dbName" >/dev/null 2>&1
    }
    # The settings file the program reads at its start: the connection to the
    # server (the password typed by hand is stored sealed at the first start).
    printf '[CONNECTIONTYPE]\r\nSqlDialect=MARIADB\r\nRebuildDatabase=Y\r\n[Connection]\r\nDatabaseName=%s\r\nServer=127.0.0.1\r\nPort=%s\r\nUserName=qeltest\r\nPassword=qeltest\r\n[Settings]\r\nOnScreenKeyboard=N\r\n' \
      "$dbName" "$QEL_MARIADB_PORT" >"$home/$edition.ini"
  else
    db="$home/$edition.db"
    database="$db"
    dayQuery() { sqlite3 -cmd ".timeout 10000" "$db" "$1" 2>/dev/null; }
    dropDatabase() { :; }
  fi
  walkQuery=dayQuery
}

# The card gateway stand-in $standin: once it listens, its address in
# $gatewayUrl and its certificate in $gatewayCa; the login and key it takes
# (those of its source) in $gatewayLogin and $gatewayKey.
dayCommonHere="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
standinPid=""
# The day's clock. Every program of a day (the till and the card gateway
# stand-in) runs on a clock that starts at a time of the day the test began
# ($dayDate), whenever it runs: a run that goes on past midnight still rings
# up and reports one day. dayClockAt HH:MM:SS fills the array clockEnv with
# the settings that start a program's clock there. The monotonic clock, which
# the screens' timers use, stays real; the sanitizer's runtime is let load
# after the clock's library.
dayDate="$(date +%F)"
dayClockAt() {
  local library
  library="$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n1)"
  [ -n "$library" ] || { echo "no libfaketime (the faketime package)"; exit 77; }
  clockEnv=(LD_PRELOAD="$library" FAKETIME="@$dayDate $1" FAKETIME_DONT_FAKE_MONOTONIC=1
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0")
}
# The till's day starts at 08:00; the stand-in's clock an hour before, so the
# certificate it makes at its start is already valid on the till's clock.
dayClockAt 08:00:00
tillClock=("${clockEnv[@]}")
dayClockAt 07:00:00
standinClock=("${clockEnv[@]}")

stopStandin() { [ -n "$standinPid" ] && kill "$standinPid" 2>/dev/null; standinPid=""; }
startGatewayStandin() {
  mkdir -p "$work/gateway"
  env "${standinClock[@]}" "$standin" "$work/gateway" >"$work/gateway.log" 2>&1 &
  standinPid=$!
  for _ in $(seq 1 300); do
    [ -s "$work/gateway/gateway.txt" ] && break
    kill -0 "$standinPid" 2>/dev/null || fail "the stand-in ended: $(cat "$work/gateway.log")"
    sleep 0.1
  done
  [ -s "$work/gateway/gateway.txt" ] || fail "the stand-in did not listen"
  gatewayUrl="https://127.0.0.1:$(sed -n 1p "$work/gateway/gateway.txt")/gateway/transact.dll"
  gatewayCa="$(sed -n 2p "$work/gateway/gateway.txt")"
  local source="$dayCommonHere/../payments/GatewayTestServer.h"
  gatewayLogin="$(sed -n 's/.*gatewayLogin = "\(.*\)";.*/\1/p' "$source")"
  gatewayKey="$(printf '%b' "$(sed -n 's/.*gatewayKey = "\(.*\)";.*/\1/p' "$source")")"
}

# At the exit, whatever ended the day: the stand-in, the program (killed when
# an open message box keeps it from ending on SIGTERM), the X server and a
# MariaDB database of the day.
dropDatabase() { :; }
endDay() {
  stopStandin
  if [ -n "$programPid" ]; then
    kill "$programPid" 2>/dev/null
    waitForProgramEnd || { kill -KILL "$programPid" 2>/dev/null; wait "$programPid" 2>/dev/null; }
    programPid=""
  fi
  dropDatabase
  endXvfbTest
}
trap endDay EXIT

# The customer screen of a sale dashboard, read off the screenshot PICTURE
# for the customer NAME (with readScreenBox): a line added to
# $work/screens.txt, "customer|NAME|Sales=...|Returns=...|Payments=...|
# Refunds=...|Balance=...|Orders=number:total ...", the summary's Total
# column 20 px a row, and the order history's first rows, newest first.
readCustomerSummary() {
  local picture="$1" line="customer|$2" i value
  local names=(Sales Returns Payments Refunds Change Balance)
  for i in "${!names[@]}"; do
    value="$(readScreenBox "$picture" 1090 $((324 + 20 * i)) 160 18 '0123456789.-()+ ')"
    line+="|${names[$i]}=$value"
  done
  line+="|Orders="
  for i in 0 1 2; do
    value="$(readScreenBox "$picture" 26 $((324 + 20 * i)) 120 18 0123456789)"
    [ -n "$value" ] && line+="$value:$(readScreenBox "$picture" 300 $((324 + 20 * i)) 120 18 0123456789.-) "
  done
  echo "${line% }" >>"$work/screens.txt"
}
