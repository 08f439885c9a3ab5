#pragma once

#include "busyfiles.h"
#include "workdone.h"

#include "dictionary/wordreply.h"
#include "protocol/transport.h"

#include <QString>

#include <atomic>

class QThread;

namespace lumio {

// The background fetch of one word file: posts "equal" (or "search" for an
// id) and puts the reply under fileName, only when it arrived complete and
// reads as a word file; otherwise nothing is left there and failure() says
// why. The reply as read is kept for the caller, which need not read the
// file again. The caller claims fileName first; the claim is released on the
// fetching thread as soon as the file is in place, so readers waiting for it
// never wait on the caller's thread.
//
// run() does the work on whichever worker thread it is given; cancel() may
// come from any thread, before or during run(). A cancelled fetch interrupts
// its worker thread, which stays interrupted: its pool is not used again.
class WordFetch {
public:
  struct Account {
    QString user;    // LoginUser
    QString passMd5; // LoginPassMd5
  };

  WordFetch(Transport &transport, const QString &endpoint, const QString &name, const QString &search,
            const QString &lang, const Account &account, BusyFileClaim claim);
  ~WordFetch();
  WordFetch(const WordFetch &) = delete;
  WordFetch &operator=(const WordFetch &) = delete;

  const QString url;          // the endpoint
  const QString fileName;     // the word file to write
  const QString word;         // the word asked for, as entered
  const QString languageCode; // the language code

  void run();
  // A fetch not yet run ends at once; a running one ends as the transport
  // notices its thread's interruption (within a quarter of a second).
  void cancel();

  // After run() has ended:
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

private:
  QString fetch();

  Transport &transport_;
  const Account account_;
  BusyFileClaim claim_;
  QString failure_;
  QString text_;
  WordReply reply_;
  WorkDone done_;
  std::atomic<bool> cancelled_{false};
  std::atomic<QThread *> thread_{nullptr}; // the worker while run() runs
};

} // namespace lumio
