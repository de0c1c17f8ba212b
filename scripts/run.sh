#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it on its
# default SQLite database in the application folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Without a display the program's window could open nowhere: say so at once.
driver="${SDL_VIDEODRIVER:-}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "$driver" != offscreen ] && [ "$driver" != dummy ]; then
  echo "run.sh: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start it from a desktop session, or run it headless with the offscreen driver:" >&2
  echo "  SDL_VIDEODRIVER=offscreen bash scripts/run.sh" >&2
  exit 2
fi
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOPOS_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target qopos
exec "$root/build/release/app/qopos" "$@"
