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
# CI's build keeps the line tables and function names its backtraces need,
# not the variables a debugger shows: it compiles and links in less time.
debuginfo=-g
if [ "${CI:-}" = "true" ]; then
  werror="${QOPOS_WERROR:-ON}"
  debuginfo=-g1
fi

cmake -S "$root" -B "$root/build/debug" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DQOPOS_SANITIZE=ON -DQOPOS_WERROR="$werror" -DQOPOS_BENCH=ON \
  -DCMAKE_C_FLAGS_DEBUG="$debuginfo" -DCMAKE_CXX_FLAGS_DEBUG="$debuginfo" >/dev/null
# Everything but the benchmarks first: they are built beside the tests, which
# do not run them.
build_dirs="$(ninja -C "$root/build/debug" -t targets all | sed -n 's|^\([^ ]*/all\): phony$|\1|p' | grep -v '^bench/')"
# shellcheck disable=SC2086 # one target per word
cmake --build "$root/build/debug" -j "$jobs" --target $build_dirs
# The fuzz phase is built and run beside the tests, which spend much of their
# time waiting on windows and servers; its compiles, like the benchmarks',
# yield to the tests. Its output follows theirs. It runs even when a test
# failed; the script still ends with a failure then.
status=0
fuzz_pid=""
fuzz_log="$root/build/fuzz.log"
if compgen -G "$root/fuzz/fuzz_*.cpp" >/dev/null; then
  (
    set -e
    cmake -S "$root" -B "$root/build/fuzz" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOPOS_FUZZ=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    nice -n 10 cmake --build "$root/build/fuzz" -j "$jobs"
    ctest --test-dir "$root/build/fuzz" -j "$jobs" --output-on-failure --timeout 900
  ) >"$fuzz_log" 2>&1 &
  fuzz_pid=$!
fi
bench_log="$root/build/bench.log"
nice -n 10 cmake --build "$root/build/debug" -j "$jobs" >"$bench_log" 2>&1 &
bench_pid=$!
ctest --test-dir "$root/build/debug" -j "$jobs" --output-on-failure --timeout 900 || status=$?
wait "$bench_pid" || { status=1; cat "$bench_log"; }
if [ -n "$fuzz_pid" ]; then
  wait "$fuzz_pid" || status=$?
  cat "$fuzz_log"
fi
exit "$status"
