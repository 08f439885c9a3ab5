#include "wordfetch.h"

#include "dictionary/wordreply.h"
#include "protocol/requests.h"

#include <QFile>
#include <QThread>

#include <cstdio>

namespace lumio {

WordFetch::WordFetch(Transport &transport, const QString &endpoint, const QString &name,
                     const QString &search, const QString &lang, const Account &account, BusyFileClaim claim)
    : url(endpoint), fileName(name), word(search), languageCode(lang), transport_(transport),
      account_(account), claim_(std::move(claim)) {}

WordFetch::~WordFetch() {
  done_.observe(); // the members the worker wrote are destroyed after this
}

void WordFetch::run() {
  // Either cancel() sees the thread and interrupts it, or this sees the
  // cancellation: both flags are sequentially consistent.
  thread_.store(QThread::currentThread());
  failure_ = cancelled_.load() ? QStringLiteral("the fetch was cancelled") : fetch();
  thread_.store(nullptr);
  claim_.release();
  done_.publish();
}

void WordFetch::cancel() {
  cancelled_.store(true);
  if (QThread *thread = thread_.load())
    thread->requestInterruption();
}

QString WordFetch::fetch() {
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
  if (cancelled_.load())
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
