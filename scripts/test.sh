#!/usr/bin/env bash
# Installs what is needed, builds, checks the code style and runs every test:
# the unit and offscreen tests first, then the end-to-end tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$root/scripts/check-format.sh"
cd "${LUMIO_BUILD_DIR:-$root/build}"
# Unit and offscreen tests first, then the end-to-end scenarios (one at a
# time: each starts its own X server, service and program).
ctest --output-on-failure -j "$(nproc)" --timeout 300 -LE e2e
ctest --output-on-failure --timeout 300 -L e2e
