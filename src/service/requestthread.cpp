/*
 * Wraps a QThread whose end is handled on the owner's thread, where cancelled_ is also set and
 * read. The work publishes through done_, and onThreadFinished observes it before telling anyone.
 */
#include "requestthread.h"

#include <QThread>

namespace lumio {

RequestThread::RequestThread(std::function<void()> work, QObject *parent) : QObject(parent) {
  thread_ = QThread::create([this, work = std::move(work)] {
    work();
    done_.publish();
  });
  connect(thread_, &QThread::finished, this, &RequestThread::onThreadFinished);
}

RequestThread::~RequestThread() {
  thread_->requestInterruption();
  thread_->wait();
  delete thread_;
}

void RequestThread::start() { thread_->start(); }

void RequestThread::cancel() {
  // Checked when the thread's end is delivered, so a cancel after the work is done but before
  // delivery still suppresses finished().
  cancelled_ = true;
  thread_->requestInterruption();
  if (thread_->isFinished()) // its end may already be on its way: deleting twice is safe
    deleteLater();
}

void RequestThread::onThreadFinished() {
  done_.observe();
  if (cancelled_)
    deleteLater();
  else
    emit finished();
}

} // namespace lumio
