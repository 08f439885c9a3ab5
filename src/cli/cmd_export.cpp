// lumio-cli export: the word list (or the history) as flash cards for Anki,
// written to a file Anki imports or sent to a running Anki's AnkiConnect.
#include "clicommand.h"
#include "historyfile.h"

#include "history/ankiconnect.h"
#include "history/ankinotes.h"
#include "service/httptransport.h"
#include "settings/settings.h"

namespace lumio::cli {
namespace {

// The literals join into one string without a line break, as Command::usage needs.
constexpr const char *ExportUsage =
    "export (--anki FILE | --ankiconnect [URL]) [--history]   the word list (--history: the history) as Anki "
    "notes: a file Anki imports, or sent to AnkiConnect (default Anki/ConnectUrl, http://127.0.0.1:8765), "
    "to the deck Anki/Deck with the note type Anki/NoteType";

int sendNotes(const QList<AnkiNote> &notes, const AnkiDeck &deck, const QString &url) {
  HttpTransport transport;
  const AnkiSendResult sent = sendToAnki(notes, deck, [&](const QByteArray &json) {
    const TextReply reply = transport.post(url, "application/json", json);
    // A negative status means that no HTTP reply came; only then is the transport's error passed
    // on.
    return AnkiConnectReply{reply.status, reply.status < 0 ? reply.error : QString(), reply.body};
  });
  switch (sent.outcome) {
  case AnkiSendResult::Outcome::NoAnki:
    // Both texts go in with one arg call. In chained calls a "%2F" inside the URL would be taken
    // for the marker %2 and replaced.
    printError(QStringLiteral("Anki does not answer at %1 (%2): start Anki with its AnkiConnect add-on")
                   .arg(url, sent.detail));
    return Failure;
  case AnkiSendResult::Outcome::NotAnkiConnect:
    printError(QStringLiteral("not AnkiConnect at %1: %2").arg(url, sent.detail));
    return Failure;
  case AnkiSendResult::Outcome::NoNoteType:
    printError(QStringLiteral("Anki has no note type \"%1\"").arg(sent.detail));
    return Failure;
  case AnkiSendResult::Outcome::Failed:
    printError(QStringLiteral("AnkiConnect refused the request: %1").arg(sent.detail));
    return Failure;
  case AnkiSendResult::Outcome::Sent: break;
  }
  // Refused notes do not make the command fail: their reasons are printed, the summary counts
  // them, and the exit code is still Success.
  for (const QString &reason : sent.refusals)
    printError(QStringLiteral("refused: %1").arg(reason));
  // The deck name goes in last, so that a percent marker inside it is not filled by a later arg.
  printLine(QStringLiteral("%1 added, %2 already there, %3 refused (deck \"%4\")")
                .arg(sent.added)
                .arg(sent.alreadyThere)
                .arg(sent.refused)
                .arg(deck.deck));
  return Success;
}

int exportCommand(const QStringList &args) {
  QString file;
  bool toAnkiConnect = false;
  QString url;
  bool history = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    // The tests on file and toAnkiConnect let one target through: a second --anki or --ankiconnect
    // falls to the usage error, as does --anki without a FILE after it.
    if (args[i] == QLatin1String("--anki") && file.isEmpty() && !toAnkiConnect && i + 1 < args.size()) {
      file = args[++i];
    } else if (args[i] == QLatin1String("--ankiconnect") && file.isEmpty() && !toAnkiConnect) {
      toAnkiConnect = true;
      // The URL is optional. In "--ankiconnect --history" the next argument begins with "--", so
      // url stays empty and the address from the settings is used below.
      if (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
        url = args[++i];
    } else if (args[i] == QLatin1String("--history")) {
      history = true;
    } else {
      return usageError(ExportUsage);
    }
  }
  if (file.isEmpty() && !toAnkiConnect)
    return usageError(ExportUsage);
  // A URL from the command line is checked before the settings and the database are touched; a bad
  // one counts as a usage mistake.
  if (toAnkiConnect && !url.isEmpty() && !HttpTransport::canCarry(url)) {
    printError(QStringLiteral("not an http address: %1").arg(url));
    return Usage;
  }

  Settings settings;
  settings.loadSettings();
  const AnkiDeck deck{settings.ankiDeck, settings.ankiNoteType};
  HistoryDatabase database;
  if (!openHistory(database))
    return Failure;
  const QList<AnkiNote> notes = history ? ankiNotesOf(database.history()) : ankiNotesOf(database.wordList());
  if (toAnkiConnect) {
    // An empty list is a failure only for AnkiConnect; with --anki the file is still written and
    // "0 notes" reported.
    if (notes.isEmpty()) {
      printError(history ? QStringLiteral("the history is empty") : QStringLiteral("the word list is empty"));
      return Failure;
    }
    return sendNotes(notes, deck, url.isEmpty() ? settings.ankiConnectUrl : url);
  }
  // writeAnkiFile returns the reason for a failure, so an empty string means the file was written.
  if (const QString error = writeAnkiFile(file, notes, deck); !error.isEmpty()) {
    printError(QStringLiteral("cannot write %1: %2").arg(file, error));
    return Failure;
  }
  printLine(QStringLiteral("%1 %2 written to %3")
                .arg(notes.size())
                .arg(notes.size() == 1 ? QStringLiteral("note") : QStringLiteral("notes"), file));
  return Success;
}

const CommandRegistration registration({"export", ExportUsage, exportCommand});

} // namespace
} // namespace lumio::cli
