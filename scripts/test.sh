#!/usr/bin/env bash
# Installs what is missing, builds the Debug build (the benchmarks too, which
# are not run) with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test; then runs each fuzz target once over its seed corpus (also when
# a test failed: the script then still exits non-zero).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"

jobs="$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

werror=OFF
if [ "${CI:-}" = "true" ]; then werror="${QOPOS_WERROR:-ON}"; fi

cmake -S "$root" -B "$root/build/debug" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DQOPOS_SANITIZE=ON -DQOPOS_WERROR="$werror" -DQOPOS_BENCH=ON >/dev/null
cmake --build "$root/build/debug" -j "$jobs"
# The fuzz phase runs even when a test failed; the script still ends with a failure then.
status=0
ctest --test-dir "$root/build/debug" -j "$jobs" --output-on-failure --timeout 900 || status=$?

if compgen -G "$root/fuzz/fuzz_*.cpp" >/dev/null; then
  cmake -S "$root" -B "$root/build/fuzz" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOPOS_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$root/build/fuzz" -j "$jobs"
  ctest --test-dir "$root/build/fuzz" -j "$jobs" --output-on-failure --timeout 900 || status=$?
fi
exit "$status"
