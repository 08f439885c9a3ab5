/*
 * Turns word list and history entries into Anki notes, and notes into a text file for import. The
 * ankiNoteOf functions escape the texts as HTML, so line breaks inside them are already br tags
 * when ankiFileText replaces leftover tabs and breaks by spaces. writeAnkiFile puts those bytes on
 * disk.
 */
#include "ankinotes.h"

#include "dictionary/languages.h"

#include <QSaveFile>

namespace lumio {

namespace {

// The language codes Anki's users know: Serbian is "sr".
QString tagCode(int language) {
  // Indexed by language number, so the order must follow those numbers; anything that is not a
  // language gives an empty code.
  static const char *const codes[] = {"sr", "en", "de", "fr"};
  return isLanguage(language) ? QLatin1String(codes[language]) : QString();
}

// A text as HTML that Anki shows as it is.
QString html(const QString &text) {
  // Escaping comes first: done last, it would turn the inserted br tags into visible text.
  // Dropping the carriage return makes a CRLF pair one break.
  QString escaped = text.toHtmlEscaped();
  escaped.replace(u'\r', QString());
  escaped.replace(u'\n', QLatin1String("<br>"));
  return escaped;
}

// A field of the file: a tab or a line break would end it.
QString fileField(QString text) {
  text.replace(u'\t', u' ');
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

} // namespace

AnkiNote ankiNoteOf(const WordListEntry &entry) {
  AnkiNote note;
  note.front = html(entry.word);
  if (!entry.type.isEmpty())
    note.front += QLatin1String(" <i>") + html(entry.type) + QLatin1String("</i>");
  if (!entry.notes.isEmpty())
    note.front += QLatin1String(" (") + html(entry.notes) + u')';

  note.tags.append(QStringLiteral("lumio"));
  QStringList lines;
  // The translations as the window showed them: "EN: house, home".
  for (const QString &line : entry.translations.split(u'\n', Qt::SkipEmptyParts)) {
    // In "EN: house, home" the colon is at 2, so the code is the first two characters and the text
    // starts at 4. A colon at 0 leaves no code to look up.
    const qsizetype colon = line.indexOf(QLatin1String(": "));
    const int language = colon > 0 ? languageIndexOf(QStringView(line).left(colon)) : -1;
    // A line without a known language code is kept whole on the back, but adds no tag.
    if (!isLanguage(language)) {
      lines.append(html(line));
      continue;
    }
    lines.append(QLatin1String("<b>") + tagCode(language).toUpper() + QLatin1String("</b> ") +
                 html(line.mid(colon + 2)));
    if (isLanguage(entry.language))
      note.tags.append(tagCode(entry.language) + u'-' + tagCode(language));
  }
  note.back = lines.join(QLatin1String("<br>"));
  // The blank line before the explanation is added only when translations precede it.
  if (!entry.explanation.isEmpty())
    note.back += (note.back.isEmpty() ? QString() : QStringLiteral("<br><br>")) + html(entry.explanation);
  return note;
}

AnkiNote ankiNoteOf(const HistoryEntry &entry) {
  AnkiNote note;
  note.front = html(entry.word);
  note.tags.append(QStringLiteral("lumio"));
  if (isLanguage(entry.language))
    note.tags.append(tagCode(entry.language));
  return note;
}

namespace {

template <typename Entry> QList<AnkiNote> notesOf(const QList<Entry> &entries) {
  QList<AnkiNote> notes;
  notes.reserve(entries.size());
  for (const Entry &entry : entries)
    notes.append(ankiNoteOf(entry));
  return notes;
}

} // namespace

QList<AnkiNote> ankiNotesOf(const QList<WordListEntry> &wordList) { return notesOf(wordList); }

QList<AnkiNote> ankiNotesOf(const QList<HistoryEntry> &history) { return notesOf(history); }

QByteArray ankiFileText(const QList<AnkiNote> &notes, const AnkiDeck &deck) {
  // These column numbers must match the order in which the loop below joins the fields; columns 3
  // and 4 are Front and Back.
  QString text = QStringLiteral("#separator:tab\n"
                                "#html:true\n"
                                "#notetype column:1\n"
                                "#deck column:2\n"
                                "#tags column:5\n");
  const QString noteType = fileField(deck.noteType);
  const QString deckName = fileField(deck.deck);
  for (const AnkiNote &note : notes) {
    // Tags are separated by spaces: a tag holds none.
    QStringList tags;
    // fileField runs first, so tabs and line breaks become spaces and then underscores: "my tag"
    // is written my_tag.
    for (const QString &tag : note.tags)
      tags.append(fileField(tag).replace(u' ', u'_'));
    text += noteType + u'\t' + deckName + u'\t' + fileField(note.front) + u'\t' + fileField(note.back) +
            u'\t' + tags.join(u' ') + u'\n';
  }
  return text.toUtf8();
}

QString writeAnkiFile(const QString &fileName, const QList<AnkiNote> &notes, const AnkiDeck &deck) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    return file.errorString();
  const QByteArray bytes = ankiFileText(notes, deck);
  // A short write skips commit, and QSaveFile then discards its temporary file when it is
  // destroyed.
  if (file.write(bytes) != bytes.size() || !file.commit())
    return file.errorString();
  return {};
}

} // namespace lumio
