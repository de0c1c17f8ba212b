#!/usr/bin/env bash
# The program on an X display that does not exist, with the X driver asked
# for and with no driver named (where SDL would fall back to running with no
# window): it must end at once with a failure, name the display it tried and
# write the reason to its log too.
set -u
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../../lsan.supp:print_suppressions=0}"
failed=0
for driver in x11 ""; do
  home="$work/home-${driver:-none}"
  if [ -n "$driver" ]; then
    QOPOS_HOME="$home" DISPLAY=":999" SDL_VIDEODRIVER="$driver" timeout 60 "$program" >"$work/out.log" 2>&1
  else
    env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY QOPOS_HOME="$home" DISPLAY=":999" timeout 60 "$program" >"$work/out.log" 2>&1
  fi
  code=$?
  cat "$work/out.log"
  if [ "$code" -eq 0 ] || [ "$code" -eq 124 ]; then
    echo "driver '${driver}': the program ended with $code; a failure was expected"; failed=1; continue
  fi
  line="$(grep "qopos: no display could be opened: ." "$work/out.log")" || { echo "driver '${driver}': no reason given"; failed=1; continue; }
  echo "driver '${driver}': refused with: $line"
  if [ -z "$driver" ]; then
    grep -q '":999"' <<<"$line" || { echo "the display tried is not named"; failed=1; }
    grep -qs "no display could be opened" "$home"/*Log.txt || { echo "the log does not say it"; failed=1; }
  fi
done
exit "$failed"
