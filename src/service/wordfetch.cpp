#include "wordfetch.h"

#include "dictionary/wordreply.h"
#include "protocol/requests.h"

#include <QFile>

#include <cstdio>

namespace lumio {

WordFetchThread::WordFetchThread(Transport &transport, const QString &endpoint, const QString &name,
                                 const QString &search, const QString &lang, const Account &account,
                                 BusyFileClaim claim, QObject *parent)
    : QThread(parent), url(endpoint), fileName(name), word(search), languageCode(lang), transport_(transport),
      account_(account), claim_(std::move(claim)) {}

WordFetchThread::~WordFetchThread() {
  requestInterruption();
  wait();
  done_.observe(); // the members the thread wrote are destroyed after this
}

void WordFetchThread::run() {
  failure_ = fetch();
  claim_.release();
  done_.publish();
}

QString WordFetchThread::fetch() {
  // The reply lands beside the word file first and is read there, so the
  // word file only ever holds a reply that reads.
  const QString part = fileName + QStringLiteral(".part");
  const Form form = wordFetchRequest(account_.user, account_.passMd5, languageCode, word);
  const TransferResult transfer = transport_.postFormToFile(url, form, part);
  if (!transfer.ok()) {
    QFile::remove(part);
    return transfer.error.isEmpty()
               ? QStringLiteral("the server answered with HTTP status %1").arg(transfer.status)
               : transfer.error;
  }
  QFile file(part);
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("the reply is empty");
  const WordReply reply = readWordReply(file.readAll());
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
  if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(fileName).constData()) != 0) {
    QFile::remove(part);
    return QStringLiteral("cannot store the reply as %1").arg(fileName);
  }
  return {};
}

} // namespace lumio
