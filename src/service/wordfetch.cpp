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
  // The reply is read from memory; only a reply that reads is stored, beside
  // the word file first and renamed over it in one step. It is not synced:
  // the cache lives only as long as the program runs.
  const Form form = wordFetchRequest(account_.user, account_.passMd5, languageCode, word);
  const TextReply transfer = transport_.postForm(url, form);
  if (!transfer.ok())
    return transfer.error.isEmpty()
               ? QStringLiteral("the server answered with HTTP status %1").arg(transfer.status)
               : transfer.error;
  if (transfer.body.isEmpty())
    return QStringLiteral("the reply is empty");
  text_ = decodeReplyBytes(transfer.body);
  reply_ = parseWordReply(text_);
  if (!reply_.valid)
    return QStringLiteral("the service's reply is unreadable: %1").arg(reply_.failure);
  if (isInterruptionRequested())
    return QStringLiteral("the fetch was cancelled");

  const QString part = fileName + QStringLiteral(".part");
  QFile file(part);
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       file.write(transfer.body) == transfer.body.size() && file.flush();
  file.close();
  // rename() replaces an older reply in one step.
  if (!written ||
      std::rename(QFile::encodeName(part).constData(), QFile::encodeName(fileName).constData()) != 0) {
    QFile::remove(part);
    return QStringLiteral("cannot store the reply as %1").arg(fileName);
  }
  return {};
}

} // namespace lumio
