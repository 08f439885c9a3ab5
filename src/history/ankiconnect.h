#pragma once

#include "history/ankinotes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace lumio {

// Where AnkiConnect, Anki's add-on for other programs, listens by default.
inline constexpr char DefaultAnkiConnectUrl[] = "http://127.0.0.1:8765";

// One AnkiConnect request as the transport carried it: the HTTP status
// (-1 when no answer came), why the transfer failed (empty when it did
// not), and the answer's body.
struct AnkiConnectReply {
  int status = -1;
  QString error;
  QByteArray body;
};
// Posts one request's JSON body and returns the answer; blocks.
using AnkiConnectPost = std::function<AnkiConnectReply(const QByteArray &json)>;

// The body of an AnkiConnect request, version 6: {"action", "version",
// "params"} (params left out when empty).
QByteArray ankiConnectRequest(const QString &action, const QByteArray &paramsJson = {});

// What sending the notes came to.
struct AnkiSendResult {
  enum class Outcome {
    Sent,           // every note was offered: see the counts
    NoAnki,         // nothing answered: Anki is not running, or has no AnkiConnect
    NotAnkiConnect, // something answered that is not AnkiConnect
    NoNoteType,     // Anki has no note type of that name
    Failed,         // AnkiConnect refused the request (its words in detail)
  };
  Outcome outcome = Outcome::Sent;
  QString detail; // the transfer's or Anki's words for what failed
  int added = 0;
  int alreadyThere = 0; // a note of the same front was in the deck
  int refused = 0;
  QStringList refusals; // Anki's reason for each refused note
};

// Sends the notes to the deck through AnkiConnect: asks for the decks and
// note types (deckNames, modelNames), makes the deck when it is missing
// (createDeck), then adds the notes (addNotes) without duplicates within the
// deck. Each note is added by a request of its own: when one of a batch
// fails, AnkiConnect's answer says what failed but not which notes went in,
// and a count of added, already there and refused must be exact. A failure
// of the transfer midway stops it; the counts say how far it came.
AnkiSendResult sendToAnki(const QList<AnkiNote> &notes, const AnkiDeck &deck, const AnkiConnectPost &post);

} // namespace lumio
