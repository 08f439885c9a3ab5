// Compiled gettext catalogs (tests/data/locale) and Serbian words of programs.
#include "import/hunspellforms.h"
#include "import/messagecatalog.h"
#include "import/softwarewords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace lumio::server {
namespace {

// Checks the way from the bytes of a compiled catalog to word pairs. The reader turns bytes into
// messages with context, original and translation; the splitter turns a text into lower-case
// words; and the two pairing functions keep short labels that pass the word tests given to them.
// The first pairs Serbian with English inside one catalog, the second pairs Serbian with another
// language by looking up the same message in the same program's two catalogs. The Serbian word
// test is built from Hunspell fixture files, while the English, French and German ones are small
// sets.
const std::filesystem::path LocaleDir = LUMIO_TEST_DATA_DIR "/locale";
const std::filesystem::path HunspellDir = LUMIO_TEST_DATA_DIR "/hunspell";

// Binary mode keeps the bytes as they are in the file. A file that can't be opened gives an empty
// string, which the reader refuses by throwing.
std::string bytesOf(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The context is put before a bar only when there is one, so "view|Tree…" can be told from a plain
// "Tree…".
std::vector<std::string> linesOf(const std::vector<CatalogMessage> &messages) {
  std::vector<std::string> lines;
  for (const CatalogMessage &m : messages)
    lines.push_back((m.context.empty() ? "" : m.context + "|") + m.original + " = " + m.translation);
  return lines;
}

// The originals come in byte order, as gettext sorts them: "%", "O", "W", "_", then the message
// filed under its context "view". Mnemonic underscores are still there; the reader leaves them to
// later steps.
TEST(MessageCatalogTest, ReadsTheTranslatedMessagesOfEitherByteOrder) {
  // The header and the untranslated message are left out, and the plural
  // forms but the first.
  EXPECT_EQ(
      linesOf(readMessageCatalog(bytesOf(LocaleDir / "sr/LC_MESSAGES/gtk20.mo"))),
      (std::vector<std::string>{"%d tree = %d стабло", "Open = Отвори",
                                "Would you like to love a cardiac patient? = Да ли бисте волели срчаног "
                                "болесника?",
                                "_Tree = _Стабло", "view|Tree… = Стабло…"}));
  EXPECT_EQ(linesOf(readMessageCatalog(bytesOf(LocaleDir / "sr@latin/LC_MESSAGES/gtk20.mo"))),
            (std::vector<std::string>{"Trees = Stabla"}));
}

TEST(MessageCatalogTest, RefusesWhatIsNoCatalog) {
  const std::string catalog = bytesOf(LocaleDir / "sr/LC_MESSAGES/gtk20.mo");
  std::string farOffset = catalog;
  farOffset[31] = '\x7f'; // the first message's length, far past the end
  std::string manyMessages = catalog;
  // Bytes 8 to 11 hold the number of messages. In a little-endian file byte 11 is the highest, so
  // the count becomes more than two thousand million, far beyond what the file can hold.
  manyMessages[11] = '\x7f';
  // Twelve bytes end inside the 28-byte header; forty hold the header but not the whole of the
  // tables and texts after it.
  const std::string cases[] = {
      "", "not a message catalog", catalog.substr(0, 12), catalog.substr(0, 40), farOffset, manyMessages,
  };
  for (const std::string &bytes : cases)
    EXPECT_THROW(readMessageCatalog(bytes), std::runtime_error) << bytes.size();
}

// A hyphen counts only between letters: it stays in sous-titres, but falls away before help and in
// UTF-8, where a digit follows. An apostrophe parts two words. Lower-casing has to work beyond
// ASCII, as the Cyrillic case shows.
TEST(MessageCatalogTest, AMessagesWordsAreItsRunsOfLettersAndHyphenatedOnes) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"Open _File\xe2\x80\xa6", {"open", "file"}},
      {"Sous-titres de l'\xc3\xa9tat", {"sous-titres", "de", "l", "\xc3\xa9tat"}},
      {"--help, -v: UTF-8", {"help", "v", "utf"}},
      {"\xd0\x9e\xd1\x82\xd0\xb2\xd0\xbe\xd1\x80\xd0\xb8",
       {"\xd0\xbe\xd1\x82\xd0\xb2\xd0\xbe\xd1\x80\xd0\xb8"}},
  };
  for (const auto &[text, words] : cases)
    EXPECT_EQ(wordsOfText(text), words) << text;
}

TEST(SoftwareWordsTest, OneWordMessagesGiveSerbianWordsOfDictionaryForm) {
  // The set holds open, pixels, window, entry and tab although their messages are refused, so that
  // each fails for the reason beside it and not for being unknown. Both pixel and pixels are
  // there, which lets the plural be recognised. Tree with four letters passes where Tab with three
  // does not.
  const std::set<std::string> english{"file",   "folder", "open", "pixel", "pixels",
                                      "window", "entry",  "tree", "tab"};
  const WordTest isEnglishWord = [&](const std::string &w) { return english.count(w) > 0; };
  const WordTest isSerbianLemma =
      hunspellDictionaryForms(HunspellDir / "sr_Latn_RS.aff", HunspellDir / "sr_Latn_RS.dic");
  const std::vector<std::vector<CatalogMessage>> catalogs{{
      {"", "_File", "_Датотека"}, // mnemonics, Cyrillic
      {"", "File…", "Датотека…"}, // once only
      {"", "~Tree:", "Stablo:"},  // Latin, LibreOffice's mnemonic, a colon after it
      {"", "Open", "Отвори"},     // an imperative, no dictionary form
      {"", "Pixels", "Tačkice"},  // an English plural
      {"", "Window", "Window"},   // left untranslated
      {"", "Folder", "fascikla"}, // a capital on one side only
      {"", "Entry", "Нови унос"}, // two words
      {"", "Trees", "Датотеке"},  // no English word
      {"", "Tab", "Datoteka"},    // too short to tell from an abbreviation
  }};
  std::vector<std::string> pairs;
  for (const RouteTranslation &t : softwareWordPairs(catalogs, isEnglishWord, isSerbianLemma))
    pairs.push_back(t.serbian + " = " + t.english);
  EXPECT_EQ(pairs, (std::vector<std::string>{"datoteka = file", "stablo = tree"}));
}

TEST(SoftwareWordsTest, OneProgramsSerbianAndOtherWordsOfAMessageArePairs) {
  const std::set<std::string> english{"file", "open", "tree", "area", "bold"};
  // Both Fett and fett are known, so the choice between them rests on whether the English word is
  // a noun. Baum is known with its capital only, and plage not at all.
  const std::set<std::string> otherWords{"fichier", "ouvrir",  "arbre", "zone", "Datei",
                                         "Baum",    "Bereich", "Fett",  "fett"};
  const WordTest isEnglishWord = [&](const std::string &w) { return english.count(w) > 0; };
  const WordTest isOtherLemma = [&](const std::string &w) { return otherWords.count(w) > 0; };
  const WordTest isEnglishNoun = [](const std::string &w) { return w != "bold"; };
  const WordTest isSerbianLemma =
      hunspellDictionaryForms(HunspellDir / "sr_Latn_RS.aff", HunspellDir / "sr_Latn_RS.dic");
  // The outer index is the program: the first Serbian catalog is compared with the first French or
  // German one, and so on. Tree fails in the first French catalog but gives stablo = arbre in the
  // second. The German list is empty there, so stablo gets no partner.
  const std::vector<std::vector<CatalogMessage>> serbian{
      {{"", "_File", "_Датотека"}, {"", "Open", "Отвори"}, {"", "Tree", "Стабло"}},
      {{"", "Tree", "Stablo"}},
      // One text in two contexts, translated differently (LibreOffice's).
      {{"STR_FILL", "Area", "Površ"}, {"STR_RANGE", "Area", "Opseg"}, {"", "Bold", "Masno"}},
  };
  // The contexts of Area come in reverse order in French, so površ = zone is found only by
  // matching contexts, not positions.
  const struct {
    const char *language;
    std::vector<std::vector<CatalogMessage>> catalogs;
    LabelWordOf wordOf;
    std::vector<std::string> pairs;
  } cases[] = {
      {"French",
       {{{"", "_File", "_Fichier"},
         {"", "Open", "Ouvrir"},
         {"", "Tree", "arbre"}}, // arbre: the capital differs
        {{"", "Tree", "Arbre"}},
        {{"STR_RANGE", "Area", "Plage"}, {"STR_FILL", "Area", "Zone"}}},
       frenchLabelWords(isOtherLemma),
       // Open: otvori is no dictionary form; Plage is none either.
       {"datoteka = fichier", "stablo = arbre", "površ = zone"}},
      {"German",
       {{{"", "_File", "_Datei"}, {"", "Tree", "baum"}}, // baum: Baum is the noun
        {},
        {{"STR_FILL", "Area", "Bereich"}, {"", "Bold", "Fett"}}},
       germanLabelWords(isOtherLemma, isEnglishNoun),
       // Bold is no noun: fett, not Fett.
       {"datoteka = Datei", "površ = Bereich", "masno = fett"}},
  };
  for (const auto &c : cases) {
    std::vector<std::string> pairs;
    for (const AlignedWords &w :
         alignedSoftwareWords(serbian, c.catalogs, isEnglishWord, isSerbianLemma, c.wordOf))
      pairs.push_back(w.serbian + " = " + w.translation);
    // The pairs follow the Serbian messages, program by program, and not the alphabet: stablo
    // comes before površ.
    EXPECT_EQ(pairs, c.pairs) << c.language;
  }
}

} // namespace
} // namespace lumio::server
