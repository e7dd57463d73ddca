#!/usr/bin/env bash
# Builds Vorsel (installing what it needs) and runs every test: first the
# normal build, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
. "$raiz/scripts/cache-compilador.sh"
export QT_QPA_PLATFORM=offscreen

# Line tables are all that a failing test's or a sanitizer's backtrace needs
# (file and line of every frame); full debug information, with every local
# variable, would add about a fifth to the compile time and more to linking.
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${cache_compilador[@]}"
cmake --build "$raiz/build"
ctest --test-dir "$raiz/build" --output-on-failure -j2

# The benchmarks are built in the normal build only: no test runs them.
cmake -S "$raiz" -B "$raiz/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORSEL_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DVORSEL_BENCH=OFF "${cache_compilador[@]}"
cmake --build "$raiz/build-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$raiz/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$raiz/build-asan" --output-on-failure -j2

# Every reader of outside input, fuzzed for at most about a minute each, on a
# fixed seed and number of inputs so that the verdict does not change from run
# to run (scripts/fuzz.sh without VORSEL_FUZZ_FIJO explores freely for longer).
VORSEL_FUZZ_FIJO=1 "$raiz/scripts/fuzz.sh" "${VORSEL_SEGUNDOS_FUZZ:-90}"
