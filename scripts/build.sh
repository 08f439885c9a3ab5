#!/usr/bin/env bash
# Configures and builds Lumio into ./build (or $LUMIO_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMIO_BUILD_DIR:-$root/build}
jobs=${LUMIO_JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIO_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
