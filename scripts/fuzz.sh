#!/usr/bin/env bash
# The fuzz step of the test command. Replays every saved finding of
# tests/fuzz/regressions, then runs each target for a fixed number of inputs
# from a fixed seed, starting from the seeds of make_seeds: the same inputs on
# every run, so the step passes or fails the same way each time. Any crash,
# hang or sanitizer report fails. Open-ended fuzzing is scripts/fuzz-long.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
runs=${FUZZ_RUNS:-3000}
scripts/fuzz-build.sh
rm -rf "$build/found"
for target in seq_reader snb_reader dct_decoder huffman_decoder runlength_decoder; do
  saved=tests/fuzz/regressions/$target
  if [ -d "$saved" ]; then
    # Each saved input runs once; a hang past the per-input limit fails too.
    find "$saved" -type f -print0 | xargs -0 -r "$build/fuzz_$target" -timeout=60 -print_final_stats=0
  fi
  mkdir -p "$build/found/$target"
  "$build/fuzz_$target" -runs="$runs" -seed=1 -timeout=60 -max_len=70000 -print_final_stats=0 \
    -artifact_prefix="$build/found/$target/" "$build/found/$target" "$build/corpus/$target"
done
