# Sourced by the restaurant's day: the parts of the day that are not the
# program, from the walk's $work, $home, $edition, $backend and $standin.
#   openDayDatabase      the day's database: the SQLite file the program makes
#                        ($db), or a new database on the test run's MariaDB
#                        server (QEL_MARIADB_PORT) named in the program's
#                        settings file; $database names it for the checker and
#                        dayQuery SQL prints a query's rows, '|' between columns
#   startGatewayStandin  the card gateway stand-in: $gatewayUrl, $gatewayCa and
#                        the login and key it takes ($gatewayLogin, $gatewayKey)
# At the exit the stand-in, the program, the X server and a MariaDB database
# of the day are ended.

serversHere="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
standinPid=""
stopStandin() { [ -n "$standinPid" ] && kill "$standinPid" 2>/dev/null; standinPid=""; }
dropDatabase() { :; }

mariadbClient() {
  mariadb --no-defaults -h 127.0.0.1 -P "$QEL_MARIADB_PORT" -u qeltest -pqeltest "$@"
}

openDayDatabase() {
  if [ "$backend" != mariadb ]; then
    db="$home/$edition.db"
    database="$db"
    dayQuery() { sqlite3 -cmd ".timeout 10000" "$db" "$1" 2>/dev/null; }
    return 0
  fi
  requireTools mariadb
  [ -n "${QEL_MARIADB_PORT:-}" ] || { echo "no MariaDB server for this run"; exit 77; }
  mariadbClient -e 'SELECT 1' >/dev/null 2>&1 ||
    { echo "the MariaDB server on port $QEL_MARIADB_PORT does not answer"; exit 77; }
  dbName="qelrestaurant_$$_$RANDOM"
  database="mariadb://qeltest:qeltest@127.0.0.1:$QEL_MARIADB_PORT/$dbName"
  dayQuery() { mariadbClient --batch --skip-column-names "$dbName" -e "$1" 2>/dev/null | tr '\t' '|'; }
  dropDatabase() { mariadbClient -e "DROP DATABASE IF EXISTS $dbName" >/dev/null 2>&1; }
  # The program builds the database at its first start; the password typed
  # here by hand is stored sealed then.
  printf '[CONNECTIONTYPE]\r\nSqlDialect=MARIADB\r\nRebuildDatabase=Y\r\n[Connection]\r\nDatabaseName=%s\r\nServer=127.0.0.1\r\nPort=%s\r\nUserName=qeltest\r\nPassword=qeltest\r\n[Settings]\r\nOnScreenKeyboard=N\r\n' \
    "$dbName" "$QEL_MARIADB_PORT" >"$home/$edition.ini"
}

startGatewayStandin() {
  mkdir -p "$work/gateway"
  "$standin" "$work/gateway" >"$work/gateway.log" 2>&1 &
  standinPid=$!
  for _ in $(seq 1 300); do
    [ -s "$work/gateway/gateway.txt" ] && break
    kill -0 "$standinPid" 2>/dev/null || fail "the stand-in ended: $(cat "$work/gateway.log")"
    sleep 0.1
  done
  [ -s "$work/gateway/gateway.txt" ] || fail "the stand-in did not listen"
  gatewayUrl="https://127.0.0.1:$(sed -n 1p "$work/gateway/gateway.txt")/gateway/transact.dll"
  gatewayCa="$(sed -n 2p "$work/gateway/gateway.txt")"
  # The login and key the stand-in takes are those of its source.
  local source="$serversHere/../../payments/GatewayTestServer.h"
  gatewayLogin="$(sed -n 's/.*gatewayLogin = "\(.*\)";.*/\1/p' "$source")"
  gatewayKey="$(printf '%b' "$(sed -n 's/.*gatewayKey = "\(.*\)";.*/\1/p' "$source")")"
}

endRestaurantDay() {
  stopStandin
  # A program held by an open message box may not end on SIGTERM: then it is killed.
  if [ -n "$programPid" ]; then
    kill "$programPid" 2>/dev/null
    waitForProgramEnd || { kill -KILL "$programPid" 2>/dev/null; wait "$programPid" 2>/dev/null; }
    programPid=""
  fi
  dropDatabase
  endXvfbTest
}
trap endRestaurantDay EXIT
