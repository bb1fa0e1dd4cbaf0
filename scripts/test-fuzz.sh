#!/usr/bin/env bash
# The libFuzzer targets of the command line's parsers and the settings file's reader,
# each run for a bounded time (FUZZ_SECONDS, 45 by default: five targets in about four
# minutes) from its seed corpus in tests/fuzz/corpus. New inputs
# go to a scratch folder, so the corpus in the tree stays as committed; a crash or a
# broken check fails the run, and the input that did it is kept in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-45}
targets=(date month time options settings)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  echo "== fuzz_$target for $seconds s"
  mkdir -p "$scratch/$target"
  status=0
  build/fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/fuzz_"$target"- "$scratch/$target" tests/fuzz/corpus/"$target" \
    >"$scratch/$target.log" 2>&1 || status=$?
  if [[ $status != 0 ]]; then
    tail -n 40 "$scratch/$target.log" >&2
    echo "fuzz_$target failed with status $status" >&2
    exit 1
  fi
  grep -E '#[0-9]+.*DONE' "$scratch/$target.log"
done
