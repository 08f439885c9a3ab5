#include "wordoutput.h"

#include "dictionary/languages.h"
#include "dictionary/wordtypes.h"

namespace lumio::cli {

namespace {

std::string utf8(const QString &text) { return text.toStdString(); }

std::string typeText(QChar t) { return t.isNull() ? std::string() : utf8(QString(t)); }

QString translationText(const TWord &word) {
  QString text = word.w + QStringLiteral(" (") + QLatin1String(WordTypeAbbreviation(word.t)) + u')';
  if (!word.n.isEmpty())
    text += u' ' + word.n;
  return text;
}

} // namespace

ShownWord ShowWord(WordLookup &lookup, const QString &result) {
  ShownWord shown;
  shown.result = result;
  if (result != QLatin1String("ok"))
    return shown;
  WordModel &model = lookup.model();
  shown.previous = model.fPrevWord;
  shown.next = model.fNextWord;
  shown.starts = model.wordExpr;
  for (int k = 0; k < model.WordImages.size(); ++k) {
    model.ClearTranslations();
    lookup.loadTranslations(k);
    shown.entries.push_back({model.WordImages[k], model.Translations});
  }
  return shown;
}

nlohmann::ordered_json WordJson(const ShownWord &word) {
  nlohmann::ordered_json json;
  json["result"] = utf8(word.result);
  if (word.result != QLatin1String("ok"))
    return json;
  json["previous"] = utf8(word.previous);
  json["next"] = utf8(word.next);
  json["starts"] = nlohmann::ordered_json::array();
  for (const QString &start : word.starts)
    json["starts"].push_back(utf8(start));
  json["entries"] = nlohmann::ordered_json::array();
  for (const ShownEntry &shown : word.entries) {
    const TWordImage &entry = shown.entry;
    nlohmann::ordered_json e;
    e["word"] = utf8(entry.e.w);
    e["type"] = typeText(entry.e.t);
    e["notes"] = utf8(entry.e.n);
    e["id"] = entry.e.i;
    e["explanation"] = utf8(entry.e.e);
    e["glyphs"] = QString::fromLatin1(entry.e.d).toStdString();
    e["pict"] = entry.id;
    e["height"] = entry.h;
    e["width"] = entry.w;
    e["ext"] = utf8(entry.ext);
    e["translations"] = nlohmann::ordered_json::array();
    for (const TWordArray &list : shown.translations) {
      nlohmann::ordered_json items = nlohmann::ordered_json::array();
      for (const TWord &t : list) {
        nlohmann::ordered_json item;
        item["word"] = utf8(t.w);
        item["type"] = typeText(t.t);
        item["notes"] = utf8(t.n);
        item["id"] = t.i;
        item["flags"] = utf8(t.e);
        item["glyphs"] = QString::fromLatin1(t.d).toStdString();
        items.push_back(std::move(item));
      }
      e["translations"].push_back(std::move(items));
    }
    json["entries"].push_back(std::move(e));
  }
  return json;
}

QStringList WordText(const ShownWord &word, const std::array<int, 3> &languages) {
  QStringList lines;
  if (word.result != QLatin1String("ok")) {
    lines << QStringLiteral("no entries (the service answered \"%1\")").arg(word.result);
    return lines;
  }
  if (word.entries.empty())
    lines << QStringLiteral("no entries");
  for (const ShownEntry &shown : word.entries) {
    const TWord &e = shown.entry.e;
    QString head = e.w + QStringLiteral("  ") + QLatin1String(WordTypeAbbreviation(e.t));
    if (!e.n.isEmpty())
      head += QStringLiteral("  ") + e.n;
    if (shown.entry.id > 0)
      head += QStringLiteral("  [picture %1%2]").arg(shown.entry.id).arg(shown.entry.ext);
    lines << head;
    for (const QString &line : e.e.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      lines << QStringLiteral("    ") + line;
    for (int k = 0; k < 3; ++k) {
      QStringList words;
      for (const TWord &t : shown.translations[k])
        words << translationText(t);
      if (!words.isEmpty())
        lines
            << QStringLiteral("  %1: %2").arg(LanguageCodes[languages[k]], words.join(QStringLiteral(", ")));
    }
    lines << QString();
  }
  if (!word.previous.isEmpty() || !word.next.isEmpty())
    lines << QStringLiteral("previous: %1  next: %2").arg(word.previous, word.next);
  if (!word.starts.isEmpty())
    lines << QStringLiteral("starts: %1").arg(word.starts.join(QStringLiteral(", ")));
  return lines;
}

} // namespace lumio::cli
