#pragma once

#include "protocol/transport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

class QThread;
class QThreadPool;

namespace lumio {

// A word as the desktop's search shows it: the first entry's word in its
// language, and its first translation into each of the other languages that
// has one, in the order of the languages.
struct WordSummary {
  int language = -1;
  QString word;
  QStringList translations;

  // "Haus (DE)", and "kuća · house · maison".
  QString title() const;
  QString description() const;
};

// Looks a term up in all four languages for the desktop's search: one
// "equal" request per language, all at once on threads of its own, never on
// the caller's. The transport's time-outs bound each request; a search whose
// answers do not all come within the deadline ends with those that came.
class WordSummaries : public QObject {
  Q_OBJECT

public:
  explicit WordSummaries(std::unique_ptr<Transport> transport, QObject *parent = nullptr);
  ~WordSummaries() override; // interrupts the running requests and waits for them

  // The endpoint and the account of the login.
  void setService(const QString &serviceUrl, const QString &user, const QString &passMd5);
  void setDeadline(int milliseconds) { deadline_ = milliseconds; }

  // Starts a search and returns its number; found() follows, with the
  // summaries of the active language first and then of the others in their
  // order.
  quint64 find(const QString &term, int activeLanguage);

  // One language's summary, fetched and read on the calling thread:
  // nothing when the word has no entry there or the request failed.
  static std::optional<WordSummary> summarize(Transport &transport, const QString &serviceUrl,
                                              const QString &user, const QString &passMd5, int language,
                                              const QString &term);

signals:
  void found(quint64 search, const QList<WordSummary> &summaries);

private:
  struct Search;
  void answered(quint64 search, int language, const std::optional<WordSummary> &summary);
  void finish(quint64 search);

  std::unique_ptr<Transport> transport_;
  std::unique_ptr<QThreadPool> workers_;
  QString serviceUrl_;
  QString user_;
  QString passMd5_;
  int deadline_ = 1500;
  quint64 lastSearch_ = 0;
  std::map<quint64, std::unique_ptr<Search>> searches_;
  // The pool's threads that run a request now: the destructor interrupts
  // them, so that a stalled service does not hold the close.
  std::mutex runningMutex_;
  std::set<QThread *> running_;
  bool closing_ = false; // guarded by runningMutex_
};

} // namespace lumio
