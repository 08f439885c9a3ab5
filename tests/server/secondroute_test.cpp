// The second route from Serbian to English (apertium-hbs-slv with
// freedict-slv-eng) and the senses it orders by evidence, on the fixture
// files in the packages' formats.
#include "import/secondroute.h"

#include "import/apertium.h"
#include "import/dictarticle.h"
#include "import/dictdfile.h"
#include "import/lexicon.h"
#include "import/sourceimport.h"

#include "dictionary/languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumio::server {
namespace {

const std::filesystem::path DataDir = LUMIO_TEST_DATA_DIR;

std::string fileText(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

RouteDictionary fixtureSlovenian() {
  const DictdFile dictionary(DataDir / "dictd" / "freedict-slv-eng");
  RouteDictionary words;
  for (size_t i = 0; i < dictionary.size(); ++i)
    addRouteArticle(words, parseArticle(dictionary.article(i)));
  return words;
}

std::unordered_map<std::string, std::string> fixtureEkavian() {
  return tableEkavianConverter(DataDir / "apertium" / "ekavian.tsv")({});
}

std::vector<RouteTranslation> fixtureRoute() {
  return secondRouteTranslations(readAttLexicon(fileText(DataDir / "apertium" / "hbs-slv.att")),
                                 fixtureEkavian(), fixtureSlovenian());
}

std::string joined(const std::vector<std::string> &words) {
  std::string text;
  for (const auto &w : words)
    text += (text.empty() ? "" : ", ") + w;
  return text;
}

TEST(SecondRouteTest, SlovenianArticlesGiveTheirEnglishWordsWithoutAVerbsTo) {
  const RouteDictionary words = fixtureSlovenian();
  const struct {
    const char *slovenian;
    const char *english; // "word type, ..."
  } cases[] = {
      {"biti", "be v, exist v"},
      {"bíti", "beat v, strike v"},
      {"voda", "water n, eau n"},
      {"jezero", "lake n, tarn n"},
  };
  for (const auto &c : cases) {
    std::vector<std::string> found;
    if (auto it = words.find(c.slovenian); it != words.end())
      for (const RouteWord &w : it->second)
        found.push_back(w.word + ' ' + w.type);
    EXPECT_EQ(joined(found), c.english) << c.slovenian;
  }
}

TEST(SecondRouteTest, TheLexiconsPairsMeetTheDictionaryInEkavianSerbian) {
  std::vector<std::string> route;
  for (const RouteTranslation &t : fixtureRoute())
    route.push_back(t.serbian + ' ' + t.type + " - " + t.english);
  // mjesec is written mesec; biti the verb of beating (bíti) is another
  // Slovenian word, so both Serbian readings meet "biti": be, exist.
  const std::vector<std::string> expected{
      "pas m - dog",          "pas m - canine",     "pas m - hound",   "voda f - water",
      "voda f - eau",         "jezero n - lake",    "jezero n - tarn", "biti v - be",
      "biti v - exist",       "mesec m - month",    "mesec m - moon",  "ljubav f - love",
      "ljubav f - affection", "ljubav f - passion", "mačka f - cat",   "mačka f - female cat"};
  EXPECT_EQ(route, expected);
}

LexEntry serbianEntry(const std::string &word, char type, std::uint16_t source) {
  LexEntry e;
  e.word = word;
  e.type = type;
  e.language = Serbian;
  e.source = source;
  return e;
}

LexEntry englishEntry(const std::string &word, char type = 'n') {
  LexEntry e;
  e.word = word;
  e.type = type;
  e.language = English;
  e.source = 2;
  return e;
}

// "word" of an entry's English translations, best first.
std::vector<std::string> englishOf(const Lexicon &lexicon, std::uint32_t id) {
  std::vector<Link> links;
  for (const Link &l : lexicon.links())
    if (l.from == id && lexicon.entry(l.to).language == English)
      links.push_back(l);
  std::stable_sort(links.begin(), links.end(), [](const Link &a, const Link &b) { return a.rank < b.rank; });
  std::vector<std::string> words;
  for (const Link &l : links)
    words.push_back(lexicon.entry(l.to).word);
  return words;
}

TEST(SecondRouteTest, KeptWhereATranslationBackAgreesOrTheWordHadNone) {
  constexpr std::uint16_t Apertium = 1, SrpEng = 3, Route = 15;
  Lexicon lexicon;
  // Apertium lists pas as hound first, then dog; FreeDict Serbian-English
  // gives dog. voda is water; jezero has no entry before the route.
  const auto pas = lexicon.addEntry(serbianEntry("pas", 'm', Apertium));
  lexicon.addLexiconPair({pas, "hound", {}, {}, Apertium, English, 'n', 0});
  lexicon.addLexiconPair({pas, "dog", {}, {}, Apertium, English, 'n', 1});
  const auto freedictPas = lexicon.addEntry(serbianEntry("pas", 'm', SrpEng));
  lexicon.addTranslation({freedictPas, "dog", {}, {}, SrpEng, English, 'n', 0});
  const auto voda = lexicon.addEntry(serbianEntry("voda", 'f', Apertium));
  lexicon.addLexiconPair({voda, "water", {}, {}, Apertium, English, 'n', 0});
  for (const char *word : {"hound", "dog", "water", "eau"})
    lexicon.addEntry(englishEntry(word));
  // lake's main sense: its German translation gives it back first.
  const auto lake = lexicon.addEntry(englishEntry("lake"));
  LexEntry see;
  see.word = "See";
  see.type = 'm';
  see.language = German;
  see.source = 2;
  const auto seeId = lexicon.addEntry(see);
  lexicon.addLink(lake, seeId, 2, 0);
  lexicon.addLink(seeId, lake, 2, 0);

  const auto route = fixtureRoute();
  RouteCounts counts;
  addSecondRouteWords(lexicon, route, Route, counts);
  lexicon.resolveTranslations();
  const auto confirmed = confirmedSecondRoute(lexicon, route, Route, counts);
  lexicon.rankByEvidence(Serbian, English, confirmed);
  lexicon.finish();

  const auto jezero = lexicon.firstEntryOf(Serbian, "jezero");
  ASSERT_NE(jezero, 0u);
  const struct {
    std::uint32_t entry;
    std::vector<std::string> english;
  } cases[] = {
      {pas, {"dog", "hound"}},    // dog by three routes, hound by two: dog first
      {voda, {"water"}},          // eau: no translation back agrees, refused
      {jezero, {"lake", "tarn"}}, // a word that had none: added
  };
  for (const auto &c : cases)
    EXPECT_EQ(englishOf(lexicon, c.entry), c.english) << lexicon.entry(c.entry).word;
  // The words without entries: jezero, biti, mesec, ljubav, mačka.
  EXPECT_EQ(counts.words, 5u);
  EXPECT_EQ(counts.confirmed, 3u); // pas: dog, hound; voda: water
  EXPECT_EQ(counts.refused, 2u);   // pas: canine; voda: eau
}

TEST(SecondRouteTest, AnEnglishWordWithoutSerbianTakesTheRoutesWordAsAGuess) {
  constexpr std::uint16_t Apertium = 1, Route = 15;
  Lexicon lexicon;
  const auto sto = lexicon.addEntry(serbianEntry("sto", 'm', Apertium));
  lexicon.addLexiconPair({sto, "table", {}, {}, Apertium, English, 'n', 0});
  const auto voda = lexicon.addEntry(serbianEntry("voda", 'f', Apertium));
  lexicon.addLexiconPair({voda, "water", {}, {}, Apertium, English, 'n', 0});
  const auto plima = lexicon.addEntry(serbianEntry("plima", 'f', Apertium));
  lexicon.addLexiconPair({plima, "tide", {}, {}, Apertium, English, 'n', 0});
  const auto desk = lexicon.addEntry(englishEntry("desk"));
  const auto tide = lexicon.addEntry(englishEntry("tide"));
  for (const char *word : {"table", "water"})
    lexicon.addEntry(englishEntry(word));
  lexicon.resolveTranslations();
  const std::vector<RouteTranslation> route{
      {"sto", 'm', "desk", 'n'},   // desk has no Serbian: a guess both ways
      {"voda", 'f', "tide", 'n'},  // tide has plima already
      {"sto", 'm', "bureau", 'n'}, // no English entry
      {"sto", 'm', "table", 'n'},  // agrees with Apertium: nothing to add
  };
  EXPECT_EQ(linkSecondRouteGaps(lexicon, route, Route), 1u);
  lexicon.finish();

  EXPECT_EQ(englishOf(lexicon, sto), (std::vector<std::string>{"table", "desk"}));
  EXPECT_EQ(englishOf(lexicon, voda), std::vector<std::string>{"water"});
  std::vector<std::string> serbianOfDesk, serbianOfTide;
  for (const Link &l : lexicon.links()) {
    if (l.from == desk) {
      serbianOfDesk.push_back(lexicon.entry(l.to).word);
      EXPECT_GE(l.rank, GuessedRank); // no pivot goes through it
    }
    if (l.from == tide)
      serbianOfTide.push_back(lexicon.entry(l.to).word);
  }
  EXPECT_EQ(serbianOfDesk, std::vector<std::string>{"sto"});
  EXPECT_EQ(serbianOfTide, std::vector<std::string>{"plima"});
}

TEST(SecondRouteTest, AnEnglishWordWithoutSerbianTakesTheAddedWordsItIsFirstOf) {
  constexpr std::uint16_t Apertium = 1, Messages = 16;
  Lexicon lexicon;
  const auto parameter = lexicon.addEntry(englishEntry("parameter"));
  const auto file = lexicon.addEntry(englishEntry("file"));
  const auto limit = lexicon.addEntry(englishEntry("limit"));
  const auto constraint = lexicon.addEntry(englishEntry("constraint"));
  const auto fajl = lexicon.addEntry(serbianEntry("fajl", 'm', Apertium));
  lexicon.addLink(fajl, file, Apertium, 0);
  lexicon.addLink(file, fajl, Apertium, 0);
  // Added one way by the messages: parametar, datoteka (file has Serbian
  // already), granica (limit first, constraint second).
  for (const auto &[serbian, english] :
       {std::pair{"parametar", parameter}, std::pair{"datoteka", file}, std::pair{"granica", limit}})
    lexicon.addLink(lexicon.addEntry(serbianEntry(serbian, 'm', Messages)), english, Messages, 0);
  lexicon.addLink(lexicon.firstEntryOf(Serbian, "granica"), constraint, Messages, 1);
  lexicon.finish();
  EXPECT_EQ(linkEnglishToAddedWords(lexicon, {Messages}), 2u);
  lexicon.finish();
  auto serbianOf = [&](std::uint32_t english) {
    std::vector<std::string> words;
    for (const Link &l : lexicon.links())
      if (l.from == english)
        words.push_back(lexicon.entry(l.to).word);
    return words;
  };
  EXPECT_EQ(serbianOf(parameter), std::vector<std::string>{"parametar"});
  EXPECT_EQ(serbianOf(file), std::vector<std::string>{"fajl"});
  EXPECT_EQ(serbianOf(limit), std::vector<std::string>{"granica"});
  EXPECT_TRUE(serbianOf(constraint).empty());
}

TEST(SecondRouteTest, AddedWordsOfADomainTakeTheSenseOfTheDomain) {
  // A file of the office and one of computing; datoteka is the second.
  constexpr std::int8_t Computing = 7;
  Lexicon lexicon;
  const auto office = lexicon.addEntry(englishEntry("file"));
  auto computing = englishEntry("file");
  computing.domain = Computing;
  const auto computerFile = lexicon.addEntry(computing);
  RouteCounts counts;
  addSecondRouteWords(lexicon, {{"datoteka", '*', "file", '*'}}, 16, counts, Computing);
  lexicon.resolveTranslations();
  lexicon.finish();
  const auto datoteka = lexicon.firstEntryOf(Serbian, "datoteka");
  ASSERT_NE(datoteka, 0u);
  const auto &links = lexicon.links();
  auto linked = [&](std::uint32_t from, std::uint32_t to) {
    return std::any_of(links.begin(), links.end(),
                       [&](const Link &l) { return l.from == from && l.to == to; });
  };
  EXPECT_TRUE(linked(datoteka, computerFile));
  EXPECT_FALSE(linked(datoteka, office));
}

TEST(SecondRouteTest, EvidenceOrdersTheSensesOfAWord) {
  // One entry of biti translated as will, be, beat by one source; be is
  // given by two more, beat by one more: be, beat, then will.
  Lexicon lexicon;
  const auto biti = lexicon.addEntry(serbianEntry("biti", 'v', 1));
  const auto other = lexicon.addEntry(serbianEntry("biti", 'v', 2));
  const auto will = lexicon.addEntry(englishEntry("will", 'v'));
  const auto be = lexicon.addEntry(englishEntry("be", 'v'));
  const auto beat = lexicon.addEntry(englishEntry("beat", 'v'));
  const auto rest = lexicon.addEntry(englishEntry("rest", 'v'));
  lexicon.addLink(biti, will, 1, 0);
  lexicon.addLink(biti, be, 1, 1);
  lexicon.addLink(biti, beat, 1, 2);
  lexicon.addLink(biti, rest, 1, 60); // a guess stays last
  lexicon.addLink(other, be, 2, 0);
  lexicon.addLink(beat, biti, 3, 0);
  const std::vector<std::pair<std::string, std::string>> more{{"biti", "be"}};
  EXPECT_EQ(lexicon.rankByEvidence(Serbian, English, more), 2u + 1u + 1u);
  lexicon.finish();
  const struct {
    std::uint32_t entry;
    std::vector<std::string> english;
  } cases[] = {
      {biti, {"be", "beat", "will", "rest"}},
      {other, {"be"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(englishOf(lexicon, c.entry), c.english) << c.entry;
}

} // namespace
} // namespace lumio::server
