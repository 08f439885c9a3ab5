#!/usr/bin/env bash
# Installs what is needed, builds Lumio and the stand-in dictionary service,
# builds the dictionary database on first use, starts the service when
# nothing answers at the local address, and starts Lumio.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMIO_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
db=$(LUMIO_BUILD_DIR=$build "$root/scripts/setup-dictionary.sh")
data_home=$(dirname "$db")

# The service answers on the program's default address unless the settings
# name another one.
port=8720
if ! curl -s -o /dev/null --max-time 2 "http://127.0.0.1:$port/lumio/man"; then
  setsid "$build/server/lumio-service" serve --db "$db" --port "$port" \
    >"$data_home/service.log" 2>&1 < /dev/null &
  for _ in $(seq 1 50); do
    curl -s -o /dev/null --max-time 1 "http://127.0.0.1:$port/lumio/man" && break
    sleep 0.1
  done
fi

exec "$build/src/app/lumio"
