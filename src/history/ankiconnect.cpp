/*
 * Puts notes into a running Anki through AnkiConnect's JSON requests. Each question goes through
 * ask, which builds the body, calls the caller's post function and sorts what comes back into an
 * Answer; failureOf turns that into an outcome. sendToAnki checks the note type before it creates
 * a deck or adds a note, so a missing note type ends the run with nothing written.
 */
#include "ankiconnect.h"

#include <nlohmann/json.hpp>

namespace lumio {

namespace {

using nlohmann::json;

std::string utf8(const QString &text) { return text.toStdString(); }

QString textOf(const json &value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>())
                           : QString::fromStdString(value.dump());
}

// One answer read: {"result": ..., "error": null or a text}.
struct Answer {
  bool transferred = false; // an answer came
  bool understood = false;  // it is AnkiConnect's
  QString error;            // the transfer's or AnkiConnect's
  json result;
};

Answer ask(const AnkiConnectPost &post, const QString &action, const json &params = json()) {
  // Null params, the default, become an empty array, which ankiConnectRequest leaves out. With the
  // replace handler dump substitutes invalid UTF-8 instead of throwing.
  const QByteArray paramsJson =
      params.is_null()
          ? QByteArray()
          : QByteArray::fromStdString(params.dump(-1, ' ', false, json::error_handler_t::replace));
  const AnkiConnectReply reply = post(ankiConnectRequest(action, paramsJson));
  Answer answer;
  if (reply.status < 0) {
    answer.error = reply.error;
    return answer;
  }
  answer.transferred = true;
  // With exceptions off, a body that is not JSON parses to a discarded value, which is no object
  // and so fails the next test.
  const json body =
      json::parse(reply.body.constData(), reply.body.constData() + reply.body.size(), nullptr, false);
  if (reply.status < 200 || reply.status >= 300 || !body.is_object() || !body.contains("result") ||
      !body.contains("error")) {
    // The transport's own words win; otherwise status 404 with the body "Not found" reads "HTTP
    // status 404: Not found", the body cut at 200 bytes.
    answer.error = reply.error.isEmpty() ? QStringLiteral("HTTP status %1: %2")
                                               .arg(reply.status)
                                               .arg(QString::fromUtf8(reply.body.left(200)))
                                         : reply.error;
    return answer;
  }
  answer.understood = true;
  // Indexing a const json by a missing key is undefined behaviour; the contains checks above
  // ensure that both keys exist.
  if (!body["error"].is_null())
    answer.error = textOf(body["error"]);
  answer.result = body["result"];
  return answer;
}

// The outcome of a failed question, or Sent when it did not fail.
AnkiSendResult::Outcome failureOf(const Answer &answer) {
  // The flags are tested before the error text, because a failed transfer or a foreign answer may
  // fill that text too.
  if (!answer.transferred)
    return AnkiSendResult::Outcome::NoAnki;
  if (!answer.understood)
    return AnkiSendResult::Outcome::NotAnkiConnect;
  return answer.error.isEmpty() ? AnkiSendResult::Outcome::Sent : AnkiSendResult::Outcome::Failed;
}

bool listHolds(const json &list, const QString &name) {
  if (!list.is_array())
    return false;
  const std::string wanted = utf8(name);
  for (const json &item : list)
    if (item.is_string() && item.get<std::string>() == wanted)
      return true;
  return false;
}

json noteJson(const AnkiNote &note, const AnkiDeck &deck) {
  // Starting from an explicit array makes a note without tags send an empty list, not null.
  json tags = json::array();
  for (const QString &tag : note.tags)
    tags.push_back(utf8(tag));
  return {{"deckName", utf8(deck.deck)},
          {"modelName", utf8(deck.noteType)},
          {"fields", {{"Front", utf8(note.front)}, {"Back", utf8(note.back)}}},
          {"tags", tags},
          {"options",
           {{"allowDuplicate", false},
            {"duplicateScope", "deck"},
            {"duplicateScopeOptions", {{"deckName", utf8(deck.deck)}, {"checkChildren", false}}}}}};
}

} // namespace

QByteArray ankiConnectRequest(const QString &action, const QByteArray &paramsJson) {
  // The body is joined by hand because the params are already serialised; deckNames without params
  // gives {"action":"deckNames","version":6}.
  QByteArray body = "{\"action\":" + QByteArray::fromStdString(json(utf8(action)).dump()) + ",\"version\":6";
  if (!paramsJson.isEmpty())
    body += ",\"params\":" + paramsJson;
  return body + '}';
}

AnkiSendResult sendToAnki(const QList<AnkiNote> &notes, const AnkiDeck &deck, const AnkiConnectPost &post) {
  AnkiSendResult sent;
  const auto fail = [&sent](const Answer &answer) {
    sent.outcome = failureOf(answer);
    sent.detail = answer.error;
    return sent;
  };

  const Answer decks = ask(post, QStringLiteral("deckNames"));
  if (failureOf(decks) != AnkiSendResult::Outcome::Sent)
    return fail(decks);
  const Answer noteTypes = ask(post, QStringLiteral("modelNames"));
  if (failureOf(noteTypes) != AnkiSendResult::Outcome::Sent)
    return fail(noteTypes);
  if (!listHolds(noteTypes.result, deck.noteType)) {
    sent.outcome = AnkiSendResult::Outcome::NoNoteType;
    sent.detail = deck.noteType;
    return sent;
  }
  if (!listHolds(decks.result, deck.deck)) {
    const Answer created = ask(post, QStringLiteral("createDeck"), {{"deck", utf8(deck.deck)}});
    if (failureOf(created) != AnkiSendResult::Outcome::Sent)
      return fail(created);
  }

  for (const AnkiNote &note : notes) {
    const Answer added =
        ask(post, QStringLiteral("addNotes"), {{"notes", json::array({noteJson(note, deck)})}});
    // Only a lost or foreign answer stops the run, with the counts so far kept; an error that
    // AnkiConnect reports belongs to this note and is counted below.
    if (!added.understood)
      return fail(added);
    // Success is a list holding one integer id. A list holding null with no error text falls
    // through to refused.
    if (added.error.isEmpty() && added.result.is_array() && added.result.size() == 1 &&
        added.result[0].is_number_integer()) {
      ++sent.added;
    } else if (added.error.contains(QLatin1String("duplicate"))) {
      ++sent.alreadyThere;
    } else {
      ++sent.refused;
      // An older AnkiConnect answers a refused note with null and no reason.
      sent.refusals.append(added.error.isEmpty() ? QStringLiteral("not added") : added.error);
    }
  }
  // The outcome is still Sent here even when every note was refused: the counts tell the
  // difference.
  return sent;
}

} // namespace lumio
