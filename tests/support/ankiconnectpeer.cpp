/*
 * Answers AnkiConnect requests over HTTP on the loopback address from decks, note types and notes
 * held in memory. A POST to "/" is handled on a server thread, which takes mutex_ and hands the
 * body to answer(). The test sets up and reads the same state through methods that take the same
 * mutex, and the readers return copies. start() has to succeed before url() is of use.
 */
#include "ankiconnectpeer.h"

#include "loopbackserver.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace lumio::test {

using nlohmann::json;

AnkiConnectPeer::AnkiConnectPeer() : server_(std::make_unique<httplib::Server>()) {
  server_->Post("/", [this](const httplib::Request &request, httplib::Response &response) {
    const std::lock_guard lock(mutex_);
    if (answers_ == Answers::NotAnki) {
      response.set_content("<html><body>It works!</body></html>", "text/html");
      return;
    }
    response.set_content(answer(request.body), "application/json");
  });
}

// stop() has to come before join(), which would otherwise wait for a server that keeps listening.
// Joining here also ends the handler's use of this before the members are destroyed.
AnkiConnectPeer::~AnkiConnectPeer() {
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

bool AnkiConnectPeer::start() {
  port_ = StartOnLoopback(*server_, thread_);
  return port_ > 0;
}

QString AnkiConnectPeer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

// Runs with mutex_ held by the handler, so it must not call the methods that lock it again.
// Refusals are answers too: a null result with an error text.
std::string AnkiConnectPeer::answer(const std::string &body) {
  // With exceptions off, bad JSON gives a discarded value, which the is_object() test below turns
  // away.
  const json request = json::parse(body, nullptr, false);
  if (!request.is_object() || !request.contains("action") || !request["action"].is_string())
    return json{{"result", nullptr}, {"error", "request is not a JSON object with an action"}}.dump();
  const std::string action = request["action"];
  // Noted before the key and version checks, so refused requests appear in actions() as well.
  actions_.append(QString::fromStdString(action));
  if (answers_ == Answers::ApiKey)
    return json{{"result", nullptr}, {"error", "valid api key must be provided"}}.dump();
  // A request without a version counts as version 4 and is refused.
  if (request.value("version", 4) != 6)
    return json{{"result", nullptr}, {"error", "this test peer speaks version 6 only"}}.dump();
  const json params = request.value("params", json::object());

  if (action == "deckNames")
    return json{{"result", decks_}, {"error", nullptr}}.dump();
  if (action == "modelNames")
    return json{{"result", noteTypes_}, {"error", nullptr}}.dump();
  if (action == "createDeck") {
    decks_.insert(params.value("deck", std::string()));
    return json{{"result", nextId_++}, {"error", nullptr}}.dump();
  }
  if (action != "addNotes")
    return json{{"result", nullptr}, {"error", "unsupported action"}}.dump();

  json ids = json::array();
  std::vector<std::string> errors;
  for (const json &note : params.value("notes", json::array())) {
    const std::string deck = note.value("deckName", std::string());
    const std::string type = note.value("modelName", std::string());
    const json fields = note.value("fields", json::object());
    const std::string front = fields.value("Front", std::string());
    const json options = note.value("options", json::object());
    // Once one note fails this, the flag stays false. A missing allowDuplicate counts as true and
    // so fails it.
    duplicatesPerDeck_ = duplicatesPerDeck_ && options.value("allowDuplicate", true) == false &&
                         options.value("duplicateScope", std::string()) == "deck";
    std::string error;
    // The first reason that fits is kept. Notes are stored as the loop goes, so a front sent twice
    // to one deck within a single request is a duplicate the second time; in another deck it is
    // not.
    if (!noteTypes_.count(type))
      error = "model was not found: " + type;
    else if (!decks_.count(deck))
      error = "deck was not found: " + deck;
    else if (front.empty())
      error = "cannot create note because it is empty";
    else if (notes_[deck].count(front))
      error = "cannot create note because it is a duplicate";
    for (const std::string &text : refused_)
      if (error.empty() && front.find(text) != std::string::npos)
        error = "cannot create note: the field is not valid";
    if (!error.empty()) {
      errors.push_back(error);
      ids.push_back(nullptr);
      continue;
    }
    // A note that passes stays stored even if another one fails and the answer is an error. Tags
    // are kept by front alone, so the same front in a second deck replaces them.
    notes_[deck][front] = fields.value("Back", std::string());
    tags_[front] = note.value("tags", std::vector<std::string>());
    ids.push_back(nextId_++);
  }
  if (errors.empty())
    return json{{"result", ids}, {"error", nullptr}}.dump();
  // Builds one text in the form of a list: two errors a and b give ['a', 'b'].
  std::string list = "[";
  for (size_t i = 0; i < errors.size(); ++i)
    list += (i ? ", '" : "'") + errors[i] + "'";
  return json{{"result", nullptr}, {"error", list + "]"}}.dump();
}

void AnkiConnectPeer::setAnswers(Answers answers) {
  const std::lock_guard lock(mutex_);
  answers_ = answers;
}

void AnkiConnectPeer::addDeck(const std::string &deck) {
  const std::lock_guard lock(mutex_);
  decks_.insert(deck);
}

void AnkiConnectPeer::setNoteTypes(const std::set<std::string> &types) {
  const std::lock_guard lock(mutex_);
  noteTypes_ = types;
}

void AnkiConnectPeer::refuseFront(const std::string &text) {
  const std::lock_guard lock(mutex_);
  refused_.push_back(text);
}

// Creates the deck if needed and leaves actions() untouched, so a later addNotes with this front
// is a duplicate.
void AnkiConnectPeer::addNote(const std::string &deck, const std::string &front) {
  const std::lock_guard lock(mutex_);
  decks_.insert(deck);
  notes_[deck][front] = std::string();
}

std::set<std::string> AnkiConnectPeer::decks() const {
  const std::lock_guard lock(mutex_);
  return decks_;
}

std::map<std::string, std::string> AnkiConnectPeer::notes(const std::string &deck) const {
  const std::lock_guard lock(mutex_);
  const auto found = notes_.find(deck);
  return found != notes_.end() ? found->second : std::map<std::string, std::string>{};
}

std::vector<std::string> AnkiConnectPeer::tags(const std::string &front) const {
  const std::lock_guard lock(mutex_);
  const auto found = tags_.find(front);
  return found != tags_.end() ? found->second : std::vector<std::string>{};
}

QStringList AnkiConnectPeer::actions() const {
  const std::lock_guard lock(mutex_);
  return actions_;
}

bool AnkiConnectPeer::duplicatesCheckedPerDeck() const {
  const std::lock_guard lock(mutex_);
  return duplicatesPerDeck_;
}

} // namespace lumio::test
