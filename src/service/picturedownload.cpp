#include "picturedownload.h"

#include <algorithm>

namespace lumio {

TImageThread::TImageThread(Transport &transport, qint32 id, const QString &url, const QString &name,
                           BusyFileClaim claim, QObject *parent)
    : QThread(parent), fid(id), furl(url), fname(name), fTransport(transport), fClaim(std::move(claim)) {}

TImageThread::~TImageThread() {
  requestInterruption(); // ends a download that is still waiting for the server
  wait();
  fDone.observe(); // the members the thread wrote are destroyed after this
}

void TImageThread::run() {
  fResult = fTransport.getToFile(furl, fname);
  fClaim.release();
  fDone.publish();
}

PictureDownloads::PictureDownloads(Transport &transport, QObject *parent)
    : QObject(parent), fTransport(transport) {}

PictureDownloads::~PictureDownloads() { fThreads.clear(); }

bool PictureDownloads::start(qint32 id, const QString &url, const QString &fileName) {
  BusyFileClaim claim = BusyFileClaim::tryClaim(fileName);
  if (!claim.isHeld())
    return false;
  auto thread = std::make_unique<TImageThread>(fTransport, id, url, fileName, std::move(claim));
  TImageThread *started = thread.get();
  connect(
      started, &QThread::finished, this, [this, started] { finished(started); }, Qt::QueuedConnection);
  fThreads.push_back(std::move(thread));
  started->start();
  return true;
}

void PictureDownloads::finished(TImageThread *thread) {
  const auto it =
      std::find_if(fThreads.begin(), fThreads.end(),
                   [thread](const std::unique_ptr<TImageThread> &t) { return t.get() == thread; });
  if (it == fThreads.end())
    return;
  const std::unique_ptr<TImageThread> done = std::move(*it);
  fThreads.erase(it);
  emit pictureLoaded(done->fid, done->fname, done->result().ok());
}

} // namespace lumio
