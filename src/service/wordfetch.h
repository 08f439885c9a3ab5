#pragma once

#include "busyfiles.h"
#include "workdone.h"

#include "protocol/transport.h"

#include <QString>
#include <QThread>

namespace lumio {

// The background fetch of one word file: posts "equal" (or "search" for an
// id) and puts the reply under fname, only when it arrived complete and
// reads as a word file; otherwise nothing is left there and failure() says
// why. The caller claims fname first; the claim is released on this thread
// as soon as the file is in place, so readers waiting for it never wait on
// the caller's thread.
class TJSONThread : public QThread {
public:
  struct Account {
    QString user;    // LoginUser
    QString passMd5; // LoginPassMd5
  };

  TJSONThread(Transport &transport, const QString &url, const QString &name, const QString &search,
              const QString &lang, const Account &account, BusyFileClaim claim, QObject *parent = nullptr);
  ~TJSONThread() override; // waits for the work to end

  const QString furl;    // the endpoint
  const QString fname;   // the word file to write
  const QString fsearch; // the word asked for, as entered
  const QString flang;   // the language code

  // After the thread has finished:
  bool succeeded() const {
    fDone.observe();
    return fFailure.isEmpty();
  }
  QString failure() const {
    fDone.observe();
    return fFailure;
  }

protected:
  void run() override;

private:
  QString fetch();

  Transport &fTransport;
  const Account fAccount;
  BusyFileClaim fClaim;
  QString fFailure;
  WorkDone fDone;
};

} // namespace lumio
