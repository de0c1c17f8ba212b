# Sourced by the tests that run the program on a real X server (the walks):
# the lines every walk shares stand here once.
# startXvfb DIR starts a private Xvfb without a window manager (as a till runs:
# one program on the X server), of the size in xvfbScreen (1280x1024 when not
# set), waits until its display answers and exports DISPLAY (or answers 1,
# with why in one line in xvfbWhy); stopXvfb ends it. Both keep their files
# in DIR; startDisplay starts it on $work and fails the walk, saying why,
# when it does not answer. Sourcing it makes a
# private folder $work, removed at exit together with the X server and the
# program whose process id a test keeps in programPid. launchProgram starts
# the program ($program), waitFor / waitForCount / waitForRow wait for a window,
# for a number of windows and for a row of the database, settle until the
# program has handled what it was sent, and fail reports a failure with the
# program's output and logs. No wait sleeps a fixed time: each waits on what
# it can see, up to a deadline.
xvfbPid=""
xvfbWhy=""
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
  # The server picks a free display and writes its number to fd 3 once it
  # listens. It does not reset when its last client leaves: the check below
  # leaves at once, and a program connecting during the reset would fail.
  Xvfb -displayfd 3 -screen 0 "${xvfbScreen:-1280x1024}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfbPid=$!
  for _ in $(seq 1 600); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfbPid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$dir/display" ]; then
    xvfbWhy="Xvfb did not start: $(grep -a -E '[[:alpha:]]{3}' "$dir/xvfb.log" | tail -n1)"
    return 1
  fi
  export DISPLAY=":$(head -n1 "$dir/display")"
  # A client that connects and asks the root window: the display answers.
  for _ in $(seq 1 600); do
    xwininfo -root >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  xvfbWhy="the display $DISPLAY did not answer: $(grep -a -E '[[:alpha:]]{3}' "$dir/xvfb.log" | tail -n1)"
  return 1
}

stopXvfb() {
  [ -n "$xvfbPid" ] && kill "$xvfbPid" 2>/dev/null
  xvfbPid=""
}

startDisplay() { startXvfb "$work" || fail "no X server: $xvfbWhy"; }

# The failure report of a walk (a walk may define a fail of its own after
# sourcing this): what failed, what the walk adds to it (its function
# failureDetails, when it has one), the program's output and its logs; exits 1.
fail() {
  echo "$1"
  declare -F failureDetails >/dev/null && failureDetails
  programOutput
  exit 1
}
# The program's output and the logs of the editions in the application
# folder $work/home.
programOutput() {
  local log
  cat "$work/out.log" 2>/dev/null
  for log in "$work"/home/*Log.txt; do
    [ -f "$log" ] && cat "$log"
  done
}

# Starts the program ($program) on the application folder HOME with the
# settings VAR=value that follow, from the folder $launchFolder when that is
# set; its output goes to $work/out.log and its process id to programPid.
launchProgram() {
  local home="$1"
  shift
  mkdir -p "$home"
  (cd "${launchFolder:-.}" && exec env QOPOS_HOME="$home" SDL_VIDEODRIVER=x11 "$@" "$program") \
    >"$work/out.log" 2>&1 &
  programPid=$!
}

# Waits up to thirty seconds for the program to end (a loaded machine runs
# the sanitized build slowly), looking every fiftieth of a second; its exit
# code then in programCode. Answers 1 when it is still running.
programCode=0
waitForProgramEnd() {
  for _ in $(seq 1 1500); do
    kill -0 "$programPid" 2>/dev/null || break
    sleep 0.02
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

# The tests that drive the program's windows: fail, the program in
# programPid and the screenshots folder in shots.
titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1; }
# The program's top-level windows.
windowCount() { xwininfo -root -tree 2>/dev/null | grep -c '("qopos"'; }
# waitUntil SECONDS TEST...: runs the test (a command and its words) until
# it succeeds, at most SECONDS, and answers 1 when the deadline passed
# first. Between tries the program settles (a busy program is waited for as
# long as it works) and a fiftieth of a second passes; a program that
# ended (programPid, when set) fails the walk. The walks' waits stand on it.
waitUntil() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  until "$@"; do
    if [ -n "$programPid" ]; then kill -0 "$programPid" 2>/dev/null || fail "the program ended early"; fi
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
    settle
    sleep 0.02
  done
}
# Whether a window of that title is there (with "gone", not there).
windowThere() { if [ -n "$(titled "$1")" ]; then [ "${2:-}" != gone ]; else [ "${2:-}" = gone ]; fi; }
# Waits until a window of that title is there (or, with "gone", not there).
waitFor() {
  waitUntil 120 windowThere "$1" "${2:-}" || fail "timed out waiting for the window \"$1\" ${2:-}"
  settle
}
# Waits until a window of that title other than the window ID is there (a
# new one of a title already shown); its id then in found.
found=""
anotherThere() { found="$(titled "$1")"; [ -n "$found" ] && [ "$found" != "$2" ]; }
waitForAnother() {
  waitUntil 120 anotherThere "$1" "$2" || fail "timed out waiting for another window \"$1\""
  settle
}
# Waits until the program shows that many windows (with "fewer" as the
# third word, fewer than that many); the second word says what for.
windowsThere() { [ "$(windowCount)" "$2" "$1" ]; }
waitForCount() {
  local compare=-eq
  [ "${3:-}" = fewer ] && compare=-lt
  waitUntil 120 windowsThere "$1" "$compare" || fail "timed out waiting for ${3:+$3 than }$1 windows ($2)"
  settle
}
# The rows of a query on the walk's database, columns split by '|': the
# SQLite file $db (a walk on another database sets walkQuery to its own).
sqliteQuery() { sqlite3 -cmd ".timeout 5000" "$db" "$1" 2>/dev/null; }
walkQuery=sqliteQuery
rowThere() { [ "$("$walkQuery" "$1")" = "$2" ]; }
# Waits up to two minutes until the query answers the text given; fails with
# what was awaited otherwise.
waitForRow() {
  waitUntil 120 rowThere "$1" "$2" || fail "timed out waiting for $3: the database has \"$("$walkQuery" "$1")\""
  settle
}
# Until the program has built its new database.
waitForDatabase() { waitForRow "SELECT COUNT(*) FROM DatabaseVersion" 1 "the new database"; }

# Waits until the program has handled everything it was sent so far (and
# what that set in motion: the dialogs it opens, the screens it paints), up
# to two minutes: tests/xvfb/XvfbSettle.cpp asks its windows whether they
# answer, as a window manager does. Without a window of the program it ends
# at once.
settle() {
  local why
  [ -n "${QEL_XVFB_SETTLE:-}" ] || fail "QEL_XVFB_SETTLE does not name the tool xvfb_settle (the test run sets it)"
  why="$("$QEL_XVFB_SETTLE" 120 2>&1)" || fail "$why"
}
# The press of a mouse button at x y: button (1 left, 3 right) and how many
# times (2 a double click), once the program has handled what came before
# (a key that closed a dialog, say), then a settle; with "down" as the count
# the button is pressed and held (a drag, ended by xdotool mouseup). The
# program's toolkit takes a press for the second of a double click when it
# follows the one of the same button before within half a second, within 32
# pixels of its place in its window (in whichever window it was); a press
# that could be is held back until 0.52 s have passed since the program took
# the one before (lastPress, "button x y microseconds", x y in the window
# under the pointer).
lastPress=""
press() {
  local x y lbutton lx ly at left
  settle
  xdotool mousemove "$1" "$2"
  read -r x y _ <<<"$("$QEL_XVFB_SETTLE" --pointer)"
  if [ -n "$lastPress" ]; then
    read -r lbutton lx ly at <<<"$lastPress"
    if [ "$3" = "$lbutton" ] && [ $((x - lx)) -le 40 ] && [ $((lx - x)) -le 40 ] &&
      [ $((y - ly)) -le 40 ] && [ $((ly - y)) -le 40 ]; then
      left=$((at + 520000 - ${EPOCHREALTIME/./}))
      [ "$left" -gt 0 ] && sleep "$(printf '0.%06d' "$left")"
    fi
  fi
  # A click with no pause after it: the settle waits instead.
  case "${4:-1}" in
    down) xdotool mousedown "$3" ;;
    1) xdotool click --delay 0 "$3" ;;
    *) xdotool click --repeat "$4" --delay 80 "$3" ;;
  esac
  settle
  lastPress="$3 $x $y ${EPOCHREALTIME/./}"
}
click() { press "$1" "$2" "${3:-1}"; }
rightClick() { click "$1" "$2" 3; }
doubleClick() { press "$1" "$2" 1 2; }
mouseDown() { press "$1" "$2" 1 down; }
shot() { settle; import -window root "$shots/$1.png"; }
# Where the client area of the window of that title stands on the screen and
# its size: "x y width height"; windowOrigin its first two, "x y".
windowGeometry() {
  xwininfo -id "$(titled "$1")" |
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
         END {print x, y, w, h}'
}
windowOrigin() { windowGeometry "$1" | cut -d' ' -f1,2; }
# Where the main window and the full-screen dialogs (the sale screen, the
# monitors) lay things out: they fill the screen (no task bar takes room
# without a window manager), so their height is the screen's.
screenHeight() { xwininfo -root | awk '/Height:/ {print $2}'; }
# The y that many pixels above the screen's bottom edge: the bars and buttons
# that the main window's cards and the full-screen dialogs anchor to the
# bottom (the Login card's form and bar, the dashboards' order buttons, the
# sale screen's customer buttons) keep their distance from it.
fromBottom() { echo $(($(screenHeight) - $1)); }
# The middle of a row of a button grid (rows counted from 0) whose place in
# its panel stands at TOP and is HEIGHT high with ROWS rows: inside its frame
# (4 pixels in) and 10 pixels of margin its rows share the height, 5 pixels
# apart, the pixels left over split above and below them.
buttonGridY() {
  local top="$1" height="$2" rows="$3" row="$4" free size
  free=$((height - 28))
  size=$(((free - (rows - 1) * 5) / rows))
  top=$((top + 14 + (free - (rows - 1) * 5 - rows * size) / 2))
  echo $((top + row * (size + 5) + size / 2))
}
# The middle of a button of the sale screen's action column (counted from 0;
# eleven buttons but in the restaurant): they share the screen's height
# between the 86 pixels of title bar, top margin and top row and the 206
# pixels of bottom row, margin and frame.
saleActionY() { buttonGridY 86 $(($(screenHeight) - 292)) 11 "$1"; }
# The same of the restaurant's sale screen, whose twelve action buttons stand
# under its customer buttons: from 201 pixels down to the bottom margin and
# frame (21 pixels).
restaurantActionY() { buttonGridY 201 $(($(screenHeight) - 222)) 12 "$1"; }
# The size of the first of COUNT rows that share HEIGHT pixels (a panel's
# rows that take what is left): the pixels left over go one each to the
# first rows.
fillShare() { echo $((($1 + $2 - 1) / $2)); }
# A button row of the Settings card (0 the top row): below 80 pixels of title
# its twelve rows and a margin under them share the height, 5 pixels apart,
# the pixels left over going one each to the first rows. settingsRowY is the
# middle of the row, settingsMenuY the first item of the menu that a button
# of that row opens under it.
settingsRow() {
  local free share rest
  free=$(($(screenHeight) - 80 - 11 * 5))
  share=$((free / 13))
  rest=$((free % 13))
  echo $((80 + $1 * (share + 5) + ($1 < rest ? $1 : rest))) $((share + ($1 < rest ? 1 : 0)))
}
settingsRowY() { local top size; read -r top size <<<"$(settingsRow "$1")"; echo $((top + size / 2)); }
settingsMenuY() { local top size; read -r top size <<<"$(settingsRow "$1")"; echo $((top + size + 12)); }
# A click at x y of the window of that title, from its top left corner.
clickIn() {
  local ox oy
  read -r ox oy <<<"$(windowOrigin "$1")"
  click $((ox + $2)) $((oy + $3))
}
# A double click at x y of the window of that title, from its top left corner.
doubleClickIn() {
  local ox oy
  read -r ox oy <<<"$(windowOrigin "$1")"
  doubleClick $((ox + $2)) $((oy + $3))
}
# A click at x y of the program's newest top-level window of that size
# (WIDTHxHEIGHT, as xwininfo gives it), from its top left corner: for a
# window without a title to find it by.
clickInSized() {
  local ox oy
  read -r ox oy <<<"$(xwininfo -root -children | awk -v size="$1" '/"qopos"/ && $0 ~ " " size "\\+" {
      split($0, a, " " size "\\+"); split(a[2], b, /[+ ]/); x = b[1]; y = b[2]} END {print x, y}')"
  [ -n "$ox" ] || fail "no window of $1"
  click $((ox + $2)) $((oy + $3))
}
# A click at x of the window of that title, that many pixels above its bottom
# edge: the buttons a dialog anchors to its bottom, which moves with the
# height the screen leaves it.
clickFromBottomIn() {
  local ox oy width height
  read -r ox oy width height <<<"$(windowGeometry "$1")"
  click $((ox + $2)) $((oy + height - $3))
}
# Starts the program of an edition on $work/home and waits until its window
# shows and its new database is built; the program's output goes to $work/out.log.
# Its database is $db (by default the edition's SQLite file there); settings
# VAR=value after the edition go to launchProgram.
startEdition() {
  db="${db:-$work/home/$1.db}"
  launchProgram "$work/home" QOPOS_EDITION="$1" "${@:2}"
  waitFor "^$1"
  waitForDatabase
}

# The first login of the built-in administrator: its password, then one of its own.
firstLogin() {
  xdotool type TORVE
  xdotool key Return
  waitFor '^Change Password$'
  xdotool type 'Own-Secret-1'
  xdotool key Tab
  xdotool type 'Own-Secret-1'
  xdotool key Return
  waitFor '^Password change confirmed$'
  xdotool key Return
  waitFor '^Change Password$' gone
}

# The program's print dialog, open on its own: printed to the file (its "Print
# to file" is checked while no printer is there), which must then appear.
printToFile() {
  waitFor '^Print$'
  clickIn '^Print$' 211 275
  xdotool type "$1"
  clickIn '^Print$' 248 359
  for _ in $(seq 1 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "nothing was printed to $1"
}
