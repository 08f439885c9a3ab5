/*
 * Turns a headword into a cache file name, gets that file from disk or the service, and has the
 * lookup read it into its model. Requests run on a worker thread; the model is read on the thread
 * that handles this object's events. An Outcome travels along the whole path and is emitted at its
 * end, unless the jump is cancelled.
 */
#include "wordjump.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "protocol/requests.h"
#include "service/busyfiles.h"
#include "service/datafolders.h"
#include "service/requestthread.h"
#include "service/wordlookup.h"

#include <QFileInfo>

#include <memory>

namespace lumio {

WordJump::WordJump(Transport &transport, WordLookup &lookup, QObject *parent)
    : QObject(parent), transport_(transport), lookup_(lookup) {}

WordJump::~WordJump() { delete request_; }

void WordJump::setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5) {
  serviceUrl_ = serviceUrl;
  loginUser_ = loginUser;
  loginPassMd5_ = loginPassMd5;
}

void WordJump::cancel() {
  if (request_)
    request_->cancel(); // it deletes itself once its thread has ended
  request_ = nullptr;
}

void WordJump::start(int language, const QString &name) {
  cancel();
  Outcome outcome;
  // A language outside the known ones yields an empty key, so the code table below is indexed only
  // with a valid language.
  const QString key = !isLanguage(language)       ? QString()
                      : isKeyText(language, name) ? name
                                                  : wordKeyFor(language, name);
  if (key.isEmpty()) {
    emit finished(outcome);
    return;
  }
  outcome.fileName = wordCacheFile(lookup_.dataRoot(), language, key);
  // A claimed file is left to the worker, which can wait for its writer without blocking the
  // caller.
  if (QFileInfo::exists(outcome.fileName) && !isFileClaimed(outcome.fileName)) {
    read(language, outcome);
    return;
  }

  // The fetch, on its own thread. A background fetch of the same file
  // finishes first; the transport's time-outs bound the wait.
  auto fetched = std::make_shared<Outcome>(outcome);
  const Form form = exactWordRequest(loginUser_, loginPassMd5_, LanguageCodes[size_t(language)], name);
  request_ = new RequestThread(
      [this, fetched, form, url = serviceUrl_] {
        waitWhileClaimed(fetched->fileName);
        // The earlier writer may have stored the file; then no request is made and fetched stays
        // false.
        if (QFileInfo::exists(fetched->fileName))
          return;
        BusyFileClaim claim = BusyFileClaim::tryClaim(fetched->fileName);
        if (claim.isHeld()) {
          fetched->fetched = true;
          fetched->transfer = transport_.postFormToFile(url, form, fetched->fileName);
        }
      },
      this);
  connect(request_, &RequestThread::finished, this, [this, fetched, language] {
    request_->deleteLater();
    // Cleared before read() emits finished(), so a slot that calls start() does not cancel this
    // ended request.
    request_ = nullptr;
    read(language, *fetched);
  });
  request_->start();
}

void WordJump::read(int language, Outcome outcome) {
  // A reply that arrived but does not read is removed by the lookup; why
  // is kept for the user.
  QString rejection;
  const QMetaObject::Connection rejected =
      connect(&lookup_, &WordLookup::wordFileRejected,
              [&rejection](const QString &, const QString &why) { rejection = why; });
  outcome.read = lookup_.readWordFile(language, outcome.fileName);
  // The slot holds a reference to the local rejection, so it must not outlive this call.
  disconnect(rejected);
  // An unreadable file that was already cached leaves unreadable empty, so failed() stays false.
  if (outcome.fetched && outcome.transfer.ok() && !outcome.read)
    outcome.unreadable = rejection.isEmpty() ? QStringLiteral("it is no word reply") : rejection;
  emit finished(outcome);
}

} // namespace lumio
