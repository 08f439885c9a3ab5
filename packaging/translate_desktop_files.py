#!/usr/bin/env python3
"""Writes the desktop entry and the AppStream metadata with their translations.

  translate_desktop_files.py OUT_DIR DESKTOP METAINFO TS_FILE...

The English texts of the two files are looked up in the context
"DesktopFiles" of each Qt Linguist file (translations/lumio_<language>.ts,
whose texts packaging/desktopfiletexts.h gives lupdate), and each
translation is written beside its English: Key[language]= lines in the
desktop entry, elements with xml:lang in the metadata. A text of the files
that the .ts files do not hold fails the build, so the two stay in step.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

CONTEXT = 'DesktopFiles'
TRANSLATED_KEYS = ('Name', 'GenericName', 'Comment', 'Keywords')
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'


def language_of(ts_file):
    """lumio_de.ts: de; lumio_sr_Latn.ts: sr@latin, as desktop files name it."""
    name = re.fullmatch(r'lumio_(\w+)\.ts', os.path.basename(ts_file)).group(1)
    return {'sr_Latn': 'sr@latin'}.get(name, name)


def read_ts(ts_file):
    """The sources of the context, each with its translation (None when it waits for one)."""
    texts = {}
    for context in ET.parse(ts_file).getroot().iter('context'):
        if context.findtext('name') != CONTEXT:
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            done = translation is not None and translation.get('type') is None and translation.text
            texts[message.findtext('source')] = translation.text if done else None
    return texts


def one_line(text):
    return ' '.join(text.split())


def translations_of(text, catalogues, where):
    known = [c for c in catalogues.values() if text in c]
    if not known:
        sys.exit(f'{where}: "{text}" is not in the context {CONTEXT} of the .ts files '
                 '(add it to packaging/desktopfiletexts.h and run the update_translations target)')
    return [(language, c[text]) for language, c in catalogues.items() if c.get(text)]


def translate_desktop(path, catalogues):
    lines = []
    with open(path, encoding='utf-8') as source:
        for line in source.read().splitlines():
            lines.append(line)
            key, _, value = line.partition('=')
            if key in TRANSLATED_KEYS:
                for language, text in translations_of(value, catalogues, path):
                    lines.append(f'{key}[{language}]={text}')
    return '\n'.join(lines) + '\n'


def translate_metainfo(path, catalogues):
    tree = ET.parse(path)
    root = tree.getroot()
    for parent in [root, *root.iter('description')]:
        for index, element in reversed(list(enumerate(parent))):
            if element.tag not in ('name', 'summary', 'p') or element.get(XML_LANG):
                continue
            english = one_line(element.text or '')
            for offset, (language, text) in enumerate(translations_of(english, catalogues, path)):
                translated = ET.Element(element.tag, {XML_LANG: language})
                translated.text = text
                translated.tail = element.tail
                parent.insert(index + 1 + offset, translated)
    ET.indent(tree, space='  ')
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding='unicode') + '\n'


def main():
    out_dir, desktop, metainfo, *ts_files = sys.argv[1:]
    catalogues = {language_of(f): read_ts(f) for f in sorted(ts_files)}
    os.makedirs(out_dir, exist_ok=True)
    for source, text in ((desktop, translate_desktop(desktop, catalogues)),
                         (metainfo, translate_metainfo(metainfo, catalogues))):
        with open(os.path.join(out_dir, os.path.basename(source)), 'w', encoding='utf-8') as out:
            out.write(text)


if __name__ == '__main__':
    main()
