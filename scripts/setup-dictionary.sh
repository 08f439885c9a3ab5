#!/usr/bin/env bash
# The dictionary data step: installs the open dictionary data packages and
# builds the stand-in service's database from them, once. Prints the
# database's path, and only that, on standard output (run.sh takes it as the
# path): the installation's and the import's messages go to standard error.
# Usage: setup-dictionary.sh [DATABASE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
db=${1:-${XDG_DATA_HOME:-$HOME/.local/share}/brevant/lumio-service/lumio.db}

# Installed: lumio-service on the PATH and install-data.sh in share/lumio;
# in the source tree: beside this script, and the build folder.
if [ -n "${LUMIO_BUILD_DIR:-}" ] && [ -x "$LUMIO_BUILD_DIR/server/lumio-service" ]; then
  service=$LUMIO_BUILD_DIR/server/lumio-service
else
  service=$(command -v lumio-service || echo "$here/../build/server/lumio-service")
fi
install_data=$here/install-data.sh
[ -x "$install_data" ] || install_data=$here/../share/lumio/install-data.sh

# Built once, and again when this lumio-service imports better data than
# the database holds.
if [ ! -s "$db" ] || ! "$service" check --db "$db" >&2; then
  "$install_data" >&2
  mkdir -p "$(dirname "$db")"
  echo "Building the dictionary database (about a minute) into $db ..." >&2
  "$service" import --out "$db.partial" >&2
  mv "$db.partial" "$db"
fi
echo "$db"
