// lumio-cli lookup: a word looked up as the window looks it up, against the
// configured service.
#include "clicommand.h"
#include "wordoutput.h"

#include "dictionary/languages.h"
#include "service/datafolders.h"
#include "service/servicetransport.h"
#include "service/wordlookup.h"
#include "settings/settings.h"

#include <QEventLoop>
#include <QTemporaryDir>

namespace lumio::cli {
namespace {
constexpr const char *LookupUsage =
    "lookup [--lang L] WORD [--json]   the word's entries and translations from the configured service";

// Runs the event loop until no fetch is running.
void awaitFetches(WordLookup &lookup) {
  if (lookup.runningFetches() == 0)
    return;
  QEventLoop loop;
  QObject::connect(&lookup, &WordLookup::allFetchesDone, &loop, &QEventLoop::quit);
  loop.exec();
}

int lookupCommand(const QStringList &args) {
  QString word;
  bool haveWord = false;
  QString lang = QStringLiteral("EN");
  bool json = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--lang") && i + 1 < args.size())
      lang = args[++i];
    else if (args[i] == QLatin1String("--json"))
      json = true;
    else if (!haveWord && !args[i].startsWith(QLatin1String("--")))
      word = args[i], haveWord = true;
    else
      return usageError(LookupUsage);
  }
  const int language = languageIndexOf(lang);
  if (!haveWord)
    return usageError(LookupUsage);
  if (language < 0) {
    printError(QStringLiteral("unknown language: %1 (YU, EN, DE or FR)").arg(lang));
    return Usage;
  }

  Settings settings;
  settings.loadSettings();
  // The reply cache of this run; replies live for one run of the program.
  const QTemporaryDir cache;
  if (!cache.isValid()) {
    printError(QStringLiteral("cannot create a temporary folder"));
    return Failure;
  }
  const QString dataRoot = cache.path() + u'/';
  createStartupFolders(dataRoot);

  ServiceTransport transport;
  WordLookup lookup(transport, dataRoot);
  lookup.setService(settings.serviceUrl, settings.startupUser, settings.startupPassMd5);
  QString failure;
  const QString url = settings.serviceUrl;
  QObject::connect(&lookup, &WordLookup::fetchFailed,
                   [&failure, url](const QString &w, const QString &reason) {
                     failure = QStringLiteral("cannot look up %1 at %2: %3").arg(w, url, reason);
                   });
  QObject::connect(&lookup, &WordLookup::replyTextProblem, [](const QString &text) {
    printError(QStringLiteral("the reply does not begin with \"{\": %1").arg(text.left(1000)));
  });

  // The entered-word rule; a fetch's completion reads the reply from the
  // cache. A word fetched under a number key is shown only when it is looked
  // up again, as typing it again would.
  const auto takeFailure = [&failure](const LookupOutcome &outcome) {
    if (outcome.failure)
      failure = *outcome.failure;
  };
  QObject::connect(&lookup, &WordLookup::replyArrived, [&](const ArrivedReply &arrived) {
    if (arrived.words.contains(word))
      takeFailure(lookup.showArrivedReply(word, arrived));
  });
  takeFailure(lookup.lookUp(language, word));
  awaitFetches(lookup);
  if (failure.isEmpty() && lookup.model().entries.isEmpty() && lookup.lastResult().isEmpty()) {
    takeFailure(lookup.lookUp(language, word));
    awaitFetches(lookup);
  }
  if (!failure.isEmpty()) {
    printError(failure);
    return Failure;
  }

  // A number entry is no reply: it counts as one that read.
  const QString result = lookup.lastResult().isEmpty() ? QStringLiteral("ok") : lookup.lastResult();
  const ShownWord shown = showWord(lookup, result);
  if (json) {
    printLine(QString::fromStdString(wordJson(shown).dump(2)));
  } else {
    for (const QString &line : wordText(shown, lookup.model().translationLanguages))
      printLine(line);
  }
  return Success;
}

const CommandRegistration registration({"lookup", LookupUsage, lookupCommand});

} // namespace
} // namespace lumio::cli
