// Readers of the source formats: dictd files, Apertium's AT&T text, CLDR
// annotations; Serbian script and alphabetical order.
#include "import/apertium.h"
#include "import/cldrannotations.h"
#include "import/dictdfile.h"
#include "store/serbianscript.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>

namespace lumio::server {
namespace {

// Feeds each reader short inline text, files written to a temporary directory or a fixture below
// DataDir, and compares the result with values worked out by hand. Broken index lines and unknown
// words are expected to be dropped quietly, while a missing dictd or CLDR file must throw. The
// script tests follow a word from Cyrillic to Latin, on to its word key and from there to its sort
// key. The tests share nothing but this constant path, so they can run in any order.
const std::filesystem::path DataDir = LUMIO_TEST_DATA_DIR;

// The most significant digit comes first and there is no padding: BA is 1 * 64 + 0 = 64. -1 means
// the text is no number, being empty or holding a foreign character such as -, and so stays
// distinct from A, which is 0.
TEST(DictdFileTest, Base64Numbers) {
  EXPECT_EQ(DictdFile::decodeNumber("A"), 0);
  EXPECT_EQ(DictdFile::decodeNumber("B"), 1);
  EXPECT_EQ(DictdFile::decodeNumber("BA"), 64);
  EXPECT_EQ(DictdFile::decodeNumber("/"), 63);
  EXPECT_EQ(DictdFile::decodeNumber("BWPZk"), ((((1 * 64 + 22) * 64 + 15) * 64 + 25) * 64 + 36));
  EXPECT_EQ(DictdFile::decodeNumber(""), -1);
  EXPECT_EQ(DictdFile::decodeNumber("A-B"), -1);
}

TEST(DictdFileTest, ReadsTheFixtureWithoutTheDatabaseHeader) {
  const DictdFile dictionary(DataDir / "dictd" / "freedict-srp-eng");
  // Stops here if too little was read: the loop below would pass on an empty dictionary, and
  // article(0) needs an article.
  ASSERT_GT(dictionary.size(), 10u);
  for (size_t i = 0; i < dictionary.size(); ++i)
    EXPECT_EQ(dictionary.article(i).find("FreeDict Dictionary"), std::string_view::npos);
  // substr counts bytes: three Cyrillic letters of two bytes each and the space make 7.
  EXPECT_EQ(dictionary.article(0).substr(0, 7), "пас ");
}

// Five index lines leave two articles. They come out by offset, dog at 0 before cat at 20,
// although the index names cat first.
TEST(DictdFileTest, ReadsGzipCompressedArticlesAndSkipsBrokenIndexLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string base = dir.filePath("test").toStdString();
  const std::string articles = "dog /d/\nHund <masc>\ncat /k/\nKatze <fem>\n";
  gzFile gz = gzopen((base + ".dict.dz").c_str(), "wb");
  gzwrite(gz, articles.data(), unsigned(articles.size()));
  // Closing writes out what zlib still buffers; without it the reader below would meet a truncated
  // file.
  gzclose(gz);
  // Each article takes 20 bytes, 8 for its first line and 12 for its second, and U is 20 in base
  // 64, so cat starts where dog ends. BAAA is 64 * 64 * 64 = 262144, far past the 40 bytes
  // written. The temporary stream closes at the end of this statement, before the reader opens the
  // file.
  std::ofstream(base + ".index") << "cat\tU\tU\n"     // offset 20, length 20
                                 << "dog\tA\tU\n"     // offset 0
                                 << "dog\tA\tU\n"     // the same article twice
                                 << "bad\tA\n"        // no length
                                 << "far\tBAAA\tU\n"; // beyond the end
  const DictdFile dictionary(base);
  ASSERT_EQ(dictionary.size(), 2u);
  EXPECT_EQ(dictionary.article(0), "dog /d/\nHund <masc>\n");
  EXPECT_EQ(dictionary.article(1), "cat /k/\nKatze <fem>\n");
}

TEST(DictdFileTest, MissingFilesThrow) {
  EXPECT_THROW(DictdFile(DataDir / "dictd" / "no-such"), std::runtime_error);
}

// The part after # belongs to the lemma although it follows the tags, so it is joined on and vblex
// stays the only tag.
TEST(ApertiumTest, LexicalUnits) {
  const LexicalUnit noun = parseLexicalUnit("mjesto<n><nt>");
  EXPECT_EQ(noun.lemma, "mjesto");
  EXPECT_EQ(noun.tags, (std::vector<std::string>{"n", "nt"}));
  const LexicalUnit multi = parseLexicalUnit("give<vblex># up");
  EXPECT_EQ(multi.lemma, "give up");
  EXPECT_EQ(multi.tags, std::vector<std::string>{"vblex"});
}

TEST(ApertiumTest, ReadingsOfLtProcsLines) {
  // Writes each unit back as its lemma and bracketed tags, so that the cases can be plain strings
  // and a mismatch prints readably.
  auto texts = [](std::string_view line) {
    std::vector<std::string> out;
    for (const LexicalUnit &unit : readingsOfLine(line)) {
      std::string text = unit.lemma;
      for (const auto &tag : unit.tags)
        text += "<" + tag + ">";
      out.push_back(text);
    }
    return out;
  };
  // The text before the first slash is the word looked up, not a reading. A reading that starts
  // with * or @ means unknown and is dropped, and a line break after the $ makes no difference.
  const struct {
    std::string_view line;
    std::vector<std::string> readings;
  } cases[] = {
      // An analyser's analyses of a word.
      {"^élève/élève<n><mf><sg>/élever<vblex><pri><p3><sg>$",
       {"élève<n><mf><sg>", "élever<vblex><pri><p3><sg>"}},
      // A bilingual transducer's translations of a unit.
      {"^anunciar<vblex>/announce<vblex>/advertise<vblex>$\n", {"announce<vblex>", "advertise<vblex>"}},
      // Unknown to either.
      {"^option/*option$", {}},
      {"^casa<n>/@casa<n>$", {}},
      {"", {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(texts(c.line), c.readings) << c.line;
}

// An arc line holds source state, target state, left symbol, right symbol and weight; a line with
// a state alone, or a state and a weight, makes it final. States 0 1 2 3 4 5 spell pas<n><ma>
// against dog<n>. States 0 1 6 7 8 spell pr<n> against dar<n>: the left tag sits beside the right
// letter r, so each side has to gather its lemma and tags separately, and ε adds nothing.
TEST(ApertiumTest, ReadsThePairsOfATransducerWithoutProperNounsOrNumberCycles) {
  // Two words sharing a prefix, a proper noun, and a cyclic number pattern.
  const std::string att = "0\t1\tp\td\t0.000000\n"
                          "1\t2\ta\to\t0.000000\n"
                          "2\t3\ts\tg\t0.000000\n"
                          "3\t4\t<n>\t<n>\t0.000000\n"
                          "4\t5\t<ma>\tε\t0.000000\n"
                          "1\t6\tr\ta\t0.000000\n"
                          "6\t7\t<n>\tr\t0.000000\n"
                          "7\t8\tε\t<n>\t0.000000\n"
                          "0\t9\tB\tB\t0.000000\n"
                          "9\t10\t<np>\t<np>\t0.000000\n"
                          "0\t11\t1\t1\t0.000000\n"
                          "11\t11\t2\t2\t0.000000\n"
                          "11\t12\t<num>\t<num>\t0.000000\n"
                          "5\t0.000000\n8\n10\n12\n";
  const auto pairs = readAttLexicon(att);
  // Left out are the <np> path and the one through state 11, whose loop on itself would spell
  // endless numbers.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].left.lemma + "|" + pairs[0].right.lemma, "pas|dog");
  EXPECT_EQ(pairs[0].left.tags, (std::vector<std::string>{"n", "ma"}));
  EXPECT_EQ(pairs[1].left.lemma + "|" + pairs[1].right.lemma, "pr|dar");
}

TEST(ApertiumTest, FixtureLexiconAndEkavianTable) {
  std::ifstream in(DataDir / "apertium" / "hbs-eng.att");
  const std::string att((std::istreambuf_iterator<char>(in)), {});
  const auto pairs = readAttLexicon(att);
  // none_of also holds for an empty list, so this count is what gives the check for Beograd its
  // meaning.
  EXPECT_GE(pairs.size(), 30u);
  EXPECT_TRUE(std::none_of(pairs.begin(), pairs.end(),
                           [](const LexiconPair &p) { return p.left.lemma == "Beograd"; }));
  const auto forms = tableEkavianConverter(DataDir / "apertium" / "ekavian.tsv")({});
  EXPECT_EQ(forms.at("mjesto"), "mesto");
  EXPECT_EQ(forms.count("pas"), 0u);
}

// An unchanged word passes, as pas does, and a final l may turn to o along with the vowel, as in
// bijel and beo. A change of i to e is not enough by itself: dio and deo pass, ikoji and ikoje do
// not.
TEST(ApertiumTest, EkavianFormsAreTakenOnlyWhereTheOldVowelAloneChanged) {
  // The Serbian generator answers every analysis of a lemma; only a form that
  // differs from the lemma as ijekavian from ekavian is its ekavian lemma.
  const struct {
    const char *ijekavian;
    const char *form;
    bool ekavian;
  } cases[] = {
      {"mlijeko", "mleko", true},
      {"mjesto", "mesto", true},
      {"dio", "deo", true},
      {"grijač", "grejač", true},
      {"bilješka", "beleška", true},
      {"bijel", "beo", true},
      {"izljev", "izliv", true},
      {"utjecaj", "uticaj", true},
      {"pas", "pas", true},
      {"biti", "bijeni", false},
      {"dati", "dani", false},
      {"ikoji", "ikoje", false},
      {"itko", "iko", false},
      {"k", "k~", false},
      {"drugačiji", "drukčiji", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(isEkavianOf(c.ijekavian, c.form), c.ekavian) << c.ijekavian << " " << c.form;
}

// The keys are the symbols themselves, plain characters such as { as well as emoji. The sizes
// agree because both fixtures name equally many symbols, so one added to a single file breaks this
// test.
TEST(CldrTest, SpokenNamesOfTheFixture) {
  const auto english = readCldrNames(DataDir / "cldr" / "en.xml");
  const auto serbian = readCldrNames(DataDir / "cldr" / "sr_Latn.xml");
  EXPECT_EQ(english.at("🐕"), "dog");
  EXPECT_EQ(serbian.at("🐕"), "pas");
  EXPECT_EQ(english.at("{"), "open curly bracket");
  EXPECT_EQ(english.size(), serbian.size());
  EXPECT_THROW(readCldrNames(DataDir / "cldr" / "none.xml"), std::runtime_error);
}

// One Cyrillic letter can become two Latin ones, and a capital then raises only the first: Љ gives
// Lj. Commas, spaces and digits pass through unchanged.
TEST(SerbianScriptTest, CyrillicInLatin) {
  EXPECT_EQ(serbianLatin("љубав"), "ljubav");
  EXPECT_EQ(serbianLatin("Љубав"), "Ljubav");
  EXPECT_EQ(serbianLatin("шећер"), "šećer");
  EXPECT_EQ(serbianLatin("џем и ђак"), "džem i đak");
  EXPECT_EQ(serbianLatin("Њива, 3"), "Njiva, 3");
  // The Latin text keys to the same key as the client forms from Latin input.
  EXPECT_EQ(serbianWordKey(QString::fromStdString(serbianLatin("њива"))), QStringLiteral("ЊИВА"));
}

TEST(SerbianScriptTest, SortKeysFollowTheSerbianCyrillicAlphabet) {
  // In code-point order Ђ, Ј, Љ, Њ, Ћ and Џ come before А; in the alphabet
  // they stand after Д, И, Л, Н, Т and Ч.
  const std::vector<std::string> alphabetical{"dan",   "đak",  "igra",  "jabuka", "lav",  "ljubav", "nos",
                                              "njiva", "tata", "ćerka", "čaša",   "džem", "šećer"};
  std::vector<std::string> sortKeys;
  for (const auto &word : alphabetical)
    sortKeys.push_back(sortKeyFor(Serbian, serbianWordKey(QString::fromStdString(word))));
  EXPECT_TRUE(std::is_sorted(sortKeys.begin(), sortKeys.end()));
  // is_sorted accepts equal neighbours, so this adds that no two words share a sort key.
  EXPECT_EQ(std::adjacent_find(sortKeys.begin(), sortKeys.end()), sortKeys.end());
  // A prefix sorts as a prefix.
  EXPECT_EQ(sortKeyFor(Serbian, QStringLiteral("ЉУБАВ")).rfind(sortKeyFor(Serbian, QStringLiteral("ЉУ")), 0),
            0u);
  EXPECT_EQ(sortKeyFor(English, QStringLiteral("HOUSE")), "HOUSE");
}

} // namespace
} // namespace lumio::server
