#!/usr/bin/env bash
# Installs what is needed, builds every program and suite with the sanitizers,
# and runs all tests. Any failure or sanitizer report ends with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_BENCH=ON
cmake --build "$build"
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The readers' and decoders' fuzz targets, briefly (clang, libFuzzer); a leak check after each input would make
# the step many times slower, so it is left to the tests.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 scripts/fuzz.sh
# Last, so that its summary closes the run.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
