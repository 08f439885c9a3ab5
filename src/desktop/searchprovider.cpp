/*
 * Serves GNOME Shell's searches from the dictionary's word summaries. Both result set calls hand
 * their terms to answerLater; answer then returns one id per summary and keeps the summary in
 * found_, where GetResultMetas looks it up by that id. Activating a result shows it, and launching
 * the search emits the whole term for a lookup.
 */
#include "searchprovider.h"

#include "desktop/applicationid.h"
#include "dictionary/languages.h"
#include "session/dictionarysession.h"

#include <QDBusMetaType>

namespace lumio {

SearchProvider::SearchProvider(WordSummaries &summaries, QObject *parent) : DesktopSearch(summaries, parent) {
  qDBusRegisterMetaType<QList<QVariantMap>>();
}

bool SearchProvider::registerOn(QDBusConnection connection) {
  return DesktopSearch::registerOn(connection, QLatin1String(SearchProviderPath));
}

QStringList SearchProvider::GetInitialResultSet(const QStringList &terms) {
  answerLater(searchTermOf(terms));
  return {};
}

QStringList SearchProvider::GetSubsearchResultSet(const QStringList &, const QStringList &terms) {
  // A longer term can find words the shorter one did not: searched anew.
  answerLater(searchTermOf(terms));
  return {};
}

QVariant SearchProvider::answer(const QList<WordSummary> &summaries) {
  // The limit is checked before the new words go in, so the ids returned here are in found_ for
  // the metas that follow. The table may pass 256 for a while: with 256 entries it still grows,
  // and the next search clears it.
  constexpr qsizetype Kept = 256; // a few searches' words
  if (found_.size() > Kept)
    found_.clear();
  QStringList ids;
  for (const WordSummary &summary : summaries) {
    ids.append(resultIdOf(summary));
    found_.insert(ids.last(), summary);
  }
  return ids;
}

QList<QVariantMap> SearchProvider::GetResultMetas(const QStringList &identifiers) {
  QList<QVariantMap> metas;
  for (const QString &id : identifiers) {
    // An id no longer in found_ gives a summary with language -1; language and word are then read
    // from the id itself, and the description stays empty. An id that yields no language is
    // skipped, so there can be fewer metas than identifiers.
    WordSummary summary = found_.value(id);
    if (!isLanguage(summary.language))
      std::tie(summary.language, summary.word) = parseResultId(id);
    if (!isLanguage(summary.language))
      continue;
    metas.append({{QStringLiteral("id"), id},
                  {QStringLiteral("name"), summary.title()},
                  {QStringLiteral("description"), summary.description()},
                  {QStringLiteral("gicon"), QStringLiteral("lumio")}});
  }
  return metas;
}

void SearchProvider::ActivateResult(const QString &identifier, const QStringList &, uint) {
  show(identifier);
}

void SearchProvider::LaunchSearch(const QStringList &terms, uint) {
  // The shell splits the input into terms; "guten" and "Tag" become "guten Tag" again. The -1
  // stands for no particular language.
  if (const QString term = terms.join(u' ').trimmed(); DictionarySession::isWordText(term))
    emit lookupRequested(-1, term);
}

} // namespace lumio
