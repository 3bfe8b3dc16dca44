#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset) and runs each for a given time, several at a time,
# niced. Each target keeps its corpus in build/fuzz/corpus/<target> (growing from run to run) and
# any crash in build/fuzz/crashes/<target>; the log of each run is build/fuzz/logs/<target>.log.
#   scripts/fuzz.sh [--time SECONDS] [--jobs N] [--ci] [TARGET...]
# --ci: the short fixed run of the CI (-seed=1 -runs=10000, at most 20 s a target, fresh corpora).
# Exit status 1 when a target crashed, leaked, or timed out.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
jobs=5
ci=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --time) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --ci) ci=1; shift ;;
    -*) echo "usage: scripts/fuzz.sh [--time SECONDS] [--jobs N] [--ci] [TARGET...]" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

build=build/fuzz
start=$(date +%s)
cmake --preset fuzz >/dev/null
# Named targets are built alone (others may be running from an earlier call).
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
[ ${#targets[@]} -gt 0 ] && build_targets+=(--target opera_fuzz_seeds)
cmake --build --preset fuzz -j "${OPERA_BUILD_JOBS:-6}" "${build_targets[@]}"
echo "=== fuzz: build took $(( $(date +%s) - start )) s"

if [ ${#targets[@]} -eq 0 ]; then
  for f in "$build"/tests/fuzz/fuzz_*; do [ -x "$f" ] && targets+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi
mkdir -p "$build/logs" "$build/crashes"

run_one() {
  local name=$1 corpus
  corpus=$build/corpus/$name
  [ "$ci" -eq 1 ] && corpus=$(mktemp -d) || mkdir -p "$corpus"
  mkdir -p "$build/crashes/$name"
  local options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/crashes/$name/" -print_final_stats=1)
  if [ "$ci" -eq 1 ]; then
    options+=(-seed=1 -runs=10000 -max_total_time=20)
  else
    options+=(-max_total_time="$seconds")
  fi
  local inputs=("$corpus")
  for extra in "$build/fuzz-seeds/$name" tests/fuzz/seeds/$name tests/fuzz/regressions/$name; do
    [ -d "$extra" ] && inputs+=("$extra")
  done
  local t0 status=0
  t0=$(date +%s)
  nice -n 10 "$build/tests/fuzz/fuzz_$name" "${options[@]}" "${inputs[@]}" >"$build/logs/$name.log" 2>&1 || status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$' || echo '?')
  printf '%-24s %s  %6s runs  %4d s\n' "$name" "$([ $status -eq 0 ] && echo ok || echo FAILED)" "$runs" "$(( $(date +%s) - t0 ))"
  [ "$ci" -eq 1 ] && rm -rf "$corpus"
  return $status
}
export -f run_one
export build ci seconds

t0=$(date +%s)
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} || status=1
echo "=== fuzz: ${#targets[@]} targets, $(( $(date +%s) - t0 )) s of fuzzing, $(( $(date +%s) - start )) s in all"
[ $status -eq 0 ] || echo "=== fuzz: a target failed; see $build/logs and $build/crashes" >&2
exit $status
