// The FreeDict article reader on raw article text of the dictd packages.
#include "import/dictarticle.h"

#include <gtest/gtest.h>

namespace lumio::server {
namespace {

// Feeds raw dictionary articles to parseArticle and single lines to parseHeadwordLine and
// parseTranslationLine, then compares the structs they return. An article is expected to split
// into a headword line and a list of senses, and each sense holds its translations, notes,
// examples and an explanation. The two table tests pin down the line syntax: tags in angle
// brackets, labels in square brackets, pronunciations between slashes. The remaining tests check
// how lines are grouped into senses, with and without numbers.
TEST(ArticleTest, DingArticleGivesOneSenseWithTaggedTranslationsLabelsNotesAndExamples) {
  // The letter a of the pronunciation is written \x61 because a hex escape takes every hex digit
  // that follows it: \x88 directly before a plain a would be read as one oversized escape.
  const Article article = parseArticle("bank /b\xcb\x88\x61\xc5\x8bk/\n"
                                       "Bankinstitut <neut>, Bank <fem> [fin.]\n"
                                       "         Note: Geldwesen\n"
                                       "      \"the presenting bank\"  - die vorlegende Bank\n"
                                       "      \"sb.'s own bank\"  - jds. Hausbank\n"
                                       "   Synonyms: {credit institution}\n"
                                       "\n"
                                       " see: {banks}\n");
  EXPECT_EQ(article.headword.word, "bank");
  EXPECT_TRUE(article.headword.tags.empty());
  // ASSERT rather than EXPECT, since the lines below index the vector and reading senses[0] of an
  // empty one is undefined behaviour.
  ASSERT_EQ(article.senses.size(), 1u);
  const ArticleSense &sense = article.senses[0];
  ASSERT_EQ(sense.translations.size(), 2u);
  EXPECT_EQ(sense.translations[0].word, "Bankinstitut");
  EXPECT_EQ(sense.translations[0].tags, std::vector<std::string>{"neut"});
  EXPECT_EQ(sense.translations[1].word, "Bank");
  // The label stands after both translations of the line and is expected on the one it directly
  // follows.
  EXPECT_EQ(sense.translations[1].labels, std::vector<std::string>{"fin."});
  EXPECT_EQ(sense.notes, std::vector<std::string>{"Geldwesen"});
  ASSERT_EQ(sense.examples.size(), 2u);
  EXPECT_EQ(sense.examples[0].source, "the presenting bank");
  EXPECT_EQ(sense.examples[0].translation, "die vorlegende Bank");
  // The period and the apostrophe inside the quotes must not end the source text.
  EXPECT_EQ(sense.examples[1].source, "sb.'s own bank");
  // Neither the synonyms line nor the "see:" line may end up in the explanation, although both
  // follow the translations as plain text.
  EXPECT_TRUE(sense.explanation.empty());
}

// One headword line and what parseHeadwordLine must return for it. The abbreviations are those
// given in parentheses after the word, in the order of the line; an empty item, as after the comma
// in "(abbr. /a/, )", adds none.
struct HeadwordCase {
  const char *line;
  const char *word;
  std::vector<std::string> tags;
  std::vector<std::string> abbreviations;
};

TEST(ArticleTest, HeadwordLines) {
  const HeadwordCase cases[] = {
      {"run /\xc9\xb9\xcb\x88\xca\x8cn/ <v>", "run", {"v"}, {}},
      // Inflected forms (marked <>) are no abbreviations.
      {"run /r/ (ran /r/ <>, run /r/ <>) <v>", "run", {"v"}, {}},
      {"computed axial tomography /k/ (CAT /k/)", "computed axial tomography", {}, {"CAT"}},
      {"abbreviated /a/ (abbr. /a/, ) (abr. /a/)", "abbreviated", {}, {"abbr.", "abr."}},
      {"Umfassungsmauer /u/ <fem, n, sg>", "Umfassungsmauer", {"fem", "n", "sg"}, {}},
      {"maison /me.z\xc9\x94\xcc\x83/ /m\xc9\x9b.z\xc9\x94\xcc\x83/ <n, fem>", "maison", {"n", "fem"}, {}},
      // A slash inside a word is no pronunciation.
      {"he/she scrubs /hi\xcb\x90/", "he/she scrubs", {}, {}},
      {"Ding ohne Aussprache <neut>", "Ding ohne Aussprache", {"neut"}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    // Tags and abbreviations are compared as whole vectors, so a surplus entry fails as well as a
    // missing one. For "run /r/ (ran /r/ <>, run /r/ <>) <v>" the empty tags inside the
    // parentheses must leave just "v".
    const auto [head, abbreviations] = parseHeadwordLine(c.line);
    EXPECT_EQ(head.word, c.word);
    EXPECT_EQ(head.tags, c.tags);
    EXPECT_EQ(abbreviations, c.abbreviations);
  }
}

// One translation line. The words cover all items of the line, while the fields named first
// describe only items[0]; an empty firstAbbreviation means that the item has none.
struct ItemCase {
  const char *line;
  std::vector<std::string> words;
  std::vector<std::string> firstTags;
  std::vector<std::string> firstLabels;
  const char *firstAbbreviation;
};

TEST(ArticleTest, TranslationLines) {
  const ItemCase cases[] = {
      // A glued abbreviation after the tag, its pronunciation as a stray item.
      {"Abk\xc3\xbcrzung <fem>Abk.,  /\xcb\x88\x61\x62k/", {"Abk\xc3\xbcrzung"}, {"fem"}, {}, "Abk."},
      {"Computertomographie <fem> [med.] CT,  /s/", {"Computertomographie"}, {"fem"}, {"med."}, "CT"},
      // Glued without a tag: the pronounced abbreviation starts with the capital.
      {"house air waybillH.A.W.B.,  /h/, house airway bill",
       {"house air waybill", "house airway bill"},
       {},
       {},
       "H.A.W.B."},
      {"McDonald's, iPhone", {"McDonald's", "iPhone"}, {}, {}, ""},
      // A label before the word, labels after it.
      {" [Am.] Laufmasche <fem>, Fallmasche <fem> [textil.]",
       {"Laufmasche", "Fallmasche"},
       {"fem"},
       {"Am."},
       ""},
      {"Kinder <pl>", {"Kinder"}, {"pl"}, {}, ""},
      {"auf etw. abf\xc3\xa4rben, ausf\xc3\xa4rben, ausbluten <v, intr>",
       {"auf etw. abf\xc3\xa4rben", "ausf\xc3\xa4rben", "ausbluten"},
       {},
       {},
       ""},
      {"klappen [ugs.] , funktionieren", {"klappen", "funktionieren"}, {}, {"ugs."}, ""},
      // A comma without a blank is part of a word.
      {"1,2-Dichlorethan <neut>", {"1,2-Dichlorethan"}, {"neut"}, {}, ""},
      {"(allein) im Haus bleiben", {"(allein) im Haus bleiben"}, {}, {}, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    const auto items = parseTranslationLine(c.line);
    std::vector<std::string> words;
    for (const auto &item : items)
      words.push_back(item.word);
    // Comparing the whole list also proves that nothing stray became a word: "Computertomographie
    // <fem> [med.] CT,  /s/" must give one item, although a comma splits the line in two.
    EXPECT_EQ(words, c.words);
    // Stops the test before items[0] is read from an empty vector.
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].tags, c.firstTags);
    EXPECT_EQ(items[0].labels, c.firstLabels);
    EXPECT_EQ(items[0].abbreviation, c.firstAbbreviation);
  }
}

TEST(ArticleTest, NumberedSensesEachWithTheirTranslations) {
  // The third sense shows that a comma still separates translations after a number. In its text
  // the c is written \x63, as a plain c would be swallowed by the escape before it.
  const Article article = parseArticle("work /w\xc9\x99\xcb\x90k/\n1. fonctionner\n2. travailler\n"
                                       "3. s'\xc3\xa9lancer, se pr\xc3\xa9\x63ipiter\n");
  ASSERT_EQ(article.senses.size(), 3u);
  EXPECT_EQ(article.senses[0].translations[0].word, "fonctionner");
  ASSERT_EQ(article.senses[2].translations.size(), 2u);
  EXPECT_EQ(article.senses[2].translations[1].word, "se pr\xc3\xa9\x63ipiter");
}

TEST(ArticleTest, WikDictSensesKeepTheirDefinitionsAsExplanation) {
  // The shape of freedict-deu-fra, stray sub-sense numbers included.
  const Article article = parseArticle("Haus /ha\xca\x8as/ <n, neut>\n"
                                       "1. maison 2.\n"
                                       "zu einem bestimmten Zweck erbautes Geb\xc3\xa4ude\n"
                                       " 3.\n"
                                       "zum Wohnen dienendes Geb\xc3\xa4ude\n"
                                       "2. chambre\n"
                                       "gesetzgebende K\xc3\xb6rperschaft\n");
  EXPECT_EQ(article.headword.tags, (std::vector<std::string>{"n", "neut"}));
  ASSERT_EQ(article.senses.size(), 2u);
  ASSERT_EQ(article.senses[0].translations.size(), 1u);
  EXPECT_EQ(article.senses[0].translations[0].word, "maison");
  // Both definitions of the first sense are kept in order, joined by a single newline with none at
  // the end; the bare "3." between them leaves no trace.
  EXPECT_EQ(article.senses[0].explanation,
            "zu einem bestimmten Zweck erbautes Geb\xc3\xa4ude\nzum Wohnen dienendes Geb\xc3\xa4ude");
  EXPECT_EQ(article.senses[1].translations[0].word, "chambre");
  EXPECT_EQ(article.senses[1].explanation, "gesetzgebende K\xc3\xb6rperschaft");
}

// Without numbers, the first line after the headword holds the translations and the next one is
// the definition, not a second translation.
TEST(ArticleTest, UnnumberedWikDictSenseWithDefinition) {
  const Article article =
      parseArticle("chien /\xca\x83j\xc9\x9b\xcc\x83/ <n, masc>\nHund\nMammif\xc3\xa8re carnivore\n");
  ASSERT_EQ(article.senses.size(), 1u);
  EXPECT_EQ(article.senses[0].translations[0].word, "Hund");
  EXPECT_EQ(article.senses[0].explanation, "Mammif\xc3\xa8re carnivore");
  // Its translation line may end in the stray number of the next sense.
  const Article stray = parseArticle("Aalbeere <n, fem>\ncassis 2.\nSchwarze Johannisbeere\n 3.\nFrucht\n");
  // The trailing "2." and the lone "3." must neither open senses nor stay attached to the word
  // cassis.
  ASSERT_EQ(stray.senses.size(), 1u);
  ASSERT_EQ(stray.senses[0].translations.size(), 1u);
  EXPECT_EQ(stray.senses[0].translations[0].word, "cassis");
}

TEST(ArticleTest, EmptyOrHeadwordOnlyArticlesHaveNoSenses) {
  EXPECT_TRUE(parseArticle("").senses.empty());
  // Input of blank lines alone yields an empty headword instead of an error.
  EXPECT_TRUE(parseArticle("\n\n").headword.word.empty());
  const Article onlyHead = parseArticle("lonely /l/\n");
  EXPECT_EQ(onlyHead.headword.word, "lonely");
  EXPECT_TRUE(onlyHead.senses.empty());
}

} // namespace
} // namespace lumio::server
