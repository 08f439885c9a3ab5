#pragma once

#include "word.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumio {

// A word file (the service's reply to "equal" or "search") as read.
struct WordReply {
  bool valid = false; // false: the text is no readable word file
  QString failure;    // why, when not valid
  QString result;     // "ok" when the rest was read
  QString previous;   // neighbouring headwords, as keys
  QString next;
  QStringList starts;       // headwords beginning with the word asked for
  QList<WordEntry> entries; // in display order
  // One line per entry: the entry's id in decimal, "=", and its translation
  // document as compact JSON with non-ASCII characters as \u escapes.
  QStringList translationTexts;

  bool isOk() const { return valid && result == QLatin1String("ok"); }
};

// The bytes of a cached reply as text: UTF-8, with every byte that is not
// part of a valid UTF-8 sequence taken as Latin-1.
QString decodeReplyBytes(const QByteArray &bytes);

// True when a reply's text is empty or does not begin with "{": such a text
// is shown to the user before it is read.
bool isSuspectReplyText(const QString &text);

// Reads a word file's text. The first JSON value counts and what follows it
// is ignored. When "result" is not "ok" nothing else is read. Counts are
// checked against their arrays before anything is made of the items.
WordReply parseWordReply(const QString &text);

// decodeReplyBytes, then parseWordReply.
WordReply readWordReply(const QByteArray &bytes);

} // namespace lumio
