#pragma once

#include "busyfiles.h"
#include "workdone.h"

#include "dictionary/wordreply.h"
#include "protocol/transport.h"

#include <QString>
#include <QThread>

namespace lumio {

// The background fetch of one word file: posts "equal" (or "search" for an
// id) and puts the reply under fileName, only when it arrived complete and
// reads as a word file; otherwise nothing is left there and failure() says
// why. The reply as read is kept for the caller, which need not read the
// file again. The caller claims fileName first; the claim is released on this thread
// as soon as the file is in place, so readers waiting for it never wait on
// the caller's thread.
class WordFetchThread : public QThread {
public:
  struct Account {
    QString user;    // LoginUser
    QString passMd5; // LoginPassMd5
  };

  WordFetchThread(Transport &transport, const QString &endpoint, const QString &name, const QString &search,
                  const QString &lang, const Account &account, BusyFileClaim claim,
                  QObject *parent = nullptr);
  ~WordFetchThread() override; // waits for the work to end

  const QString url;          // the endpoint
  const QString fileName;     // the word file to write
  const QString word;         // the word asked for, as entered
  const QString languageCode; // the language code

  // After the thread has finished:
  bool succeeded() const {
    done_.observe();
    return failure_.isEmpty();
  }
  QString failure() const {
    done_.observe();
    return failure_;
  }
  // The stored reply, decoded and read (when succeeded).
  const QString &replyText() const {
    done_.observe();
    return text_;
  }
  const WordReply &reply() const {
    done_.observe();
    return reply_;
  }

protected:
  void run() override;

private:
  QString fetch();

  Transport &transport_;
  const Account account_;
  BusyFileClaim claim_;
  QString failure_;
  QString text_;
  WordReply reply_;
  WorkDone done_;
};

} // namespace lumio
