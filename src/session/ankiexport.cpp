/*
 * Turns the word list or the history into Anki notes, then writes them to a file or posts them to
 * AnkiConnect. Both commands begin with a read of the history store: writing happens inside the
 * function that gets the database, while sending starts in the one that takes its result. The
 * sending_ flag spans the read and the request, and is cleared before the message that ends a
 * send.
 */
#include "ankiexport.h"

#include "history/ankiconnect.h"
#include "history/historystore.h"
#include "service/httptransport.h"
#include "service/requestthread.h"

#include <QDir>

#include <memory>

namespace lumio {

namespace {

struct FileWritten {
  int notes = 0;
  QString error;
};

// A word of Anki's refusals is enough; the first three say what is wrong.
QString refusalsText(const QStringList &refusals) {
  QStringList shown = refusals.mid(0, 3);
  // Five refusals give the first three and a line of dots; exactly three are shown without dots.
  if (refusals.size() > 3)
    shown.append(QStringLiteral("..."));
  return shown.join(u'\n');
}

} // namespace

AnkiExport::AnkiExport(HistoryStore &history, QObject *parent)
    : QObject(parent), history_(history), connectUrl_(QLatin1String(DefaultAnkiConnectUrl)) {}

// Outside a send request_ is null and the delete does nothing.
AnkiExport::~AnkiExport() { delete request_; }

void AnkiExport::writeFile(const QString &fileName, bool history) {
  // The deck is copied into the job, so a setDeck() call made before the job runs does not change
  // this file.
  history_.read(
      this,
      [fileName, history, deck = deck_](HistoryDatabase &database) {
        const QList<AnkiNote> notes =
            history ? ankiNotesOf(database.history()) : ankiNotesOf(database.wordList());
        return FileWritten{int(notes.size()), writeAnkiFile(fileName, notes, deck)};
      },
      [this, fileName](const FileWritten &written) {
        const QString shownName = QDir::toNativeSeparators(fileName);
        // The note count is filled in even when writing failed, so the error must be tested first.
        if (!written.error.isEmpty())
          emit finished(tr("%1 could not be written: %2").arg(shownName, written.error));
        else
          emit finished(tr("%n note(s) for Anki written to %1.", nullptr, written.notes).arg(shownName));
      },
      [this](const QString &problem) { emit finished(problem); });
}

void AnkiExport::send() {
  if (sending_)
    return;
  // Set before the read, because request_ stays null until the notes arrive; a second send() in
  // between would otherwise start another request.
  sending_ = true;
  history_.read(
      this, [](HistoryDatabase &database) { return ankiNotesOf(database.wordList()); },
      [this](const QList<AnkiNote> &notes) {
        if (notes.isEmpty()) {
          sending_ = false;
          emit finished(tr("The word list is empty: there is nothing to send to Anki."));
          return;
        }
        startSending(notes);
      },
      [this](const QString &problem) {
        sending_ = false;
        emit finished(problem);
      });
}

void AnkiExport::startSending(const QList<AnkiNote> &notes) {
  // Shared by the job and the finished handler, so the job can store its outcome without touching
  // this object.
  auto result = std::make_shared<AnkiSendResult>();
  request_ = new RequestThread(
      [result, notes, deck = deck_, url = connectUrl_] {
        HttpTransport transport;
        *result = sendToAnki(notes, deck, [&transport, &url](const QByteArray &json) {
          const TextReply reply = transport.post(url, "application/json", json);
          // A status that came with a broken body still says who answered.
          return AnkiConnectReply{reply.status, reply.status < 0 ? reply.error : QString(), reply.body};
        });
      },
      this);
  connect(request_, &RequestThread::finished, this, [this, result] {
    // This may run inside a signal of request_ itself, so the deletion is left to the event loop.
    // Clearing the pointer keeps the destructor from deleting the thread a second time.
    request_->deleteLater();
    request_ = nullptr;
    sending_ = false;
    const AnkiSendResult &sent = *result;
    switch (sent.outcome) {
    case AnkiSendResult::Outcome::NoAnki:
      emit finished(tr("Anki does not answer at %1 (%2). Start Anki with its AnkiConnect add-on and send "
                       "again: the word list stays as it is.")
                        .arg(connectUrl_, sent.detail));
      return;
    case AnkiSendResult::Outcome::NotAnkiConnect:
      emit finished(tr("What answers at %1 is not AnkiConnect: %2").arg(connectUrl_, sent.detail));
      return;
    case AnkiSendResult::Outcome::NoNoteType:
      emit finished(tr("Anki has no note type \"%1\"; choose one with the fields Front and Back "
                       "(Anki/NoteType in the settings).")
                        .arg(sent.detail));
      return;
    case AnkiSendResult::Outcome::Failed:
      emit finished(tr("AnkiConnect refused the request: %1").arg(sent.detail));
      return;
    case AnkiSendResult::Outcome::Sent: break;
    }
    QString text = tr("Sent to the Anki deck \"%1\": %2 added, %3 already there, %4 refused.")
                       .arg(deck_.deck)
                       .arg(sent.added)
                       .arg(sent.alreadyThere)
                       .arg(sent.refused);
    if (!sent.refusals.isEmpty())
      text += u'\n' + refusalsText(sent.refusals);
    emit finished(text);
  });
  // Started after the connection is made, so even a request that ends at once reaches the handler.
  request_->start();
}

} // namespace lumio
