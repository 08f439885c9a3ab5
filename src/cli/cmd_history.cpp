// lumio-cli history: the words looked up in the window, newest first.
#include "clicommand.h"
#include "historyfile.h"

#include "dictionary/languages.h"

#include <nlohmann/json.hpp>

namespace lumio::cli {
namespace {

// The times are printed in UTC because historyTime formats them so, whatever the local time zone.
constexpr const char *HistoryUsage =
    "history [--json] [--clear]   the words looked up, newest first: language, word, lookups, last lookup "
    "(UTC); --clear empties the history";

int historyCommand(const QStringList &args) {
  bool json = false;
  bool clear = false;
  for (const QString &arg : args) {
    if (arg == QLatin1String("--json"))
      json = true;
    else if (arg == QLatin1String("--clear"))
      clear = true;
    else
      return usageError(HistoryUsage);
  }
  // Refused before the database is opened, so a mistaken "--clear --json" deletes nothing.
  if (clear && json)
    return usageError(HistoryUsage);
  HistoryDatabase database;
  if (!openHistory(database))
    return Failure;
  // Clearing ends the command without output; the exit code alone tells that it worked.
  if (clear) {
    if (!database.clearHistory()) {
      printError(QStringLiteral("cannot clear the history: %1").arg(database.problem()));
      return Failure;
    }
    return Success;
  }

  const QList<HistoryEntry> history = database.history();
  if (json) {
    // Starting from array() makes an empty history print as [] and not as null. The ordered type
    // keeps the keys in the order written here.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const HistoryEntry &entry : history)
      list.push_back({{"language", QString(LanguageCodes[size_t(entry.language)]).toStdString()},
                      {"word", entry.word.toStdString()},
                      {"lookups", entry.lookups},
                      {"lastLookup", historyTime(entry.lastLookup).toStdString()}});
    printLine(QString::fromStdString(list.dump(2)));
    return Success;
  }
  // One line per word with tabs between the four columns; an empty history prints nothing and
  // still succeeds.
  for (const HistoryEntry &entry : history)
    printLine(QStringLiteral("%1\t%2\t%3\t%4")
                  .arg(LanguageCodes[size_t(entry.language)], entry.word)
                  .arg(entry.lookups)
                  .arg(historyTime(entry.lastLookup)));
  return Success;
}

const CommandRegistration registration({"history", HistoryUsage, historyCommand});

} // namespace
} // namespace lumio::cli
