// Verbs given with their object are the same verbs as the bare ones.
#include "import/objectmarkers.h"

#include "dictionary/languages.h"

#include <gtest/gtest.h>

namespace lumio::server {
namespace {

// Checks both directions between a bare verb and its dictionary form with an object marker: taking
// the marker off, and listing the marked forms to look for. Markers belong to one language, and a
// word that has none, or has more than a verb and its marker, gives an empty string. A verb of two
// words gets no marked forms.
TEST(ObjectMarkersTest, AVerbWithItsObjectIsTheVerb) {
  const std::vector<std::tuple<std::uint8_t, std::string, std::string>> cases{
      {German, "etw. kaufen", "kaufen"},
      {German, "jdm. helfen", "helfen"},
      {German, "jdn./etw. sehen", "sehen"},
      {German, "sich erinnern", "erinnern"},
      {German, "etw. in Kauf nehmen", ""}, // more than the verb
      {German, "kaufen", ""},
      {English, "buy sth.", "buy"},
      {English, "help sb./sth.", "help"},
      {English, "enjoy oneself", "enjoy"},
      {English, "give sb. a hand", ""},
      {English, "etw. kaufen", ""}, // another language's marker
      {French, "buy sth.", ""},
  };
  for (const auto &[language, word, verb] : cases)
    EXPECT_EQ(withoutObjectMarker(word, language), verb) << word;
  EXPECT_EQ(withObjectMarkers("buy", English),
            (std::vector<std::string>{"buy sth.", "buy sb.", "buy sb./sth.", "buy sth./sb.", "buy oneself"}));
  EXPECT_TRUE(withObjectMarkers("look up", English).empty());
}

// The forms come in the order of the entries, each form and lemma once, so the two senses of
// kaufen give one line. Nouns, stubs and entries of other languages are passed over: "etw. Neues"
// has a marker but is not a verb, and "buy sth." is not German.
TEST(ObjectMarkersTest, TheVerbAloneFindsItsEntriesWithTheirObject) {
  auto entry = [](std::uint8_t language, const char *word, char type, bool stub = false) {
    LexEntry e;
    e.language = language;
    e.word = word;
    e.type = type;
    e.stub = stub;
    return e;
  };
  const std::vector<LexEntry> entries{
      entry(German, "etw. kaufen", 'v'),      entry(German, "etw. kaufen", 'v'), // two senses, one form
      entry(German, "jdm. helfen", 'v'),      entry(German, "etw. Neues", 'n'),  // no verb
      entry(German, "jdn. sehen", 'v', true),                                    // a stub
      entry(English, "buy sth.", 'v'),
  };
  std::string forms;
  for (const WordForm &f : objectMarkerForms(entries, German))
    forms += f.form + ": " + f.lemma + "; ";
  EXPECT_EQ(forms, "kaufen: etw. kaufen; helfen: jdm. helfen; ");
}

} // namespace
} // namespace lumio::server
