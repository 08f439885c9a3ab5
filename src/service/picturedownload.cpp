/*
 * Each download runs on a thread of its own, which the manager keeps in a list until the finished
 * signal comes back to it through the event loop. The file claim travels with the thread, and the
 * result passes from worker to reader through done_: publish after the last write, observe before
 * the first read.
 */
#include "picturedownload.h"

#include <algorithm>

namespace lumio {

PictureDownloadThread::PictureDownloadThread(Transport &transport, qint32 id, const QString &address,
                                             const QString &name, BusyFileClaim claim, QObject *parent)
    : QThread(parent), pictureId(id), url(address), fileName(name), transport_(transport),
      claim_(std::move(claim)) {}

PictureDownloadThread::~PictureDownloadThread() {
  requestInterruption(); // ends a download that is still waiting for the server
  // Members and the QThread base must outlive run(), so this blocks until it has returned.
  wait();
  done_.observe(); // the members the thread wrote are destroyed after this
}

void PictureDownloadThread::run() {
  result_ = transport_.getToFile(url, fileName);
  // Released inside run(), before finished is emitted, so a slot told of the end can already claim
  // the same file again.
  claim_.release();
  done_.publish();
}

PictureDownloads::PictureDownloads(Transport &transport, QObject *parent)
    : QObject(parent), transport_(transport) {}

PictureDownloads::~PictureDownloads() { threads_.clear(); }

bool PictureDownloads::start(qint32 id, const QString &url, const QString &fileName) {
  BusyFileClaim claim = BusyFileClaim::tryClaim(fileName);
  if (!claim.isHeld())
    return false;
  auto thread = std::make_unique<PictureDownloadThread>(transport_, id, url, fileName, std::move(claim));
  PictureDownloadThread *started = thread.get();
  // The signal is emitted in the worker's thread; queuing moves the call to this object's thread,
  // where the list is changed.
  connect(
      started, &QThread::finished, this, [this, started] { finished(started); }, Qt::QueuedConnection);
  threads_.push_back(std::move(thread));
  started->start();
  return true;
}

void PictureDownloads::finished(PictureDownloadThread *thread) {
  const auto it =
      std::find_if(threads_.begin(), threads_.end(),
                   [thread](const std::unique_ptr<PictureDownloadThread> &t) { return t.get() == thread; });
  if (it == threads_.end())
    return;
  // Taken out of the list before the signal, so running() no longer counts it, while the object
  // lives on until the emit returns.
  const std::unique_ptr<PictureDownloadThread> done = std::move(*it);
  threads_.erase(it);
  emit pictureLoaded(done->pictureId, done->fileName, done->result().ok());
}

} // namespace lumio
