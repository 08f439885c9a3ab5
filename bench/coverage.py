#!/usr/bin/env python3
"""The figures of bench/coverage.sh, which starts the service and the settings.

  coverage.py lookup --cli LUMIO_CLI --lists DIR [--jobs N] [--misses FILE]
      looks every word of DIR/{yu,en,de,fr}.txt up with
      `lumio-cli lookup --lang L WORD --json` (the service of the settings in
      the environment) and prints, per language, the words found and the
      found words translated into each other language and into all three.
  coverage.py forms --cli LUMIO_CLI --lists DIR [--jobs N] [--misses FILE]
      looks every typed form of DIR/KIND-LANGUAGE.txt (lines "typed<TAB>meant")
      up in its language as typed and prints, per list, the forms whose reply
      has an entry of the meant word (found), those whose reply suggests it
      among its starts (suggested), and either.
  coverage.py pivots --db DB [--sample N] [--seed S] [--language L] --out FILE
      writes N pivoted translations of the database (from or into language
      L only, if given), drawn at random with a fixed seed, as
      "source -> via -> target" lines for a person to review.
  coverage.py account --db DB
      prints the user and password digest to log in with: the guest account
      when the database has it, else its first account.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import random
import sqlite3
import subprocess
import sys

# Language indexes as the program and the database number them.
CODES = ["YU", "EN", "DE", "FR"]
LISTS = ["yu", "en", "de", "fr"]


def other_languages(language):
    """The three translation lists of a lookup, in the order the reply gives them."""
    return [k for k in range(4) if k != language]


def same_word(language, listed, word):
    """German capitals tell words apart (Essen, essen); the other languages ignore case."""
    if CODES[language] == "DE":
        return listed == word
    return listed.casefold() == word.casefold()


def read_list(path):
    words = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            words.append(line)
    return words


def look_up(cli, language, word):
    """(entries, None) or (None, reason)."""
    reply, failure = look_up_reply(cli, language, word)
    return (None, failure) if failure else (reply.get("entries", []), None)


def look_up_reply(cli, language, word):
    """(the reply of `lumio-cli lookup --json`, None) or (None, reason)."""
    try:
        run = subprocess.run([cli, "lookup", "--lang", CODES[language], word, "--json"],
                             capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return None, "no answer in 120 s"
    if run.returncode != 0:
        return None, run.stderr.decode("utf-8", "replace").strip() or f"exit {run.returncode}"
    try:
        reply = json.loads(run.stdout)
    except ValueError as e:
        return None, f"unreadable output: {e}"
    if reply.get("result") != "ok":
        return None, f"the service answered \"{reply.get('result')}\""
    return reply, None


def judge(language, word, entries):
    """What the lookup of one listed word shows: found, the languages it
    reaches, and the other words of the same key when it is not found."""
    matching = [e for e in entries if same_word(language, word, e["word"])]
    reached = set()
    for entry in matching:
        for target, items in zip(other_languages(language), entry["translations"]):
            if items:
                reached.add(target)
    others = sorted({e["word"] for e in entries} - {e["word"] for e in matching})
    return {"found": bool(matching), "entries": len(matching), "reached": reached, "others": others}


def cell(count, total):
    if total == 0:
        return f"{count:5d}       "
    return f"{count:5d} {100.0 * count / total:5.1f}%"


def lookup_command(args):
    lists = pathlib.Path(args.lists)
    jobs = max(1, args.jobs)
    results = {}  # language -> [(word, judgement or None, failure)]
    for language, name in enumerate(LISTS):
        words = read_list(lists / f"{name}.txt")
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            replies = list(pool.map(lambda w: look_up(args.cli, language, w), words))
        rows = []
        for word, (entries, failure) in zip(words, replies):
            rows.append((word, None if failure else judge(language, word, entries), failure))
        results[language] = rows

    header = f"{'lang':<5}{'listed':>7}  {'found':<12}"
    for target in range(4):
        header += f"  {'-> ' + CODES[target]:<12}"
    header += f"  {'all three':<12}"
    print(header.rstrip())
    failures = 0
    for language in range(4):
        rows = results[language]
        judged = [j for _, j, _ in rows if j is not None]
        failures += sum(1 for _, j, _ in rows if j is None)
        found = [j for j in judged if j["found"]]
        line = f"{CODES[language]:<5}{len(rows):>7}  {cell(len(found), len(rows))}"
        for target in range(4):
            if target == language:
                line += f"  {'-':<12}"
            else:
                line += f"  {cell(sum(1 for j in found if target in j['reached']), len(found))}"
        line += f"  {cell(sum(1 for j in found if len(j['reached']) == 3), len(found))}"
        print(line)
    print("found: an entry whose word is the listed word (German with its capitals, the others in any case);")
    print("-> L: found words with a translation into L; all three: into each of the other three.")
    print("Percentages of -> L and all three are of the found words.")
    if failures:
        print(f"{failures} lookups failed (see the misses file or the messages above)")

    if args.misses:
        with open(args.misses, "w", encoding="utf-8") as out:
            out.write("# Words of bench/coverage not found, or not translated into all three other languages\n")
            for language in range(4):
                for word, j, failure in results[language]:
                    code = CODES[language]
                    if j is None:
                        out.write(f"{code}\t{word}\tlookup failed: {failure}\n")
                    elif not j["found"]:
                        note = f" (entries of the key: {', '.join(j['others'][:8])})" if j["others"] else ""
                        out.write(f"{code}\t{word}\tnot found{note}\n")
                    elif len(j["reached"]) < 3:
                        lacking = [CODES[t] for t in other_languages(language) if t not in j["reached"]]
                        out.write(f"{code}\t{word}\tlacks {' '.join(lacking)} ({j['entries']} entries)\n")
        print(f"misses written to {args.misses}")
    return 1 if failures else 0


# The kinds of form lists, in the order of the table; others follow by name.
FORM_KINDS = ["inflected", "cyrillic", "undiacritic", "umlaut", "misspelt"]


def read_form_list(path):
    """[(typed, meant)] of a list of lines "typed<TAB>meant"."""
    forms = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2 or not fields[0].strip() or not fields[1].strip():
            raise ValueError(f"{path}:{number}: not \"typed<TAB>meant\": {line!r}")
        forms.append((fields[0].strip(), fields[1].strip()))
    return forms


def form_lists(folder):
    """[(kind, language, path)] of the folder's KIND-LANGUAGE.txt, in table order."""
    lists = []
    for path in folder.glob("*.txt"):
        kind, _, name = path.stem.rpartition("-")
        if not kind or name not in LISTS:
            raise ValueError(f"{path}: not named KIND-LANGUAGE.txt (LANGUAGE one of {', '.join(LISTS)})")
        lists.append((kind, LISTS.index(name), path))
    order = lambda k: (FORM_KINDS.index(k) if k in FORM_KINDS else len(FORM_KINDS), k)
    return sorted(lists, key=lambda item: (order(item[0]), item[1]))


def forms_command(args):
    folder = pathlib.Path(args.lists)
    jobs = max(1, args.jobs)
    try:
        lists = [(kind, language, read_form_list(path)) for kind, language, path in form_lists(folder)]
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 2
    results = []  # (kind, language, [(typed, meant, reply or None, failure)])
    for kind, language, forms in lists:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            replies = list(pool.map(lambda f: look_up_reply(args.cli, language, f[0]), forms))
        results.append((kind, language, [(t, m, r, f) for (t, m), (r, f) in zip(forms, replies)]))

    print(f"{'kind':<13}{'lang':<5}{'listed':>7}  {'found':<12}  {'own word':<12}  {'suggested':<12}  "
          "found or suggested")
    shown = lambda items: ", ".join(list(dict.fromkeys(items))[:8]) or "-"
    failures = 0
    misses = []
    for kind, language, rows in results:
        found = own = suggested = either = 0
        for typed, meant, reply, failure in rows:
            if failure:
                failures += 1
                misses.append((kind, language, typed, meant, f"lookup failed: {failure}"))
                continue
            words = [e["word"] for e in reply.get("entries", [])]
            starts = reply.get("starts", [])
            # A form that is a headword too (children, ging; or keys alike:
            # hatte, Hätte) shows its own entries, its lemma first among the
            # starts.
            is_own = meant not in words and bool(words) and bool(starts) and starts[0] == meant
            is_found = meant in words or is_own
            is_suggested = meant in starts
            found += is_found
            own += is_own
            suggested += is_suggested
            either += is_found or is_suggested
            if not (is_found or is_suggested):
                misses.append((kind, language, typed, meant,
                               f"entries: {shown(words)}\tstarts: {shown(starts)}"))
        total = len(rows)
        print(f"{kind:<13}{CODES[language]:<5}{total:>7}  {cell(found, total)}  {cell(own, total)}  "
              f"{cell(suggested, total)}  {cell(either, total)}")
    print("found: an entry of the reply is the meant word (exactly, as the dictionary spells it), or")
    print("own word: the typed form is a headword itself, its entries came back and the meant word leads the starts;")
    print("suggested: the reply's starts hold it (found forms may be suggested too).")
    if failures:
        print(f"{failures} lookups failed (see the form misses file or the messages above)")

    if args.misses:
        with open(args.misses, "w", encoding="utf-8") as out:
            out.write(f"# Forms of {folder} neither found nor suggested: kind, language, typed, meant, "
                      "then the reply's entries and starts (the first eight of each)\n")
            for kind, language, typed, meant, what in misses:
                out.write(f"{kind}\t{CODES[language]}\t{typed}\t{meant}\t{what}\n")
        print(f"form misses written to {args.misses}")
    return 1 if failures else 0


def open_read_only(path):
    uri = pathlib.Path(path).resolve().as_uri() + "?mode=ro"
    return sqlite3.connect(uri, uri=True)


def via_entry(db, source_id, target_id, via_language):
    """The pivot-language entry a pivoted translation went through, as the
    importer chose it: the source's direct translations into that language by
    rank (or, where it has none, those of the other entries of its word and
    type), each with the other entries of its word and type, the first with a
    direct translation to the target. A translation taken over from another
    entry of the source's word is marked so."""
    source_language, source_word, source_key, source_type = db.execute(
        "SELECT lang, word, key, type FROM entry WHERE id = ?", (source_id,)).fetchone()
    if via_language == source_language:
        return "another entry of the word"
    query = ("SELECT b.id, b.word, b.key, b.type FROM translation ab JOIN entry b ON b.id = ab.to_id "
             "WHERE ab.from_id = ? AND ab.via_lang IS NULL AND b.lang = ? ORDER BY ab.rank, b.id")
    candidates = db.execute(query, (source_id, via_language)).fetchall()
    if not candidates:
        for (sibling,) in db.execute(
                "SELECT id FROM entry WHERE lang = ? AND key = ? AND word = ? AND type = ? AND is_stub = 0 "
                "AND id != ? ORDER BY id", (source_language, source_key, source_word, source_type, source_id)):
            candidates += db.execute(query, (sibling, via_language)).fetchall()
    for b_id, word, key, type_ in candidates:
        ids = [b_id] + [i for (i,) in db.execute(
            "SELECT id FROM entry WHERE lang = ? AND key = ? AND word = ? AND type = ? AND is_stub = 0 "
            "AND type != 'x' AND id != ? ORDER BY id", (via_language, key, word, type_, b_id))]
        for i in ids:
            if db.execute("SELECT 1 FROM translation WHERE from_id = ? AND to_id = ? AND via_lang IS NULL",
                          (i, target_id)).fetchone():
                return word
    return None


def pivots_command(args):
    db = open_read_only(args.db)
    pivoted = "FROM translation t WHERE t.via_lang IS NOT NULL"
    parameters = ()
    if args.language:
        language = CODES.index(args.language.upper())
        pivoted += (" AND ((SELECT lang FROM entry WHERE id = t.from_id) = ?"
                    " OR (SELECT lang FROM entry WHERE id = t.to_id) = ?)")
        parameters = (language, language)
    total = db.execute("SELECT count(*) " + pivoted, parameters).fetchone()[0]
    n = min(max(args.sample, 0), total)
    picks = set(random.Random(args.seed).sample(range(total), n))
    sample = []
    cursor = db.execute("SELECT t.from_id, t.to_id, t.via_lang " + pivoted + " ORDER BY t.from_id, t.to_id",
                        parameters)
    for index, row in enumerate(cursor):
        if index in picks:
            sample.append(row)
    entry = lambda i: db.execute("SELECT word, lang, type, notes FROM entry WHERE id = ?", (i,)).fetchone()
    with open(args.out, "w", encoding="utf-8") as out:
        scope = f" from or into {args.language.upper()}" if args.language else ""
        out.write(f"# {n} of {total} pivoted translations{scope} of {os.path.basename(args.db)} (seed {args.seed}): "
                  "source word (language, type) -> via word (language) -> target word (language)\n")
        for source_id, target_id, via_language in sample:
            word, language, type_, notes = entry(source_id)
            target_word, target_language, _, _ = entry(target_id)
            via = via_entry(db, source_id, target_id, via_language) or "?"
            line = (f"{word} ({CODES[language]}, {type_}) -> {via} ({CODES[via_language]}) -> "
                    f"{target_word} ({CODES[target_language]})")
            if notes:
                line += f"    [source notes: {notes}]"
            out.write(line + "\n")
    print(f"{n} of {total} pivoted translations (seed {args.seed}) written to {args.out}")
    return 0


def account_command(args):
    db = open_read_only(args.db)
    row = db.execute("SELECT user, passmd5 FROM account ORDER BY user != 'guest@lumio.local', user LIMIT 1") \
            .fetchone()
    if row:
        print(row[0], row[1])
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    lookup = commands.add_parser("lookup")
    lookup.add_argument("--cli", required=True)
    lookup.add_argument("--lists", required=True)
    lookup.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    lookup.add_argument("--misses")
    forms = commands.add_parser("forms")
    forms.add_argument("--cli", required=True)
    forms.add_argument("--lists", required=True)
    forms.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    forms.add_argument("--misses")
    pivots = commands.add_parser("pivots")
    pivots.add_argument("--db", required=True)
    pivots.add_argument("--sample", type=int, default=100)
    pivots.add_argument("--seed", type=int, default=1)
    pivots.add_argument("--out", required=True)
    pivots.add_argument("--language", help="only translations from or into this language (YU, EN, DE, FR)")
    account = commands.add_parser("account")
    account.add_argument("--db", required=True)
    args = parser.parse_args()
    commands = {"lookup": lookup_command, "forms": forms_command, "pivots": pivots_command,
                "account": account_command}
    return commands[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
