#!/usr/bin/env bash
# The service as many users get it: three lumio-service replicas on loopback
# behind nginx running packaging/nginx/lumio.conf (with the ports of this
# run, everything else as shipped). Prints:
#   - "equal" replies per second and their latency through nginx and from
#     one replica direct (service_bench with LUMIO_BENCH_TARGET), and the
#     same while 200 connections stall with half a request head;
#   - the failed requests of a load run in whose middle one replica is
#     killed (SIGKILL) and started again a second later, as its unit's
#     Restart=on-failure does (goal: none);
#   - the failed requests of a load run in whose middle a new copy of the
#     database is written and renamed over the replicas' file (goal: none),
#     and how soon every replica answers from the new one (goal: within a
#     second).
# Figures only; nothing is asserted.
#
#   bench/balancer.sh                                # fixture database
#   LUMIO_BENCH_DB=/path/lumio.db bench/balancer.sh  # a full database
#
# Installs nginx first when it is missing (Debian's package, with sudo when
# not root), then builds Release into build-bench (LUMIO_BENCH_BUILD).
# nginx listens on 127.0.0.1:8780 (LUMIO_BALANCER_PORT) and the replicas on
# the three ports after it. nginx runs as the user running this, with its
# configuration, pid, logs and temporary files in a folder of this run.
# LUMIO_BALANCER_SECONDS (5) is the length of each load run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMIO_BENCH_BUILD:-$root/build-bench}
port=${LUMIO_BALANCER_PORT:-8780}
seconds=${LUMIO_BALANCER_SECONDS:-5}
replica_ports=($((port + 1)) $((port + 2)) $((port + 3)))
export PATH=$PATH:/usr/sbin:/sbin # nginx, for users without sbin in PATH

echo "== nginx"
if ! command -v nginx >/dev/null; then
  "$root/scripts/apt-install.sh" nginx-light || "$root/scripts/apt-install.sh" nginx
fi
nginx -v 2>&1

echo "== build ($build)"
# The machine's other builds take the same lock: one build at a time.
flock /tmp/lumio-build.lock cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLUMIO_BUILD_TESTS=OFF >/dev/null
flock /tmp/lumio-build.lock cmake --build "$build" -j"${LUMIO_BENCH_JOBS:-2}" --target lumio-service \
  lumio-fixture-db service_bench
db=${LUMIO_BENCH_DB:-$build/server/lumio-fixture.db}
[ -f "$db" ] || { echo "missing database $db" >&2; exit 1; }

work=$(mktemp -d /tmp/lumio-balancer.XXXXXX)
declare -A replica_pid=()
nginx_pid=""
load_pid=""
cleanup() {
  local pid
  for pid in "$load_pid" "$nginx_pid" "${replica_pid[@]}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The client of the load runs and checks: keep-alive POSTs of the form the
# program sends (multipart, the "equal" action), from the standard library.
cat >"$work/client.py" <<'PY'
import http.client, signal, socket, sqlite3, sys, threading, time

BOUNDARY = "--------121620231455123"
LANGUAGES = ["YU", "EN", "DE", "FR"]  # the database's language index


def form(lang, word):
    parts = [("action", "equal", False), ("user", "", False), ("passmd5", "", False),
             ("lang", lang, False), ("word", word, True)]
    out = ""
    for name, value, text in parts:
        out += f'--{BOUNDARY}\r\nContent-Disposition: form-data; name="{name}"\r\n'
        out += ('Content-Type: text; charset="utf-8"\r\nContent-Transfer-Encoding: binary\r\n\r\n' if text
                else "Content-Type: text/plain\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n")
        out += value + "\r\n"
    return (out + f"--{BOUNDARY}--\r\n").encode()


HEADERS = {"Content-Type": "multipart/form-data; boundary=" + BOUNDARY}


def connection(address, timeout=10):
    host, port = address.rsplit(":", 1)
    return http.client.HTTPConnection(host, int(port), timeout=timeout)


def equal(conn, lang, word):
    conn.request("POST", "/lumio/json.php", form(lang, word), HEADERS)
    reply = conn.getresponse()
    return reply.status, reply.read()


def health(address):
    # The status of GET /health, 0 when nothing answers.
    try:
        conn = connection(address, 2)
        conn.request("GET", "/health")
        return conn.getresponse().status
    except OSError:
        return 0


def port(number):
    # "listening" when something accepts there, "free" when it can be bound
    # as the service binds, else "held".
    try:
        socket.create_connection(("127.0.0.1", number), 1).close()
        return "listening"
    except OSError:
        pass
    s = socket.socket()
    try:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind(("127.0.0.1", number))
        return "free"
    except OSError:
        return "held"
    finally:
        s.close()


def words(db, n):
    con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    rows = con.execute("SELECT lang, word FROM headword ORDER BY random() LIMIT ?", (n,)).fetchall()
    return [(LANGUAGES[lang], word) for lang, word in rows]


def load(address, db, threads):
    # Until SIGTERM: every thread posts lookups over its own kept
    # connection; a failed request (an error, a cut connection, any status
    # but 200) is counted by its reason and the connection made anew.
    pool = words(db, 5000)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    lock = threading.Lock()
    good, failed = [0], {}
    start = time.monotonic()

    def run(first):
        conn, n, ok, bad = connection(address), first, 0, {}
        while not stop.is_set():
            lang, word = pool[n % len(pool)]
            n += 1
            try:
                status, _ = equal(conn, lang, word)
                reason = None if status == 200 else f"status {status}"
            except (OSError, http.client.HTTPException) as e:
                reason = type(e).__name__
            if reason is None:
                ok += 1
            else:
                bad[reason] = bad.get(reason, 0) + 1
                conn.close()
                conn = connection(address)
        with lock:
            good[0] += ok
            for reason, count in bad.items():
                failed[reason] = failed.get(reason, 0) + count

    workers = [threading.Thread(target=run, args=(i * 997,)) for i in range(threads)]
    for w in workers:
        w.start()
    print("ready", flush=True)
    for w in workers:
        w.join()
    elapsed = time.monotonic() - start
    total = sum(failed.values())
    reasons = ", ".join(f"{count} {reason}" for reason, count in sorted(failed.items()))
    print(f"{good[0] + total} requests in {elapsed:.1f} s ({good[0] / elapsed:.0f} good/s), "
          f"{total} failed" + (f" ({reasons})" if reasons else ""))


def mark(db):
    # Gives the first English entry new notes in this copy of the database;
    # prints "LANG<TAB>word<TAB>notes", what a lookup shows once the copy is served.
    con = sqlite3.connect(db)
    entry, word = con.execute("SELECT id, word FROM entry WHERE lang = 1 AND is_stub = 0 "
                              "ORDER BY id LIMIT 1").fetchone()
    notes = f"swapped {time.time():.0f}"
    con.execute("UPDATE entry SET notes = ? WHERE id = ?", (notes, entry))
    con.commit()
    con.close()
    print(f"EN\t{word}\t{notes}")


def seen(addresses, lang, word, notes, limit):
    # Seconds until every address answers the word with the new notes;
    # "never" after limit seconds.
    start, waiting = time.monotonic(), set(addresses)
    while waiting and time.monotonic() - start < limit:
        for address in sorted(waiting):
            try:
                status, body = equal(connection(address, 2), lang, word)
                if status == 200 and notes.encode() in body:
                    waiting.discard(address)
            except (OSError, http.client.HTTPException):
                pass
        if waiting:
            time.sleep(0.01)
    print("never" if waiting else f"{time.monotonic() - start:.3f}")


command, args = sys.argv[1], sys.argv[2:]
if command == "health":
    print(health(args[0]))
elif command == "port":
    print(port(int(args[0])))
elif command == "load":
    load(args[0], args[1], int(args[2]))
elif command == "mark":
    mark(args[0])
elif command == "seen":
    seen(args[:-4], *args[-4:-1], float(args[-1]))
PY
client() { python3 "$work/client.py" "$@"; }

# The ports must be free. Connections of an earlier run that wait out their
# close (TIME-WAIT) can keep a port from being bound for up to a minute.
for p in "$port" "${replica_ports[@]}"; do
  for try in $(seq 1 70); do
    state=$(client port "$p")
    [ "$state" = free ] && break
    if [ "$state" = listening ] || [ "$try" -eq 70 ]; then
      echo "port $p is taken: set LUMIO_BALANCER_PORT to a port with three free ones after it" >&2
      exit 1
    fi
    [ "$try" -eq 1 ] && echo "port $p is held by closing connections; waiting for it"
    sleep 1
  done
done

# The replicas serve a file of this run that is renamed over below: a link
# to the database where possible, else a copy; the database itself is never
# written.
ln "$db" "$work/lumio.db" 2>/dev/null || cp "$db" "$work/lumio.db"

# start_replica PORT: one replica; its pid in replica_pid[PORT].
start_replica() {
  "$build/server/lumio-service" serve --db "$work/lumio.db" --port "$1" --bind 127.0.0.1 \
    >>"$work/replica.$1.log" 2>&1 &
  replica_pid[$1]=$!
}

# wait_ready PORT: until GET /health answers 200; a service without that
# page (404) counts as ready once it answers at all.
wait_ready() {
  local status
  for _ in $(seq 1 600); do
    kill -0 "${replica_pid[$1]}" 2>/dev/null || { echo "replica $1 ended:" >&2; cat "$work/replica.$1.log" >&2; exit 1; }
    status=$(client health "127.0.0.1:$1")
    case $status in
      200) return 0 ;;
      404) echo "replica $1 has no /health (404): ready as it answers"; return 0 ;;
    esac
    sleep 0.1
  done
  echo "replica $1 not ready after 60 s (last status $status)" >&2
  exit 1
}

echo "== replicas on ${replica_ports[*]}, nginx on $port ($(basename "$db"))"
for p in "${replica_ports[@]}"; do start_replica "$p"; done
for p in "${replica_ports[@]}"; do wait_ready "$p"; done

# The shipped site with this run's ports; the rest is checked to be as shipped.
site=$root/packaging/nginx/lumio.conf
mkdir -p "$work/nginx"
sed -e "s/^\(\s*listen\s\+\)8720;/\1127.0.0.1:$port;/" -e '/^\s*listen\s\+\[::\]:8720;/d' \
  -e "s/127\.0\.0\.1:8721 /127.0.0.1:${replica_ports[0]} /" \
  -e "s/127\.0\.0\.1:8722 /127.0.0.1:${replica_ports[1]} /" \
  -e "s/127\.0\.0\.1:8723 /127.0.0.1:${replica_ports[2]} /" "$site" >"$work/nginx/lumio.conf"
for expected in "listen 127.0.0.1:$port;" "${replica_ports[@]/#/server 127.0.0.1:}"; do
  grep -q "$expected" "$work/nginx/lumio.conf" || { echo "$site: no \"$expected\" made of it" >&2; exit 1; }
done
# As root nginx would hand its workers to another user; they stay this one.
user_line=""
[ "$(id -u)" -eq 0 ] && user_line="user $(id -un) $(id -gn);"
cat >"$work/nginx/nginx.conf" <<EOF
$user_line
daemon off;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log warn;
events { worker_connections 4096; }
http {
    access_log off;
    client_body_temp_path $work/nginx/client_body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    include $work/nginx/lumio.conf;
}
EOF
nginx_args=(-p "$work/nginx" -c "$work/nginx/nginx.conf" -e "$work/nginx/error.log")
nginx "${nginx_args[@]}" -t -q
nginx "${nginx_args[@]}" &
nginx_pid=$!
for try in $(seq 1 100); do
  [ "$(client health "127.0.0.1:$port")" != 0 ] && break
  kill -0 "$nginx_pid" 2>/dev/null && [ "$try" -lt 100 ] ||
    { echo "nginx does not answer:" >&2; cat "$work/nginx/error.log" >&2; exit 1; }
  sleep 0.1
done

# bench TARGET NAME: service_bench's loopback cases against TARGET; prints
# one line per case from its JSON report.
bench() {
  LUMIO_BENCH_DB=$db LUMIO_BENCH_TARGET=$1 "$build/bench/service_bench" \
    --benchmark_filter='BM_EqualOverLoopback/.*threads:4$|BM_EqualRawClientOverLoopback/.*threads:8$|BM_EqualBesideStalledConnections' \
    --benchmark_out="$work/bench.$2.json" --benchmark_out_format=json >"$work/bench.$2.log" 2>&1 ||
    { cat "$work/bench.$2.log" >&2; exit 1; }
  python3 - "$work/bench.$2.json" "$2" <<'PY'
import json, os, sys
stalled = os.environ.get("LUMIO_BENCH_STALLED", "200")
names = {"BM_EqualOverLoopback": "httplib client, 4 threads", "BM_EqualRawClientOverLoopback": "plain socket, 8 threads",
         "BM_EqualBesideStalledConnections": f"4 clients beside {stalled} stalled"}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    name = names.get(b["name"].split("/")[0], b["name"])
    print(f"{sys.argv[2]:<8} {name:<30} {b.get('items_per_second', 0):9.0f} good/s  median {b.get('median_ms', 0):8.3f} ms"
          f"  p99 {b.get('p99_ms', 0):8.3f} ms  failures {b.get('failures', 0):.0f}")
PY
}

echo "== load: through nginx and from one replica direct"
bench "127.0.0.1:$port" nginx
bench "127.0.0.1:${replica_ports[0]}" direct

# start_load: the load client through nginx, four threads, until stop_load.
start_load() {
  python3 "$work/client.py" load "127.0.0.1:$port" "$db" 4 >"$work/load.out" 2>&1 &
  load_pid=$!
  for _ in $(seq 1 100); do grep -q ready "$work/load.out" && return 0; sleep 0.1; done
  cat "$work/load.out" >&2
  exit 1
}
# stop_load: ends the load client and prints its summary.
stop_load() {
  kill -TERM "$load_pid"
  wait "$load_pid"
  load_pid=""
  echo "load: $(grep -v ready "$work/load.out") (goal: none failed)"
}
# The errors nginx logged about replicas (a request moved to another one).
upstream_errors() { grep -c '\[error\].*upstream' "$work/nginx/error.log" || true; }

victim=${replica_ports[1]}
echo "== a replica killed under load ($seconds s through nginx; SIGKILL to $victim in the middle, started again 1 s later)"
errors_before=$(upstream_errors)
start_load
sleep "$(awk -v s="$seconds" 'BEGIN { print s / 2 }')"
kill -KILL "${replica_pid[$victim]}"
wait "${replica_pid[$victim]}" 2>/dev/null || true
sleep 1
start_replica "$victim"
wait_ready "$victim" >/dev/null
sleep "$(awk -v s="$seconds" 'BEGIN { print s / 2 }')"
stop_load
echo "nginx moved requests off the killed replica: $(($(upstream_errors) - errors_before)) upstream errors in its log"

echo "== the database swapped under load ($seconds s through nginx; a new copy renamed over the replicas' file in the middle)"
errors_before=$(upstream_errors)
start_load
sleep "$(awk -v s="$seconds" 'BEGIN { print s / 2 }')"
written=$(date +%s.%N)
cp "$work/lumio.db" "$work/lumio.db.new"
IFS=$'\t' read -r lang word notes < <(client mark "$work/lumio.db.new")
mv -f "$work/lumio.db.new" "$work/lumio.db"
renamed=$(date +%s.%N)
replicas=("${replica_ports[@]/#/127.0.0.1:}")
after=$(client seen "${replicas[@]}" "$lang" "$word" "$notes" 5)
sleep "$(awk -v s="$seconds" 'BEGIN { print s / 2 }')"
stop_load
echo "the new copy written (one entry changed) and renamed in $(awk -v a="$written" -v b="$renamed" 'BEGIN { printf "%.2f", b - a }') s"
if [ "$after" = never ]; then
  echo "new content on every replica: not within 5 s of the rename (goal: within a second)"
else
  echo "new content on every replica: $after s after the rename (goal: within a second)"
fi
echo "nginx upstream errors meanwhile: $(($(upstream_errors) - errors_before))"
