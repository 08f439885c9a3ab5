#!/usr/bin/env bash
# Starts the stand-in dictionary service on 127.0.0.1:8720 unless it already
# answers there. On first use it installs the data packages and builds the
# full database (about two minutes) into $LUMIO_DB, by default
# ${XDG_DATA_HOME:-~/.local/share}/lumio/lumio.db. Expects a built tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMIO_BUILD_DIR:-$root/build}
service="$build/server/lumio-service"
db=${LUMIO_DB:-${XDG_DATA_HOME:-$HOME/.local/share}/lumio/lumio.db}
port=${LUMIO_PORT:-8720}

answers() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

if answers; then
  exit 0
fi
if [ ! -f "$db" ]; then
  "$root/scripts/install-data.sh"
  mkdir -p "$(dirname "$db")"
  "$service" import --out "$db"
fi
log="$(dirname "$db")/lumio-service.log"
nohup "$service" serve --db "$db" --port "$port" >"$log" 2>&1 &
for _ in $(seq 50); do
  answers && exit 0
  sleep 0.1
done
echo "lumio-service did not start; see $log" >&2
exit 1
