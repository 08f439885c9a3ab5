// Compiled gettext catalogs (tests/data/locale) and Serbian words of programs.
#include "import/hunspellforms.h"
#include "import/messagecatalog.h"
#include "import/softwarewords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace lumio::server {
namespace {

const std::filesystem::path LocaleDir = LUMIO_TEST_DATA_DIR "/locale";
const std::filesystem::path HunspellDir = LUMIO_TEST_DATA_DIR "/hunspell";

std::string bytesOf(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> linesOf(const std::vector<CatalogMessage> &messages) {
  std::vector<std::string> lines;
  for (const CatalogMessage &m : messages)
    lines.push_back(m.original + " = " + m.translation);
  return lines;
}

TEST(MessageCatalogTest, ReadsTheTranslatedMessagesOfEitherByteOrder) {
  // The header and the untranslated message are left out, the context and
  // the plural forms but the first.
  EXPECT_EQ(linesOf(readMessageCatalog(bytesOf(LocaleDir / "sr/LC_MESSAGES/gtk20.mo"))),
            (std::vector<std::string>{"%d tree = %d стабло", "Open = Отвори", "_Tree = _Стабло",
                                      "Tree… = Стабло…"}));
  EXPECT_EQ(linesOf(readMessageCatalog(bytesOf(LocaleDir / "sr@latin/LC_MESSAGES/gtk20.mo"))),
            (std::vector<std::string>{"Trees = Stabla"}));
}

TEST(MessageCatalogTest, RefusesWhatIsNoCatalog) {
  const std::string catalog = bytesOf(LocaleDir / "sr/LC_MESSAGES/gtk20.mo");
  std::string farOffset = catalog;
  farOffset[31] = '\x7f'; // the first message's length, far past the end
  std::string manyMessages = catalog;
  manyMessages[11] = '\x7f';
  const std::string cases[] = {
      "", "not a message catalog", catalog.substr(0, 12), catalog.substr(0, 40), farOffset, manyMessages,
  };
  for (const std::string &bytes : cases)
    EXPECT_THROW(readMessageCatalog(bytes), std::runtime_error) << bytes.size();
}

TEST(SoftwareWordsTest, OneWordMessagesGiveSerbianWordsOfDictionaryForm) {
  const std::set<std::string> english{"file",   "folder", "open", "pixel", "pixels",
                                      "window", "entry",  "tree", "tab"};
  const WordTest isEnglishWord = [&](const std::string &w) { return english.count(w) > 0; };
  const WordTest isSerbianLemma =
      hunspellDictionaryForms(HunspellDir / "sr_Latn_RS.aff", HunspellDir / "sr_Latn_RS.dic");
  const std::vector<std::vector<CatalogMessage>> catalogs{{
      {"_File", "_Датотека"}, // mnemonics, Cyrillic
      {"File…", "Датотека…"}, // once only
      {"Tree:", "Stablo:"},   // Latin, a colon after it
      {"Open", "Отвори"},     // an imperative, no dictionary form
      {"Pixels", "Tačkice"},  // an English plural
      {"Window", "Window"},   // left untranslated
      {"Folder", "fascikla"}, // a capital on one side only
      {"Entry", "Нови унос"}, // two words
      {"Trees", "Датотеке"},  // no English word
      {"Tab", "Datoteka"},    // too short to tell from an abbreviation
  }};
  std::vector<std::string> pairs;
  for (const RouteTranslation &t : softwareWordPairs(catalogs, isEnglishWord, isSerbianLemma))
    pairs.push_back(t.serbian + " = " + t.english);
  EXPECT_EQ(pairs, (std::vector<std::string>{"datoteka = file", "stablo = tree"}));
}

TEST(SoftwareWordsTest, OneProgramsSerbianAndFrenchWordsOfAMessageArePairs) {
  const std::set<std::string> english{"file", "open", "tree"};
  const std::set<std::string> french{"fichier", "ouvrir", "arbre"};
  const WordTest isEnglishWord = [&](const std::string &w) { return english.count(w) > 0; };
  const WordTest isFrenchLemma = [&](const std::string &w) { return french.count(w) > 0; };
  const WordTest isSerbianLemma =
      hunspellDictionaryForms(HunspellDir / "sr_Latn_RS.aff", HunspellDir / "sr_Latn_RS.dic");
  const std::vector<std::vector<CatalogMessage>> serbian{
      {{"_File", "_Датотека"}, {"Open", "Отвори"}, {"Tree", "Стабло"}},
      {{"Tree", "Stablo"}},
  };
  const std::vector<std::vector<CatalogMessage>> frenchCatalogs{
      {{"_File", "_Fichier"}, {"Open", "Ouvrir"}, {"Tree", "arbre"}}, // arbre: the capital differs
      {{"Tree", "Arbre"}},
  };
  std::vector<std::string> pairs;
  for (const AlignedWords &w :
       alignedSoftwareWords(serbian, frenchCatalogs, isEnglishWord, isSerbianLemma, isFrenchLemma))
    pairs.push_back(w.serbian + " = " + w.french);
  // Open: otvori is no dictionary form.
  EXPECT_EQ(pairs, (std::vector<std::string>{"datoteka = fichier", "stablo = arbre"}));
}

} // namespace
} // namespace lumio::server
