#pragma once

#include "desktop/wordsummaries.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QStringList>

namespace lumio {

// A result of the desktop's search names its word by language and word:
// "DE:Haus".
QString resultIdOf(const WordSummary &summary);
// The language and word a result names; language -1 when it names none.
std::pair<int, QString> parseResultId(const QString &id);

// A term of the desktop's search as Lumio looks it up: the terms joined by
// blanks, when that has at least two letters and can stand as a typed word.
QString searchTermOf(const QStringList &terms);

// What the desktops' searches share: a term is looked up in the active
// language and then the other three, on threads of their own, and the call
// that asked is answered when the words come; the window's thread never
// waits for the service, and a slow or absent service gives no results
// within the deadline. A chosen result is reported, to be shown.
class DesktopSearch : public QObject, protected QDBusContext {
  Q_OBJECT

public:
  // Serves the search at path.
  bool registerOn(QDBusConnection connection, const QString &path);
  // The language searched first.
  void setActiveLanguage(int language) { activeLanguage_ = language; }
  int activeLanguage() const { return activeLanguage_; }

signals:
  // language: 0..3, or -1 for the active one.
  void lookupRequested(int language, const QString &text);

protected:
  explicit DesktopSearch(WordSummaries &summaries, QObject *parent = nullptr);

  // Called while serving a call: the call is answered once the term's words
  // are found. False when the term is no search term (the caller answers).
  bool answerLater(const QString &term);
  // The answer to a call, made of the words found for it.
  virtual QVariant answer(const QList<WordSummary> &summaries) = 0;
  // A result chosen by its id.
  void show(const QString &id);

private:
  void found(quint64 search, const QList<WordSummary> &summaries);

  WordSummaries &summaries_;
  QDBusConnection connection_{QString()};
  int activeLanguage_ = -1;
  QHash<quint64, QDBusMessage> waiting_; // calls by the search that answers them
};

} // namespace lumio
