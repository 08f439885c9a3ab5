#!/usr/bin/env bash
# The installed desktop entry and AppStream metadata (the build's translated
# copies, in $1): valid for the desktop's own validators, and every text in
# every language of the interface; a text the translations lack fails the
# build step that writes them.
set -euo pipefail
translated=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
desktop=$translated/io.github.brevant.lumio.desktop
metainfo=$translated/io.github.brevant.lumio.metainfo.xml
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"

for language in de fr sr sr@latin; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "no $key[$language] in the desktop entry"
  done
  # The actions' names, one in each action's group.
  [ "$(grep -c "^Name\[$language\]=." "$desktop")" -eq 3 ] || fail "an action without its $language name"
  for element in name summary p; do
    count=$(grep -c "<$element xml:lang=\"$language\">." "$metainfo" || true)
    english=$(grep -c "<$element>" "$metainfo")
    [ "$count" -eq "$english" ] || fail "$count of $english <$element> in $language in the metadata"
  done
done
grep -q '^Name\[sr\]=Речник' "$desktop" || fail "Serbian is not in Cyrillic under sr"
grep -q '^Name\[sr@latin\]=Rečnik' "$desktop" || fail "Serbian is not in Latin under sr@latin"

# A text of the files that no .ts file holds.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sed 's/^Comment=.*/Comment=A text nobody translated/' "$source_dir/packaging/io.github.brevant.lumio.desktop" \
  >"$scratch/io.github.brevant.lumio.desktop"
if python3 "$source_dir/packaging/translate_desktop_files.py" "$scratch/out" "$scratch/io.github.brevant.lumio.desktop" \
  "$source_dir/packaging/io.github.brevant.lumio.metainfo.xml" "$source_dir"/translations/lumio_*.ts 2>"$scratch/err"; then
  fail "an untranslated text went through"
fi
grep -q 'A text nobody translated' "$scratch/err" || fail "the failure does not name the text: $(cat "$scratch/err")"
echo "desktop entry and metadata: valid, in de, fr, sr and sr@latin"
