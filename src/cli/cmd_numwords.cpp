// numwords: a number spelt out by a language's driver.
#include "clicommand.h"

#include "dictionary/languages.h"
#include "dictionary/numwords.h"

namespace lumio::cli {
namespace {

constexpr const char *NumWordsUsage =
    "numwords LANG NUMBER  a 32-bit integer in words (LANG: YU, EN, DE or FR)";

int numwords(const QStringList &args) {
  if (args.size() != 2)
    return usageError(NumWordsUsage);
  const int lang = languageIndexOf(args[0]);
  if (lang < 0) {
    printError(QStringLiteral("unknown language: %1 (YU, EN, DE or FR)").arg(args[0]));
    return Usage;
  }
  // toInt clears ok for overflow as well as for text that is no number: 2147483647 passes,
  // 2147483648 does not. Both end as Usage, while a number the speller refuses ends as Failure.
  bool ok = false;
  const int number = args[1].toInt(&ok, 10);
  if (!ok) {
    printError(QStringLiteral("not a 32-bit integer: %1").arg(args[1]));
    return Usage;
  }
  try {
    NumberWords words;
    // The speller has its own language ids, so the index is translated first: DE is index 2 but id
    // 7. The language must be selected before number is called.
    words.selectLocale(Languages[lang].numberWordsId);
    printLine(words.number(number));
  } catch (const NumWordsError &e) {
    printError(e.text());
    return Failure;
  }
  return Success;
}

const CommandRegistration registration({"numwords", NumWordsUsage, numwords});

} // namespace
} // namespace lumio::cli
