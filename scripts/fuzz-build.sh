#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz into build/fuzz: the suite configured with clang and
# SUITE_FUZZ, so the targets link the same libraries as the programs, every one instrumented. Then
# writes fresh seeds into build/fuzz/corpus, one folder per target.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
# A folder configured from another source folder cannot be reconfigured from this one: it is made anew.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$(pwd -P)" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF -DSUITE_BENCH=OFF
cmake --build "$build" --target fuzz_targets
rm -rf "$build/corpus"
"$build/make_seeds" "$build/corpus"
