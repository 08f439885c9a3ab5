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

// The background download of one picture: GETs furl into fname with a
// client of its own. The file appears only when the download is complete
// and successful, so a failure leaves nothing and a later selection tries
// again. The caller claims fname first; the claim goes when the work ends.
class TImageThread : public QThread {
public:
  TImageThread(Transport &transport, qint32 id, const QString &url, const QString &name, BusyFileClaim claim,
               QObject *parent = nullptr);
  ~TImageThread() override; // cancels the download and waits for it to end

  const qint32 fid;    // the picture id
  const QString furl;  // the picture's address
  const QString fname; // the picture file

  // After the thread has finished.
  const TransferResult &result() const {
    fDone.observe();
    return fResult;
  }

protected:
  void run() override;

private:
  Transport &fTransport;
  BusyFileClaim fClaim;
  TransferResult fResult;
  WorkDone fDone;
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
  int running() const { return int(fThreads.size()); }

signals:
  // A download has ended; ok when fileName now holds the picture. The
  // window loads it only while it still waits for that id.
  void pictureLoaded(qint32 id, const QString &fileName, bool ok);

private:
  void finished(TImageThread *thread);

  Transport &fTransport;
  std::vector<std::unique_ptr<TImageThread>> fThreads;
};

} // namespace lumio
