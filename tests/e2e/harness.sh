# End-to-end harness: the real lumio in a real X session (Xvfb, with a tray
# host), against the real lumio-service on 127.0.0.1 with the fixture
# dictionary, in a temporary home. Sourced by run.sh.
# Needs: LUMIO_BUILD (the build folder).

set -euo pipefail

E2E_ROOT=$(mktemp -d /tmp/lumio-e2e.XXXXXX)
E2E_PIDS=()
LUMIO_PID=""

cleanup() {
  local status=$?
  if [ -n "${LUMIO_PID}" ] && kill -0 "$LUMIO_PID" 2>/dev/null; then kill -9 "$LUMIO_PID" 2>/dev/null || true; fi
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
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

start_tray() {
  trayer --edge bottom --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  sleep 0.5
}

# The stand-in service on a free port with the fixture dictionary.
start_service() {
  "$LUMIO_BUILD/server/lumio-service" serve --db "$LUMIO_BUILD/server/lumio-fixture.db" --port 0 \
    >"$E2E_ROOT/service.log" 2>&1 &
  E2E_PIDS+=($!)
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
  "$LUMIO_BUILD/src/app/lumio" >>"$E2E_ROOT/lumio.log" 2>&1 &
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

keys() { xdotool key --window "$WINDOW" --clearmodifiers "$@"; }
type_text() { xdotool type --window "$WINDOW" --delay 60 "$1"; }

# screenshot NAME: the window as a PNG in the test folder; prints its path.
screenshot() {
  local file=$E2E_ROOT/$1.png
  import -window "$WINDOW" "$file" 2>/dev/null
  echo "$file"
}

# Number of pixels darker than 64 in each channel in a region of an image.
dark_pixels() {
  local file=$1 geometry=$2
  convert "$file" -crop "$geometry" +repage -fx '(r<0.25 && g<0.25 && b<0.25) ? 1 : 0' \
    -format '%[fx:round(mean*w*h)]' info:
}
