#!/usr/bin/env bash
# One end-to-end scenario of the real program: run.sh SCENARIO
# (LUMIO_BUILD: the build folder). Each scenario fails when the behaviour it
# names breaks.
here=$(cd "$(dirname "$0")" && pwd)
# The screen-reader and desktop scenarios run in a D-Bus session of their
# own, which ends with them; the desktop's bus also starts programs from a
# folder of service files of the scenario's (LUMIO_E2E_SERVICE_DIR).
case "${1:-}" in
screen_reader_*)
  [ -n "${LUMIO_E2E_SESSION_BUS:-}" ] || exec env LUMIO_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
  ;;
desktop_*)
  if [ -z "${LUMIO_E2E_SESSION_BUS:-}" ]; then
    bus_dir=$(mktemp -d /tmp/lumio-e2e-bus.XXXXXX)
    mkdir "$bus_dir/services"
    printf '<busconfig>\n  <include>/usr/share/dbus-1/session.conf</include>\n  <servicedir>%s</servicedir>\n</busconfig>\n' \
      "$bus_dir/services" >"$bus_dir/session.conf"
    status=0
    env LUMIO_E2E_SESSION_BUS=1 LUMIO_E2E_SERVICE_DIR="$bus_dir/services" \
      dbus-run-session --config-file="$bus_dir/session.conf" -- bash "$0" "$@" || status=$?
    rm -rf "$bus_dir"
    exit $status
  fi
  ;;
esac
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

# A new screenshot (NAME) against an earlier one.
header_changed_since() { local now; now=$(screenshot "$2") || return 1; header_differs "$1" "$now"; }
content_changed_since() { local now; now=$(screenshot "$2") || return 1; content_differs "$1" "$now"; }
content_same_as() { local now; now=$(screenshot "$2") || return 1; ! content_differs "$1" "$now"; }

# caption_black [SHOT]: the caption (the typed text) is written in black in
# the screenshot (a new one without SHOT). With entries shown, it is black
# only when they are those of the typed text, grey otherwise.
caption_black() {
  local shot=${1:-}
  [ -n "$shot" ] || shot=$(screenshot caption) || return 1
  [ "$(dark_pixels "$shot" 60x14+2+2)" -gt 10 ]
}

is_hidden() { ! is_mapped; }
window_has_focus() { [ "$(x_focus)" = "$WINDOW" ]; }

# stays_shown SECONDS: the window stays on screen with a word for that long
# (Escape clears the word and then hides the window).
stays_shown() {
  local i
  for i in $(seq 1 $(($1 * 10))); do
    is_mapped || fail "the window hid again by itself"
    taller_than 42 || fail "the word was cleared by itself"
    sleep 0.1
  done
}

# copy TEXT: another program puts the text on the clipboard.
copy() { printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1; }

# copy_brings_back TEXT KEY: a copied word brings the hidden window back
# with the word looked up (cached under json/en/KEY) and shown, and the
# window stays so.
copy_brings_back() {
  copy "$1"
  wait_for 5 is_mapped || fail "a copied word did not bring the window back"
  wait_for 5 test -s "$DATA_ROOT/json/en/$2" || fail "the copied word was not looked up"
  shows_word || fail "the copied word was not shown"
  wait_for 5 caption_black || fail "the entries shown are not those of the copied word"
  stays_shown 3
}

scenario_startup_shows_last_word() {
  # The program writes when its header is first painted on screen.
  export LUMIO_TRACE_STARTUP=1
  start_all "Last/English=house"
  shows_word || fail "the restored last word was not looked up"
  [ -s "$DATA_ROOT/json/en/HOUSE" ] || fail "the reply was not cached under json/en/HOUSE"
  # The header band alone comes first: the window was on screen before the
  # word's reply was written.
  local painted fetched
  painted=$(awk '/^lumio: header painted / { print $4; exit }' "$E2E_ROOT/lumio.log")
  [ -n "$painted" ] || fail "the program did not write when its header was painted"
  fetched=$(date -r "$DATA_ROOT/json/en/HOUSE" +%s.%N)
  awk -v painted="$painted" -v fetched="$fetched" 'BEGIN { exit !(fetched > painted) }' ||
    fail "the word was fetched (at $fetched) before the window was painted (at $painted)"
}

# On a screen of double scale, with a stored zoom of 150%: the window is
# 300 x 2 x 1.5 pixels wide, the zoom keys change it, and the zoom is kept.
scenario_zoomed_on_a_double_screen() {
  export QT_SCALE_FACTOR=2
  start_all "Last/English=house" "Settings/Scale=150"
  wait_for 5 width_is 900 || fail "the window is $(window_width) pixels wide, not 900"
  wait_for 6 taller_than $((42 * 3)) || fail "the word was not shown"
  keys ctrl+minus
  wait_for 5 width_is 750 || fail "Ctrl+Minus left the window $(window_width) pixels wide"
  keys ctrl+plus
  wait_for 5 width_is 900 || fail "Ctrl+Plus left the window $(window_width) pixels wide"
  keys ctrl+0
  wait_for 5 width_is 600 || fail "Ctrl+0 left the window $(window_width) pixels wide"
  grep -q '^Scale=100$' "$SETTINGS" || fail "the zoom was not stored: $(grep Scale "$SETTINGS")"
  [ "$(dark_pixels "$(screenshot zoomed)" 600x84+0+0)" -gt 20 ] || fail "the header shows no text"
}

scenario_typing_shows_word() {
  start_all "Last/English="
  local empty began fetched
  empty=$(settled_screenshot empty) || fail "the empty window did not settle"
  began=$(date +%s.%N)
  type_text "dog"
  wait_for 5 header_changed_since "$empty" typing || fail "the typed text did not reach the header"
  shows_word || fail "the typed word was not shown after two seconds"
  wait_for 5 test -s "$DATA_ROOT/json/en/DOG" || fail "the typed word was not cached"
  # The word is looked up two seconds after the last key, so its reply is
  # written at least two seconds after the typing began (however slow the
  # machine, never sooner), and only the whole word is looked up, never a
  # part typed so far.
  fetched=$(date -r "$DATA_ROOT/json/en/DOG" +%s.%N)
  awk -v began="$began" -v fetched="$fetched" 'BEGIN { exit !(fetched - began >= 2) }' ||
    fail "looked up while typing: the reply was written $(awk -v a="$began" -v b="$fetched" 'BEGIN { print b - a }') s after the typing began"
  [ "$(ls "$DATA_ROOT/json/en")" = "DOG" ] || fail "looked up besides DOG: $(ls "$DATA_ROOT/json/en" | tr '\n' ' ')"
  wait_for 5 caption_black || fail "the caption is not black"
}

scenario_arrow_keys_select() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  local first second
  first=$(settled_screenshot first) || fail "the window did not settle"
  keys Right
  wait_for 5 content_changed_since "$first" right || fail "Right changed nothing below the header"
  second=$(settled_screenshot second) || fail "the window did not settle after Right"
  content_differs "$first" "$second" || fail "Right changed nothing below the header"
  keys Left
  wait_for 5 content_same_as "$first" left || fail "Left did not bring the first entry back as it was"
}

scenario_search_grows_by_list() {
  # "sugar" is the only word that begins with sugar: no list under it yet.
  start_all "Last/English=sugar"
  shows_word || fail "no word shown"
  settled_screenshot shown >/dev/null || fail "the window did not settle"
  local height
  height=$(window_height)
  keys F7
  wait_for 5 height_is $((height + 90)) || fail "F7: height $(window_height), expected $((height + 90))"
}

scenario_language_switch() {
  start_all "Last/English=house" "Last/German=Hund"
  shows_word || fail "no word shown"
  local english
  english=$(settled_screenshot english) || fail "the English word did not settle"
  keys alt+g
  # The header takes the German last word at once, and its entries come
  # with its reply.
  wait_for 5 header_changed_since "$english" switched || fail "Alt+G changed nothing in the header"
  wait_for 10 test -s "$DATA_ROOT/json/de/HUND" || fail "no German reply cached"
  shows_word || fail "the German last word was not shown"
  local german
  german=$(settled_screenshot german) || fail "the German word did not settle"
  content_differs "$english" "$german" || fail "the English entries are still shown"
  caption_black "$german" || fail "the entries shown are not those of the German word"
}

# Hides the shown word with two Escapes sent by SENDER (keys or
# synthetic_keys): the first clears the typed text, the second hides.
escape_twice_hides() {
  local sender=$1
  "$sender" Escape
  wait_for 5 height_is 42 || fail "the first Escape did not clear"
  "$sender" Escape
  wait_for 5 is_hidden || fail "the second Escape did not hide"
}

scenario_escape_twice_hides_and_copy_restores() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  escape_twice_hides keys
  copy_brings_back dog DOG
  # The copy brought the window forward: it holds the focus, and the same
  # again works from there.
  wait_for 5 window_has_focus || fail "the copied word did not give the window the focus"
  escape_twice_hides keys
  copy_brings_back cat CAT
}

# The same with synthetic key events, which other programs send: each is
# acted on once.
scenario_synthetic_keys_escape_and_copy() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  # Every key event that reaches the window is recorded, from a Shift that
  # does nothing in the window on.
  xev -id "$WINDOW" -event keyboard >"$E2E_ROOT/xev.log" 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 1 50); do
    synthetic_keys Shift_L
    grep -q 'keysym 0xffe1' "$E2E_ROOT/xev.log" && break
    sleep 0.1
  done
  grep -q 'keysym 0xffe1' "$E2E_ROOT/xev.log" || fail "xev records no key events"
  escape_twice_hides synthetic_keys
  copy_brings_back dog DOG
  # "KeyPress YES Escape" per key event: its type, whether it was sent,
  # its key.
  local events
  events=$(awk '/^Key(Press|Release) event/ { type = $1; sent = $6; sub(",", "", sent) }
                /keysym/ && type { k = $0; sub(/.*keysym 0x[0-9a-f]+, /, "", k); sub(/\).*/, "", k)
                                   print type, sent, k; type = "" }' "$E2E_ROOT/xev.log" | grep Escape)
  [ "$events" = "$(printf 'KeyPress YES Escape\nKeyRelease YES Escape\nKeyPress YES Escape\nKeyRelease YES Escape')" ] ||
    fail "the window received other Escape events than the two sent: $(echo "$events" | tr '\n' ';')"
}

scenario_speak_writes_sound() {
  start_sound
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  watch_sound
  keys ctrl+q
  wait_for 10 test -s "$DATA_ROOT/wav/en/HOUSE" || fail "Ctrl+Q wrote no sound file"
  wait_for 10 sound_played || fail "Ctrl+Q played nothing into the sound server"
}

# waits for the program to end; it must end by itself with exit code 0.
ends_cleanly() {
  wait_for 10 bash -c "! kill -0 $LUMIO_PID 2>/dev/null" || fail "$1 did not end the program"
  local status=0
  wait "$LUMIO_PID" || status=$?
  LUMIO_PID=""
  [ "$status" -eq 0 ] || fail "the program ended with exit code $status after $1"
}

# Closing right after Ctrl+Q, while the sound is fetched or already plays:
# the transfer and the sound module are torn down with the program.
scenario_speak_then_close_exits_cleanly() {
  start_sound
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  keys ctrl+q alt+F4
  ends_cleanly "Ctrl+Q and Alt+F4"
}

# Closing once the word has begun to play: the sound module is loaded and
# connected to the sound server when it is torn down.
scenario_close_while_speaking_exits_cleanly() {
  start_sound
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  watch_sound
  keys ctrl+q
  wait_for 10 sound_played || fail "Ctrl+Q played nothing into the sound server"
  keys alt+F4
  ends_cleanly "Alt+F4 while speaking"
}

scenario_close_empties_reply_cache() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  [ -s "$DATA_ROOT/json/en/HOUSE" ] || fail "nothing cached"
  keys alt+F4
  ends_cleanly "Alt+F4"
  [ -z "$(ls -A "$DATA_ROOT/json/en")" ] || fail "json/en is not empty after the close"
  for d in en de fr yu; do [ -d "$DATA_ROOT/json/$d" ] || fail "json/$d missing after the close"; done
  [ -d "$DATA_ROOT/pict" ] && [ -d "$DATA_ROOT/wav/en" ] || fail "pict/ or wav/ missing"
  [ -s "$DATA_ROOT/glyphs.png" ] || fail "glyphs.png is missing"
  grep -q "^English=house" "$SETTINGS" || fail "the settings were not saved"
  grep -q "^Language=1" "$SETTINGS" || fail "the language was not saved"
}

# A logout (SIGTERM) ends the program as Alt+F4 does, also while it sits in
# the notification area: the reply cache emptied, the settings and the
# window's place written.
scenario_terminated_closes_as_alt_f4_does() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  [ -s "$DATA_ROOT/json/en/HOUSE" ] || fail "nothing cached"
  xdotool windowmove --sync "$WINDOW" 120 90
  escape_twice_hides keys
  kill -TERM "$LUMIO_PID"
  ends_cleanly "SIGTERM"
  [ -z "$(ls -A "$DATA_ROOT/json/en")" ] || fail "json/en is not empty after SIGTERM"
  grep -q "^English=house" "$SETTINGS" || fail "the settings were not saved"
  grep -q '^Left=120$' "$SETTINGS" && grep -q '^Top=90$' "$SETTINGS" || fail "the place was not kept: $(cat "$SETTINGS")"
}

scenario_second_start_exits() {
  start_all "Last/English=house"
  # The bound only keeps a hanging copy from holding the run up.
  timeout 10 "$LUMIO_BUILD/src/app/lumio" >>"$E2E_ROOT/lumio.log" 2>&1 || fail "the second copy did not exit with 0"
  kill -0 "$LUMIO_PID" || fail "the first copy ended"
  [ "$(xdotool search --onlyvisible --name '^brevant lumio$' | wc -l)" -eq 1 ] || fail "two windows"
}

scenario_service_down_message() {
  setup_home
  start_x
  local port
  port=$(closed_port) || fail "no free port"
  SERVICE_URL=http://127.0.0.1:$port/lumio/json.php SITE_URL=http://127.0.0.1:$port
  write_settings
  "$LUMIO_BUILD/src/app/lumio" >>"$E2E_ROOT/lumio.log" 2>&1 &
  LUMIO_PID=$!
  local box
  wait_for 10 xdotool search --onlyvisible --name 'Lumio' >/dev/null || fail "no message was shown"
  box=$(xdotool search --onlyvisible --name 'Lumio' | head -1)
  [ -z "$(window_id)" ] || fail "the dictionary window was shown"
  focus_window "$box"
  xdotool key Return
  ends_cleanly "the message's Return"
}

# within_tenths N COMMAND...: the command succeeds within N tenths of a
# second.
within_tenths() {
  local tenths=$1; shift
  for _ in $(seq 1 "$tenths"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  "$@"
}

# A service that takes requests and never answers (stopped with SIGSTOP):
# the jump, the term search and the pronunciation wait for it, and the
# window still takes every key at once, Escape included, and closes at
# once. Each key is
# checked well before the typing rule's two seconds would start a lookup;
# a window held by a request would show it only after the stall time-out.
header_shows_at_once() { # before-shot name what
  local began=$(date +%s%N)
  within_tenths 10 header_changed_since "$1" "$2" || fail "$3 did not show within ten screenshots"
  log "$3 shown after $((($(date +%s%N) - began) / 1000000)) ms, the screenshots' time included"
}
scenario_stalled_service_leaves_the_window_free() {
  start_all "Last/English=house"
  shows_word || fail "no word shown"
  settled_screenshot shown >/dev/null || fail "the window did not settle"
  kill -STOP "$SERVICE_PID"
  local before
  keys ctrl+Right # the next headword, not cached: the jump waits
  sleep 0.3
  before=$(screenshot jumping) || fail "no screenshot"
  keys x
  header_shows_at_once "$before" jump-typed "a key typed during a stalled jump"
  before=$(screenshot typed) || fail "no screenshot"
  keys Escape
  header_shows_at_once "$before" escaped "Escape during a stalled jump"
  keys a b F7 # the term search waits
  sleep 0.3
  before=$(screenshot searching) || fail "no screenshot"
  keys c
  header_shows_at_once "$before" search-typed "a key typed during a stalled search"
  keys ctrl+q # the sound is fetched from the same stalled service
  sleep 0.3
  before=$(screenshot speaking) || fail "no screenshot"
  keys d
  header_shows_at_once "$before" speak-typed "a key typed during a stalled pronunciation"
  local began=$(date +%s%N)
  keys alt+F4
  ends_cleanly "Alt+F4 with the service stalled"
  local took=$((($(date +%s%N) - began) / 1000000))
  log "closed after $took ms"
  [ "$took" -le 2000 ] || fail "closing with the service stalled took $took ms"
  kill -CONT "$SERVICE_PID"
}

# Enter looks the typed word up at once: long before the two seconds after
# the last key that typing alone waits for, and without a character for it.
scenario_enter_looks_up_at_once() {
  start_all "Last/English=house"
  shows_word || fail "the restored last word was not looked up"
  keys BackSpace BackSpace BackSpace BackSpace BackSpace
  type_text dog
  keys Return
  within_tenths 12 test -s "$DATA_ROOT/json/en/DOG" || fail "Enter did not look the word up at once"
  within_tenths 12 taller_than 42 || fail "the entries were not shown at once"
  caption_black || fail "the entries shown are not those of the typed word"
  # Enter again with nothing new typed does nothing.
  local before
  before=$(settled_screenshot before-enter)
  keys Return
  sleep 0.5
  content_same_as "$before" after-enter || fail "Enter with nothing new typed changed the window"
}

# The words looked up are kept: Ctrl+H lists them newest first under the
# header, typing narrows the list, F1 looks the first row up in its own
# language, and lumio-cli reads the same history while the window runs.
scenario_history_list_picks_a_word() {
  start_all "Last/English=house"
  shows_word || fail "the restored last word was not looked up"
  local house
  house=$(window_height)
  look_up alt+g Katze
  look_up alt+e dog
  keys ctrl+h
  wait_for 5 height_is $((42 + 90)) || fail "Ctrl+H: height $(window_height), expected the list's $((42 + 90))"
  local listed
  listed=$(settled_screenshot listed) || fail "the list did not settle"
  type_text ho
  wait_for 5 content_changed_since "$listed" narrowed || fail "typing did not narrow the list"
  sleep 2.5 # past the typing pause: the list stays, nothing is looked up
  height_is $((42 + 90)) || fail "the typed filter was looked up"
  keys F1
  wait_for 10 height_is "$house" || fail "F1 did not show house (height $(window_height), expected $house)"
  caption_black || fail "the entries shown are not those of the picked word"
  local history
  history=$("$LUMIO_BUILD/src/cli/lumio-cli" history) || fail "lumio-cli history failed while the window runs"
  [ "$(head -1 <<<"$history" | cut -f1-3)" = "$(printf 'EN\thouse\t2')" ] || fail "lumio-cli history: $history"
  grep -q "^DE	Katze	1" <<<"$history" || fail "Katze is not in the history: $history"
}

# Other programs reach the running window over the session bus: a second
# start with a word or --selection, gapplication's actions, the properties.
scenario_desktop_requests_reach_the_window() {
  start_all "Last/English=house"
  shows_word || fail "the restored last word was not looked up"
  local lumio=$LUMIO_BUILD/src/app/lumio
  timeout 10 "$lumio" --lang de Haus >>"$E2E_ROOT/lumio.log" 2>&1 || fail "lumio --lang de Haus did not end with 0"
  wait_for 5 test -s "$DATA_ROOT/json/de/HAUS" || fail "the word from the command line was not looked up"
  wait_for 5 caption_black || fail "the word from the command line was not shown"
  [ "$(xdotool search --onlyvisible --name '^brevant lumio$' | wc -l)" -eq 1 ] || fail "two windows"
  kill -0 "$LUMIO_PID" || fail "the first copy ended"

  timeout 10 "$lumio" --toggle >>"$E2E_ROOT/lumio.log" 2>&1 || fail "lumio --toggle did not end with 0"
  wait_for 5 is_hidden || fail "--toggle did not hide the window"
  gapplication action io.github.brevant.lumio lookup "'Katze'" || fail "gapplication's lookup action failed"
  wait_for 5 is_mapped || fail "the looked-up word did not bring the window back"
  wait_for 5 test -s "$DATA_ROOT/json/de/KATZE" || fail "gapplication's word was not looked up"

  # Selected, not copied, in another program.
  printf 'Hund' | xclip -selection primary -i >/dev/null 2>&1
  timeout 10 "$lumio" --selection >>"$E2E_ROOT/lumio.log" 2>&1 || fail "lumio --selection did not end with 0"
  wait_for 5 test -s "$DATA_ROOT/json/de/HUND" || fail "the selection was not looked up"
  local word language
  word=$(gdbus call --session --dest io.github.brevant.lumio --object-path /io/github/brevant/lumio \
    --method org.freedesktop.DBus.Properties.Get io.github.brevant.lumio.Dictionary Word)
  [ "$word" = "(<'Hund'>,)" ] || fail "the bus reads the word $word"
  language=$(gdbus call --session --dest io.github.brevant.lumio --object-path /io/github/brevant/lumio \
    --method org.freedesktop.DBus.Properties.Get io.github.brevant.lumio.Dictionary Language)
  [ "$language" = "(<'DE'>,)" ] || fail "the bus reads the language $language"
  # What is no word is refused and changes nothing.
  ! gdbus call --session --dest io.github.brevant.lumio --object-path /io/github/brevant/lumio \
    --method io.github.brevant.lumio.Dictionary.Lookup DE "" >/dev/null 2>&1 || fail "an empty word was taken"
  ! timeout 10 "$lumio" --frobnicate >/dev/null 2>&1 || fail "an unknown option was taken"
}

# The desktop's portal, stood in for by python3-dbusmock, with a color-scheme.
start_settings_portal() {
  /usr/bin/python3 -m dbusmock --session --template "$here/../data/portal/settings_portal.py" \
    --parameters "{\"color-scheme\": $1}" >"$E2E_ROOT/portal.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 gdbus introspect --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop >/dev/null || fail "the portal did not start"
}
set_portal_scheme() {
  gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.DBus.Mock.SetColorScheme "$1" >/dev/null || fail "the portal took no scheme"
}
# The header's background under the caption's line: dark in the dark theme
# (every pixel), light in the light one (none).
header_dark_pixels() {
  local shot
  shot=$(screenshot header) || return 1
  dark_pixels "$shot" 200x8+20+32
}
header_is_dark() { [ "$(header_dark_pixels)" -eq 1600 ]; }
header_is_light() { [ "$(header_dark_pixels)" -eq 0 ]; }

# Dark or light as the desktop's portal says, switched live; the setting
# overrides the desktop.
scenario_desktop_theme_follows_the_portal() {
  setup_home
  start_x
  start_settings_portal 1
  start_service
  write_settings "Last/English=house"
  start_lumio
  shows_word || fail "the restored last word was not looked up"
  wait_for 5 header_is_dark || fail "the window is not dark on a dark desktop ($(header_dark_pixels) dark pixels)"
  set_portal_scheme 2
  wait_for 5 header_is_light || fail "the window did not turn light with the desktop"
  set_portal_scheme 1
  wait_for 5 header_is_dark || fail "the window did not turn dark again with the desktop"
  keys alt+F4
  ends_cleanly "Alt+F4"
  grep -q '^Theme=system$' "$SETTINGS" || fail "the theme setting was not kept: $(cat "$SETTINGS")"

  # Always light, whatever the desktop says.
  sed -i 's/^Theme=.*/Theme=light/' "$SETTINGS"
  start_lumio
  shows_word || fail "the restored last word was not looked up"
  wait_for 5 header_is_light || fail "the light setting did not hold on a dark desktop"
  set_portal_scheme 2
  set_portal_scheme 1
  sleep 0.5
  header_is_light || fail "the window followed the desktop against its setting"
}

# Not running yet, Lumio starts for a word on the command line and looks it
# up; closed again, the session bus starts it through its service file when
# its name is called, and the call is done.
scenario_desktop_starts_on_demand() {
  setup_home
  start_x
  start_tray
  start_service
  write_settings "Last/English=house"
  "$LUMIO_BUILD/src/app/lumio" --lang de Katze >>"$E2E_ROOT/lumio.log" 2>&1 &
  LUMIO_PID=$!
  wait_for 10 window_id >/dev/null || fail "the window did not appear"
  WINDOW=$(window_id)
  wait_for 5 test -s "$DATA_ROOT/json/de/KATZE" || fail "the word of the command line was not looked up"
  wait_for 5 caption_black || fail "the word of the command line was not shown"
  keys alt+F4
  ends_cleanly "Alt+F4"

  # The service file as the package installs it, naming this build's
  # program in this scenario's home and display.
  local launcher=$E2E_ROOT/lumio-on-demand
  printf '#!/bin/sh\nexec env HOME="%s" XDG_CONFIG_HOME="%s" XDG_CACHE_HOME="%s" XDG_DATA_HOME="%s" XDG_RUNTIME_DIR="%s" DISPLAY="%s" QT_QPA_PLATFORM=xcb "%s" "$@" >>"%s" 2>&1\n' \
    "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$DISPLAY" \
    "$LUMIO_BUILD/src/app/lumio" "$E2E_ROOT/lumio.log" >"$launcher"
  chmod +x "$launcher"
  sed "s|@CMAKE_INSTALL_FULL_BINDIR@/lumio|$launcher|" "$here/../../packaging/io.github.brevant.lumio.service.in" \
    >"$LUMIO_E2E_SERVICE_DIR/io.github.brevant.lumio.service"
  timeout 30 gdbus call --session --dest io.github.brevant.lumio --object-path /io/github/brevant/lumio \
    --method io.github.brevant.lumio.Dictionary.Lookup DE Hund >/dev/null || fail "the bus did not start Lumio"
  LUMIO_PID=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID io.github.brevant.lumio | grep -o '[0-9]\+' | tail -1)
  wait_for 10 window_id >/dev/null || fail "the started window did not appear"
  WINDOW=$(window_id)
  wait_for 5 test -s "$DATA_ROOT/json/de/HUND" || fail "the call that started Lumio was not done"
  keys alt+F4
  wait_for 10 bash -c "! kill -0 $LUMIO_PID 2>/dev/null" || fail "Alt+F4 did not end the started program"
  LUMIO_PID=""
}

at_most_high() { [ "$(window_height)" -le "$1" ]; }
# window_at X Y: the window's top-left corner on the screen.
window_at() {
  local info
  info=$(xwininfo -id "$WINDOW")
  [ "$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")" -eq "$1" ] &&
    [ "$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")" -eq "$2" ]
}

# The window opens where it was left; a place off the screen (a screen
# gone) comes inside it; closing keeps where the window is.
scenario_window_opens_where_it_was_left() {
  setup_home
  start_x
  start_tray
  start_service
  write_settings "Last/English=house" "Settings/Left=500" "Settings/Top=300"
  start_lumio
  wait_for 5 window_at 500 300 || fail "the window opened at $(xwininfo -id "$WINDOW" | grep Absolute | tr -s ' ')"
  xdotool windowmove --sync "$WINDOW" 120 80
  keys alt+F4
  ends_cleanly "Alt+F4"
  grep -q '^Left=120$' "$SETTINGS" && grep -q '^Top=80$' "$SETTINGS" || fail "the place was not kept: $(cat "$SETTINGS")"

  # Left on a screen that is gone: inside the 1024 x 768 screen there is.
  sed -i 's/^Left=.*/Left=3000/; s/^Top=.*/Top=2000/' "$SETTINGS"
  start_lumio
  wait_for 5 window_at 724 726 || fail "the window opened at $(xwininfo -id "$WINDOW" | grep Absolute | tr -s ' ')"
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# On a tiling desktop (i3) the window floats: it keeps its 300 pixels and
# its content's height instead of a tile of the screen, and takes keys.
scenario_floats_on_a_tiling_desktop() {
  setup_home
  start_x
  printf '# i3 config file (v4)\nfont pango:DejaVu Sans 8\n' >"$E2E_ROOT/i3.conf"
  i3 -c "$E2E_ROOT/i3.conf" >"$E2E_ROOT/i3.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 window_manager_runs || fail "i3 did not start"
  start_service
  write_settings "Last/English=house"
  start_lumio
  shows_word || fail "the restored last word was not looked up"
  width_is 300 || fail "i3 made the window $(window_width) pixels wide"
  [ "$(window_height)" -lt 600 ] || fail "i3 made the window $(window_height) pixels high"
  keys BackSpace BackSpace BackSpace BackSpace BackSpace
  # i3 keeps floating windows at least 50 pixels high by default.
  wait_for 5 at_most_high 50 || fail "the window did not shrink to its header under i3"
  type_text dog
  keys Return
  wait_for 5 test -s "$DATA_ROOT/json/en/DOG" || fail "the typed word was not looked up under i3"
  wait_for 5 taller_than 42 || fail "the window did not grow with the entries under i3"
  width_is 300 || fail "the window lost its width under i3"
}

# Without a session bus a second start with a request says so in one line
# and ends with 1; the first copy goes on alone.
scenario_request_without_session_bus() {
  unset DBUS_SESSION_BUS_ADDRESS
  start_all "Last/English=house"
  shows_word || fail "the restored last word was not looked up"
  local status=0
  timeout 10 "$LUMIO_BUILD/src/app/lumio" dog >"$E2E_ROOT/second.out" 2>"$E2E_ROOT/second.err" || status=$?
  [ "$status" -eq 1 ] || fail "the second copy ended with $status"
  [ "$(wc -l <"$E2E_ROOT/second.err")" -eq 1 ] || fail "the second copy said: $(cat "$E2E_ROOT/second.err")"
  grep -q "no session bus" "$E2E_ROOT/second.err" || fail "the second copy said: $(cat "$E2E_ROOT/second.err")"
  kill -0 "$LUMIO_PID" || fail "the first copy ended"
  [ ! -e "$DATA_ROOT/json/en/DOG" ] || fail "the word was looked up after all"
}

# A screen reader's view (AT-SPI, through the session's accessibility bus):
# the tree shows the typed word, the entries and the selected entry's
# translations, and Right moves the selection with its events.
scenario_screen_reader_reads_word() {
  setup_home
  start_x
  start_accessibility_bus
  start_tray
  start_service
  write_settings "Last/English=house"
  start_lumio
  shows_word || fail "no word shown"
  /usr/bin/python3 "$here/atspi_check.py" "$WINDOW" || fail "a screen reader does not read the window as shown"
}

scenario=${1:-}
declare -F "scenario_$scenario" >/dev/null || fail "unknown scenario: $scenario"
"scenario_$scenario"
echo "e2e: $scenario passed"
