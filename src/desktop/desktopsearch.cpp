/*
 * Answers a desktop's search calls once the words have been found, without blocking. answerLater
 * marks the call as delayed, starts a search and files the call under the search's number; found
 * takes it out again and sends the reply that answer() builds. Result ids made by resultIdOf come
 * back through show, which checks them before asking for a lookup.
 */
#include "desktopsearch.h"

#include "dictionary/languages.h"
#include "session/dictionarysession.h"

#include <algorithm>

namespace lumio {

QString resultIdOf(const WordSummary &summary) {
  return QString(LanguageCodes[size_t(summary.language)]) + u':' + summary.word;
}

std::pair<int, QString> parseResultId(const QString &id) {
  const qsizetype colon = id.indexOf(u':');
  if (colon < 0)
    return {-1, QString()};
  // Split at the first colon: "DE:Haus" gives "DE" and "Haus", and further colons stay in the
  // word.
  return {languageIndexOf(QStringView(id).left(colon)), id.mid(colon + 1)};
}

QString searchTermOf(const QStringList &terms) {
  const QString term = terms.join(u' ').trimmed();
  const auto letters = std::count_if(term.begin(), term.end(), [](QChar c) { return c.isLetter(); });
  return letters >= 2 && DictionarySession::isWordText(term) ? term : QString();
}

DesktopSearch::DesktopSearch(WordSummaries &summaries, QObject *parent)
    : QObject(parent), summaries_(summaries) {
  connect(&summaries_, &WordSummaries::found, this, &DesktopSearch::found);
}

bool DesktopSearch::registerOn(QDBusConnection connection, const QString &path) {
  connection_ = connection;
  return connection.registerObject(path, this, QDBusConnection::ExportAllSlots);
}

bool DesktopSearch::answerLater(const QString &term) {
  if (term.isEmpty())
    return false;
  setDelayedReply(true);
  // The entry exists only once find has returned, so a result reported from within find would be
  // taken for another search's.
  waiting_.insert(summaries_.find(term, activeLanguage_), message());
  return true;
}

void DesktopSearch::found(quint64 search, const QList<WordSummary> &summaries) {
  const auto it = waiting_.constFind(search);
  if (it == waiting_.constEnd())
    return; // another search's words
  // Copied, since erase ends the iterator.
  const QDBusMessage call = *it;
  waiting_.erase(it);
  connection_.send(call.createReply(answer(summaries)));
}

void DesktopSearch::show(const QString &id) {
  const auto [language, word] = parseResultId(id);
  if (isLanguage(language) && DictionarySession::isWordText(word))
    emit lookupRequested(language, word);
}

} // namespace lumio
