# Sourced by the tests that run the program on a real X server.
# startXvfb DIR starts a private Xvfb without a window manager (as a till runs:
# one program on the X server), waits until its display answers and exports
# DISPLAY; stopXvfb ends it. Both keep their files in DIR. Sourcing it makes a
# private folder $work, removed at exit together with the X server and the
# program whose process id a test keeps in programPid.
xvfbPid=""
programPid=""
xvfbTests="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Leaks inside the system's font and display libraries are not the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$xvfbTests/lsan.supp:print_suppressions=0}"
work="$(mktemp -d)"
endXvfbTest() {
  [ -n "$programPid" ] && kill "$programPid" 2>/dev/null
  stopXvfb
  wait 2>/dev/null
  rm -rf "$work"
}
trap endXvfbTest EXIT

# Exits 77 (skipped) when one of the tools is not installed.
requireTools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not installed"; exit 77; }
  done
}

startXvfb() {
  local dir="$1"
  # The server picks a free display and writes its number to fd 3 once it listens.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfbPid=$!
  for _ in $(seq 1 600); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfbPid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start"
    cat "$dir/xvfb.log"
    return 1
  fi
  export DISPLAY=":$(head -n1 "$dir/display")"
  # A client that connects and asks the root window: the display answers.
  for _ in $(seq 1 600); do
    xwininfo -root >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "the display $DISPLAY did not answer"
  cat "$dir/xvfb.log"
  return 1
}

stopXvfb() {
  [ -n "$xvfbPid" ] && kill "$xvfbPid" 2>/dev/null
  xvfbPid=""
}

# Waits up to thirty seconds for the program to end (a loaded machine runs
# the sanitized build slowly); its exit code then in programCode. Answers 1
# when it is still running.
programCode=0
waitForProgramEnd() {
  for _ in $(seq 1 300); do
    kill -0 "$programPid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$programPid" 2>/dev/null && return 1
  wait "$programPid"
  programCode=$?
  programPid=""
  return 0
}

# SIGTERM, which takes the program's shutdown path; answers 1 unless it then
# ended with code 0.
stopProgram() {
  kill -TERM "$programPid"
  waitForProgramEnd || { echo "the program did not end after SIGTERM"; return 1; }
  [ "$programCode" -eq 0 ] || { echo "the program ended with code $programCode"; return 1; }
}

# The tests that drive the program's windows: fail (the test's own), the
# program in programPid and the screenshots folder in shots.
titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1; }
# The program's top-level windows.
windowCount() { xwininfo -root -tree 2>/dev/null | grep -c '("qopos"'; }
# Waits until a window of that title is there (or, with "gone", not there).
waitFor() {
  for _ in $(seq 1 600); do
    if [ -n "$(titled "$1")" ]; then [ "${2:-}" != gone ] && return 0; else [ "${2:-}" = gone ] && return 0; fi
    kill -0 "$programPid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  fail "timed out waiting for the window \"$1\" ${2:-}"
}
waitForCount() {
  for _ in $(seq 1 300); do
    [ "$(windowCount)" -eq "$1" ] && return 0
    kill -0 "$programPid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  fail "timed out waiting for $1 windows ($2)"
}
shot() { sleep 1; import -window root "$shots/$1.png"; }
# Where the client area of the window of that title starts on the screen: "x y".
windowOrigin() {
  xwininfo -id "$(titled "$1")" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}
# A click at x y of the window of that title, from its top left corner.
clickIn() {
  local ox oy
  read -r ox oy <<<"$(windowOrigin "$1")"
  xdotool mousemove $((ox + $2)) $((oy + $3)) click 1
  sleep 0.5
}
# Starts the program of an edition on $work/home and waits until its window
# shows and its new database is built; the program's output goes to $work/out.log.
startEdition() {
  mkdir -p "$work/home"
  QOPOS_EDITION="$1" QOPOS_HOME="$work/home" SDL_VIDEODRIVER=x11 "$program" >"$work/out.log" 2>&1 &
  programPid=$!
  waitFor "^$1"
  for _ in $(seq 1 300); do
    [ "$(sqlite3 "$work/home/$1.db" "SELECT COUNT(*) FROM DatabaseVersion" 2>/dev/null)" = "1" ] && break
    sleep 0.1
  done
}

# The first login of the built-in administrator: its password, then one of its own.
firstLogin() {
  xdotool type --delay 40 TORVE
  xdotool key Return
  waitFor '^Change Password$'
  xdotool type --delay 40 'Own-Secret-1'
  xdotool key Tab
  xdotool type --delay 40 'Own-Secret-1'
  xdotool key Return
  waitFor '^Password change confirmed$'
  sleep 0.3
  xdotool key Return
  waitFor '^Change Password$' gone
}

# The program's print dialog, open on its own: printed to the file (its "Print
# to file" is checked while no printer is there), which must then appear.
printToFile() {
  waitFor '^Print$'
  xdotool mousemove 640 563 click 1
  sleep 0.5
  xdotool type --delay 20 "$1"
  xdotool mousemove 677 647 click 1
  for _ in $(seq 1 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "nothing was printed to $1"
}
