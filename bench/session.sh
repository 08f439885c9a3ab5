# What the start-up and soak runs share, sourced by them: the programs and
# database checked, a work folder removed at exit with every process started,
# and the X server and the stand-in service on free ports.
# Needs: build, db, session_name.
#
# The work folder, which holds the program's home, lies in LUMIO_BENCH_TMPDIR
# (default /tmp). The home's file system weighs on the lookups: the program
# makes a file for every reply and writes the settings with each word. On
# ext4 without a journal (as on our VMs) every new file is made only after
# skipping each inode freed in the last one to six minutes, one lookup each,
# and every run removes its replies when it closes: back-to-back runs there
# slow each other down. A tmpfs folder (/dev/shm) measures the program apart
# from its disk.

for program in "$build/src/app/lumio" "$build/server/lumio-service"; do
  [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done
[ -f "$db" ] || { echo "missing database $db" >&2; exit 1; }

work=$(mktemp -d "${LUMIO_BENCH_TMPDIR:-/tmp}/lumio-$session_name.XXXXXX")
pids=()
lumio_pid=""
cleanup() {
  [ -n "$lumio_pid" ] && kill "$lumio_pid" 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: until the command succeeds.
wait_for() {
  local tries=$(($1 * 100)); shift
  for _ in $(seq 1 $tries); do "$@" && return 0; sleep 0.01; done
  return 1
}

# Xvfb on a free display; DISPLAY set for what follows.
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for 5 test -s "$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(cat "$work/display")
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}

# lumio-service with db on a free port; url and site set for what follows.
start_service() {
  "$build/server/lumio-service" serve --db "$db" --port 0 >"$work/service.log" 2>&1 &
  pids+=($!)
  wait_for 10 grep -q serving "$work/service.log" || { echo "the service did not start" >&2; exit 1; }
  url=$(grep -o 'http://[0-9.:]*/lumio/json.php' "$work/service.log")
  site=${url%/lumio/json.php}
}

# make_home FOLDER: a fresh home for the program in the work folder, its
# settings naming the service; FOLDER's path in home for what follows.
make_home() {
  home=$work/$1
  mkdir -p "$home/.config/brevant" "$home/.cache" "$home/.local/share" "$home/run"
  chmod 700 "$home/run"
  printf '[Service]\nServiceUrl=%s\nSiteUrl=%s\nSpeechUrl=%s/v2/Http.svc/Speak\n' "$url" "$site" "$site" \
    >"$home/.config/brevant/lumio.conf"
}
