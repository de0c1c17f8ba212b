# Sourced by the tests that run the program on a real X server.
# startXvfb DIR starts a private Xvfb without a window manager (as a till runs:
# one program on the X server), waits until its display answers and exports
# DISPLAY; stopXvfb ends it. Both keep their files in DIR.
xvfbPid=""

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
