#pragma once

#include "protocol/transport.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace lumio {

// The terms that contain the typed text ("contains") or match it in a
// full-text search ("fulltext"), as the service lists them, five to a page.
// The search blocks the calling thread for the time of its request.
class TSearchList : public QObject {
  Q_OBJECT

public:
  static constexpr int PageSize = 5;
  // The most of a reply's text that replyTextProblem hands on.
  static constexpr int ShownReplyChars = 1000;

  explicit TSearchList(Transport &transport, QObject *parent = nullptr);

  // The endpoint and the account of the login.
  void setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5);

  // Replaces the list with the terms of language lang (0..3) that contain
  // word (match false: the word's key is sent as "up") or match it (match
  // true: the text as typed is sent as "word"), and goes to page 0. When
  // the request or the reply fails the list keeps the terms read before the
  // failure (none when the request failed) and the page stays where it was;
  // nothing is reported but lastError(). True when the reply was read whole.
  bool Find(int lang, const QString &word, bool match);

  void NextPage();
  void PreviousPage();
  // Empties the terms; the page and the searched text stay.
  void Clear();
  // Row index (0..4) of the current page, or "" when there is none.
  QString getWord(int index) const;

  int Count() const { return int(t.size()); }
  int Pages() const { return (Count() + PageSize - 1) / PageSize; }
  int Page() const { return fPage; }
  // The searched text as typed, and its key in the searched language.
  QString CapWord() const { return fWordCap; }
  QString word() const { return fWord; }
  int lang() const { return fLang; }
  const QStringList &terms() const { return t; }
  // Why the last search failed; empty when its reply was read whole.
  QString lastError() const { return fLastError; }

signals:
  // A reply that is empty or does not begin with "{" (its first
  // ShownReplyChars characters), to be shown to the user.
  void replyTextProblem(const QString &text);
  // Every search ends with this, whether it succeeded or not: the window
  // sounds the information sound.
  void searchEnded();

private:
  Transport &fTransport;
  QString fServiceUrl;
  QString fLoginUser;
  QString fLoginPassMd5;

  QString fWordCap;
  QString fWord;
  int fLang = 0;
  QStringList t;
  int fPage = 0;
  QString fLastError;
};

} // namespace lumio
