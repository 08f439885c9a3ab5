#!/usr/bin/env bash
# Coverage of common words: the stand-in service on a free port with the
# database, lumio-cli pointed at it through a settings file of its own, and
# every word of bench/coverage/{yu,en,de,fr}.txt looked up as the window
# looks it up. Prints per language the words found, the found words with a
# translation into each other language, and those translated into all three.
# Then writes two samples of pivoted translations (drawn with a fixed seed)
# for a person to review: of all, and of those from or into Serbian.
# Last the forgiving lookup: every typed form of the lists
# bench/coverage/forms/KIND-LANGUAGE.txt (inflected forms, Serbian in
# Cyrillic or without diacritics, German with ae oe ue, misspelt words; lines
# "typed<TAB>meant") looked up as typed in its language, with per list the
# forms whose reply has an entry of the meant word (or, for a form that is
# a headword itself, its own entries with the meant word first among the
# starts), those whose reply suggests it among its starts, and either.
# Figures only; nothing is asserted.
#
#   bench/coverage.sh [--fixture | DATABASE] [--misses FILE] [--pivot-sample N]
#                     [--pivots FILE] [--seed S] [--forms-only]
#                     [--form-misses FILE] [--jobs N]
#
# DATABASE defaults to LUMIO_BENCH_DB, else the database scripts/run.sh
# builds (~/.local/share/brevant/lumio-service/lumio.db, under
# $XDG_DATA_HOME when it is set). --fixture uses the build's fixture
# database. --misses FILE lists the words not found or not translated into
# all three other languages, with what they lack. --pivot-sample N (100;
# 0 for none) pivoted translations go to --pivots FILE
# (default ${TMPDIR:-/tmp}/lumio-coverage-pivots.txt), as many of Serbian
# ones beside it (FILE without .txt, then -yu.txt). --forms-only measures
# the forms alone (no common words, no pivot samples). --form-misses FILE
# lists the forms neither found nor suggested, with the entries and starts
# their lookup gave instead. --jobs N lookups run at a time (default: the
# number of processors). The programs come from the build folder
# LUMIO_BUILD_DIR (default ./build).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${LUMIO_BUILD_DIR:-$(dirname "$here")/build}
usage="usage: bench/coverage.sh [--fixture | DATABASE] [--misses FILE] [--pivot-sample N] [--pivots FILE] [--seed S] [--forms-only] [--form-misses FILE] [--jobs N]"

db=""
fixture=0
misses=""
pivot_sample=100
pivots=${TMPDIR:-/tmp}/lumio-coverage-pivots.txt
seed=1
forms_only=0
form_misses=""
jobs=$(nproc 2>/dev/null || echo 2)
while [ $# -gt 0 ]; do
  case $1 in
    --fixture) fixture=1 ;;
    --misses) misses=${2:?$usage}; shift ;;
    --pivot-sample) pivot_sample=${2:?$usage}; shift ;;
    --pivots) pivots=${2:?$usage}; shift ;;
    --seed) seed=${2:?$usage}; shift ;;
    --forms-only) forms_only=1 ;;
    --form-misses) form_misses=${2:?$usage}; shift ;;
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

work=$(mktemp -d "${TMPDIR:-/tmp}/lumio-coverage.XXXXXX")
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

if [ "$fixture" = 1 ]; then
  [ -z "$db" ] || { echo "$usage" >&2; exit 2; }
  db=$build/server/lumio-fixture.db
  if [ ! -s "$db" ]; then
    db=$work/lumio-fixture.db
    "$service" import --fixture --out "$db" >"$work/import.log" 2>&1 ||
      { echo "the fixture database could not be built:" >&2; cat "$work/import.log" >&2; exit 1; }
  fi
else
  db=${db:-${LUMIO_BENCH_DB:-${XDG_DATA_HOME:-$HOME/.local/share}/brevant/lumio-service/lumio.db}}
fi
[ -s "$db" ] || { echo "missing database $db (scripts/setup-dictionary.sh builds it)" >&2; exit 1; }

# shellcheck source=bench/lookup-service.sh
. "$here/lookup-service.sh"

status=0
if [ "$forms_only" = 0 ]; then
  echo "lumio coverage of common words: $db"
  python3 "$here/coverage.py" lookup --cli "$cli" --lists "$here/coverage" --jobs "$jobs" \
    ${misses:+--misses "$misses"} || status=$?
  if [ "$pivot_sample" -gt 0 ]; then
    python3 "$here/coverage.py" pivots --db "$db" --sample "$pivot_sample" --seed "$seed" --out "$pivots"
    python3 "$here/coverage.py" pivots --db "$db" --sample "$pivot_sample" --seed "$seed" --language YU \
      --out "${pivots%.txt}-yu.txt"
  fi
  echo
fi
echo "lumio coverage of typed forms (forgiving lookup): $db"
forms_status=0
python3 "$here/coverage.py" forms --cli "$cli" --lists "$here/coverage/forms" --jobs "$jobs" \
  ${form_misses:+--misses "$form_misses"} || forms_status=$?
[ "$status" != 0 ] || status=$forms_status
exit "$status"
