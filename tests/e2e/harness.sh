# End-to-end harness: the real lumio in a real X session (Xvfb, with a tray
# host), against the real lumio-service on 127.0.0.1 with the fixture
# dictionary, in a temporary home. Sourced by run.sh.
# Needs: LUMIO_BUILD (the build folder); Xvfb, trayer, xdotool, xclip, xev
# and xwininfo, ImageMagick, python3, and pulseaudio with pactl; for the
# screen-reader scenarios dbus-run-session, at-spi2-core and python3-pyatspi.

set -euo pipefail

E2E_ROOT=$(mktemp -d /tmp/lumio-e2e.XXXXXX)
E2E_PIDS=()
LUMIO_PID=""

cleanup() {
  local status=$?
  if [ -n "${LUMIO_PID}" ] && kill -0 "$LUMIO_PID" 2>/dev/null; then kill -9 "$LUMIO_PID" 2>/dev/null || true; fi
  # CONT as well: a process a scenario stopped takes its TERM only then.
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ $status -ne 0 ]; then
    echo "--- lumio output" >&2; cat "$E2E_ROOT/lumio.log" >&2 2>/dev/null || true
    echo "--- service output" >&2; tail -20 "$E2E_ROOT/service.log" >&2 2>/dev/null || true
    echo "(files kept in $E2E_ROOT)" >&2
  else
    rm -rf "$E2E_ROOT"
  fi
  exit $status
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
log() { echo "e2e: $*" >&2; }

# A private home with the XDG folders under it.
setup_home() {
  export HOME=$E2E_ROOT/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
  export XDG_RUNTIME_DIR=$E2E_ROOT/run
  mkdir -p "$XDG_CONFIG_HOME/brevant" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  DATA_ROOT=$XDG_CACHE_HOME/brevant/lumio
  SETTINGS=$XDG_CONFIG_HOME/brevant/lumio.conf
}

start_x() {
  local fdfile=$E2E_ROOT/display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" 2>"$E2E_ROOT/xvfb.log" &
  E2E_PIDS+=($!)
  for _ in $(seq 1 100); do [ -s "$fdfile" ] && break; sleep 0.05; done
  [ -s "$fdfile" ] || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$fdfile")
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}

# The accessibility bus, started as a desktop starts it for a screen reader,
# and the program told to talk to it.
start_accessibility_bus() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session (run under dbus-run-session)"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_ROOT/at-spi.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 accessibility_bus_ready || fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
accessibility_bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

start_tray() {
  trayer --edge bottom --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 tray_ready || fail "the tray host did not take the notification area"
}

# A notification area exists once a client owns the tray selection of the
# screen (the selection Qt watches for isSystemTrayAvailable()).
tray_ready() {
  python3 -c '
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
display = x.XOpenDisplay(None)
owned = display and x.XGetSelectionOwner(display, x.XInternAtom(display, b"_NET_SYSTEM_TRAY_S0", 0))
sys.exit(0 if owned else 1)'
}

# A TCP port on 127.0.0.1 that was free a moment ago and is closed now:
# bound, read and released.
closed_port() {
  python3 -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])
s.close()'
}

# A sound server of the run's own: PulseAudio with a null sink, on a socket
# in the test folder, for the program to play spoken words into.
start_sound() {
  local folder=$E2E_ROOT/pulse
  mkdir -p "$folder"
  chmod 700 "$folder"
  env -u DISPLAY -u PULSE_SERVER HOME="$folder" XDG_RUNTIME_DIR="$folder" XDG_CONFIG_HOME="$folder/config" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
    -L module-null-sink -L "module-native-protocol-unix auth-anonymous=1 socket=$folder/native" \
    >"$E2E_ROOT/pulse.log" 2>&1 &
  E2E_PIDS+=($!)
  SOUND_SERVER=unix:$folder/native
  wait_for 10 sound_ctl info >/dev/null 2>&1 || fail "the sound server did not start"
}

# Only the program is pointed at the sound server (the service's speech
# library opens a stream of its own wherever it finds one).
SOUND_SERVER=""
sound_ctl() { PULSE_SERVER=$SOUND_SERVER pactl "$@"; }

# Records the sound server's events from now on (pactl subscribe), once the
# recorder sees a client of its own come and go.
watch_sound() {
  sound_ctl subscribe >"$E2E_ROOT/sound-events.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 5 sound_watched || fail "the sound server's events are not recorded"
}
sound_watched() { sound_ctl info >/dev/null 2>&1; grep -q "Event 'new' on client" "$E2E_ROOT/sound-events.log"; }

# A stream played into the sound server since watch_sound.
sound_played() { grep -q "Event 'new' on sink-input" "$E2E_ROOT/sound-events.log"; }

# The stand-in service on a free port with the fixture dictionary.
start_service() {
  "$LUMIO_BUILD/server/lumio-service" serve --db "$LUMIO_BUILD/server/lumio-fixture.db" --port 0 \
    >"$E2E_ROOT/service.log" 2>&1 &
  SERVICE_PID=$!
  E2E_PIDS+=($SERVICE_PID)
  for _ in $(seq 1 100); do grep -q "serving" "$E2E_ROOT/service.log" 2>/dev/null && break; sleep 0.05; done
  SERVICE_URL=$(grep -o 'http://[0-9.:]*/lumio/json.php' "$E2E_ROOT/service.log") || fail "service did not start"
  SITE_URL=${SERVICE_URL%/lumio/json.php}
}

# The settings file: the service's address and any extra "Group/Key=value".
write_settings() {
  {
    echo "[Service]"
    echo "ServiceUrl=$SERVICE_URL"
    echo "SiteUrl=$SITE_URL"
    echo "SpeechUrl=$SITE_URL/v2/Http.svc/Speak"
    local group=""
    for entry in "$@"; do
      local g=${entry%%/*} kv=${entry#*/}
      [ "$g" != "$group" ] && { echo "[$g]"; group=$g; }
      echo "$kv"
    done
  } >"$SETTINGS"
}

start_lumio() {
  env ${SOUND_SERVER:+PULSE_SERVER=$SOUND_SERVER} "$LUMIO_BUILD/src/app/lumio" >>"$E2E_ROOT/lumio.log" 2>&1 &
  LUMIO_PID=$!
  wait_for 10 window_id >/dev/null || fail "the window did not appear"
  WINDOW=$(window_id)
}

window_id() { xdotool search --onlyvisible --name '^brevant lumio$' 2>/dev/null | head -1; }

# wait_for SECONDS COMMAND...: until the command succeeds (its output shown).
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  for _ in $(seq 1 $tries); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

window_height() { xwininfo -id "$WINDOW" | awk '/Height:/ {print $2}'; }
window_width() { xwininfo -id "$WINDOW" | awk '/Width:/ {print $2}'; }
is_mapped() { xwininfo -id "$WINDOW" | grep -q "IsViewable"; }
taller_than() { [ "$(window_height)" -gt "$1" ]; }
height_is() { [ "$(window_height)" -eq "$1" ]; }
width_is() { [ "$(window_width)" -eq "$1" ]; }

# The X input focus: a window id, or 1 (PointerRoot) when the keys go to the
# window under the pointer. xdotool warns on stderr about the 1.
x_focus() { xdotool getwindowfocus 2>/dev/null; }

# focus_window [WINDOW]: gives the window the X input focus, as a click on
# it would, and waits until the server reports it.
focus_window() {
  local window=${1:-$WINDOW}
  timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || fail "window $window did not take the focus"
  [ "$(x_focus)" = "$window" ] || fail "window $window does not hold the focus"
}

# Keys as a person's keys arrive: through XTEST, to the window holding the
# focus. Each key is pressed and released in the server, so none stays held
# down when the window hides or closes between a press and its release.
keys() { focus_window; xdotool key "$@"; }
type_text() { focus_window; xdotool type --delay 60 "$1"; }

# look_up LANGUAGE_KEY WORD: the language command (alt+e, alt+g, ...), the
# typed text cleared, WORD typed and Enter; waits until its entries show
# (the window taller than HEADER, its header's height in pixels, 42).
look_up() {
  keys "$1" Escape
  type_text "$2"
  keys Return
  wait_for 10 taller_than "${HEADER:-42}" || fail "$2 was not shown"
}

# Synthetic key events (XSendEvent, send_event set, time 0) to the window,
# as other programs send them. xdotool sends a key this way only while the
# target does not hold the focus; to the focused window it presses through
# XTEST instead, and if the window loses the focus before the release, the
# release goes out as an event and the key stays down in the server,
# repeating into whatever window takes the focus next. So the focus must be
# elsewhere for as long as these keys are sent.
synthetic_keys() {
  [ "$(x_focus)" != "$WINDOW" ] || fail "the window holds the focus: xdotool would send XTEST keys"
  xdotool key --window "$WINDOW" "$@"
}

# screenshot NAME: the window as a PNG in the test folder; prints its path.
screenshot() {
  local file=$E2E_ROOT/$1.png
  rm -f "$file"
  import -window "$WINDOW" "$file" 2>/dev/null || return 1
  identify "$file" >/dev/null 2>&1 || return 1
  echo "$file"
}

# crop_rows FILE TOP [HEIGHT]: rows TOP.. of an image (all to the bottom
# without HEIGHT) as a new PNG beside it; prints its path.
crop_rows() {
  local file=$1 top=$2 rows=${3:-} width height out
  read -r width height < <(identify -format '%w %h\n' "$file") || return 1
  [ -n "$rows" ] || rows=$((height - top))
  [ "$rows" -gt 0 ] && [ $((top + rows)) -le "$height" ] || return 1
  out=${file%.png}-$top-$rows.png
  convert "$file" -crop "${width}x${rows}+0+${top}" +repage "$out" || return 1
  echo "$out"
}

# header_band SHOT, content_band SHOT: the 42-pixel header (caption, menu
# button, busy indicator) and everything below it.
header_band() { crop_rows "$1" 0 42; }
content_band() { crop_rows "$1" 42; }

# pixels_differing A B: the number of pixels that differ between two images
# of the same width; the rows only the taller one has count as differing.
# Fails, printing nothing, when either cannot be read or compared.
pixels_differing() {
  local a=$1 b=$2 wa ha wb hb rows ca cb out status
  read -r wa ha < <(identify -format '%w %h\n' "$a") || return 1
  read -r wb hb < <(identify -format '%w %h\n' "$b") || return 1
  [ "$wa" -eq "$wb" ] || return 1
  rows=$((ha < hb ? ha : hb))
  ca=$(crop_rows "$a" 0 "$rows") || return 1
  cb=$(crop_rows "$b" 0 "$rows") || return 1
  status=0
  out=$(compare -metric AE "$ca" "$cb" null: 2>&1) || status=$?
  # compare: 0 alike, 1 different, 2 (or more) could not compare.
  [ "$status" -le 1 ] || return 1
  [[ "$out" =~ ^[0-9]+(\.[0-9]+)?(e\+[0-9]+)?$ ]] || return 1
  printf '%.0f\n' "$(awk -v n="$out" -v extra=$(((ha > hb ? ha - hb : hb - ha) * wa)) 'BEGIN { print n + extra }')"
}

# band_differs BAND A B: that band (content_band or header_band) of two
# screenshots differs. An error (no image, no such band) fails the caller.
band_differs() {
  local band=$1 ba bb n
  ba=$("$band" "$2") || fail "no $band in $2"
  bb=$("$band" "$3") || fail "no $band in $3"
  n=$(pixels_differing "$ba" "$bb") || fail "could not compare $ba and $bb"
  [ "$n" -gt 0 ]
}
content_differs() { band_differs content_band "$1" "$2"; }
header_differs() { band_differs header_band "$1" "$2"; }

# settled_screenshot NAME: waits (up to 10 s) until two screenshots taken one
# after the other are alike, so that nothing is still being drawn; prints
# the path of the last.
# A shot that fails (the window resized while it was read) is no match.
settled_screenshot() {
  local name=$1 previous="" current n i
  for i in $(seq 0 50); do
    [ "$i" -eq 0 ] || sleep 0.2
    current=$(screenshot "$name-$i") || { previous=""; continue; }
    if [ -n "$previous" ] && n=$(pixels_differing "$previous" "$current") && [ "$n" -eq 0 ]; then
      echo "$current"
      return 0
    fi
    previous=$current
  done
  return 1
}

# Number of pixels darker than 64 in each channel in a region of an image.
dark_pixels() {
  local file=$1 geometry=$2
  convert "$file" -crop "$geometry" +repage -fx '(r<0.25 && g<0.25 && b<0.25) ? 1 : 0' \
    -format '%[fx:round(mean*w*h)]' info:
}
