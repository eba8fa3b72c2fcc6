#!/usr/bin/env bash
# Open-ended fuzzing, outside the test command: each target (or the targets
# named as arguments) runs for FUZZ_SECONDS (default 600) from a random seed.
# An input that crashes or hangs is saved into tests/fuzz/regressions/<target>/,
# where scripts/fuzz.sh replays it on every run from then on: mend the fault
# and commit the input with the mend.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
seconds=${FUZZ_SECONDS:-600}
scripts/fuzz-build.sh
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(seq_reader snb_reader dct_decoder huffman_decoder runlength_decoder)
status=0
for target in "${targets[@]}"; do
  saved=tests/fuzz/regressions/$target
  mkdir -p "$saved" "$build/long/$target"
  "$build/fuzz_$target" -max_total_time="$seconds" -timeout=60 -max_len=70000 -print_final_stats=1 \
    -artifact_prefix="$saved/" "$build/long/$target" "$build/corpus/$target" || status=1
done
exit $status
