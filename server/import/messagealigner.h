#pragma once

#include "messagecatalog.h"
#include "secondroute.h"
#include "softwarewords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumio::server {

// Words of a language and the English words they translate, aligned in the
// messages of programs' catalogs (English originals, translations: Serbian
// ones, read in Latin, or French).
// Each message of at most LongestMessage words a side pairs the lemmas of
// its two sides. Within a message the pairs seen together most often
// (Dice's coefficient over all messages) are linked one to one, greedily
// (competitive linking), so that a word common to many messages (file,
// datoteka) does not take the others' partners. A translation's lemma's
// most linked English word is its translation where they are linked in at
// least MinimumLinks messages and in at least half of those the lemma is
// in: uputstvo: manual; ispisivati: print; graničnik: delimiter.
inline constexpr size_t LongestMessage = 12;
inline constexpr size_t MinimumLinks = 3;

// The lemmas a word of one side (lower case) may be a form of, none for a
// word that counts for nothing (an unknown word, a function word). Of
// several, the one that most words of the messages have is taken.
using Lemmatiser = std::function<std::vector<std::string>(const std::string &word)>;

// A word of the translations and its English word.
struct AlignedPair {
  std::string word;
  std::string english;
};

// The lemmas linked in each message of a language's catalogs.
class MessageAlignment {
public:
  MessageAlignment(const std::vector<CatalogMessage> &messages, const Lemmatiser &translatedLemmas,
                   const Lemmatiser &englishLemmas);

  struct Link {
    std::uint32_t translated, english; // lemmas, see translatedLemma and englishLemma
  };
  struct Message {
    std::string original;
    std::vector<Link> links;
  };
  // The messages counted (each text and translation once) with their links.
  const std::vector<Message> &messages() const { return messages_; }
  const std::string &translatedLemma(std::uint32_t id) const { return translated_.word(id); }
  const std::string &englishLemma(std::uint32_t id) const { return english_.word(id); }

  // One English word for each lemma of the translations where it holds, in
  // the lemmas' order.
  std::vector<AlignedPair> bestPairs() const;

private:
  class Lemmas;
  // Words interned as numbers, for the counts.
  class Vocabulary {
  public:
    std::uint32_t id(const std::string &word);
    const std::string &word(std::uint32_t id) const { return words_[id]; }

  private:
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<std::string> words_;
  };

  Vocabulary translated_, english_;
  std::unordered_map<std::uint32_t, std::uint32_t> translatedCount_; // messages a lemma is in
  std::vector<Message> messages_;
};

// Serbian lemmas and lemmas of another language that translate the same
// English word of the same message (Prikaži datoteku, Afficher le fichier:
// datoteka and fichier, through file), with the English word they are
// linked through most. A pair is one lemma's most linked partner, linked
// through at least MinimumLinks messages' texts and through at least half
// of those the lemma is linked through, whose own most linked partner is
// the lemma or shares its first five letters (the lemmatisers may take
// different forms of a word on each side: prikazan, prikazivati:
// afficher). In the Serbian lemmas' order.
std::vector<AlignedWords> triangulatedWords(const MessageAlignment &serbian, const MessageAlignment &other);

// The aligned pairs but those of a Serbian word that a dictionary's route
// gives other English words only: a word aligned with a compound is half
// of its translation (ključni with keyword, of ključna reč; alatka with
// toolbar, of traka sa alatkama).
std::vector<AlignedPair> agreeingWith(std::vector<AlignedPair> aligned,
                                      const std::vector<RouteTranslation> &dictionary);

} // namespace lumio::server
