#!/usr/bin/env bash
# Every benchmark in one command: a Release build in its own folder, then
# the client benchmarks, the service benchmark (when a database is given),
# the start-up runs and the runs from the desktop (bench/desktop.sh).
# Figures only; nothing is asserted.
#
#   bench/run.sh                          # fixture database
#   LUMIO_BENCH_DB=/path/lumio.db bench/run.sh   # a full database
#
# LUMIO_BENCH_BUILD chooses the build folder (default: build-bench beside
# the source tree's build folder, <source>/build-bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMIO_BENCH_BUILD:-$root/build-bench}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"${LUMIO_BENCH_JOBS:-2}" --target lumio lumio-service lumio-fixture-db client_bench bare_window \
  service_bench

db=${LUMIO_BENCH_DB:-}
echo "== client"
LUMIO_BENCH_DB=${db:-$build/server/lumio-fixture.db} "$build/bench/client_bench"
if [ -n "$db" ]; then
  echo "== service"
  LUMIO_BENCH_DB=$db "$build/bench/service_bench"
else
  echo "== service: skipped (set LUMIO_BENCH_DB to a full database)"
fi
echo "== start-up"
"$root/bench/startup.sh" "$build" "${db:-$build/server/lumio-fixture.db}"
echo "== from the desktop"
"$root/bench/desktop.sh" "$build" "${db:-$build/server/lumio-fixture.db}"
