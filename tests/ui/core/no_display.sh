#!/usr/bin/env bash
# The program on an X display that does not exist: it must end at once with a
# failure and say why in the platform's own words.
set -u
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../../lsan.supp:print_suppressions=0}"
QOPOS_HOME="$work/home" DISPLAY=":999" SDL_VIDEODRIVER=x11 timeout 60 "$program" >"$work/out.log" 2>&1
code=$?
cat "$work/out.log"
[ "$code" -ne 0 ] && [ "$code" -ne 124 ] || { echo "the program ended with $code; a failure was expected"; exit 1; }
line="$(grep "qopos: no display could be opened: ." "$work/out.log")" || { echo "no reason given"; exit 1; }
echo "refused with: $line"
