// The route from Serbian to English through FreeDict Croatian-English: which
// headwords it takes as Serbian words, in what spelling, and how it orders
// their English words, on fixture files in the packages' formats.
#include "import/croatianroute.h"

#include "import/dictarticle.h"
#include "import/dictdfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace lumio::server {
namespace {

const std::filesystem::path DataDir = LUMIO_TEST_DATA_DIR;

RouteDictionary fixtureDictionary(const char *name) {
  const DictdFile file(DataDir / "dictd" / name);
  RouteDictionary words;
  for (size_t i = 0; i < file.size(); ++i)
    addRouteArticle(words, parseArticle(file.article(i)));
  return words;
}

std::string joined(const std::vector<std::string> &words) {
  std::string text;
  for (const auto &w : words)
    text += (text.empty() ? "" : ", ") + w;
  return text;
}

TEST(CroatianRouteTest, JatBecomesEkavianFirst) {
  const struct {
    const char *croatian;
    const char *spellings;
  } cases[] = {
      {"osvježiti", "osvežiti, osvježiti"}, {"voljeti", "voleti, voljeti"}, {"vrijeme", "vreme, vrijeme"},
      {"cijeli", "celi, cijeli"},           {"mjesec", "mesec, mjesec"},    {"pas", "pas"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(joined(serbianSpellingsOf(c.croatian)), c.spellings) << c.croatian;
}

TEST(CroatianRouteTest, MessagesCountAWordInAnyOfItsForms) {
  const std::vector<CatalogMessage> messages{
      {"", "Power supply", "Напајање"},
      {"", "Power supply is low", "Напајање је слабо"},
      {"", "Reeding", "Нарезивање"},
      {"", "Supply", "Снабдевање"},
  };
  const MessageEvidence evidence(messages, [](const std::string &word) {
    return word.starts_with("napajanj") ? std::vector<std::string>{"napajanje"} : std::vector<std::string>{};
  });
  EXPECT_EQ(evidence.count("napajanje", "power supply"), 2u);
  EXPECT_EQ(evidence.count("napajanje", "Supply"), 2u);
  EXPECT_EQ(evidence.count("napajanje", "ply"), 0u); // whole words only
  EXPECT_EQ(evidence.count("napajanje", "reeding"), 0u);
  EXPECT_EQ(evidence.count("narezivanje", "reeding"), 0u); // no word of interest
}

TEST(CroatianRouteTest, TakesSerbianWordsWithTheirLikeliestEnglishWords) {
  const RouteDictionary croatian = fixtureDictionary("freedict-hrv-eng");
  const RouteDictionary back = fixtureDictionary("freedict-eng-hrv");
  // What Serbian text writes: kruh (bread) is Croatian only, and mleko is
  // written, not mlijeko.
  const std::set<std::string> written{"voleti", "srčani", "trčati", "mleko"};
  const std::map<std::string, size_t> entries{{"love", 7}, {"like", 3}, {"heart", 4}, {"cardiac", 1},
                                              {"run", 4},  {"race", 2}, {"milk", 5},  {"bread", 6}};
  const std::set<std::string> verbs{"love", "like"};
  const std::vector<CatalogMessage> messages{{"", "Cardiac monitor", "Срчани монитор"}};
  const MessageEvidence evidence(messages, [&](const std::string &word) {
    return written.count(word) ? std::vector<std::string>{word} : std::vector<std::string>{};
  });
  std::vector<std::string> route;
  for (const RouteTranslation &t : croatianRouteTranslations(
           croatian, back, [&](const std::string &w) { return written.count(w) > 0; },
           [&](const std::string &w) { return entries.count(w) ? entries.at(w) : size_t(0); },
           [&](const std::string &w) { return verbs.count(w) > 0; }, evidence))
    route.push_back(t.serbian + ' ' + t.type + " - " + t.english);
  EXPECT_EQ(joined(route), "mleko * - milk, "
                           // the message's word first, though heart is the commoner
                           "srčani * - cardiac, srčani * - heart, "
                           // English-Croatian gives voljeti back for love, not for like;
                           // a verb's English words are verbs (run is no verb here)
                           "voleti v - love, voleti v - like");
}

} // namespace
} // namespace lumio::server
