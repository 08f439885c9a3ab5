#!/usr/bin/env bash
# Installs what is needed, builds, checks the code style and runs every test:
# the unit and offscreen tests first, then the end-to-end tests, then the
# sanitizer builds of the tests (AddressSanitizer with UndefinedBehaviorSanitizer,
# ThreadSanitizer for the threaded ones) and every fuzz target for
# LUMIO_FUZZ_SECONDS (60) seconds.
# LUMIO_QUICK=1 stops after the end-to-end tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$root/scripts/check-format.sh"
(
  cd "${LUMIO_BUILD_DIR:-$root/build}"
  # Unit and offscreen tests first, then the end-to-end scenarios (one at a
  # time: each starts its own X server, service and program).
  ctest --output-on-failure -j "$(nproc)" --timeout 300 -LE e2e
  ctest --output-on-failure --timeout 300 -L e2e
)
if [ "${LUMIO_QUICK:-0}" = 1 ]; then
  exit 0
fi
"$root/scripts/sanitize.sh" asan tsan
"$root/scripts/fuzz.sh" "${LUMIO_FUZZ_SECONDS:-60}"
