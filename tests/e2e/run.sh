#!/usr/bin/env bash
# One end-to-end scenario of the real program: run.sh SCENARIO
# (LUMIO_BUILD: the build folder). Each scenario fails when the behaviour it
# names breaks.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
[ -n "${LUMIO_BUILD:-}" ] || fail "LUMIO_BUILD is not set"

# Starts everything with the settings given ("Group/Key=value"...).
start_all() {
  setup_home
  start_x
  start_tray
  start_service
  write_settings "$@"
  start_lumio
}

# The typing timer looks a word up two seconds after the last key.
shows_word() { wait_for 6 taller_than 42; }

scenario_startup_shows_last_word() {
  start_all "Last/English=house"
  height_is 42 || fail "the header band alone comes first (height $(window_height))"
  shows_word || fail "the restored last word was not looked up"
  [ -s "$DATA_ROOT/json/en/HOUSE" ] || fail "the reply was not cached under json/en/HOUSE"
}

scenario_typing_shows_word() {
  start_all "Last/English="
  type_text "dog"
  sleep 1
  height_is 42 || fail "looked up while typing"
  shows_word || fail "the typed word was not shown after two seconds"
  # The caption is black once the entries shown are those of the typed word.
  local shot
  shot=$(screenshot typed)
  [ "$(dark_pixels "$shot" 60x14+2+2)" -gt 10 ] || fail "the caption is not black"
}

scenario_arrow_keys_select() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  local before after
  before=$(screenshot before)
  keys Right
  sleep 0.5
  after=$(screenshot after)
  [ "$(compare -metric AE "$before" "$after" null: 2>&1 || true)" != "0" ] || fail "Right changed nothing"
}

scenario_search_grows_by_list() {
  # "sugar" is the only word that begins with sugar: no list under it yet.
  start_all "Last/English=sugar"
  shows_word || fail "no word shown"
  sleep 0.5
  local height
  height=$(window_height)
  keys F7
  wait_for 5 height_is $((height + 90)) || fail "F7: height $(window_height), expected $((height + 90))"
}

scenario_language_switch() {
  start_all "Last/English=house" "Last/German=Hund"
  shows_word || fail "no word shown"
  keys alt+g
  sleep 0.3
  shows_word || fail "the German last word was not shown"
  wait_for 5 test -s "$DATA_ROOT/json/de/HUND" || fail "no German reply cached"
}

scenario_escape_twice_hides_and_copy_restores() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  keys Escape
  wait_for 3 height_is 42 || fail "the first Escape did not clear"
  keys Escape
  wait_for 3 bash -c "! xwininfo -id $WINDOW | grep -q IsViewable" || fail "the second Escape did not hide"
  printf 'dog' | xclip -selection clipboard -i >/dev/null 2>&1
  wait_for 5 is_mapped || fail "a copied word did not bring the window back"
  shows_word || fail "the copied word was not shown"
  wait_for 5 test -s "$DATA_ROOT/json/en/DOG" || fail "the copied word was not looked up"
}

scenario_speak_writes_sound() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  keys ctrl+q
  wait_for 10 test -s "$DATA_ROOT/wav/en/HOUSE" || fail "Ctrl+Q wrote no sound file"
}

scenario_close_empties_reply_cache() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  [ -s "$DATA_ROOT/json/en/HOUSE" ] || fail "nothing cached"
  # The window may be gone before xdotool has sent the key releases.
  keys alt+F4 2>/dev/null || true
  wait_for 10 bash -c "! kill -0 $LUMIO_PID 2>/dev/null" || fail "Alt+F4 did not end the program"
  wait "$LUMIO_PID" || fail "the program did not end with exit code 0"
  LUMIO_PID=""
  [ -z "$(ls -A "$DATA_ROOT/json/en")" ] || fail "json/en is not empty after the close"
  for d in en de fr yu; do [ -d "$DATA_ROOT/json/$d" ] || fail "json/$d missing after the close"; done
  [ -d "$DATA_ROOT/pict" ] && [ -d "$DATA_ROOT/wav/en" ] || fail "pict/ or wav/ missing"
  [ -s "$DATA_ROOT/glyphs.png" ] || fail "glyphs.png is missing"
  grep -q "^English=house" "$SETTINGS" || fail "the settings were not saved"
  grep -q "^Language=1" "$SETTINGS" || fail "the language was not saved"
}

scenario_second_start_exits() {
  start_all "Last/English=house"
  local started=$SECONDS
  timeout 10 "$LUMIO_BUILD/src/app/lumio" >>"$E2E_ROOT/lumio.log" 2>&1 || fail "the second copy did not exit with 0"
  [ $((SECONDS - started)) -le 3 ] || fail "the second copy took $((SECONDS - started)) s to end"
  kill -0 "$LUMIO_PID" || fail "the first copy ended"
  [ "$(xdotool search --onlyvisible --name '^brevant lumio$' | wc -l)" -eq 1 ] || fail "two windows"
}

scenario_service_down_message() {
  setup_home
  start_x
  SERVICE_URL=http://127.0.0.1:1/lumio/json.php SITE_URL=http://127.0.0.1:1
  write_settings
  "$LUMIO_BUILD/src/app/lumio" >>"$E2E_ROOT/lumio.log" 2>&1 &
  LUMIO_PID=$!
  local box
  wait_for 10 xdotool search --onlyvisible --name 'Lumio' >/dev/null || fail "no message was shown"
  box=$(xdotool search --onlyvisible --name 'Lumio' | head -1)
  [ -z "$(window_id)" ] || fail "the dictionary window was shown"
  # The box may be gone before xdotool has sent the key release.
  xdotool key --window "$box" Return 2>/dev/null || true
  wait_for 5 bash -c "! kill -0 $LUMIO_PID 2>/dev/null" || fail "the program did not end after the message"
  wait "$LUMIO_PID" || fail "the program did not end with exit code 0"
  LUMIO_PID=""
}

scenario=${1:-}
declare -F "scenario_$scenario" >/dev/null || fail "unknown scenario: $scenario"
"scenario_$scenario"
echo "e2e: $scenario passed"
