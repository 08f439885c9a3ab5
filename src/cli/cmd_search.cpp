// lumio-cli search: the terms that contain or match a text, searched as the
// window searches them, against the configured service.
#include "clicommand.h"

#include "dictionary/languages.h"
#include "service/searchlist.h"
#include "service/servicetransport.h"
#include "settings/settings.h"

namespace lumio::cli {
namespace {
constexpr const char *SearchUsage =
    "search [--lang L] [--match] TEXT   the number of terms containing TEXT (--match: matching it in a "
    "full-text search), then the terms, from the configured service";

int searchCommand(const QStringList &args) {
  QString text;
  // Kept apart from text so that an empty argument counts as given: without the flag, a second
  // TEXT after "" would be accepted.
  bool haveText = false;
  QString lang = QStringLiteral("EN");
  bool match = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    // A --lang at the end has no value to take. It fails this test and, since it begins with "--",
    // cannot become the text either, so it ends in the usage error.
    if (args[i] == QLatin1String("--lang") && i + 1 < args.size())
      lang = args[++i];
    else if (args[i] == QLatin1String("--match"))
      match = true;
    else if (!haveText && !args[i].startsWith(QLatin1String("--")))
      text = args[i], haveText = true;
    else
      return usageError(SearchUsage);
  }
  if (!haveText)
    return usageError(SearchUsage);
  const int language = languageIndexOf(lang);
  // languageIndexOf gives a negative index for a code it does not know; stopping here keeps that
  // index from reaching the search.
  if (language < 0) {
    printError(QStringLiteral("unknown language: %1 (YU, EN, DE or FR)").arg(lang));
    return Usage;
  }

  Settings settings;
  settings.loadSettings();
  ServiceTransport transport;
  // The start-up account, as the window searches after its login.
  const TermSearch search = searchTerms(transport, settings.serviceUrl, settings.startupUser,
                                        settings.startupPassMd5, language, text, match);
  // Unexpected reply text is only printed; whether the command fails depends on search.error.
  if (!search.unexpectedText.isEmpty())
    printError(QStringLiteral("the reply does not begin with \"{\": %1")
                   .arg(search.unexpectedText.left(SearchList::ShownReplyChars)));
  if (!search.error.isEmpty()) {
    printError(QStringLiteral("cannot search %1 at %2: %3").arg(text, settings.serviceUrl, search.error));
    return Failure;
  }
  // The count comes first, so three terms make four lines. No match prints 0 and is a success.
  printLine(QString::number(search.terms.size()));
  for (const QString &term : search.terms)
    printLine(term);
  return Success;
}

const CommandRegistration registration({"search", SearchUsage, searchCommand});

} // namespace
} // namespace lumio::cli
