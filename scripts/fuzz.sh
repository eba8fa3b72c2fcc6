#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each briefly,
# starting from seeds written by make_seeds. Any crash or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
runs=${FUZZ_RUNS:-3000}
cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"
rm -rf "$build/corpus" "$build/found"
"$build/make_seeds" "$build/corpus"
for target in seq_reader snb_reader dct_decoder huffman_decoder runlength_decoder; do
  mkdir -p "$build/found/$target"
  # A run count, a time budget and a per-input limit, so a slow machine cannot stall the run.
  "$build/fuzz_$target" -runs="$runs" -max_total_time=120 -timeout=60 -seed=1 -max_len=70000 -print_final_stats=0 \
    -artifact_prefix="$build/found/$target/" "$build/found/$target" "$build/corpus/$target"
done
