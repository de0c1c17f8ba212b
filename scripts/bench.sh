#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs every one of them, or those named.
#
#   bench.sh [--mariadb] [area...]
#
# --mariadb starts a private MariaDB server (scripts/mariadb-test-server.sh)
# for the run, so that the benchmarks also give their MariaDB figures, and
# stops it afterwards.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mariadb=0
areas=()
for arg in "$@"; do
  case "$arg" in
  --mariadb) mariadb=1 ;;
  *) areas+=("$arg") ;;
  esac
done
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQOPOS_TESTS=OFF -DQOPOS_BENCH=ON >/dev/null
cmake --build "$root/build/bench" -j "$(nproc)"
if [ "$mariadb" -eq 1 ]; then
  server_dir="$root/build/bench/mariadb"
  hash="$(printf '%s' "$server_dir" | cksum | cut -d' ' -f1)"
  port=$((hash % 20000 + 3000))
  socket="/tmp/qel-bench-$hash.sock"
  bash "$root/scripts/mariadb-test-server.sh" start "$server_dir" "$port" "$socket"
  trap 'bash "$root/scripts/mariadb-test-server.sh" stop "$server_dir" "$socket"' EXIT
  export QEL_MARIADB_PORT="$port"
fi
if [ ${#areas[@]} -eq 0 ]; then areas=(foundation ui db print records tables shell sales payments products setup gas reports); fi
for a in "${areas[@]}"; do
  exe="$root/build/bench/bench/$a/bench_$a"
  if [ -x "$exe" ]; then (cd "$root/build/bench" && "$exe"); fi
done
