#!/usr/bin/env bash
# scripts/run.sh without a display: it must say so, tell how to run headless,
# and end with a failure at once instead of hanging.
set -u
script="$1"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 bash "$script" >"$out" 2>&1
code=$?
cat "$out"
if [ "$code" -eq 0 ] || [ "$code" -eq 124 ]; then
  echo "run.sh ended with $code; a failure was expected"
  exit 1
fi
grep -q "no display was found" "$out" || { echo "no message about the display"; exit 1; }
grep -q "SDL_VIDEODRIVER=offscreen" "$out" || { echo "no word on running headless"; exit 1; }
echo "run.sh refused to start without a display"
