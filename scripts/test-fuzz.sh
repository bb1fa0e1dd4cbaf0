#!/usr/bin/env bash
# The libFuzzer targets of the command line's parsers, the settings file's reader and
# the holiday file's reader, each run for a bounded time (FUZZ_SECONDS, 45 by default)
# from its seed corpus in tests/fuzz/corpus. The targets run side by side, as many at
# once as there are cores, so six of them take about one period on a machine of six
# cores or more. New inputs go to a scratch folder, so the corpus in the tree stays as
# committed; a crash or a broken check fails the run, and the input that did it is kept
# in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-45}
targets=(date month time options settings holidays)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs one target; its status goes to a file, since the runs end in any order.
run_target() {
  local target=$1 status=0
  mkdir -p "$scratch/$target"
  build/fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/fuzz_"$target"- "$scratch/$target" tests/fuzz/corpus/"$target" \
    >"$scratch/$target.log" 2>&1 || status=$?
  echo "$status" >"$scratch/$target.status"
}

echo "== ${targets[*]/#/fuzz_} for $seconds s each, up to $(nproc) at once"
running=0
for target in "${targets[@]}"; do
  if ((running >= $(nproc))); then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait

failed=0
for target in "${targets[@]}"; do
  status=$(cat "$scratch/$target.status")
  if [[ $status != 0 ]]; then
    tail -n 40 "$scratch/$target.log" >&2
    echo "fuzz_$target failed with status $status" >&2
    failed=1
    continue
  fi
  echo "fuzz_$target: $(grep -E '#[0-9]+.*DONE' "$scratch/$target.log")"
done
exit "$failed"
