#!/usr/bin/env bash
# Starts or stops a private CUPS server for the tests.
#
#   cups-test-server.sh start DIR PORT QUEUE...
#   cups-test-server.sh stop  DIR
#
# DIR holds the server's configuration, spool, logs and pid file. The server
# listens on 127.0.0.1:PORT only (clients set CUPS_SERVER=127.0.0.1:PORT) and
# takes requests from this machine without authentication. Each QUEUE is a
# PDF printer (the generic PDF driver of cups-filters) whose device is the
# file DIR/jobs/QUEUE.pdf: every job it prints replaces that file.
# Both commands are idempotent. Exit 3 means cupsd, lpadmin or the PDF
# driver is absent.
set -euo pipefail

cmd="${1:-}"
dir="${2:-}"
if [ -z "$cmd" ] || [ -z "$dir" ]; then
  echo "usage: $0 start DIR PORT QUEUE... | stop DIR" >&2
  exit 2
fi

cupsd_bin=/usr/sbin/cupsd
lpadmin_bin="$(command -v lpadmin 2>/dev/null || true)"
lpstat_bin="$(command -v lpstat 2>/dev/null || true)"
pdf_model=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd
pdf_ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd

mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
pidfile="$dir/cupsd.pid"

running() {
  [ -f "$pidfile" ] || return 1
  local pid
  pid="$(cat "$pidfile" 2>/dev/null || true)"
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

answering() {
  CUPS_SERVER="127.0.0.1:$port" "$lpstat_bin" -r >/dev/null 2>&1
}

write_config() {
  mkdir -p "$dir/conf" "$dir/spool" "$dir/cache" "$dir/state" "$dir/tmp" "$dir/log" "$dir/jobs"
  # Filters run as the user lp when the server runs as root: it must reach
  # the spool and scratch folders.
  chmod 0755 "$dir" "$dir/conf" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/jobs"
  chmod 1777 "$dir/tmp"
  cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice Yes
EOF
  cat >"$dir/conf/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
LogLevel info
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
MaxJobs 100
PreserveJobHistory No
<Location />
  Order deny,allow
  Deny all
  Allow 127.0.0.1
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Deny all
    Allow 127.0.0.1
  </Limit>
</Policy>
EOF
}

case "$cmd" in
start)
  port="${3:-}"
  if [ -z "$port" ]; then echo "start needs a port" >&2; exit 2; fi
  shift 3
  if [ ! -x "$cupsd_bin" ] || [ -z "$lpadmin_bin" ] || [ -z "$lpstat_bin" ] || [ ! -f "$pdf_ppd" ]; then
    echo "cups-test-server: cupsd, lpadmin or the PDF driver is not installed; CUPS tests will be skipped"
    exit 3
  fi
  if ! running || ! answering; then
    if running; then kill "$(cat "$pidfile")" 2>/dev/null || true; fi
    rm -f "$pidfile"
    write_config
    setsid "$cupsd_bin" -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
      </dev/null >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"
    for _ in $(seq 1 100); do
      if answering; then break; fi
      if ! running; then break; fi
      sleep 0.1
    done
    if ! answering; then
      echo "cups-test-server: the server did not start; its output and log:" >&2
      cat "$dir/log/cupsd.out" >&2 || true
      tail -n 30 "$dir/log/error_log" >&2 || true
      exit 1
    fi
  fi
  for queue in "$@"; do
    CUPS_SERVER="127.0.0.1:$port" "$lpadmin_bin" -p "$queue" -E -v "file://$dir/jobs/$queue.pdf" \
      -m "$pdf_model" >/dev/null 2>&1 || {
      echo "cups-test-server: cannot add the queue $queue" >&2
      exit 1
    }
  done
  echo "cups-test-server: running on 127.0.0.1:$port with the queues $*"
  ;;
stop)
  if ! running; then
    rm -f "$pidfile"
    echo "cups-test-server: not running"
    exit 0
  fi
  pid="$(cat "$pidfile")"
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null || true; fi
  rm -f "$pidfile"
  echo "cups-test-server: stopped"
  ;;
*)
  echo "unknown command: $cmd" >&2
  exit 2
  ;;
esac
