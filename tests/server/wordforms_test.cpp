// Inflected forms read from analysers and from Ding's cross-references.
#include "import/dictarticle.h"
#include "import/wordforms.h"

#include <gtest/gtest.h>

#include <set>

namespace lumio::server {
namespace {

// Checks two ways of collecting inflected forms together with their lemmas. Analyser data comes in
// as expanded text lines or as a transducer table, and its results pass through this helper, which
// turns them into a set of "form:lemma<part of speech>" strings. Such a set ignores order and
// folds duplicates, so those tests tell which pairs come out but not how often. Dictionary
// articles are parsed first and then matched against a lemma test supplied by the caller; there
// the result is read directly, with at most one form expected per article.
std::set<std::string> pairsOf(const std::vector<WordForm> &forms) {
  std::set<std::string> pairs;
  for (const WordForm &f : forms)
    pairs.insert(f.form + ":" + f.lemma + "<" + f.partOfSpeech + ">");
  return pairs;
}

TEST(WordFormsTest, AnAnalysersFormsAreThoseThatDifferFromTheirLemma) {
  // The two "worked" lines differ only after <vblex> and so make one pair, while "loves" makes two
  // because its lemma is both verb and noun. "go" equals its lemma. The joined "can't", "took off"
  // with its "# off" tail, the <np> and <num> entries, the comment and the line without a colon
  // must yield nothing.
  const auto forms = readExpandedAnalyserForms("# comment\n"
                                               "went:go<vblex><past>\n"
                                               "go:go<vblex><inf>\n"
                                               "worked:work<vblex><past>\n"
                                               "worked:work<vblex><pp>\n"
                                               "loves:love<vblex><pri><p3><sg>\n"
                                               "loves:love<n><pl>\n"
                                               "can't:can<vaux><pres>+not<adv>\n"
                                               "took off:take<vblex><past># off\n"
                                               "Paris':Paris<np><loc>\n"
                                               "XII:12<num>\n"
                                               "broken line\n");
  EXPECT_EQ(pairsOf(forms), (std::set<std::string>{"went:go<vblex>", "worked:work<vblex>",
                                                   "loves:love<vblex>", "loves:love<n>"}));
}

TEST(WordFormsTest, APatternSectionOfACompiledAnalyserIsLeftOut) {
  // Section one: "mice" -> "mouse<n><pl>". Section two: four paths, more
  // than a limit of three.
  const std::string att = "0\t1\tm\tm\n1\t2\ti\to\n2\t3\tc\tu\n3\t4\te\ts\n4\t5\tε\te\n"
                          "5\t6\tε\t<n>\n6\t7\tε\t<pl>\n7\n"
                          "--\n"
                          "0\t1\ta\ta\n0\t2\tb\tb\n1\t3\tb\tb\n2\t3\ta\ta\n3\t4\tε\t<n>\n1\t4\tε\t<n>\n"
                          "2\t4\tε\t<n>\n4\n";
  // Section two spells "a", "b", "ab" and "ba": four paths against a limit of 3, so it is dropped,
  // while section one with its single path still counts.
  EXPECT_EQ(pairsOf(readAnalyserForms(att, 3)), (std::set<std::string>{"mice:mouse<n>"}));
  // With room for them its paths are read too; each word is its own lemma.
  EXPECT_EQ(pairsOf(readAnalyserForms(att, 100)), (std::set<std::string>{"mice:mouse<n>"}));
}

Article dingArticle(const char *text) { return parseArticle(text); }

TEST(WordFormsTest, DingsFormsFindTheirLemmaAmongTheirCrossReferences) {
  const std::set<std::string> nouns{"Haus", "Buch", "Hund", "Einrichtung"};
  const std::set<std::string> verbs{"gehen", "laufen",  "spazierengehen", "arbeiten",
                                    "sehen", "schauen", "essen",          "speisen"};
  const std::set<std::string> adjectives{"groß", "schwer", "kommend"};
  // A class that is neither Noun nor Verb is looked up among the adjectives. The sets are captured
  // by reference, so they must outlive the calls below.
  const LemmaTest isLemma = [&](const std::string &word, WordClass wordClass) {
    const auto &words = wordClass == WordClass::Noun   ? nouns
                        : wordClass == WordClass::Verb ? verbs
                                                       : adjectives;
    return words.count(word) > 0;
  };
  // "gelaufen" begins like "gehen" and not like "laufen", yet must give "laufen", so comparing
  // beginnings letter by letter does not settle participles. Being named first is not enough
  // either: "Häuser" gives "Haus" even after "Einrichtung".
  const struct {
    const char *article;
    const char *lemma; // "" for none
  } cases[] = {
      {"Häuser /hˈɔøzɜ/ <pl>\nhouses\n see: {Haus}, {frei Haus}\n", "Haus"},
      {"Häuser /hˈɔøzɜ/ <pl>\ninstitutions\n see: {Einrichtung}, {Haus}\n", "Haus"},
      {"ging /ɡˈɪŋ/\nwalked\n see: {gehen}, {laufen}, {spazieren gehen}, {spazierengehen}, {gegangen}\n",
       "gehen"},
      {"lief /lˈiːf/\nwalked\n see: {gehen}, {laufen}, {spazieren gehen}, {gelaufen}\n", "laufen"},
      {"gelaufen /ɡəlˈaʊfən/\nwalked\n see: {gehen}, {laufen}, {gegangen}\n", "laufen"},
      {"er/sie geht /ɛɾ ziː ɡˈeːt/\nwalks\n see: {gehen}, {laufen}\n", "gehen"},
      {"sah /zˈɑː/\nsaw\n see: {sehen}, {schauen}\n", "sehen"}, // a tie: the first named
      {"gegessen /ɡəɡˈɛsən/\neaten\n see: {speisen}, {essen}, {essend}\n", "essen"},
      {"größer /ɡɾˈøːsɜ/\nbigger\n see: {schwer}, {groß}, {am größten}\n", "groß"},
      {"kam /kˈɑːm/\ncame\n see: {über jdn. kommen}, {kommend}\n", ""}, // kommend is no lemma of kam
      // A lemma itself, a noun in the singular, a form whose lemma is no verb here:
      {"gehen /ɡˈeːən/ <v, intr>\nwalk\n see: {laufen}\n", ""},
      {"Hund /hˈʊnt/ <masc, n, sg>\ndog\n see: {Hunde}\n", ""},
      {"rannte /ʁˈantə/\nran\n see: {rennen}, {gerannt}\n", ""},
      {"Häuschen /hˈɔøsçən/ <pl>\ncottages\n see: {Hund}\n", ""}, // shares no beginning
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.article);
    const auto forms = germanFormsOf(dingArticle(c.article), isLemma);
    if (!*c.lemma) {
      EXPECT_TRUE(forms.empty());
      continue;
    }
    // A wrong count ends the test here, because the next line reads the first element.
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].lemma, c.lemma);
  }
}

} // namespace
} // namespace lumio::server
