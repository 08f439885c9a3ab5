#pragma once

#include "history/historyrecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumio {

// Where the notes go in Anki: the deck and the note type (one with the
// fields Front and Back, as Anki's own "Basic").
struct AnkiDeck {
  QString deck = QStringLiteral("Lumio");
  QString noteType = QStringLiteral("Basic");
};

// One flash card's note: its two fields as HTML and its tags.
struct AnkiNote {
  QString front; // the word with its type and notes
  QString back;  // its translations, one language to a line, and the explanation
  QStringList tags;

  bool operator==(const AnkiNote &) const = default;
};

// A word list entry as a note, tagged "lumio" and with its language pairs
// ("de-en", "de-fr": the word's language and each translation's, Serbian
// as "sr"). Every text is escaped: a word's "<" is shown, never read as
// HTML.
AnkiNote ankiNoteOf(const WordListEntry &entry);
// A looked-up word as a note: the word on the front, the back empty, tagged
// "lumio" and with its language.
AnkiNote ankiNoteOf(const HistoryEntry &entry);
QList<AnkiNote> ankiNotesOf(const QList<WordListEntry> &wordList);
QList<AnkiNote> ankiNotesOf(const QList<HistoryEntry> &history);

// The notes as a file Anki imports with no options to set: UTF-8, one note
// to a line, tab-separated columns (note type, deck, Front, Back, tags)
// under the header lines that name them:
//   #separator:tab
//   #html:true
//   #notetype column:1
//   #deck column:2
//   #tags column:5
QByteArray ankiFileText(const QList<AnkiNote> &notes, const AnkiDeck &deck);

// Writes the file whole or not at all (a file already there is replaced only
// once the new one is complete). Returns why it failed, empty on success.
QString writeAnkiFile(const QString &fileName, const QList<AnkiNote> &notes, const AnkiDeck &deck);

} // namespace lumio
