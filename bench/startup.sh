#!/usr/bin/env bash
# Start-up of the real program: the stand-in service on a free port, then
# lumio under Xvfb with a fresh home, five times after one warm-up run.
# Prints, per run and as the median of the five:
#   - the time from exec to the header first painted on screen
#     (LUMIO_TRACE_STARTUP=1 makes the program write that moment);
#   - the peak resident set (VmHWM of /proc) after 100 lookups of the words
#     in startup-words.txt (LUMIO_TRACE_WORDS makes the program look them up
#     one after another without the typing delay);
#   - those lookups per word: none of them is cached, so each one is fetched
#     from the service; the wall time from the Enter key to its entries
#     painted, the program's processor time in it and the service's (the
#     service's over the whole run, its login and glyph requests included);
#     and the typing before each word (the word typed to the window painted);
#   - the shared libraries the program has mapped after those lookups;
#   - the same start for a bare Qt window (bare_window: QApplication and one
#     frameless 300 x 42 window, first paint), run after each start of the
#     program, and the program's start as a multiple of it; then the same
#     for that window drawing a line of text (bare_window --text), the floor
#     of any window that shows words.
#
#   bench/startup.sh [build folder] [database]
#
# Defaults: the build folder /work/build-bench, the database LUMIO_BENCH_DB,
# else the build's fixture database.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${LUMIO_BUILD_DIR:-/work/build-bench}}
db=${2:-${LUMIO_BENCH_DB:-$build/server/lumio-fixture.db}}
runs=${LUMIO_BENCH_RUNS:-5}
words=$here/startup-words.txt

session_name=startup
source "$here/session.sh"
start_x
start_service
service_pid=${pids[-1]}

# The service's processor time so far, in nanoseconds per thread: "<tid> <ns>".
service_threads() {
  local task
  for task in /proc/"$service_pid"/task/*; do echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)"; done
}
# The service's processor time between two of those lists, in nanoseconds.
# A thread that ended in between (the index loader at start) takes its time
# with it: only threads in the second list count, from their time in the
# first or from nothing.
service_ns_between() { awk 'NR == FNR { before[$1] = $2; next } { sum += $2 - before[$1] } END { printf "%d\n", sum }' "$1" "$2"; }

# The steps of the start the program reports (LUMIO_TRACE_STARTUP), in order.
# The login and glyph requests run while the window is made: "logged in,
# glyphs loaded" is the wait for them that remains after it.
steps=("main" "application made" "window made" "logged in, glyphs loaded" "header painted")

# exec_timed T0FILE PROGRAM [ARGUMENT...]: writes the time (seconds) to T0FILE, then
# becomes PROGRAM.
exec_timed() { exec bash -c 'date +%s.%N >"$0"; exec "$@"' "$1" "${@:2}"; }

# The median of the numbers on standard input, one per line.
median() { sort -n | awk -v n="$runs" 'NR == int((n + 1) / 2) { print }'; }

# Distinct shared objects a process has mapped.
libraries_of() { grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$1/maps" | sort -u | wc -l; }

# One start of the bare window (a second argument --text: with a line of
# text); prints "<ms to first paint> <libraries>".
bare_once() {
  local log=$work/bare.$1${2:-}.log pid
  exec_timed "$work/bare-t0.$1" "$build/bench/bare_window" ${2:+"$2"} >"$log" 2>&1 &
  pid=$!
  wait_for 20 grep -q 'bare: painted' "$log" || { echo "the bare window did not paint" >&2; cat "$log" >&2; exit 1; }
  local libraries
  libraries=$(libraries_of "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v t0="$(cat "$work/bare-t0.$1")" -v t1="$(grep -o 'bare: painted [0-9.]*' "$log" | awk '{print $3}')" \
    -v libraries="$libraries" 'BEGIN { printf "%.1f %d\n", (t1 - t0) * 1000, libraries }'
}

# One run in a fresh home; prints "<ms to header> <peak RSS in kB>" and the
# milliseconds each step took after the one before (the first from exec).
run_once() {
  local home log=$work/lumio.$1.log
  make_home "home.$1"
  service_threads >"$work/service-before.$1"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
    XDG_RUNTIME_DIR=$home/run LUMIO_TRACE_STARTUP=1 LUMIO_TRACE_WORDS=$words \
    exec_timed "$work/t0.$1" "$build/src/app/lumio" >"$log" 2>&1 &
  lumio_pid=$!
  # Polling starts late: its own processes would compete with the start.
  sleep 1
  wait_for 20 grep -q 'header painted' "$log" || { echo "no header painted" >&2; cat "$log" >&2; exit 1; }
  wait_for 120 grep -q 'lookups done' "$log" || { echo "lookups did not end" >&2; cat "$log" >&2; exit 1; }
  local painted rss
  painted=$(grep -o 'header painted [0-9.]*' "$log" | awk '{print $3}')
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$lumio_pid/status")
  libraries_of "$lumio_pid" >"$work/libraries.$1"
  kill "$lumio_pid"
  wait "$lumio_pid" 2>/dev/null || true
  lumio_pid=""
  # "<ms per word> <program processor ms per word> <service processor ms per word> <typing ms per word>"
  grep -o 'lookups done in [0-9.]* ms, [0-9.]* ms.*typed in [0-9.]* ms' "$log" |
    awk -v service="$(service_threads >"$work/service-after.$1" &&
      service_ns_between "$work/service-before.$1" "$work/service-after.$1")" -v n="$(wc -l <"$words")" \
      '{ printf "%.3f %.3f %.3f %.3f\n", $4 / n, $6 / n, service / 1e6 / n, $(NF - 1) / n }' >"$work/words.$1"
  local times=() step
  for step in "${steps[@]}"; do times+=("$( (grep -o "lumio: $step [0-9.]*" "$log" || true) | awk '{print $NF}')"); done
  awk -v t0="$(cat "$work/t0.$1")" -v t1="$painted" -v rss="$rss" -v times="${times[*]}" 'BEGIN {
    printf "%.1f %d", (t1 - t0) * 1000, rss
    n = split(times, t, " "); previous = t0
    for (i = 1; i <= n; ++i) { printf " %.1f", (t[i] - previous) * 1000; previous = t[i] }
    printf "\n" }'
}

echo "lumio start-up: $(basename "$db"), $runs runs after a warm-up"
run_once warmup >/dev/null
bare_once warmup >/dev/null
results=()
bares=()
texts=()
for i in $(seq 1 "$runs"); do
  result=$(run_once "$i")
  results+=("$result")
  bare=$(bare_once "$i")
  bares+=("$bare")
  texts+=("$(bare_once "$i" --text)")
  read -r ms kb <<<"$result"
  read -r word_ms word_cpu service_cpu typing_ms <"$work/words.$i"
  printf 'run %d: header painted after %7.1f ms (bare window %.1f ms), peak RSS after 100 lookups %6.1f MB, %d libraries, uncached lookup %.2f ms per word (processor: program %.2f ms, service %.2f ms), typing %.2f ms\n' \
    "$i" "$ms" "${bare%% *}" "$(awk -v kb="$kb" 'BEGIN { print kb / 1024 }')" "$(cat "$work/libraries.$i")" \
    "$word_ms" "$word_cpu" "$service_cpu" "$typing_ms"
done
program_start=$(printf '%s\n' "${results[@]}" | awk '{ print $1 }' | median)
bare_start=$(printf '%s\n' "${bares[@]}" | awk '{ print $1 }' | median)
printf 'median: header painted after %.1f ms\n' "$program_start"
printf 'median: bare Qt window painted after %.1f ms; the program takes %.2f times as long\n' "$bare_start" \
  "$(awk -v a="$program_start" -v b="$bare_start" 'BEGIN { print a / b }')"
text_start=$(printf '%s\n' "${texts[@]}" | awk '{ print $1 }' | median)
printf 'median: bare Qt window with a line of text painted after %.1f ms; the program takes %.2f times as long\n' \
  "$text_start" "$(awk -v a="$program_start" -v b="$text_start" 'BEGIN { print a / b }')"
printf '%s\n' "${results[@]}" | awk '{ print $2 }' | median | awk '{ printf "median: peak RSS after 100 lookups %.1f MB\n", $1 / 1024 }'
printf 'median: libraries mapped after 100 lookups %d (bare Qt window %d)\n' "$(cat "$work"/libraries.[0-9]* | median)" \
  "$(printf '%s\n' "${bares[@]}" | awk '{ print $2 }' | median)"
for field in 1 2 3 4; do
  cat "$work"/words.[0-9]* | awk -v f=$field '{ print $f }' | median | awk -v f=$field '{
      split("uncached lookup per word (Enter to painted),program processor per word,service processor per word,typing per word (typed to painted)", name, ",")
      printf "median: %-44s %6.2f ms\n", name[f], $1 }'
done
for i in "${!steps[@]}"; do
  # A build without the step trace reports none.
  printf '%s\n' "${results[@]}" | awk -v f=$((i + 3)) 'NF >= f { print $f }' | median |
    awk -v step="${steps[$i]}" '{ printf "median step: %-26s %6.1f ms\n", step, $1 }'
done
