#!/usr/bin/env python3
"""The figures of bench/realtext.sh, which starts the service and the settings.

  realtext.py words --out DIR [--seed S] [--top N] [--drawn N] [--ranks R]
      reads the texts of Debian packages nobody here wrote (English and German
      prose: fortunes, fortunes-de; French and Serbian manuals: manpages-fr,
      manpages-sr, Serbian in Cyrillic, written in Latin as the dictionary
      keys it), counts the forms as they stand, and writes per language
      DIR/{yu,en,de,fr}.txt: the N most frequent forms and N drawn with the
      seed from the ranks after them up to R, each with its count.
  realtext.py lookup --cli LUMIO_CLI --words DIR [--jobs N] [--misses FILE]
                     [--sample N] [--seed S] [--translations FILE]
      looks every form up as typed (`lumio-cli lookup --json`, as the window
      does) and prints per language the forms found (the reply has entries:
      of the form, of its lemma, or of a key alike) and those translated into
      all three other languages; then writes a seeded sample of translations
      (the first of a form's first entry that has one, in a language drawn
      with the seed) for a person to judge.

Proper names are left aside: a form met only with a capital (Tom, Paris),
except in German, whose nouns all have one; so are abbreviations and the
manuals' placeholders, met only in capitals (GPL, FILENAME). Of the manuals
only the prose counts: their examples, code and tables (.nf, .EX, .TS) and
the addresses, paths and identifiers in the text (gnu.org, /usr/bin,
latin1) are left out, and groff's special characters are read as the
letters they show (d\\('etails is détails).
"""

import argparse
import collections
import concurrent.futures
import gzip
import pathlib
import random
import re
import subprocess
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from coverage import CODES, LISTS, cell, look_up_reply, other_languages  # noqa: E402

FORTUNES = pathlib.Path("/usr/share/games/fortunes")
MANUALS = pathlib.Path("/usr/share/man")
PICTURES = {"art", "ascii-art", "asciiart"}  # drawings, no prose

CYRILLIC_TO_LATIN = dict(zip(
    "абвгдђежзијклљмнњопрстћуфхцчџш",
    ["a", "b", "v", "g", "d", "đ", "e", "ž", "z", "i", "j", "k", "l", "lj", "m", "n", "nj", "o", "p",
     "r", "s", "t", "ć", "u", "f", "h", "c", "č", "dž", "š"]))

# One-letter forms that are words; other single letters in manuals are options.
ONE_LETTER_WORDS = {"YU": {"i", "u", "a", "o", "s", "k"}, "EN": {"a", "i"}, "DE": set(),
                    "FR": {"a", "y", "à", "ô"}}

WORD = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*")
ROFF_ESCAPE = re.compile(r"\\(?:f(?:\[[^\]]*\]|\(..|.)|\((..)|\[([^\]]*)\]|[*n]\(..|[*n].|s[-+]?\d|(.))")
ROFF_BOLD = re.compile(r"\\fB.*?\\f[RP]")  # commands and options, not prose
# groff's accented letters (\('e is é) and the glyphs that sit inside words.
ROFF_ACCENTS = {"'": "\u0301", "`": "\u0300", "^": "\u0302", ":": "\u0308", ",": "\u0327", "~": "\u0303",
                "v": "\u030c"}
ROFF_GLYPHS = {"oe": "œ", "OE": "Œ", "ae": "æ", "AE": "Æ", "ss": "ß", "aq": "'", "cq": "’", "hy": "-"}
ROFF_IN_WORD = {"-": "-", "&": "", "%": "", ":": "", "/": "", ",": "", "'": "'"}
# Whitespace-separated chunks that are no prose: addresses, paths, file and
# host names, identifiers glued to digits (www.gnu.org, <a@b.fr>, /usr/bin,
# bug-reporting.txt, latin1, udiag_ino).
IDENTIFIER = re.compile(r"://|@|^[~<(]?/\w|\w\.\w|\w_|_\w|[^\W\d_]\d|\d[^\W\d_]")
NO_FILL = {".nf": ".fi", ".EX": ".EE", ".TS": ".TE"}  # examples, code and tables


def roff_text(match):
    """What an escape shows: the letter or glyph of a special character, the
    hyphen and zero-width marks inside words as such, a space for the rest."""
    name = match.group(1) or match.group(2)
    if name:
        if len(name) == 2 and name[0] in ROFF_ACCENTS:
            return unicodedata.normalize("NFC", name[1] + ROFF_ACCENTS[name[0]])
        if re.fullmatch(r"u[0-9A-F]{4,6}", name):
            return chr(int(name[1:], 16))
        return ROFF_GLYPHS.get(name, " ")
    return ROFF_IN_WORD.get(match.group(3) or "", " ")


def to_latin(word):
    """A Cyrillic Serbian word in Latin, keeping its capitals."""
    out = []
    for c in word:
        lower = c.lower()
        if lower in CYRILLIC_TO_LATIN:
            text = CYRILLIC_TO_LATIN[lower]
            out.append(text[0].upper() + text[1:] if c != lower else text)
        else:
            out.append(c)
    return "".join(out)


def is_cyrillic(word):
    return all("\u0400" <= c <= "\u04ff" for c in word)


ATTRIBUTION = re.compile(r"^\s*(?:--|—|-)\s.*$", re.MULTILINE)  # "-- Goethe": a name


def fortune_texts(folder):
    """The fortune files of a folder, in UTF-8 (the .u8 copy where there is
    one), without the lines that name a quote's author."""
    for path in sorted(folder.iterdir()):
        if path.is_dir() or path.suffix in (".dat", ".u8") or path.name in PICTURES:
            continue
        utf8 = path.with_name(path.name + ".u8")
        text = (utf8 if utf8.exists() else path).read_text(encoding="utf-8", errors="replace")
        yield ATTRIBUTION.sub("", text)


ENGLISH_MARKERS = {"the", "and", "of", "is", "to", "with", "this", "that", "are", "for", "from", "be"}


def is_english_line(line):
    """A line a French manual left untranslated: English words, no French."""
    words = [w.lower() for w in WORD.findall(line)]
    return sum(w in ENGLISH_MARKERS for w in words) >= 2 and not any(
        w in ("le", "la", "les", "de", "des", "et", "est", "une", "du") for w in words)


def manual_texts(language):
    """The prose of a language's manual pages: roff requests, bold commands
    and options, and escapes left out."""
    for path in sorted((MANUALS / language).glob("man*/*.gz")):
        text = gzip.decompress(path.read_bytes()).decode("utf-8", errors="replace")
        lines = []
        block_end = None
        for line in text.splitlines():
            if block_end:
                block_end = None if line.split(" ", 1)[0] == block_end else block_end
                continue
            if line.startswith((".", "'")):
                request, _, rest = line.partition(" ")
                block_end = NO_FILL.get(request)
                # Requests that set prose in a font keep their text.
                if request in (".I", ".IR", ".RI", ".SH", ".SS", ".PP"):
                    lines.append(rest)
                continue
            lines.append(ROFF_BOLD.sub(" ", line))
        prose = ROFF_ESCAPE.sub(roff_text, "\n".join(lines))
        prose = re.sub(r"\S+", lambda chunk: " " if IDENTIFIER.search(chunk.group()) else chunk.group(), prose)
        if language == "fr":
            prose = "\n".join(line for line in prose.splitlines() if not is_english_line(line))
        yield prose


def texts_of(code):
    if code == "EN":
        return fortune_texts(FORTUNES)
    if code == "DE":
        return fortune_texts(FORTUNES / "de")
    return manual_texts({"FR": "fr", "YU": "sr"}[code])


def tokens(code, text):
    for match in WORD.finditer(text):
        word = match.group().replace("’", "'")
        if code == "FR" and "'" in word:  # l'homme: homme; aujourd'hui stays
            head, _, tail = word.rpartition("'")
            if len(head) <= 2 or head.lower() in ("qu", "lorsqu", "puisqu", "jusqu"):
                word = tail
        elif code == "EN" and word.lower().endswith("'s"):
            word = word[:-2]
        if code == "YU":
            if not is_cyrillic(word):
                continue  # commands and English words in the Serbian manuals
            word = to_latin(word)
        if "'" in word and code != "EN":
            continue
        if len(word) == 1 and word.lower() not in ONE_LETTER_WORDS[code]:
            continue
        yield word


def forms_of(code):
    """[(form, count)] most frequent first: the spellings of a word counted
    together, written as met most often (lower case where met so, but for
    German); names (met only with a capital) left out but in German, and
    abbreviations and placeholders (met only in capitals) in every language."""
    spellings = collections.defaultdict(collections.Counter)
    for text in texts_of(code):
        for word in tokens(code, text):
            spellings[word.lower()][word] += 1
    forms = []
    for lower, counter in spellings.items():
        total = sum(counter.values())
        if len(lower) > 1 and all(w.isupper() for w in counter):
            continue  # an abbreviation (GPL, DNS) or a manual's placeholder (FILENAME)
        if code != "DE":
            if counter.get(lower, 0) == 0:
                continue  # a name
            form = lower
        else:
            form = counter.most_common(1)[0][0]
            if form.isupper() and len(form) > 1:
                form = form.capitalize() if lower.capitalize() in counter else lower
        forms.append((form, total))
    forms.sort(key=lambda item: (-item[1], item[0]))
    return forms


def words_command(args):
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for code, name in zip(CODES, LISTS):
        forms = forms_of(code)
        if not forms:
            print(f"{code}: no text found (bench/realtext.sh installs the packages)", file=sys.stderr)
            return 1
        top = forms[:args.top]
        rest = forms[args.top:args.ranks]
        drawn = random.Random(args.seed).sample(rest, min(args.drawn, len(rest)))
        with open(out / f"{name}.txt", "w", encoding="utf-8") as f:
            f.write(f"# {code}: the {len(top)} most frequent forms and {len(drawn)} drawn (seed {args.seed}) "
                    f"from ranks {args.top + 1}-{args.ranks} of {len(forms)}; form<TAB>count\n")
            for form, count in top + sorted(drawn, key=lambda item: -item[1]):
                f.write(f"{form}\t{count}\n")
    return 0


def read_words(path):
    words = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            words.append(line.split("\t")[0])
    return words


def reached(language, entries):
    """The other languages some entry of the reply translates into."""
    languages = set()
    for entry in entries:
        for target, items in zip(other_languages(language), entry["translations"]):
            if items:
                languages.add(target)
    return languages


def first_translation(language, target, entries):
    """(entry word, translation word) of the first entry with a translation
    into target, or None."""
    index = other_languages(language).index(target)
    for entry in entries:
        items = entry["translations"][index]
        if items:
            return entry["word"], items[0]["word"]
    return None


HUNSPELL_DICTIONARIES = {"YU": "sr_Latn_RS", "EN": "en_US", "DE": "de_DE", "FR": "fr"}


def known_to_hunspell(code, words):
    """The words the language's Hunspell dictionary takes for correct, or
    None without the hunspell program."""
    try:
        run = subprocess.run(["hunspell", "-i", "utf-8", "-d", f"/usr/share/hunspell/{HUNSPELL_DICTIONARIES[code]}",
                              "-G"], input="\n".join(words) + "\n", capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return set(run.stdout.split("\n"))


def lookup_command(args):
    folder = pathlib.Path(args.words)
    jobs = max(1, args.jobs)
    results = {}
    for language, name in enumerate(LISTS):
        words = read_words(folder / f"{name}.txt")
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            replies = list(pool.map(lambda w: look_up_reply(args.cli, language, w), words))
        results[language] = list(zip(words, replies))

    print(f"{'lang':<5}{'forms':>6}  {'found':<12}  {'all three':<12}  {'all three of found':<12}")
    failures = 0
    for language in range(4):
        rows = results[language]
        found = all_three = 0
        for _, (reply, failure) in rows:
            if failure:
                failures += 1
                continue
            entries = reply.get("entries", [])
            found += bool(entries)
            all_three += len(reached(language, entries)) == 3
        print(f"{CODES[language]:<5}{len(rows):>6}  {cell(found, len(rows))}  {cell(all_three, len(rows))}  "
              f"{cell(all_three, found)}")
    print("found: the reply has entries (of the form, its lemma or a key alike); all three: they translate")
    print("into each of the other three languages (percent of all forms, then of the found ones).")
    if failures:
        print(f"{failures} lookups failed")

    # The same of the forms the language's own spelling dictionary knows:
    # the rest are mostly commands, abbreviations and names of programs in
    # the manuals (dpkg, gmail, txt), no words of the language.
    print()
    print("of the forms the language's Hunspell dictionary knows:")
    print(f"{'lang':<5}{'forms':>6}  {'found':<12}  {'all three':<12}")
    for language in range(4):
        known = known_to_hunspell(CODES[language], [word for word, _ in results[language]])
        if known is None:
            print(f"{CODES[language]:<5}  (no hunspell program)")
            continue
        rows = [(word, reply) for word, (reply, failure) in results[language] if word in known and not failure]
        found = sum(bool(reply.get("entries")) for _, reply in rows)
        all_three = sum(len(reached(language, reply.get("entries", []))) == 3 for _, reply in rows)
        print(f"{CODES[language]:<5}{len(rows):>6}  {cell(found, len(rows))}  {cell(all_three, len(rows))}")

    if args.misses:
        with open(args.misses, "w", encoding="utf-8") as out:
            out.write("# Real-text forms not found or not translated into all three: language, form, what\n")
            for language in range(4):
                for word, (reply, failure) in results[language]:
                    if failure:
                        out.write(f"{CODES[language]}\t{word}\tlookup failed: {failure}\n")
                        continue
                    entries = reply.get("entries", [])
                    if not entries:
                        starts = ", ".join(reply.get("starts", [])[:5])
                        out.write(f"{CODES[language]}\t{word}\tnot found (starts: {starts})\n")
                    elif len(reached(language, entries)) < 3:
                        lacking = [CODES[t] for t in other_languages(language)
                                   if t not in reached(language, entries)]
                        out.write(f"{CODES[language]}\t{word}\tlacks {' '.join(lacking)} "
                                  f"(first entry: {entries[0]['word']})\n")
        print(f"misses written to {args.misses}")

    if args.sample > 0:
        pool = []
        for language in range(4):
            for word, (reply, failure) in results[language]:
                if not failure and reply.get("entries"):
                    pool.append((language, word, reply["entries"]))
        rng = random.Random(args.seed)
        sample = rng.sample(pool, min(args.sample, len(pool)))
        with open(args.translations, "w", encoding="utf-8") as out:
            out.write(f"# {len(sample)} translations of real-text forms (seed {args.seed}): form (language) "
                      "[entry word] -> translation (language): the first translation of the first entry "
                      "that has one, into a language drawn with the seed\n")
            for language, word, entries in sample:
                target = rng.choice(other_languages(language))
                shown = first_translation(language, target, entries)
                text = f"{shown[0]}] -> {shown[1]}" if shown else f"{entries[0]['word']}] -> (none)"
                out.write(f"{word} ({CODES[language]}) [{text} ({CODES[target]})\n")
        print(f"{len(sample)} translations (seed {args.seed}) written to {args.translations}")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    words = commands.add_parser("words")
    words.add_argument("--out", required=True)
    words.add_argument("--seed", type=int, default=1)
    words.add_argument("--top", type=int, default=150)
    words.add_argument("--drawn", type=int, default=150)
    words.add_argument("--ranks", type=int, default=3000)
    lookup = commands.add_parser("lookup")
    lookup.add_argument("--cli", required=True)
    lookup.add_argument("--words", required=True)
    lookup.add_argument("--jobs", type=int, default=2)
    lookup.add_argument("--misses")
    lookup.add_argument("--sample", type=int, default=100)
    lookup.add_argument("--seed", type=int, default=1)
    lookup.add_argument("--translations", default="/tmp/lumio-realtext-translations.txt")
    args = parser.parse_args()
    return {"words": words_command, "lookup": lookup_command}[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
