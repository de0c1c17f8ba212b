#!/usr/bin/env bash
# Starts or stops a private MariaDB server for the tests and benchmarks.
#
#   mariadb-test-server.sh start DIR PORT [SOCKET [SERVER-OPTION...]]
#   mariadb-test-server.sh stop  DIR [SOCKET]
#
# DIR holds the data folder, the log and the pid file. The server listens on
# 127.0.0.1:PORT and on SOCKET (default DIR/mysqld.sock); the options after
# the socket go to the server as they stand. After start the
# account qeltest/qeltest may do everything from 127.0.0.1 and localhost.
# Both commands are idempotent. Exit 3 means the server binary is absent.
set -euo pipefail

cmd="${1:-}"
dir="${2:-}"
if [ -z "$cmd" ] || [ -z "$dir" ]; then
  echo "usage: $0 start DIR PORT [SOCKET] | stop DIR [SOCKET]" >&2
  exit 2
fi

mariadbd_bin=""
for c in /usr/sbin/mariadbd "$(command -v mariadbd 2>/dev/null || true)"; do
  if [ -n "$c" ] && [ -x "$c" ]; then mariadbd_bin="$c"; break; fi
done
install_bin="$(command -v mariadb-install-db 2>/dev/null || true)"
client_bin="$(command -v mariadb 2>/dev/null || true)"
admin_bin="$(command -v mariadb-admin 2>/dev/null || true)"

mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
data="$dir/data"
pidfile="$dir/mariadbd.pid"
log="$dir/mariadbd.log"

user_args=()
if [ "$(id -u)" -eq 0 ]; then user_args=(--user=root); fi

running() {
  [ -f "$pidfile" ] || return 1
  local pid
  pid="$(cat "$pidfile" 2>/dev/null || true)"
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

# Why a start failed, in one line: the last error the file names but the
# server's closing "Aborting" (or its last line).
why() {
  local line
  line="$(grep -a -E '\[ERROR\]|ERROR|error' "$1" 2>/dev/null | grep -v 'Aborting *$' | tail -n1)"
  [ -n "$line" ] || line="$(tail -n1 "$1" 2>/dev/null)"
  echo "${line:-no message}"
}

# How long a start waits for the server to answer.
start_deadline=180

ping_server() {
  "$admin_bin" --no-defaults --socket="$socket" -uroot ping >/dev/null 2>&1
}

case "$cmd" in
start)
  port="${3:-}"
  socket="${4:-$dir/mysqld.sock}"
  server_options=("${@:5}")
  if [ -z "$port" ]; then echo "start needs a port" >&2; exit 2; fi
  if [ -z "$mariadbd_bin" ] || [ -z "$install_bin" ]; then
    echo "mariadb-test-server: mariadbd is not installed; MariaDB tests will be skipped"
    exit 3
  fi
  if running && ping_server; then
    echo "mariadb-test-server: already running on port $port"
    exit 0
  fi
  # The system tables are made with the server's own temporary folder (the
  # shared /tmp can lose a bootstrap's temporary table to another's clean-up),
  # and made again, once, when a try fails: a data folder is taken only once
  # an install finished in it.
  if [ ! -f "$dir/installed" ] || [ ! -d "$data/mysql" ]; then
    installed=0
    for _ in 1 2; do
      rm -rf "$data" "$dir/installed"
      if "$install_bin" --no-defaults "${user_args[@]}" --datadir="$data" \
        --auth-root-authentication-method=normal --skip-test-db --tmpdir="$dir" \
        >"$dir/install.log" 2>&1; then
        installed=1
        break
      fi
    done
    if [ "$installed" -ne 1 ]; then
      echo "mariadb-test-server: the system tables could not be made in $data: $(why "$dir/install.log") (all of it in $dir/install.log)" >&2
      exit 1
    fi
    touch "$dir/installed"
  fi
  rm -f "$socket" "$pidfile"
  # The log says why a start failed: this start's only.
  [ -f "$log" ] && mv -f "$log" "$log.before"
  setsid "$mariadbd_bin" --no-defaults "${user_args[@]}" \
    --datadir="$data" --socket="$socket" --port="$port" \
    --bind-address=127.0.0.1 --skip-name-resolve --pid-file="$pidfile" \
    --log-error="$log" --tmpdir="$dir" --skip-log-bin \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --innodb-buffer-pool-size=128M --innodb-log-file-size=64M \
    --innodb-flush-log-at-trx-commit=2 --max-connections=64 "${server_options[@]}" \
    </dev/null >/dev/null 2>&1 &
  server=$!
  # A loaded machine starts it slowly: it is waited for as long as it runs,
  # up to the deadline.
  started="$SECONDS"
  until ping_server; do
    if ! kill -0 "$server" 2>/dev/null; then
      echo "mariadb-test-server: the server on 127.0.0.1:$port ended at its start: $(why "$log") (its log: $log)" >&2
      exit 1
    fi
    if [ $((SECONDS - started)) -ge "$start_deadline" ]; then
      echo "mariadb-test-server: the server on 127.0.0.1:$port did not answer within $start_deadline s: $(why "$log") (its log: $log)" >&2
      exit 1
    fi
    sleep 0.1
  done
  "$client_bin" --no-defaults --socket="$socket" -uroot <<'SQL'
CREATE USER IF NOT EXISTS 'qeltest'@'127.0.0.1' IDENTIFIED BY 'qeltest';
CREATE USER IF NOT EXISTS 'qeltest'@'localhost' IDENTIFIED BY 'qeltest';
GRANT ALL PRIVILEGES ON *.* TO 'qeltest'@'127.0.0.1' WITH GRANT OPTION;
GRANT ALL PRIVILEGES ON *.* TO 'qeltest'@'localhost' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
  echo "mariadb-test-server: running on 127.0.0.1:$port (socket $socket)"
  ;;
stop)
  socket="${3:-$dir/mysqld.sock}"
  if ! running; then
    rm -f "$pidfile"
    echo "mariadb-test-server: not running"
    exit 0
  fi
  pid="$(cat "$pidfile")"
  if [ -n "$admin_bin" ]; then
    "$admin_bin" --no-defaults --socket="$socket" -uroot shutdown >/dev/null 2>&1 || kill "$pid" 2>/dev/null || true
  else
    kill "$pid" 2>/dev/null || true
  fi
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null || true; fi
  rm -f "$pidfile"
  echo "mariadb-test-server: stopped"
  ;;
*)
  echo "unknown command: $cmd" >&2
  exit 2
  ;;
esac
