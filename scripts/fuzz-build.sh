#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build/fuzz and
# writes fresh seeds into build/fuzz/corpus, one folder per target.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"
rm -rf "$build/corpus"
"$build/make_seeds" "$build/corpus"
