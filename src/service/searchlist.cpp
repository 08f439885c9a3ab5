/*
 * One search's terms are held here with a page position over them. find() does its request on the
 * calling thread and emits searchEnded once the list and the error are settled, so slots can read
 * both. Paging and getWord work on the stored list without a new request; setService has to come
 * before the first search, which posts to the address it stores.
 */
#include "searchlist.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "protocol/jsonparse.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace lumio {

SearchList::SearchList(Transport &transport, QObject *parent) : QObject(parent), transport_(transport) {}

void SearchList::setService(const QString &serviceUrl, const QString &loginUser,
                            const QString &loginPassMd5) {
  serviceUrl_ = serviceUrl;
  loginUser_ = loginUser;
  loginPassMd5_ = loginPassMd5;
}

bool SearchList::find(int lang, const QString &word, bool match) {
  wordCap_ = word;
  lang_ = lang;
  results_.clear();
  // The return value is read from lastError_ at the end, so an old error must not survive into
  // this search.
  lastError_.clear();
  // Checked before lang is used as an index into LanguageCodes.
  if (!isLanguage(lang)) {
    word_.clear();
    lastError_ = QStringLiteral("no language %1 to search in").arg(lang);
    emit searchEnded();
    return false;
  }
  word_ = wordKeyFor(lang, word);

  const QString code = LanguageCodes[size_t(lang)];
  const Form form = match ? fulltextRequest(loginUser_, loginPassMd5_, code, word)
                          : containsRequest(loginUser_, loginPassMd5_, code, word_);
  const TextReply reply = transport_.postForm(serviceUrl_, form);
  if (!reply.ok()) {
    lastError_ = reply.error.isEmpty()
                     ? QStringLiteral("the server answered with HTTP status %1").arg(reply.status)
                     : reply.error;
  } else {
    // The service's own words are shown; an empty reply has none, and an
    // empty message box would say nothing (its failure stays in lastError).
    if (!checkReplyText(reply.text) && !reply.text.isEmpty())
      emit replyTextProblem(reply.text.left(ShownReplyChars));
    // Parsed even after the signal above, so that lastError_ gets the parser's reason.
    const SearchReply read = readSearchReply(reply.text);
    results_ = read.words;
    if (read.ok())
      page_ = 0;
    else
      lastError_ = read.error;
  }
  emit searchEnded();
  return lastError_.isEmpty();
}

void SearchList::nextPage() {
  // 11 terms make 3 pages, so page_ stops at 2; an empty list has 0 pages and page_ does not move.
  if (page_ < pages() - 1)
    ++page_;
}

void SearchList::previousPage() {
  if (page_ > 0)
    --page_;
}

void SearchList::clear() { results_.clear(); }

QString SearchList::getWord(int index) const {
  if (index < 0 || index >= PageSize)
    return {};
  // Page 2, row 3 is position 13. A page beyond the end of a shorter list gives an empty string.
  const qsizetype position = qsizetype(page_) * PageSize + index;
  return position < results_.size() ? results_[position] : QString();
}

} // namespace lumio
