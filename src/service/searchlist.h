#pragma once

#include "protocol/transport.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace lumio {

class RequestThread;

// One term search as the service answers it: the terms read (some, when the
// reply broke off), why it failed (empty when the reply was read whole), and
// a reply text that is not the service's JSON, kept for the user. The
// request blocks the calling thread.
struct TermSearch {
  QStringList terms;
  QString error;
  QString unexpectedText;
};
TermSearch searchTerms(Transport &transport, const QString &serviceUrl, const QString &loginUser,
                       const QString &loginPassMd5, int lang, const QString &word, bool match);

// The terms that contain the typed text ("contains") or match it in a
// full-text search ("fulltext"), as the service lists them, five to a page.
// The search runs on a thread of its own and ends with searchEnded; a newer
// search, or clear(), cancels one that still waits.
class SearchList : public QObject {
  Q_OBJECT

public:
  static constexpr int PageSize = 5;
  // The most of a reply's text that replyTextProblem hands on.
  static constexpr int ShownReplyChars = 1000;

  explicit SearchList(Transport &transport, QObject *parent = nullptr);
  ~SearchList() override; // cancels a running search and waits for it

  // The endpoint and the account of the login.
  void setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5);

  // Replaces the list with the terms of language lang (0..3) that contain
  // word (match false: the word's key is sent as "up") or match it (match
  // true: the text as typed is sent as "word"), and goes to page 0. When
  // the request or the reply fails the list keeps the terms read before the
  // failure (none when the request failed) and the page stays where it was;
  // nothing is reported but lastError(). Without a language it ends at once.
  void find(int lang, const QString &word, bool match);
  bool searching() const { return request_ != nullptr; }
  // The end of a search: its terms become the list's, from page 0 when its
  // reply was read whole; then searchEnded.
  void takeResults(const TermSearch &search);

  void nextPage();
  void previousPage();
  // Empties the terms and cancels a running search; the page and the
  // searched text stay.
  void clear();
  // Row index (0..4) of the current page, or "" when there is none.
  QString getWord(int index) const;

  int count() const { return int(results_.size()); }
  int pages() const { return (count() + PageSize - 1) / PageSize; }
  int page() const { return page_; }
  // The searched text as typed, and its key in the searched language.
  QString capWord() const { return wordCap_; }
  QString word() const { return word_; }
  int lang() const { return lang_; }
  const QStringList &terms() const { return results_; }
  // Why the last search failed; empty when its reply was read whole.
  QString lastError() const { return lastError_; }

signals:
  // A reply that is empty or does not begin with "{" (its first
  // ShownReplyChars characters), to be shown to the user.
  void replyTextProblem(const QString &text);
  // Every search ends with this, whether it succeeded or not: the window
  // sounds the information sound.
  void searchEnded();

private:
  Transport &transport_;
  QString serviceUrl_;
  QString loginUser_;
  QString loginPassMd5_;

  QString wordCap_;
  QString word_;
  int lang_ = 0;
  QStringList results_;
  int page_ = 0;
  QString lastError_;
  RequestThread *request_ = nullptr; // the running search
};

} // namespace lumio
