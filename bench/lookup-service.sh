# Sourced by the lookup benchmarks (coverage.sh, realtext.sh): starts the
# stand-in service on a free port with the database $db and points lumio-cli
# at it through a settings file of its own under $work, exporting the XDG
# folders. Needs $service, $here and $work; sets $service_pid, which the
# caller's clean-up ends.

# The service on a free port; its first line names the address.
"$service" serve --db "$db" --port 0 >"$work/service.log" 2>&1 &
service_pid=$!
for _ in $(seq 1 1000); do
  grep -q serving "$work/service.log" && break
  kill -0 "$service_pid" 2>/dev/null || break
  sleep 0.01
done
url=$(grep -o 'http://[0-9.:]*/lumio/json.php' "$work/service.log" || true)
[ -n "$url" ] || { echo "the service did not start:" >&2; cat "$work/service.log" >&2; exit 1; }
site=${url%/lumio/json.php}

# lumio-cli reads $XDG_CONFIG_HOME/brevant/lumio.conf: the service's address
# and the account of the database (the guest account the import makes, or the
# first account when it was imported with --account).
read -r user passmd5 < <(python3 "$here/coverage.py" account --db "$db") || true
mkdir -p "$work/config/brevant" "$work/cache" "$work/data" "$work/tmp"
{
  printf '[Service]\nServiceUrl=%s\nSiteUrl=%s\n' "$url" "$site"
  [ -z "${user:-}" ] || printf 'StartupUser=%s\nStartupPassMd5=%s\n' "$user" "$passmd5"
} >"$work/config/brevant/lumio.conf"
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data TMPDIR=$work/tmp
