#!/usr/bin/env bash
# The ways into the running program from elsewhere on the desktop, under
# Xvfb on a session bus of its own (dbus-run-session), against the stand-in
# service:
#   - `lumio --lang LANG WORD` while Lumio runs: from the exec of the second
#     copy to the word's entries painted by the first (the program writes
#     that moment with LUMIO_TRACE_STARTUP=1), for the words of
#     desktop-words.txt, none of them cached;
#   - GNOME Shell's search: GetInitialResultSet for the same words, the
#     call's round trip over the bus (the provider asks the service in all
#     four languages).
# Prints each figure's median; asserts nothing.
#
#   bench/desktop.sh [build folder] [database]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${LUMIO_BENCH_SESSION_BUS:-}" ]; then
  exec env LUMIO_BENCH_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
build=${1:-${LUMIO_BUILD_DIR:-/work/build-bench}}
db=${2:-${LUMIO_BENCH_DB:-$build/server/lumio-fixture.db}}
words=$here/desktop-words.txt

session_name=desktop
source "$here/session.sh"
start_x
start_service

make_home home
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
  XDG_RUNTIME_DIR=$home/run
log=$work/lumio.log
LUMIO_TRACE_STARTUP=1 "$build/src/app/lumio" >"$log" 2>&1 &
lumio_pid=$!
wait_for 20 grep -q 'header painted' "$log" || { echo "no header painted" >&2; cat "$log" >&2; exit 1; }
wait_for 10 gdbus introspect --session --dest io.github.brevant.lumio --object-path /io/github/brevant/lumio \
  >/dev/null 2>&1 || { echo "Lumio is not on the bus" >&2; cat "$log" >&2; exit 1; }
sleep 3 # the last word's lookup of the start is over

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# painted_more_than N: the log counts more than N paints of entries (read
# anew at each try of wait_for).
painted_more_than() { [ "$(grep -c 'entries painted' "$log")" -gt "$1" ]; }

echo "lumio from the desktop: $(basename "$db"), $(wc -l <"$words") words"
times=()
while read -r language word; do
  painted=$(grep -c 'entries painted' "$log" || true)
  t0=$(date +%s.%N)
  "$build/src/app/lumio" --lang "$language" "$word"
  wait_for 5 painted_more_than "$painted" ||
    { echo "the entries of $word were not painted" >&2; exit 1; }
  t1=$(grep -o 'entries painted [0-9.]*' "$log" | tail -1 | awk '{ print $3 }')
  times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", (b - a) * 1000 }')")
done <"$words"
printf 'median: lumio WORD with Lumio running, exec to entries painted %7.2f ms\n' \
  "$(printf '%s\n' "${times[@]}" | median)"

/usr/bin/python3 - "$words" <<'PYTHON'
import statistics, sys, time
import dbus
bus = dbus.SessionBus()
provider = dbus.Interface(bus.get_object('io.github.brevant.lumio', '/io/github/brevant/lumio/SearchProvider'),
                          'org.gnome.Shell.SearchProvider2')
words = [line.split()[1] for line in open(sys.argv[1], encoding='utf-8') if line.strip()]
times, found = [], 0
for word in words * 3:
    start = time.perf_counter()
    results = provider.GetInitialResultSet([word])
    times.append((time.perf_counter() - start) * 1000)
    found += bool(results)
print(f'median: search provider GetInitialResultSet                 {statistics.median(times):7.2f} ms '
      f'({found} of {len(times)} terms found)')
PYTHON
