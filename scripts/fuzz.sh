#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a given time, one after the
# other or side by side (one a processor), from a fresh copy of its seeds.
#
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]
#   seconds-per-target  default 60
#   target              default: every fuzz target
# The build goes to build-fuzz (or $LUMIO_FUZZ_BUILD_DIR); each run works in
# <build>/fuzz-runs/<target>/ (corpus/ grows there, crashes/ receives what
# fails). Exits non-zero when a target fails; the output names the input.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMIO_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${LUMIO_FUZZ_JOBS:-2}
all=(fuzz_wordfile fuzz_glyphreply fuzz_searchreply fuzz_loginreply fuzz_splitmatch fuzz_numwords
  fuzz_servicerequest fuzz_httpresponse)

seconds=${1:-60}
[ $# -gt 0 ] && shift
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds-per-target] [target...]" >&2
  exit 2
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
for target in "${targets[@]}"; do
  if [[ ! " ${all[*]} " =~ " $target " ]]; then
    echo "unknown fuzz target: $target (known: ${all[*]})" >&2
    exit 2
  fi
done

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMIO_FUZZ=ON "-DLUMIO_SANITIZE=address;undefined" -DLUMIO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

# One target's run; its report goes to <work>/report, its line to <work>/line
# and its exit status to <work>/status.
run_target() {
  local target=$1 work=$build/fuzz-runs/$1
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/crashes"
  # The seeds, named by their content so that folders cannot clash.
  while IFS= read -r folder; do
    [ -d "$folder" ] || continue
    find "$folder" -type f ! -name '.*' -print0 | while IFS= read -r -d '' seed; do
      cp "$seed" "$work/corpus/$(sha1sum "$seed" | cut -c1-40)"
    done
  done <"$build/fuzz/$target.seeds"

  echo "== $target: $seconds s from $(find "$work/corpus" -type f | wc -l) seeds"
  local status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/" "$work/corpus" >"$work/log" 2>&1 || status=$?
  local runs units done_runs done_seconds rate line
  runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 \2/p' "$work/log" | tail -1)
  units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
  read -r done_runs done_seconds <<<"${runs:-0 0}"
  [ -n "$units" ] || units=$done_runs
  rate=$(( done_seconds > 0 ? done_runs / done_seconds : 0 ))
  : >"$work/report"
  if [ "$status" -ne 0 ]; then
    # The start of the report (what failed, where), then how the run ended.
    local first crash
    first=$(grep -n -m1 -E '==[0-9]+==ERROR|ERROR: libFuzzer|runtime error|^fuzz_[a-z]+: ' "$work/log" | cut -d: -f1)
    {
      sed -n "${first:-1},$((${first:-1} + 40))p" "$work/log"
      echo "..."
      tail -n 8 "$work/log"
    } >"$work/report"
    crash=$(find "$work/crashes" -type f | head -1)
    line="$target: FAILED (status $status) after $units executions; input: ${crash:-none written}; log: $work/log"
  else
    line="$target: $units executions, $rate execs/s, corpus $(find "$work/corpus" -type f | wc -l) inputs"
  fi
  echo "$line" >"$work/line"
  echo "$status" >"$work/status"
}

# The targets run side by side, one a processor (each is single-threaded and
# has its whole time): LUMIO_FUZZ_PARALLEL at once, by default as many as
# this process may use.
parallel=${LUMIO_FUZZ_PARALLEL:-$(nproc)}
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait

failed=()
summary=()
for target in "${targets[@]}"; do
  work=$build/fuzz-runs/$target
  cat "$work/report"
  line=$(cat "$work/line")
  echo "$line"
  summary+=("$line")
  [ "$(cat "$work/status")" -eq 0 ] || failed+=("$target")
done

echo "== fuzzing summary"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
