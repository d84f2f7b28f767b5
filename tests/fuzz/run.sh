#!/usr/bin/env bash
# Runs every libFuzzer program of a clang build with PP_FUZZ for a bounded time each, from the
# seeds made of the shipped files and the kept regression inputs, and prints executions per target.
#   tests/fuzz/run.sh <build folder> [seconds per target, default 4] [libFuzzer flags...]
# PP_FUZZ_TARGETS="ball_level base64" runs only those targets.
# New inputs go to <build>/fuzz/corpus/<target>; a crash leaves its input in <build>/fuzz/ (copy
# the minimised input into tests/fuzz/regressions/<target>/ once it is mended).
set -euo pipefail
build=$1
seconds=${2:-4}
shift $(($# < 2 ? $# : 2))
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$build/fuzz"
rm -rf "$out/seeds"
mkdir -p "$out/corpus"
"$build/tests/fuzz/fuzz_seeds" "$root/assets" "$out/seeds"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for program in "$build"/tests/fuzz/fuzz_*; do
  name=$(basename "$program")
  name=${name#fuzz_}
  [[ -x "$program" && "$name" =~ ^[a-z0-9_]+$ && "$name" != seeds && "$name" != tests ]] || continue
  [[ -z "${PP_FUZZ_TARGETS:-}" || " $PP_FUZZ_TARGETS " == *" $name "* ]] || continue
  mkdir -p "$out/corpus/$name"
  regress="$root/tests/fuzz/regressions/$name"
  mkdir -p "$out/empty"
  [ -d "$regress" ] || regress="$out/empty"
  log="$out/$name.log"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/$name-" "$@" "$out/corpus/$name" "$out/seeds/$name" "$regress" >"$log" 2>&1; then
    echo "fuzz $name: FAILED (see $log)" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
  # A single process prints its final stats; under -fork the last progress line counts all.
  runs=$(awk '/stat::number_of_executed_units/ {s += $2} /^#[0-9]+:/ {n = substr($1, 2) + 0}
              END {print (s > 0 ? s : n + 0)}' "$log")
  echo "fuzz $name: $runs executions in ${seconds}s"
done
