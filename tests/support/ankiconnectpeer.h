#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace lumio::test {

// A stand-in of Anki with its AnkiConnect add-on on 127.0.0.1, speaking
// AnkiConnect's documented JSON protocol (version 6) for the actions a
// program sends cards with: deckNames, createDeck, modelNames, addNotes.
// It keeps decks and the notes' fronts, so a note sent twice to one deck is
// a duplicate; addNotes answers as AnkiConnect does: the new notes' ids, or
// {"result": null, "error": "['reason', ...]"} when any note failed.
class AnkiConnectPeer {
public:
  // How it answers every request.
  enum class Answers {
    AsAnki,  // the protocol
    ApiKey,  // {"result": null, "error": "valid api key must be provided"}
    NotAnki, // a web page, as another program on the port would send
  };

  AnkiConnectPeer();
  ~AnkiConnectPeer();
  AnkiConnectPeer(const AnkiConnectPeer &) = delete;
  AnkiConnectPeer &operator=(const AnkiConnectPeer &) = delete;

  bool start(); // on a free port of 127.0.0.1
  QString url() const;

  void setAnswers(Answers answers);
  void addDeck(const std::string &deck);
  void setNoteTypes(const std::set<std::string> &types); // "Basic" by default
  // A note whose front holds this text is refused (a field Anki rejects).
  void refuseFront(const std::string &text);
  // Puts a note in a deck, as if sent before.
  void addNote(const std::string &deck, const std::string &front);

  std::set<std::string> decks() const;
  // The notes of a deck: front -> back.
  std::map<std::string, std::string> notes(const std::string &deck) const;
  // The tags of the note with that front.
  std::vector<std::string> tags(const std::string &front) const;
  // The actions asked for, in order.
  QStringList actions() const;
  // Every note of every addNotes asked its duplicates within its own deck.
  bool duplicatesCheckedPerDeck() const;

private:
  std::string answer(const std::string &body);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  Answers answers_ = Answers::AsAnki;
  std::set<std::string> decks_{"Default"};
  std::set<std::string> noteTypes_{"Basic"};
  std::vector<std::string> refused_;
  std::map<std::string, std::map<std::string, std::string>> notes_; // deck -> front -> back
  std::map<std::string, std::vector<std::string>> tags_;            // front -> tags
  QStringList actions_;
  bool duplicatesPerDeck_ = true;
  long long nextId_ = 1496198395707;
};

} // namespace lumio::test
