#pragma once

#include <QString>
#include <QtGlobal>

namespace lumio {

// A word that was looked up: its language (0..3), when it was last looked
// up (milliseconds since the epoch) and how often.
struct HistoryEntry {
  int language = -1;
  QString word;
  qint64 lastLookup = 0;
  int lookups = 0;

  bool operator==(const HistoryEntry &) const = default;
};

// An entry put on the word list, as the window showed it.
struct WordListEntry {
  int language = -1;
  QString word;
  QString type; // the word type's abbreviation
  QString notes;
  QString translations; // one line per language: "DE: Haus, Heim"
  QString explanation;
  qint64 added = 0; // milliseconds since the epoch

  bool operator==(const WordListEntry &) const = default;
};

} // namespace lumio
