#pragma once

#include "busyfiles.h"
#include "workdone.h"

#include "protocol/transport.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <vector>

namespace lumio {

// The background download of one picture: GETs url into fileName with a
// client of its own. The file appears only when the download is complete
// and successful, so a failure leaves nothing and a later selection tries
// again. The caller claims fileName first; the claim goes when the work ends.
class PictureDownloadThread : public QThread {
public:
  PictureDownloadThread(Transport &transport, qint32 id, const QString &address, const QString &name,
                        BusyFileClaim claim, QObject *parent = nullptr);
  ~PictureDownloadThread() override; // cancels the download and waits for it to end

  const qint32 pictureId; // the picture id
  const QString url;      // the picture's address
  const QString fileName; // the picture file

  // After the thread has finished.
  const TransferResult &result() const {
    done_.observe();
    return result_;
  }

protected:
  void run() override;

private:
  Transport &transport_;
  BusyFileClaim claim_;
  TransferResult result_;
  WorkDone done_;
};

// Runs picture downloads, one per file at a time, and reports each end on
// the thread this object lives on. Destroying it cancels running ones and
// waits for them.
class PictureDownloads : public QObject {
  Q_OBJECT

public:
  explicit PictureDownloads(Transport &transport, QObject *parent = nullptr);
  ~PictureDownloads() override;

  // Starts downloading picture id from url into fileName. False when that
  // file is being written already (its download reports when it ends).
  bool start(qint32 id, const QString &url, const QString &fileName);
  int running() const { return int(threads_.size()); }

signals:
  // A download has ended; ok when fileName now holds the picture. The
  // window loads it only while it still waits for that id.
  void pictureLoaded(qint32 id, const QString &fileName, bool ok);

private:
  void finished(PictureDownloadThread *thread);

  Transport &transport_;
  std::vector<std::unique_ptr<PictureDownloadThread>> threads_;
};

} // namespace lumio
