#pragma once

#include "history/ankinotes.h"

#include <QObject>
#include <QString>

namespace lumio {

class HistoryStore;
class RequestThread;

// Flash cards for Anki from the word list (or the history): written to a
// file Anki imports ("Export for Anki...") or sent to a running Anki through
// its AnkiConnect add-on ("Send to Anki"). The entries are read after every
// change made before the command; the file is written on the database's
// thread and AnkiConnect is asked on a thread of its own, so the window
// never waits. Each command ends with finished(), in words for the person;
// nothing is taken off the word list, whatever the outcome.
class AnkiExport : public QObject {
  Q_OBJECT

public:
  explicit AnkiExport(HistoryStore &history, QObject *parent = nullptr);
  ~AnkiExport() override; // a send that still runs is cancelled

  void setDeck(const AnkiDeck &deck) { deck_ = deck; }
  void setConnectUrl(const QString &url) { connectUrl_ = url; }

  // The word list, or with history the history, as an Anki file.
  void writeFile(const QString &fileName, bool history);
  // The word list's entries to AnkiConnect; one send at a time.
  void send();
  bool sending() const { return sending_; }

signals:
  void finished(const QString &message);

private:
  void startSending(const QList<AnkiNote> &notes);

  HistoryStore &history_;
  AnkiDeck deck_;
  QString connectUrl_;
  bool sending_ = false;
  RequestThread *request_ = nullptr;
};

} // namespace lumio
