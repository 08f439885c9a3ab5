#pragma once

#include "protocol/transport.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace lumio {

// The terms that contain the typed text ("contains") or match it in a
// full-text search ("fulltext"), as the service lists them, five to a page.
// The search blocks the calling thread for the time of its request.
class SearchList : public QObject {
  Q_OBJECT

public:
  static constexpr int PageSize = 5;
  // The most of a reply's text that replyTextProblem hands on.
  static constexpr int ShownReplyChars = 1000;

  explicit SearchList(Transport &transport, QObject *parent = nullptr);

  // The endpoint and the account of the login.
  void setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5);

  // Replaces the list with the terms of language lang (0..3) that contain
  // word (match false: the word's key is sent as "up") or match it (match
  // true: the text as typed is sent as "word"), and goes to page 0. When
  // the request or the reply fails the list keeps the terms read before the
  // failure (none when the request failed) and the page stays where it was;
  // nothing is reported but lastError(). True when the reply was read whole.
  bool find(int lang, const QString &word, bool match);

  void nextPage();
  void previousPage();
  // Empties the terms; the page and the searched text stay.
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
};

} // namespace lumio
