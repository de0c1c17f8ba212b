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
# Run as root, the server hands jobs to its filters as the user lp, who may
# not reach DIR (a home folder, say): its configuration and spool then live
# in a folder of its own under /tmp, named in DIR/runtime and removed by stop.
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

# Where the configuration and spool live.
runtime_folder() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "$dir"
    return
  fi
  local kept
  kept="$(cat "$dir/runtime" 2>/dev/null || true)"
  if [ -n "$kept" ] && [ -d "$kept" ]; then
    echo "$kept"
    return
  fi
  kept="$(mktemp -d /tmp/qel-cups-XXXXXX)"
  chmod 0755 "$kept"
  echo "$kept" >"$dir/runtime"
  echo "$kept"
}

# Why a step failed, in one line: the last error of the first file that
# names one (CUPS marks its errors "E ["), else the last line of the first.
why() {
  local file line
  for file in "$@"; do
    line="$(grep -a -E '^E \[|[Ee]rror' "$file" 2>/dev/null | tail -n1)"
    [ -n "$line" ] && break
  done
  [ -n "$line" ] || line="$(tail -n1 "$1" 2>/dev/null)"
  echo "${line:-no message}"
}

running() {
  [ -f "$pidfile" ] || return 1
  local pid
  pid="$(cat "$pidfile" 2>/dev/null || true)"
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

answering() {
  CUPS_SERVER="127.0.0.1:$port" "$lpstat_bin" -r >/dev/null 2>&1
}

# Our server answers (not another program that holds the port).
serving() { running && answering; }

write_config() {
  mkdir -p "$run/conf" "$run/spool" "$run/cache" "$run/state" "$run/tmp" "$dir/log" "$dir/jobs"
  # The filters (as lp when the server runs as root) read the spool, the
  # queue's driver in conf and write to tmp.
  chmod 0755 "$run/conf" "$run/spool" "$run/cache" "$run/state"
  chmod 1777 "$run/tmp"
  cat >"$run/conf/cups-files.conf" <<EOF
ServerRoot $run/conf
RequestRoot $run/spool
CacheDir $run/cache
StateDir $run/state
TempDir $run/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice Yes
EOF
  cat >"$run/conf/cupsd.conf" <<EOF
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
    # A server that runs but does not answer is stopped first, and waited
    # for, so that the new one finds its port free; a server that dies at
    # once (its port still held) is started again.
    if running; then
      old="$(cat "$pidfile")"
      kill "$old" 2>/dev/null || true
      for _ in $(seq 1 50); do kill -0 "$old" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$old" 2>/dev/null || true
    fi
    rm -f "$pidfile"
    run="$(runtime_folder)"
    write_config
    # The log says why a start failed: this start's only.
    [ -f "$dir/log/error_log" ] && mv -f "$dir/log/error_log" "$dir/log/error_log.before"
    for attempt in 1 2 3; do
      setsid "$cupsd_bin" -f -c "$run/conf/cupsd.conf" -s "$run/conf/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
      echo $! >"$pidfile"
      for _ in $(seq 1 100); do
        if ! running; then break; fi
        if answering; then break; fi
        sleep 0.1
      done
      if serving; then break; fi
      if running; then kill "$(cat "$pidfile")" 2>/dev/null || true; fi
      sleep 1
    done
    if ! serving; then
      echo "cups-test-server: the server on 127.0.0.1:$port did not start: $(why "$dir/log/cupsd.out" "$dir/log/error_log") (its log: $dir/log)" >&2
      exit 1
    fi
  fi
  # A server that has just started (or one still settling after a previous
  # run) can refuse the first requests: each queue gets a few tries.
  for queue in "$@"; do
    added=0
    for _ in $(seq 1 20); do
      if CUPS_SERVER="127.0.0.1:$port" "$lpadmin_bin" -p "$queue" -E -v "file://$dir/jobs/$queue.pdf" \
        -m "$pdf_model" >"$dir/log/lpadmin.out" 2>&1; then
        added=1
        break
      fi
      sleep 0.25
    done
    if [ "$added" -ne 1 ]; then
      echo "cups-test-server: cannot add the queue $queue: $(why "$dir/log/lpadmin.out" "$dir/log/error_log") (the server's log: $dir/log)" >&2
      exit 1
    fi
  done
  echo "cups-test-server: running on 127.0.0.1:$port with the queues $*"
  ;;
stop)
  remove_runtime() {
    local kept
    kept="$(cat "$dir/runtime" 2>/dev/null || true)"
    case "$kept" in /tmp/qel-cups-*) rm -rf "$kept" ;; esac
    rm -f "$dir/runtime"
  }
  if ! running; then
    rm -f "$pidfile"
    remove_runtime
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
  remove_runtime
  echo "cups-test-server: stopped"
  ;;
*)
  echo "unknown command: $cmd" >&2
  exit 2
  ;;
esac
