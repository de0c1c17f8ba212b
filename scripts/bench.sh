#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs every one of them, or those named.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQOPOS_TESTS=OFF -DQOPOS_BENCH=ON >/dev/null
cmake --build "$root/build/bench" -j "$(nproc)"
areas=("$@")
if [ ${#areas[@]} -eq 0 ]; then areas=(foundation ui db print records tables shell sales payments products setup gas reports); fi
for a in "${areas[@]}"; do
  exe="$root/build/bench/bench/$a/bench_$a"
  if [ -x "$exe" ]; then (cd "$root/build/bench" && "$exe"); fi
done
