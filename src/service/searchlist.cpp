#include "searchlist.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "protocol/jsonparse.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace lumio {

TSearchList::TSearchList(Transport &transport, QObject *parent) : QObject(parent), fTransport(transport) {}

void TSearchList::setService(const QString &serviceUrl, const QString &loginUser,
                             const QString &loginPassMd5) {
  fServiceUrl = serviceUrl;
  fLoginUser = loginUser;
  fLoginPassMd5 = loginPassMd5;
}

bool TSearchList::Find(int lang, const QString &word, bool match) {
  fWordCap = word;
  fLang = lang;
  t.clear();
  fLastError.clear();
  if (!isLanguage(lang)) {
    fWord.clear();
    fLastError = QStringLiteral("no language %1 to search in").arg(lang);
    emit searchEnded();
    return false;
  }
  fWord = WordKeyFor(lang, word);

  const QString code = LanguageCodes[size_t(lang)];
  const Form form = match ? FulltextRequest(fLoginUser, fLoginPassMd5, code, word)
                          : ContainsRequest(fLoginUser, fLoginPassMd5, code, fWord);
  const TextReply reply = fTransport.postForm(fServiceUrl, form);
  if (!reply.ok()) {
    fLastError = reply.error.isEmpty()
                     ? QStringLiteral("the server answered with HTTP status %1").arg(reply.status)
                     : reply.error;
  } else {
    // The service's own words are shown; an empty reply has none, and an
    // empty message box would say nothing (its failure stays in lastError).
    if (!CheckReplyText(reply.text) && !reply.text.isEmpty())
      emit replyTextProblem(reply.text.left(ShownReplyChars));
    const SearchReply read = ReadSearchReply(reply.text);
    t = read.words;
    if (read.ok())
      fPage = 0;
    else
      fLastError = read.error;
  }
  emit searchEnded();
  return fLastError.isEmpty();
}

void TSearchList::NextPage() {
  if (fPage < Pages() - 1)
    ++fPage;
}

void TSearchList::PreviousPage() {
  if (fPage > 0)
    --fPage;
}

void TSearchList::Clear() { t.clear(); }

QString TSearchList::getWord(int index) const {
  if (index < 0 || index >= PageSize)
    return {};
  const qsizetype position = qsizetype(fPage) * PageSize + index;
  return position < t.size() ? t[position] : QString();
}

} // namespace lumio
