/*
 * Runs one term search at a time in the background and serves its results page by page. find
 * cancels the previous search, clears the old results and starts searchTerms on a RequestThread;
 * its outcome comes back to takeResults on this object's thread. setService must come before find,
 * which copies the address and login for each search.
 */
#include "searchlist.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "protocol/jsonparse.h"
#include "protocol/replies.h"
#include "protocol/requests.h"
#include "service/requestthread.h"

#include <memory>

namespace lumio {

SearchList::SearchList(Transport &transport, QObject *parent) : QObject(parent), transport_(transport) {}

void SearchList::setService(const QString &serviceUrl, const QString &loginUser,
                            const QString &loginPassMd5) {
  serviceUrl_ = serviceUrl;
  loginUser_ = loginUser;
  loginPassMd5_ = loginPassMd5;
}

SearchList::~SearchList() { delete request_; }

// Blocks until the reply is in, and uses no SearchList state, so it can run on another thread.
// lang must be a valid language, as it indexes LanguageCodes; find checks this first.
TermSearch searchTerms(Transport &transport, const QString &serviceUrl, const QString &loginUser,
                       const QString &loginPassMd5, int lang, const QString &word, bool match) {
  TermSearch search;
  const QString code = LanguageCodes[size_t(lang)];
  // A full-text search sends the word as typed, the other search sends its key.
  const Form form = match ? fulltextRequest(loginUser, loginPassMd5, code, word)
                          : containsRequest(loginUser, loginPassMd5, code, wordKeyFor(lang, word));
  const TextReply reply = transport.postForm(serviceUrl, form);
  if (!reply.ok()) {
    search.error = reply.error.isEmpty()
                       ? QStringLiteral("the server answered with HTTP status %1").arg(reply.status)
                       : reply.error;
    return search;
  }
  // The service's own words are shown; an empty reply has none, and an
  // empty message box would say nothing (its failure stays in the error).
  if (!checkReplyText(reply.text) && !reply.text.isEmpty())
    search.unexpectedText = reply.text;
  SearchReply read = readSearchReply(reply.text);
  search.terms = std::move(read.words);
  search.error = read.error;
  return search;
}

void SearchList::find(int lang, const QString &word, bool match) {
  if (request_)
    request_->cancel();
  request_ = nullptr;
  wordCap_ = word;
  lang_ = lang;
  results_.clear();
  lastError_.clear();
  // Here searchEnded is emitted before find returns, and no request is started.
  if (!isLanguage(lang)) {
    word_.clear();
    lastError_ = QStringLiteral("no language %1 to search in").arg(lang);
    emit searchEnded();
    return;
  }
  word_ = wordKeyFor(lang, word);

  auto search = std::make_shared<TermSearch>();
  request_ = new RequestThread(
      [search, &transport = transport_, url = serviceUrl_, user = loginUser_, passMd5 = loginPassMd5_, lang,
       word, match] { *search = searchTerms(transport, url, user, passMd5, lang, word, match); },
      this);
  connect(request_, &RequestThread::finished, this, [this, search] {
    request_->deleteLater();
    request_ = nullptr;
    takeResults(*search);
  });
  request_->start();
}

void SearchList::takeResults(const TermSearch &search) {
  // Emitted before the results are stored, so a slot still sees the list that find emptied.
  if (!search.unexpectedText.isEmpty())
    emit replyTextProblem(search.unexpectedText.left(ShownReplyChars));
  results_ = search.terms;
  lastError_ = search.error;
  // A failed search leaves page_ as it was; getWord then gives empty strings for positions past
  // the results.
  if (lastError_.isEmpty())
    page_ = 0;
  emit searchEnded();
}

void SearchList::nextPage() {
  if (page_ < pages() - 1)
    ++page_;
}

void SearchList::previousPage() {
  if (page_ > 0)
    --page_;
}

void SearchList::clear() {
  // A cancelled request never emits finished, so no searchEnded follows and late results cannot
  // refill the list.
  if (request_)
    request_->cancel();
  request_ = nullptr;
  results_.clear();
}

QString SearchList::getWord(int index) const {
  if (index < 0 || index >= PageSize)
    return {};
  // On page_ 2, index 3 is position 2 * PageSize + 3. A last page that is not full gives empty
  // strings for its remaining rows.
  const qsizetype position = qsizetype(page_) * PageSize + index;
  return position < results_.size() ? results_[position] : QString();
}

} // namespace lumio
