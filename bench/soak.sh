#!/usr/bin/env bash
# Soak run of the real program: the stand-in service on a free port, lumio
# under Xvfb with a fresh home, 2,000 lookups of random English headwords
# (LUMIO_TRACE_WORDS, one after another without the typing delay) while
# navigation and search keys go to the window all the time: entries and
# translations, reversal, previous/next headword, term search and its pages.
# Prints the resident set (VmRSS) and its peak (VmHWM) from /proc once the
# first lookups have run and at the end, a sample every few seconds between,
# and every line the program wrote that is not a trace line.
#
#   bench/soak.sh [build folder] [database]
#
# Defaults: the build folder ./build, the database LUMIO_BENCH_DB, else the
# build's fixture database. LUMIO_SOAK_LOOKUPS changes the number of lookups.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${LUMIO_BUILD_DIR:-$here/../build}}
db=${2:-${LUMIO_BENCH_DB:-$build/server/lumio-fixture.db}}
lookups=${LUMIO_SOAK_LOOKUPS:-2000}

session_name=soak
source "$here/session.sh"

# Random English headwords of the database.
python3 - "$db" "$lookups" >"$work/words.txt" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
n = int(sys.argv[2])
words = [w for (w,) in db.execute("SELECT word FROM headword WHERE lang = 1 ORDER BY random() LIMIT ?", (n,))]
while words and len(words) < n:  # a small database: draw again
    words += words[: n - len(words)]
print("\n".join(words))
PY

start_x
start_service

make_home home
log=$work/lumio.log
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
  XDG_RUNTIME_DIR=$home/run LUMIO_TRACE_STARTUP=1 LUMIO_TRACE_WORDS=$work/words.txt \
  "$build/src/app/lumio" >"$log" 2>&1 &
lumio_pid=$!
wait_for 20 grep -q 'header painted' "$log" || { echo "no header painted" >&2; cat "$log" >&2; exit 1; }
window=$(xdotool search --onlyvisible --name '^brevant lumio$' | head -1)

memory() { awk '/VmRSS|VmHWM/ {printf "%s %.1f MB  ", $1, $2 / 1024}' "/proc/$lumio_pid/status"; }

# Keys all through the run, as a user reading entries would press them.
(
  keys=(Right Right Down Down ctrl+r Left Up ctrl+Right ctrl+Left F7 Next Next Prior shift+F7 ctrl+Down ctrl+Up)
  while kill -0 "$lumio_pid" 2>/dev/null; do
    for key in "${keys[@]}"; do
      xdotool key --window "$window" "$key" 2>/dev/null || true
      sleep 0.05
    done
  done
) &
pids+=($!)

start=$(date +%s)
sleep 5
echo "lumio soak: $lookups lookups of random English headwords of $(basename "$db"), keys all along"
echo "start ($(($(date +%s) - start)) s): $(memory)"
while ! grep -q 'lookups done' "$log"; do
  kill -0 "$lumio_pid" 2>/dev/null || { echo "lumio ended during the run" >&2; cat "$log" >&2; exit 1; }
  sleep 10
  echo "$(printf '%5d' $(($(date +%s) - start))) s: $(memory)"
done
echo "end ($(($(date +%s) - start)) s): $(memory)"
errors=$(grep -v -E 'header painted|lookups done' "$log" || true)
if [ -n "$errors" ]; then
  echo "the program wrote:"
  echo "$errors" | sort | uniq -c | sort -rn | head -20
else
  echo "the program wrote no warning or error"
fi
