// Commands over the pure core: keys, digests, word types and labels.
#include "clicommand.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "dictionary/wordtypes.h"
#include "protocol/md5.h"

namespace lumio::cli {
namespace {

// Each usage text begins with its command's name, because usageError and printUsage put only
// "lumio-cli " in front of it.
constexpr const char *KeyUsage = "key LANG WORD      the word's key (LANG: YU, EN, DE or FR)";
constexpr const char *Md5Usage = "md5 TEXT           the MD5 digest of the text's UTF-8 bytes";
constexpr const char *TypeUsage = "type CODE          the abbreviation of a word type code";
constexpr const char *LabelUsage = "label TEXT         the number of the first domain label in the text";

int key(const QStringList &args) {
  if (args.size() != 2)
    return usageError(KeyUsage);
  // languageIndexOf ignores case, so "de" gives 2. An unknown code gives -1 and has to stop here,
  // before the value is used as a language index.
  const int lang = languageIndexOf(args[0]);
  if (lang < 0) {
    printError(QStringLiteral("unknown language: %1 (YU, EN, DE or FR)").arg(args[0]));
    return Usage;
  }
  printLine(wordKeyFor(lang, args[1]));
  return Success;
}

int md5(const QStringList &args) {
  if (args.size() != 1)
    return usageError(Md5Usage);
  printLine(md5Hex(args[0]));
  return Success;
}

// CODE must be exactly one UTF-16 unit, because the abbreviation is looked up by a single QChar.
// An empty argument, or a character that QString stores as a surrogate pair, ends in the usage
// error.
int type(const QStringList &args) {
  if (args.size() != 1 || args[0].size() != 1)
    return usageError(TypeUsage);
  printLine(wordTypeAbbreviation(args[0][0]));
  return Success;
}

int label(const QStringList &args) {
  if (args.size() != 1)
    return usageError(LabelUsage);
  printLine(QString::number(domainLabelNumber(args[0])));
  return Success;
}

// The command functions have internal linkage, so these namespace-scope objects, built during
// static initialization, are what lets main find them by name.
const CommandRegistration registrations[] = {
    CommandRegistration({"key", KeyUsage, key}),
    CommandRegistration({"md5", Md5Usage, md5}),
    CommandRegistration({"type", TypeUsage, type}),
    CommandRegistration({"label", LabelUsage, label}),
};

} // namespace
} // namespace lumio::cli
