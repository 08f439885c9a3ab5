#!/usr/bin/env bash
# A screenshot of the real program showing a word, for the README:
#   scripts/screenshot.sh OUT.png [SCALE] [LANGUAGE WORD]
#   scripts/screenshot.sh OUT.png [SCALE] history
# SCALE is the screen's scale (QT_SCALE_FACTOR, default 2); LANGUAGE is the
# settings' language index (0 Serbian, 1 English, 2 German, 3 French).
# "history" looks a few words up in the four languages, shows the history
# (Ctrl+H) and types "h" to narrow it.
# LUMIO_THEME (light, dark or system, default light) is the window's theme.
# Runs Xvfb, the stand-in service with the fixture dictionary and the
# program from ./build (or $LUMIO_BUILD) in a temporary home.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:?usage: screenshot.sh OUT.png [SCALE] [LANGUAGE WORD]}")
scale=${2:-2}
language=${3:-2}
word=${4:-Katze}
[ "$language" = history ] && { language=2; word=Katze; history=1; }
export LUMIO_BUILD=${LUMIO_BUILD:-$root/build}
source "$root/tests/e2e/harness.sh"

names=(Yugo English German French)
export QT_SCALE_FACTOR=$scale
setup_home
start_x
start_service
write_settings "Last/Language=$language" "Last/${names[$language]}=$word" "Settings/Theme=${LUMIO_THEME:-light}"
start_lumio
HEADER=$(awk -v s="$scale" 'BEGIN { print int(42 * s) }')
wait_for 10 taller_than "$HEADER" || fail "the word was not shown"
if [ -n "${history:-}" ]; then
  for step in "alt+e house" "alt+f maison" "alt+g Hund" "alt+y hleb" "alt+e heart" "alt+g Haus"; do
    look_up $step
  done
  keys ctrl+h
  wait_for 10 height_is $((HEADER + $(awk -v s="$scale" 'BEGIN { print int(90 * s) }'))) || fail "the history was not shown"
  type_text h
fi
shot=$(settled_screenshot word) || fail "the window did not settle"
cp "$shot" "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
