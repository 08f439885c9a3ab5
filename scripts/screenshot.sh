#!/usr/bin/env bash
# A screenshot of the real program showing a word, for the README:
#   scripts/screenshot.sh OUT.png [SCALE] [LANGUAGE WORD]
# SCALE is the screen's scale (QT_SCALE_FACTOR, default 2); LANGUAGE is the
# settings' language index (0 Serbian, 1 English, 2 German, 3 French).
# LUMIO_THEME (light, dark or system, default light) is the window's theme.
# Runs Xvfb, the stand-in service with the fixture dictionary and the
# program from ./build (or $LUMIO_BUILD) in a temporary home.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:?usage: screenshot.sh OUT.png [SCALE] [LANGUAGE WORD]}")
scale=${2:-2}
language=${3:-2}
word=${4:-Katze}
export LUMIO_BUILD=${LUMIO_BUILD:-$root/build}
source "$root/tests/e2e/harness.sh"

names=(Yugo English German French)
export QT_SCALE_FACTOR=$scale
setup_home
start_x
start_service
write_settings "Last/Language=$language" "Last/${names[$language]}=$word" "Settings/Theme=${LUMIO_THEME:-light}"
start_lumio
wait_for 10 taller_than "$(awk -v s="$scale" 'BEGIN { print int(42 * s) }')" || fail "the word was not shown"
shot=$(settled_screenshot word) || fail "the window did not settle"
cp "$shot" "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
