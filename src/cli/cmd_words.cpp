// lumio-cli words: the word list, and words put on it or taken off.
#include "clicommand.h"
#include "historyfile.h"

#include "dictionary/languages.h"

#include <nlohmann/json.hpp>

namespace lumio::cli {
namespace {

constexpr const char *WordsUsage =
    "words [--json] [--add LANG WORD | --remove LANG WORD]   the word list, newest first; --add puts WORD on "
    "it (without an entry's details), --remove takes every entry of WORD off it";

// Checks the whole command line before it opens the database, then does one of three things: add,
// remove or list.
int wordsCommand(const QStringList &args) {
  bool json = false;
  QString change; // "--add" or "--remove"
  QString lang;
  QString word;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--json")) {
      // Only the listing has a JSON form; together with a change the flag is refused after the
      // loop.
      json = true;
    } else if ((args[i] == QLatin1String("--add") || args[i] == QLatin1String("--remove")) &&
               change.isEmpty() && i + 2 < args.size()) {
      // The condition above needs two more arguments: for "--add EN house" i is 0 and 0 + 2 < 3
      // holds, while "--add EN" falls to the usage error. A second change is refused too, because
      // change is already set.
      change = args[i];
      lang = args[++i];
      word = args[++i];
    } else {
      return usageError(WordsUsage);
    }
  }
  if (json && !change.isEmpty())
    return usageError(WordsUsage);
  // -1 stands for "no change asked for"; the listing does not use it.
  const int language = change.isEmpty() ? -1 : languageIndexOf(lang);
  if (!change.isEmpty() && language < 0) {
    printError(QStringLiteral("unknown language: %1 (YU, EN, DE or FR)").arg(lang));
    return Usage;
  }
  // Trimming serves only this test for a blank word; the database gets the word as typed.
  if (!change.isEmpty() && word.trimmed().isEmpty())
    return usageError(WordsUsage);

  HistoryDatabase database;
  if (!openHistory(database))
    return Failure;
  if (change == QLatin1String("--add")) {
    // The four empty fields are the entry's details, which the command line does not supply. The
    // last field is the time of adding, in the milliseconds that historyTime reads.
    if (!database.addWord({language, word, {}, {}, {}, {}, QDateTime::currentMSecsSinceEpoch()})) {
      printError(QStringLiteral("cannot add to the word list: %1").arg(database.problem()));
      return Failure;
    }
    return Success;
  }
  if (change == QLatin1String("--remove")) {
    // A negative result is a database failure and 0 means that no entry matched. Both end in
    // Failure, but with different messages.
    const int removed = database.removeWordEntries(language, word);
    if (removed < 0) {
      printError(QStringLiteral("cannot take off the word list: %1").arg(database.problem()));
      return Failure;
    }
    if (removed == 0) {
      printError(QStringLiteral("not on the word list: %1 %2").arg(LanguageCodes[size_t(language)], word));
      return Failure;
    }
    return Success;
  }

  const QList<WordListEntry> list = database.wordList();
  if (json) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const WordListEntry &entry : list) {
      // Translations are stored as one text with a line for each. Skipping empty parts turns an
      // entry without translations into [] and not into a list with one empty string.
      nlohmann::ordered_json translations = nlohmann::ordered_json::array();
      for (const QString &line : entry.translations.split(u'\n', Qt::SkipEmptyParts))
        translations.push_back(line.toStdString());
      entries.push_back({{"language", QString(LanguageCodes[size_t(entry.language)]).toStdString()},
                         {"word", entry.word.toStdString()},
                         {"type", entry.type.toStdString()},
                         {"notes", entry.notes.toStdString()},
                         {"translations", translations},
                         {"explanation", entry.explanation.toStdString()},
                         {"added", historyTime(entry.added).toStdString()}});
    }
    printLine(QString::fromStdString(entries.dump(2)));
    return Success;
  }
  // The word line, then its translations and explanation indented.
  for (const WordListEntry &entry : list) {
    // Type and notes are left out when empty, so this line has two to four columns.
    QStringList head{LanguageCodes[size_t(entry.language)], entry.word};
    for (const QString &detail : {entry.type, entry.notes})
      if (!detail.isEmpty())
        head.append(detail);
    printLine(head.join(u'\t'));
    for (const QString &line : entry.translations.split(u'\n', Qt::SkipEmptyParts))
      printLine(QStringLiteral("  ") + line);
    // Line breaks become spaces, which keeps the explanation on one indented line.
    if (!entry.explanation.isEmpty())
      printLine(QStringLiteral("  ") + QString(entry.explanation).replace(u'\n', u' '));
  }
  return Success;
}

const CommandRegistration registration({"words", WordsUsage, wordsCommand});

} // namespace
} // namespace lumio::cli
