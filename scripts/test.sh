#!/usr/bin/env bash
# Installs what is needed, then builds and tests the suite twice: with the sanitizers (Debug), and
# as it is shipped (Release, -O3, every warning an error), where undefined behaviour that the
# sanitizers' build hides can show. Any failure, warning or sanitizer report ends with a non-zero
# status.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
checked=build/test
shipped=build/test-release
cmake -S . -B "$checked" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON
cmake --build "$checked"
# The benchmarks measure the Release build, so they are built there.
cmake -S . -B "$shipped" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON -DSUITE_BENCH=ON
cmake --build "$shipped"
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The readers' and decoders' fuzz targets, briefly (clang, libFuzzer); a leak check after each input would make
# the step many times slower, so it is left to the tests.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 scripts/fuzz.sh
ctest --test-dir "$shipped" --output-on-failure -j "$(nproc)"
# Last, so that its summary closes the run.
ctest --test-dir "$checked" --output-on-failure -j "$(nproc)"
