// Names of languages and countries from the translations of the ISO lists.
#include "import/isonames.h"

#include <gtest/gtest.h>

namespace lumio::server {
namespace {

TEST(IsoNamesTest, OneWordNamesTranslatedInAllThreeAreRows) {
  const std::vector<CatalogMessage> serbian{
      {"", "Serbian", "српски"},                      // Cyrillic, written in Latin
      {"", "United Kingdom", "Уједињено Краљевство"}, // two words
      {"", "Greek, Modern (1453-)", "грчки"},         // a name with a note
      {"", "Britain", "Британија"},                   // a hyphen in the French
      {"", "Thai", "тајландски"},                     // no German
      {"Name for SO", "Somali", "сомалијски"},        // a context: no such list's own name
      {"", "Serbian", "српски"},                      // once only
  };
  const std::vector<CatalogMessage> german{
      {"", "Serbian", "Serbisch"},
      {"", "United Kingdom", "Vereinigtes Königreich"},
      {"", "Greek, Modern (1453-)", "Neugriechisch"},
      {"", "Britain", "Britannien"},
      {"Name for SO", "Somali", "Somali"},
  };
  const std::vector<CatalogMessage> french{
      {"", "Serbian", "serbe"},
      {"", "United Kingdom", "Royaume-Uni"},
      {"", "Greek, Modern (1453-)", "grec"},
      {"", "Britain", "Grande-Bretagne"},
      {"", "Thai", "thaï"},
      {"Name for SO", "Somali", "somali"},
  };
  EXPECT_EQ(isoNameRows(serbian, german, french),
            (std::vector<NameRow>{{"srpski", "Serbian", "Serbisch", "serbe"},
                                  {"Britanija", "Britain", "Britannien", "Grande-Bretagne"}}));
}

} // namespace
} // namespace lumio::server
