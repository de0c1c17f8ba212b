#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it on its
# default SQLite database in the application folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOPOS_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target qopos
exec "$root/build/release/app/qopos" "$@"
