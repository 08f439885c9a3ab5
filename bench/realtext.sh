#!/usr/bin/env bash
# Real text, as people copy it: forms drawn from texts of Debian packages
# nobody here wrote (English and German prose from fortunes and fortunes-de,
# French and Serbian manuals from manpages-fr and manpages-sr), per language
# the 150 most frequent and 150 drawn with a fixed seed from ranks 151-3000,
# proper names aside. Each is looked up with lumio-cli against the stand-in
# service on a free port, as the window looks it up. Prints per language the
# forms found and those translated into all three other languages, the same
# of the forms the language's Hunspell dictionary knows (the manuals' dpkg
# or gmail are no words of French), and writes a seeded sample of
# translations for a person to judge. Figures only; nothing is asserted.
#
#   bench/realtext.sh [DATABASE] [--misses FILE] [--sample N]
#                     [--translations FILE] [--seed S] [--jobs N]
#
# DATABASE defaults to LUMIO_BENCH_DB, else the database scripts/run.sh
# builds. The text packages are installed when missing (apt). --misses FILE
# lists the forms not found or not translated into all three. --sample N
# (100) translations go to --translations FILE (default
# ${TMPDIR:-/tmp}/lumio-realtext-translations.txt). The drawn forms are
# kept in ${TMPDIR:-/tmp}/lumio-realtext-words. The programs come from the
# build folder LUMIO_BUILD_DIR (default ./build).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${LUMIO_BUILD_DIR:-$(dirname "$here")/build}
usage="usage: bench/realtext.sh [DATABASE] [--misses FILE] [--sample N] [--translations FILE] [--seed S] [--jobs N]"

db=""
misses=""
sample=100
translations=${TMPDIR:-/tmp}/lumio-realtext-translations.txt
words=${TMPDIR:-/tmp}/lumio-realtext-words
seed=1
jobs=$(nproc 2>/dev/null || echo 2)
while [ $# -gt 0 ]; do
  case $1 in
    --misses) misses=${2:?$usage}; shift ;;
    --sample) sample=${2:?$usage}; shift ;;
    --translations) translations=${2:?$usage}; shift ;;
    --seed) seed=${2:?$usage}; shift ;;
    --jobs) jobs=${2:?$usage}; shift ;;
    -h|--help) echo "$usage"; exit 0 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) [ -z "$db" ] || { echo "$usage" >&2; exit 2; }; db=$1 ;;
  esac
  shift
done

# The programs of the build, checked before anything else runs.
# shellcheck source=bench/lookup-programs.sh
. "$here/lookup-programs.sh"
db=${db:-${LUMIO_BENCH_DB:-${XDG_DATA_HOME:-$HOME/.local/share}/brevant/lumio-service/lumio.db}}
[ -s "$db" ] || { echo "missing database $db (scripts/setup-dictionary.sh builds it)" >&2; exit 1; }

"$here/../scripts/apt-install.sh" fortunes fortunes-de manpages-fr manpages-sr hunspell >&2
python3 "$here/realtext.py" words --out "$words" --seed "$seed"

work=$(mktemp -d "${TMPDIR:-/tmp}/lumio-realtext.XXXXXX")
service_pid=""
cleanup() {
  if [ -n "$service_pid" ]; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# shellcheck source=bench/lookup-service.sh
. "$here/lookup-service.sh"

echo "lumio on real text: $db (forms in $words)"
python3 "$here/realtext.py" lookup --cli "$cli" --words "$words" --jobs "$jobs" --sample "$sample" \
  --seed "$seed" --translations "$translations" ${misses:+--misses "$misses"}
