#!/usr/bin/env bash
# Installs what is needed, builds and starts Lumio.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${LUMIO_BUILD_DIR:-$root/build}/src/cli/lumio-cli" --help
