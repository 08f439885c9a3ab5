#include "wordfetch.h"

#include "dictionary/wordreply.h"
#include "protocol/requests.h"

#include <QFile>

#include <cstdio>

namespace lumio {

TJSONThread::TJSONThread(Transport &transport, const QString &url, const QString &name, const QString &search,
                         const QString &lang, const Account &account, BusyFileClaim claim, QObject *parent)
    : QThread(parent), furl(url), fname(name), fsearch(search), flang(lang), fTransport(transport),
      fAccount(account), fClaim(std::move(claim)) {}

TJSONThread::~TJSONThread() {
  requestInterruption();
  wait();
  fDone.observe(); // the members the thread wrote are destroyed after this
}

void TJSONThread::run() {
  fFailure = fetch();
  fClaim.release();
  fDone.publish();
}

QString TJSONThread::fetch() {
  // The reply lands beside the word file first and is read there, so the
  // word file only ever holds a reply that reads.
  const QString part = fname + QStringLiteral(".part");
  const Form form = WordFetchRequest(fAccount.user, fAccount.passMd5, flang, fsearch);
  const TransferResult transfer = fTransport.postFormToFile(furl, form, part);
  if (!transfer.ok()) {
    QFile::remove(part);
    return transfer.error.isEmpty()
               ? QStringLiteral("the server answered with HTTP status %1").arg(transfer.status)
               : transfer.error;
  }
  QFile file(part);
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("the reply is empty");
  const WordReply reply = ReadWordReply(file.readAll());
  file.close();
  if (!reply.valid) {
    QFile::remove(part);
    return QStringLiteral("the service's reply is unreadable: %1").arg(reply.failure);
  }
  if (isInterruptionRequested()) {
    QFile::remove(part);
    return QStringLiteral("the fetch was cancelled");
  }
  // rename() replaces an older reply in one step.
  if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(fname).constData()) != 0) {
    QFile::remove(part);
    return QStringLiteral("cannot store the reply as %1").arg(fname);
  }
  return {};
}

} // namespace lumio
