/*
 * Turns what a WordLookup holds after a lookup or a read into a snapshot, and the snapshot into
 * JSON or lines of text. showWord comes first: it steps the lookup through its entries and copies
 * each one's translations into a ShownWord. wordJson and wordText then work from that copy alone
 * and do not touch the lookup. With a result other than "ok", all three stop at the result itself.
 */
#include "wordoutput.h"

#include "dictionary/languages.h"
#include "dictionary/wordtypes.h"

namespace lumio::cli {

namespace {

std::string utf8(const QString &text) { return text.toStdString(); }

// A null QChar stands for no type and becomes an empty string; converted as it is, it would put a
// NUL character into the JSON.
std::string typeText(QChar t) { return t.isNull() ? std::string() : utf8(QString(t)); }

QString translationText(const Word &word) {
  QString text = word.text + QStringLiteral(" (") + QLatin1String(wordTypeAbbreviation(word.type)) + u')';
  if (!word.notes.isEmpty())
    text += u' ' + word.notes;
  return text;
}

} // namespace

// Changes the lookup's model on the way: the translations are cleared and reloaded for each entry,
// so afterwards the model holds those of the last one. Callers that need them per entry must use
// the returned copy.
ShownWord showWord(WordLookup &lookup, const QString &result) {
  ShownWord shown;
  shown.result = result;
  if (result != QLatin1String("ok"))
    return shown;
  // A reference, because loadTranslations fills the lookup's own model and the loop reads its
  // lists from there.
  WordModel &model = lookup.model();
  shown.previous = model.previousWord;
  shown.next = model.nextWord;
  shown.starts = model.startingWords;
  for (int k = 0; k < model.entries.size(); ++k) {
    model.clearTranslations();
    lookup.loadTranslations(k);
    // Both parts are copied now, since the next pass clears the lists.
    shown.entries.push_back({model.entries[k], model.translations});
  }
  return shown;
}

// ordered_json keeps its keys in the order of insertion, so the order of these statements is the
// order of the output.
nlohmann::ordered_json wordJson(const ShownWord &word) {
  nlohmann::ordered_json json;
  json["result"] = utf8(word.result);
  if (word.result != QLatin1String("ok"))
    return json;
  json["previous"] = utf8(word.previous);
  json["next"] = utf8(word.next);
  // Created as an array before the loop, so that an empty list is written as []; with push_back
  // alone the key would be missing.
  json["starts"] = nlohmann::ordered_json::array();
  for (const QString &start : word.starts)
    json["starts"].push_back(utf8(start));
  json["entries"] = nlohmann::ordered_json::array();
  for (const ShownEntry &shown : word.entries) {
    const WordEntry &entry = shown.entry;
    nlohmann::ordered_json e;
    e["word"] = utf8(entry.word.text);
    e["type"] = typeText(entry.word.type);
    e["notes"] = utf8(entry.word.notes);
    e["id"] = entry.word.id;
    // The detail field has two uses: it is written as the explanation of an entry, but as the
    // flags of a translation.
    e["explanation"] = utf8(entry.word.detail);
    // Going through Latin-1 turns each byte into one character and so gives valid UTF-8, without
    // which dump would throw.
    e["glyphs"] = QString::fromLatin1(entry.word.glyphs).toStdString();
    e["pict"] = entry.pictureId;
    e["height"] = entry.pictureHeight;
    e["width"] = entry.pictureWidth;
    e["ext"] = utf8(entry.pictureExtension);
    e["translations"] = nlohmann::ordered_json::array();
    // Empty lists are written too, so the outer array has three places and a list's position tells
    // its language.
    for (const WordList &list : shown.translations) {
      nlohmann::ordered_json items = nlohmann::ordered_json::array();
      for (const Word &t : list) {
        nlohmann::ordered_json item;
        item["word"] = utf8(t.text);
        item["type"] = typeText(t.type);
        item["notes"] = utf8(t.notes);
        item["id"] = t.id;
        item["flags"] = utf8(t.detail);
        item["glyphs"] = QString::fromLatin1(t.glyphs).toStdString();
        items.push_back(std::move(item));
      }
      e["translations"].push_back(std::move(items));
    }
    json["entries"].push_back(std::move(e));
  }
  return json;
}

// languages[k] must be the language of translations[k]: with {0, 2, 3} the second list is headed
// "DE".
QStringList wordText(const ShownWord &word, const std::array<int, 3> &languages) {
  QStringList lines;
  if (word.result != QLatin1String("ok")) {
    lines << QStringLiteral("no entries (the service answered \"%1\")").arg(word.result);
    return lines;
  }
  if (word.entries.empty())
    lines << QStringLiteral("no entries");
  for (const ShownEntry &shown : word.entries) {
    const Word &e = shown.entry.word;
    QString head = e.text + QStringLiteral("  ") + QLatin1String(wordTypeAbbreviation(e.type));
    if (!e.notes.isEmpty())
      head += QStringLiteral("  ") + e.notes;
    // Only a positive id counts as a picture. Id 12 with the extension ".jpg" is shown as
    // "[picture 12.jpg]".
    if (shown.entry.pictureId > 0)
      head += QStringLiteral("  [picture %1%2]").arg(shown.entry.pictureId).arg(shown.entry.pictureExtension);
    lines << head;
    // Empty parts are skipped, so CR LF pairs at the end of the explanation do not leave indented
    // blank lines.
    for (const QString &line : e.detail.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      lines << QStringLiteral("    ") + line;
    for (int k = 0; k < 3; ++k) {
      // Collected first, so that a language without translations gets no line at all.
      QStringList words;
      for (const Word &t : shown.translations[k])
        words << translationText(t);
      if (!words.isEmpty())
        lines
            << QStringLiteral("  %1: %2").arg(LanguageCodes[languages[k]], words.join(QStringLiteral(", ")));
    }
    lines << QString();
  }
  // One neighbour is enough for the line; the missing one leaves its place empty. The two-argument
  // arg fills both places in one pass, so a "%2" within the previous word stays as it is.
  if (!word.previous.isEmpty() || !word.next.isEmpty())
    lines << QStringLiteral("previous: %1  next: %2").arg(word.previous, word.next);
  if (!word.starts.isEmpty())
    lines << QStringLiteral("starts: %1").arg(word.starts.join(QStringLiteral(", ")));
  return lines;
}

} // namespace lumio::cli
