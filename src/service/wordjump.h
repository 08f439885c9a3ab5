#pragma once

#include "protocol/transport.h"

#include <QObject>
#include <QString>

namespace lumio {

class RequestThread;
class WordLookup;

// The jump to one exact word: the word's reply is fetched into the cache of
// its language when it is not there yet, then read into the word model, and
// finished() reports the outcome. A cached reply is read at once (finished()
// comes before start() returns); a fetch runs on a thread of its own,
// bounded by the transport's time-outs, and finished() comes through the
// event loop. A newer jump cancels an older one that still fetches, as
// cancel() does: the cancelled jump reports nothing.
//
// A name that a reply gave (the previous or next headword) is used as a
// cache file name only when it consists of key characters; otherwise its
// key names the file. The name itself is what the service is asked for.
class WordJump : public QObject {
  Q_OBJECT

public:
  struct Outcome {
    bool fetched = false; // a request went to the service
    TransferResult transfer;
    bool read = false;  // the reply file was read into the model
    QString fileName;   // the cache file; empty when the name has no key
    QString unreadable; // why a reply that arrived could not be read
    bool failed() const { return fetched && (!transfer.ok() || !unreadable.isEmpty()); }
  };

  WordJump(Transport &transport, WordLookup &lookup, QObject *parent = nullptr);
  ~WordJump() override; // cancels a running fetch and waits for it

  // The endpoint and the account of the login.
  void setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5);

  void start(int language, const QString &name);
  void cancel();
  bool fetching() const { return request_ != nullptr; }

signals:
  void finished(const lumio::WordJump::Outcome &outcome);

private:
  void read(int language, Outcome outcome);

  Transport &transport_;
  WordLookup &lookup_;
  QString serviceUrl_;
  QString loginUser_;
  QString loginPassMd5_;
  RequestThread *request_ = nullptr; // the running fetch
};

} // namespace lumio
