// lumio-cli read: a word file through the reply reader, as JSON.
#include "clicommand.h"
#include "wordoutput.h"

#include "dictionary/languages.h"
#include "service/servicetransport.h"
#include "service/wordlookup.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace lumio::cli {
namespace {

constexpr const char *ReadUsage = "read FILE [--lang L]   a word file read as the window reads it, as JSON";

// The first 1,000 characters of a reply that is shown to the user.
QString shownReply(const QString &text) { return text.left(1000); }

int read(const QStringList &args) {
  QString fileName;
  QString lang = QStringLiteral("EN");
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--lang") && i + 1 < args.size())
      lang = args[++i];
    else if (fileName.isEmpty() && !args[i].startsWith(QLatin1String("--")))
      fileName = args[i];
    else
      return usageError(ReadUsage);
  }
  const int language = languageIndexOf(lang);
  if (fileName.isEmpty())
    return usageError(ReadUsage);
  if (language < 0) {
    printError(QStringLiteral("unknown language: %1 (YU, EN, DE or FR)").arg(lang));
    return Usage;
  }
  if (!QFileInfo(fileName).isFile()) {
    printError(QStringLiteral("no such file: %1").arg(fileName));
    return Failure;
  }

  // The data folder of the reader's translation step: nothing is fetched,
  // so a folder of this run's own will do.
  const QTemporaryDir dataRoot;
  if (!dataRoot.isValid()) {
    printError(QStringLiteral("cannot create a temporary folder"));
    return Failure;
  }
  ServiceTransport transport;
  WordLookup lookup(transport, dataRoot.path() + u'/');
  QString failure;
  QObject::connect(&lookup, &WordLookup::replyTextProblem, [](const QString &text) {
    printError(QStringLiteral("the reply does not begin with \"{\": %1").arg(shownReply(text)));
  });
  QObject::connect(&lookup, &WordLookup::wordFileRejected,
                   [&failure](const QString &, const QString &reason) { failure = reason; });

  if (!lookup.readWordFile(language, fileName)) {
    printError(QStringLiteral("%1 is no word file: %2 (the file was deleted)").arg(fileName, failure));
    return Failure;
  }
  printLine(QString::fromStdString(wordJson(showWord(lookup, lookup.lastResult())).dump(2)));
  return Success;
}

const CommandRegistration registration({"read", ReadUsage, read});

} // namespace
} // namespace lumio::cli
