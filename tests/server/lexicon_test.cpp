// Matching translations to entries, stubs and pivots.
#include "import/lexicon.h"
#include "import/sourceimport.h"

#include "dictionary/languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace lumio::server {
namespace {

// Every entry starts with source 1. A test that needs another source changes the field on the
// returned copy before it calls addEntry, because addEntry returns just an id.
LexEntry makeEntry(std::uint8_t language, const std::string &word, char type, std::int8_t domain = -1) {
  LexEntry e;
  e.language = language;
  e.word = word;
  e.type = type;
  e.domain = domain;
  e.source = 1;
  return e;
}

// Stores the translation as text, not as a link between entries. Nothing shows up in links() for
// it until resolveTranslations has matched the word to an entry or made a stub, so a test has to
// add its entries and translations first and resolve afterwards.
void translate(Lexicon &lexicon, std::uint32_t from, std::uint8_t language, const std::string &word,
               char type, std::uint8_t rank = 0) {
  lexicon.addTranslation({from, word, {}, {}, 1, language, type, rank});
}

// Walks all links, direct and pivoted alike, and keeps their stored order. Tests that compare the
// whole vector therefore check three things at once: the right targets, no extra ones, and their
// order.
std::vector<std::uint32_t> targetsOf(const Lexicon &lexicon, std::uint32_t from) {
  std::vector<std::uint32_t> targets;
  for (const Link &l : lexicon.links())
    if (l.from == from)
      targets.push_back(l.to);
  return targets;
}

// Both Hund entries have the same word, language and type, so nothing but their own translations
// can tell them apart. The unwanted sense is added first, so that taking the first match would
// fail the test.
TEST(LexiconTest, ATranslationFindsTheSenseThatTranslatesBack) {
  Lexicon lexicon;
  const auto dog = lexicon.addEntry(makeEntry(English, "dog", 'n'));
  translate(lexicon, dog, German, "Hund", 'm');
  // Two German senses of Hund: only the second translates back to dog.
  const auto scoundrel = lexicon.addEntry(makeEntry(German, "Hund", 'm'));
  translate(lexicon, scoundrel, English, "scoundrel", 'n');
  const auto animal = lexicon.addEntry(makeEntry(German, "Hund", 'm'));
  translate(lexicon, animal, English, "dog", 'n');
  // Resolving has to wait until both Hund senses and their English words are in, since the choice
  // for dog depends on what each sense translates into.
  lexicon.resolveTranslations();
  lexicon.finish();
  // Comparing with a one-element vector also proves that the scoundrel sense got no link from dog.
  EXPECT_EQ(targetsOf(lexicon, dog), std::vector<std::uint32_t>{animal});
  EXPECT_EQ(targetsOf(lexicon, animal), std::vector<std::uint32_t>{dog});
}

// The English entries have no translations of their own here, so no sense can be confirmed by
// translating back. The choice is left to the type for run and to the domain for bank.
TEST(LexiconTest, TypeAndDomainDecideAmongSensesWithoutBackLinks) {
  Lexicon lexicon;
  const auto runVerb = lexicon.addEntry(makeEntry(English, "run", 'v'));
  const auto runNoun = lexicon.addEntry(makeEntry(English, "run", 'n'));
  // The two bank entries agree in word and type and differ in the domain alone, 10 against 12.
  const auto bankMoney = lexicon.addEntry(makeEntry(English, "bank", 'n', 10));
  const auto bankRiver = lexicon.addEntry(makeEntry(English, "bank", 'n', 12));
  const auto laufen = lexicon.addEntry(makeEntry(German, "laufen", 'v'));
  translate(lexicon, laufen, English, "run", 'v');
  const auto geldinstitut = lexicon.addEntry(makeEntry(German, "Geldinstitut", 'n', 10));
  // A translation carries a type but no domain. The 10 that picks bankMoney has to come from
  // geldinstitut, the entry being translated; in the same way ufer's 12 picks bankRiver.
  translate(lexicon, geldinstitut, English, "bank", 'n');
  const auto ufer = lexicon.addEntry(makeEntry(German, "Ufer", 'n', 12));
  translate(lexicon, ufer, English, "bank", 'n');
  lexicon.resolveTranslations();
  lexicon.finish();
  EXPECT_EQ(targetsOf(lexicon, laufen), std::vector<std::uint32_t>{runVerb});
  EXPECT_EQ(targetsOf(lexicon, geldinstitut), std::vector<std::uint32_t>{bankMoney});
  EXPECT_EQ(targetsOf(lexicon, ufer), std::vector<std::uint32_t>{bankRiver});
  (void)runNoun;
}

// A stub stands in for a translated word that has no entry. It is shared by the translations that
// agree in language, word and type, and it gets links back to the entries that asked for it.
TEST(LexiconTest, AWordWithoutEntryGetsOneStubThatTranslatesBack) {
  Lexicon lexicon;
  const auto a = lexicon.addEntry(makeEntry(English, "trestle", 'n'));
  const auto b = lexicon.addEntry(makeEntry(English, "dog", 'n'));
  translate(lexicon, a, German, "Bock", 'm');
  translate(lexicon, b, German, "Bock", 'm');
  translate(lexicon, b, German, "Bock", 'f'); // another type: another stub
  lexicon.resolveTranslations();
  lexicon.finish();
  // Two entries were added and two stubs made: Bock as 'm', shared by a and b, and Bock as 'f',
  // for b alone. That gives 2 + 2 = 4.
  ASSERT_EQ(lexicon.entries().size(), 4u);
  // Ids count from 1, so a is 1, b is 2 and the first stub is 3. The stub for 'f' follows as 4.
  const std::uint32_t stub = 3;
  EXPECT_TRUE(lexicon.entry(stub).stub);
  EXPECT_EQ(lexicon.entry(stub).word, "Bock");
  EXPECT_EQ(targetsOf(lexicon, a), std::vector<std::uint32_t>{stub});
  // The back links come in the order of the entries that asked for the word, a before b.
  EXPECT_EQ(targetsOf(lexicon, stub), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(lexicon.counts().stubs[German], 2u);
}

// The links are added directly between ids, so this test needs no resolving. Each pivot is made of
// two hops: pas gives dog, and dog gives hund or chien.
TEST(LexiconTest, PivotsFillMissingPairsThroughAThirdLanguageAndRankLast) {
  Lexicon lexicon;
  const auto pas = lexicon.addEntry(makeEntry(Serbian, "pas", 'm'));
  const auto dog = lexicon.addEntry(makeEntry(English, "dog", 'n'));
  const auto hund = lexicon.addEntry(makeEntry(German, "Hund", 'm'));
  const auto chien = lexicon.addEntry(makeEntry(French, "chien", 'm'));
  // This link has no counterpart from dog to pas. That is why no route leads into Serbian and the
  // count for English to Serbian stays 0 further down.
  lexicon.addLink(pas, dog, 1, 0);
  lexicon.addLink(dog, hund, 1, 0);
  lexicon.addLink(dog, chien, 1, 0);
  // hund and chien must give dog back, because a pivot is kept on the condition that its target
  // translates back into the word it came through.
  lexicon.addLink(hund, dog, 1, 0);
  lexicon.addLink(chien, dog, 1, 0);
  lexicon.addPivots(5);
  const auto &links = lexicon.links();
  auto find = [&](std::uint32_t from, std::uint32_t to) {
    return std::find_if(links.begin(), links.end(),
                        [&](const Link &l) { return l.from == from && l.to == to; });
  };
  // Serbian to German and French through English, ranked after direct ones.
  ASSERT_NE(find(pas, hund), links.end());
  // The ASSERT_NE before this line ends the test when the link is missing, so the iterator is not
  // dereferenced at the end of the links. The field via holds the language of the middle word, not
  // an entry id.
  EXPECT_EQ(find(pas, hund)->via, English);
  EXPECT_GE(find(pas, hund)->rank, 100);
  ASSERT_NE(find(pas, chien), links.end());
  // English has German and French directly; nothing leads to Serbian.
  EXPECT_EQ(find(dog, pas), links.end());
  // The counts are indexed by the source language first and the target language second. pas to
  // hund is the single pivot from Serbian to German.
  EXPECT_EQ(lexicon.counts().pivoted[Serbian][German], 1u);
  EXPECT_EQ(lexicon.counts().pivoted[English][Serbian], 0u);
  EXPECT_EQ(lexicon.counts().direct[Serbian][English], 1u);
}

// chat reaches the cat of source 1, which has no German. The route has to go on from the cat of
// source 2, which agrees in word and type, and must not go on from the verb cat.
TEST(LexiconTest, PivotsGoOnFromOtherEntriesOfTheSameWordAndType) {
  Lexicon lexicon;
  const auto chat = lexicon.addEntry(makeEntry(French, "chat", 'm'));
  const auto cat = lexicon.addEntry(makeEntry(English, "cat", 'n'));
  auto otherSource = makeEntry(English, "cat", 'n');
  otherSource.source = 2;
  const auto catOtherSource = lexicon.addEntry(otherSource);
  const auto catVerb = lexicon.addEntry(makeEntry(English, "cat", 'v'));
  const auto katze = lexicon.addEntry(makeEntry(German, "Katze", 'f'));
  const auto kotzen = lexicon.addEntry(makeEntry(German, "kotzen", 'v'));
  lexicon.addLink(chat, cat, 1, 0);
  lexicon.addLink(catOtherSource, katze, 1, 0);
  // The way back from katze ends at the other source's cat, not at the entry chat links to. The
  // check for translating back therefore has to accept an entry of the same word and type, not
  // just the same id.
  lexicon.addLink(katze, catOtherSource, 1, 0);
  lexicon.addLink(catVerb, kotzen, 1, 0);
  // kotzen translates back into its own cat as well, so the difference in type is the one thing
  // that can keep it out.
  lexicon.addLink(kotzen, catVerb, 1, 0);
  lexicon.addPivots(5);
  // chat also has its direct link to cat. The test on via leaves that one out, since a direct link
  // has a negative via.
  std::vector<std::uint32_t> pivoted;
  for (const Link &l : lexicon.links())
    if (l.from == chat && l.via >= 0)
      pivoted.push_back(l.to);
  EXPECT_EQ(pivoted, std::vector<std::uint32_t>{katze});
}

// The entries of one dictd article (its senses), added from `from` to `to`.
std::vector<std::uint32_t> article(Lexicon &lexicon, std::uint8_t from, std::uint8_t to,
                                   const std::string &text, std::uint16_t source) {
  // The first id is worked out before the import, while the size is still the old one: with 4
  // entries present the next id is 5. The list of ids is right as long as importArticle appends
  // the senses one after another and puts example entries after them.
  const auto first = std::uint32_t(lexicon.entries().size() + 1);
  const size_t added = importArticle(lexicon, parseArticle(text), {from, to, source, false});
  std::vector<std::uint32_t> ids(added);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

// Searches by id from 1 up and returns the first match. 0 is not the id of an entry, so it can
// mean that the word is absent.
std::uint32_t serbianEntry(const Lexicon &lexicon, const std::string &word) {
  for (std::uint32_t id = 1; id <= lexicon.entries().size(); ++id)
    if (lexicon.entry(id).language == Serbian && lexicon.entry(id).word == word)
      return id;
  return 0;
}

// Accepts pivoted links as well as direct ones and ignores the rank. A false result means that no
// link of either kind exists.
bool links(const Lexicon &lexicon, std::uint32_t from, std::uint32_t to) {
  const auto targets = targetsOf(lexicon, from);
  return std::find(targets.begin(), targets.end(), to) != targets.end();
}

TEST(LexiconTest, FreeDictsSerbianIsWrittenInSerbiansOwnWords) {
  // FreeDict's Serbian is Cyrillic and mixes in ijekavian and Croatian words.
  Lexicon lexicon;
  const auto ljekar = article(lexicon, Serbian, English,
                              "\xd1\x99\xd0\xb5\xd0\xba\xd0\xb0\xd1\x80\ndoctor <n>\n", 8)[0]; // љекар
  // Two changes are checked in one word: Cyrillic becomes Latin, which gives ljekar, and the
  // ijekavian form then becomes the ekavian lekar.
  EXPECT_EQ(lexicon.entry(ljekar).word, "lekar");
  // Here the same Cyrillic word is a translation rather than a headword. It has to go through the
  // same two changes, or it would not match the entry lekar and the link would lead to a stub
  // instead.
  const auto doctor =
      article(lexicon, English, Serbian, "doctor <n>\n\xd1\x99\xd0\xb5\xd0\xba\xd0\xb0\xd1\x80\n", 7)[0];
  lexicon.resolveTranslations();
  EXPECT_TRUE(links(lexicon, doctor, ljekar));
}

// The order of the steps matters. The articles come first, so that the Serbian pairs find senses
// to be placed on; then the types are settled, because translations are matched by type; then the
// translations become links.
TEST(LexiconTest, LexiconPairsHoldBothWaysOnTheSensesTheyFit) {
  Lexicon lexicon;
  // English-German senses (Ding), German-English articles, Serbian-English pairs.
  const auto bankMoney = article(lexicon, English, German, "bank\nBank <fem>\n", 1)[0];
  const auto bankRiver = article(lexicon, English, German, "bank\nUfer <neut>\n", 1)[0];
  const auto bankVerb = article(lexicon, English, German, "bank <v>\neinzahlen <v>\n", 1)[0];
  const auto goNoun = article(lexicon, English, German, "go\nVersuch <masc>\n", 1)[0];
  const auto nightEvening = article(lexicon, English, German,
                                    "night\nAbend <masc>\n         Note: leisure time before bed\n", 1)[0];
  const auto night = article(lexicon, English, German, "night\nNacht <fem>\n", 1)[0];
  // These German articles supply the evidence for placing the pairs. They tell which English words
  // each German word gives and which of them comes first: Ufer gives shore and then bank, while
  // Bank gives just bank.
  article(lexicon, German, English, "Bank <fem, n>\nbank <n>\n", 2);
  article(lexicon, German, English, "Ufer <neut, n>\nshore <n>, bank <n>\n", 2);
  article(lexicon, German, English, "Abend <masc, n>\nnight <n>\n", 2);
  article(lexicon, German, English, "Nacht <fem, n>\nnight <n>\n", 2);
  // Takes both sides in the form of a word followed by its tags, such as obala<n><f>, and parses
  // them into one pair.
  const auto pair = [](const char *serbian, const char *english) {
    return LexiconPair{parseLexicalUnit(serbian), parseLexicalUnit(english)};
  };
  // obala is paired with both bank and shore. Those two pairs together point to the sense of Ufer,
  // while banka has a single pair and falls to the main sense of bank.
  importApertium(lexicon,
                 {pair("obala<n><f>", "bank<n>"), pair("obala<n><f>", "shore<n>"),
                  pair("banka<n><f>", "bank<n>"), pair("ići<vblex>", "go<vblex>"),
                  pair("kruh<n><mi>", "bread<n>"), pair("noć<n><f>", "night<n>")},
                 {}, 9);
  lexicon.adoptTypes();
  lexicon.resolveTranslations();
  lexicon.finish();
  const auto obala = serbianEntry(lexicon, "obala");
  const auto banka = serbianEntry(lexicon, "banka");
  const auto ici = serbianEntry(lexicon, "ići");
  const auto noc = serbianEntry(lexicon, "noć");
  // Each row names one direction of one pair and says whether the link must exist. The rows that
  // expect false matter as much as the others, since linking every sense of bank to both Serbian
  // words would satisfy all the rows that expect true.
  const struct {
    const char *what;
    std::uint32_t from;
    std::uint32_t to;
    bool linked;
  } cases[] = {
      // Ufer also gives shore, which obala is paired with too: the river's bank.
      {"bank (Ufer) -> obala", bankRiver, obala, true},
      {"obala -> bank (Ufer)", obala, bankRiver, true},
      {"bank (Bank) -> obala", bankMoney, obala, false},
      // Bank's first English translation is bank: the word's main sense.
      {"bank (Bank) -> banka", bankMoney, banka, true},
      {"banka -> bank (Bank)", banka, bankMoney, true},
      {"bank (Ufer) -> banka", bankRiver, banka, false},
      // Abend and Nacht both give night first; the sense with no note is the main one.
      {"night (Nacht) -> noć", night, noc, true},
      {"night (Abend, a note) -> noć", nightEvening, noc, false},
      // Parts of speech must agree.
      {"bank (v.) -> banka", bankVerb, banka, false},
      {"go (n.) -> ići", goNoun, ici, false},
  };
  // The name is added to the failure message because the loop has one EXPECT_EQ for all rows, and
  // ids alone would not tell which pair failed.
  for (const auto &c : cases)
    EXPECT_EQ(links(lexicon, c.from, c.to), c.linked) << c.what;
  // A word of the Croatian standard becomes the Serbian one.
  EXPECT_NE(serbianEntry(lexicon, "hleb"), 0u);
  // The type comes from the tags of the pair, where kruh is marked <n><mi>, and it survives the
  // change of the word to hleb.
  EXPECT_EQ(lexicon.entry(serbianEntry(lexicon, "hleb")).type, 'm');
  EXPECT_EQ(serbianEntry(lexicon, "kruh"), 0u);
}

// mleko and belo are both reached from milch through milk. mleko gives milk back and is kept; belo
// gives white alone and is dropped.
TEST(LexiconTest, APivotIsKeptOnlyWhenItTranslatesBackIntoTheWordItCameThrough) {
  Lexicon lexicon;
  const auto milch = lexicon.addEntry(makeEntry(German, "Milch", 'f'));
  const auto milk = lexicon.addEntry(makeEntry(English, "milk", 'n'));
  const auto white = lexicon.addEntry(makeEntry(English, "white", 'n'));
  const auto mleko = lexicon.addEntry(makeEntry(Serbian, "mleko", 'n'));
  const auto belo = lexicon.addEntry(makeEntry(Serbian, "belo", 'n'));
  lexicon.addLink(milch, milk, 1, 0);
  lexicon.addLink(milk, mleko, 1, 0);
  lexicon.addLink(milk, belo, 1, 1);
  lexicon.addLink(mleko, milk, 1, 0);
  lexicon.addLink(belo, white, 1, 0); // belo does not give milk back
  lexicon.addPivots(5);
  EXPECT_TRUE(links(lexicon, milch, mleko));
  EXPECT_FALSE(links(lexicon, milch, belo));
}

// Here the guessed link lies on the way back. kupiti reaches both French verbs through buy, and
// whether a verb is kept depends on how it gives buy back.
TEST(LexiconTest, APivotMayTranslateBackAmongTheGuessedTranslations) {
  // acheter has buy only from a route through a third language (guessed,
  // ranked from GuessedRank on); English-French gives buy: acheter first.
  Lexicon lexicon;
  const auto kupiti = lexicon.addEntry(makeEntry(Serbian, "kupiti", 'v'));
  const auto buy = lexicon.addEntry(makeEntry(English, "buy", 'v'));
  const auto acheter = lexicon.addEntry(makeEntry(French, "acheter", 'v'));
  const auto payer = lexicon.addEntry(makeEntry(French, "payer", 'v'));
  lexicon.addLink(kupiti, buy, 9, 0);
  lexicon.addLink(buy, kupiti, 9, 0);
  lexicon.addLink(buy, acheter, 3, 0);
  lexicon.addLink(buy, payer, 3, 1);
  // Translated back, buy is the very first guess of acheter, which has no direct English that
  // would speak against it. payer has pay as a direct translation and buy five places further down
  // among its guesses.
  lexicon.addLink(acheter, buy, 18, GuessedRank);
  lexicon.addLink(payer, lexicon.addEntry(makeEntry(English, "pay", 'v')), 4, 0);
  lexicon.addLink(payer, buy, 18, GuessedRank + 5); // far down its guesses
  lexicon.addPivots(5);
  EXPECT_TRUE(links(lexicon, kupiti, acheter));
  EXPECT_FALSE(links(lexicon, kupiti, payer));
}

// Here the guessed link is the first hop of the route, not the way back. It may be used where the
// entry has no direct translation into English.
TEST(LexiconTest, AnEntryWhoseEnglishIsOnlyGuessedPivotsThroughItsFirstGuesses) {
  // acheter's only English is buy, guessed through Spanish; payer has pay
  // of its own, and its guess buy is not taken.
  Lexicon lexicon;
  const auto acheter = lexicon.addEntry(makeEntry(French, "acheter", 'v'));
  const auto payer = lexicon.addEntry(makeEntry(French, "payer", 'v'));
  const auto buy = lexicon.addEntry(makeEntry(English, "buy", 'v'));
  const auto pay = lexicon.addEntry(makeEntry(English, "pay", 'v'));
  const auto kupiti = lexicon.addEntry(makeEntry(Serbian, "kupiti", 'v'));
  lexicon.addLink(acheter, buy, 18, GuessedRank);
  lexicon.addLink(payer, pay, 4, 0);
  // payer has the same guess at the same rank as acheter. The direct link to pay is the one
  // difference between them, so it alone decides that this guess is not followed.
  lexicon.addLink(payer, buy, 18, GuessedRank);
  lexicon.addLink(buy, kupiti, 9, 0);
  lexicon.addLink(kupiti, buy, 9, 0);
  lexicon.addPivots(5);
  EXPECT_TRUE(links(lexicon, acheter, kupiti));
  EXPECT_FALSE(links(lexicon, payer, kupiti));
}

// No link joins "buy sth." to "buy". The route to Serbian exists only if the object is left out
// when the two verbs are compared, and likewise for "etw. kaufen" and "kaufen".
TEST(LexiconTest, AVerbWithItsObjectPivotsThroughTheBareVerbsFirstWords) {
  // Ding: etw. kaufen, buy sth.; the Serbian lexicon: buy, kupiti, nabaviti.
  Lexicon lexicon;
  const auto etwKaufen = lexicon.addEntry(makeEntry(German, "etw. kaufen", 'v'));
  const auto buySth = lexicon.addEntry(makeEntry(English, "buy sth.", 'v'));
  lexicon.addLink(etwKaufen, buySth, 1, 0);
  lexicon.addLink(buySth, etwKaufen, 1, 0);
  auto apertium = makeEntry(English, "buy", 'v');
  apertium.source = 9;
  const auto buy = lexicon.addEntry(apertium);
  const auto kupiti = lexicon.addEntry(makeEntry(Serbian, "kupiti", 'v'));
  const auto nabaviti = lexicon.addEntry(makeEntry(Serbian, "nabaviti", 'v'));
  lexicon.addLink(buy, kupiti, 9, 0);
  // nabaviti has rank 1 under buy, and kupiti has rank 0. Only the first word is taken over to the
  // verb with its object, because the match between the two verbs is looser than one between equal
  // words.
  lexicon.addLink(buy, nabaviti, 9, 1);
  lexicon.addLink(kupiti, buy, 9, 0);
  // nabaviti gives buy back just as kupiti does. So its rank is what keeps it from etw. kaufen,
  // not a missing way back.
  lexicon.addLink(nabaviti, buy, 9, 0);
  // WikDict's kaufen, without English, is the same verb as etw. kaufen.
  auto wikdict = makeEntry(German, "kaufen", 'v');
  wikdict.source = 5;
  const auto kaufen = lexicon.addEntry(wikdict);
  // kaufen has French and nothing else, so it has no English word to go through. It can reach
  // kupiti only by way of the other German entry of the same verb.
  lexicon.addLink(kaufen, lexicon.addEntry(makeEntry(French, "acheter", 'v')), 5, 0);
  lexicon.addPivots(5);
  EXPECT_TRUE(links(lexicon, etwKaufen, kupiti));
  EXPECT_FALSE(links(lexicon, etwKaufen, nabaviti)); // not buy's first
  EXPECT_TRUE(links(lexicon, kupiti, etwKaufen));
  EXPECT_TRUE(links(lexicon, kaufen, kupiti));
}

TEST(LexiconTest, ASenseWithoutSerbianTakesItOnlyFromAnEntryConfirmedAsItsSense) {
  // Serbian sits on the senses it was judged to fit: Staat reaches "state" the
  // nation, which has none, and another source's "state" with stanje (the
  // condition) shares no language with it to confirm they are one sense.
  Lexicon lexicon;
  const auto staat = lexicon.addEntry(makeEntry(German, "Staat", 'm'));
  const auto stateNation = lexicon.addEntry(makeEntry(English, "state", 'n'));
  const auto zustand = lexicon.addEntry(makeEntry(German, "Zustand", 'm'));
  // A second "state" of source 1, meaning Zustand. It shows that this source knows more than one
  // sense of the word, so an entry from another source cannot simply be taken as the same sense.
  lexicon.addLink(lexicon.addEntry(makeEntry(English, "state", 'n')), zustand, 1, 0);
  auto otherSource = makeEntry(English, "state", 'n');
  otherSource.source = 3;
  const auto stateCondition = lexicon.addEntry(otherSource);
  const auto etat = lexicon.addEntry(makeEntry(French, "\xc3\xa9tat", 'm'));
  const auto stanje = lexicon.addEntry(makeEntry(Serbian, "stanje", 'n'));
  lexicon.addLink(staat, stateNation, 1, 0);
  lexicon.addLink(stateNation, staat, 1, 0);
  // This entry gives French and Serbian, while stateNation gives German. With no language in
  // common there are no translations to compare, and the two stay unconfirmed as one sense.
  lexicon.addLink(stateCondition, etat, 3, 0);
  lexicon.addLink(etat, stateCondition, 3, 0);
  lexicon.addLink(stateCondition, stanje, 9, 0);
  lexicon.addLink(stanje, stateCondition, 9, 0);
  lexicon.addPivots(5);
  EXPECT_FALSE(links(lexicon, staat, stanje));
  // The rule holds for the English entry itself as well as for the German one behind it:
  // stateNation may not take stanje over from its namesake.
  EXPECT_FALSE(links(lexicon, stateNation, stanje));
  // French, which no lexicon places on senses, still goes through it.
  EXPECT_TRUE(links(lexicon, staat, etat));
}

TEST(LexiconTest, ANounEachSourceGivesOnceNeedsNoConfirmationOfItsSense) {
  // Each source has one entry of "four": one sense, whichever languages they
  // give. "you" is one entry of each too, but stands for ti and vi.
  Lexicon lexicon;
  const auto quatre = lexicon.addEntry(makeEntry(French, "quatre", '*'));
  const auto four = lexicon.addEntry(makeEntry(English, "four", 'n'));
  auto serbianSource = makeEntry(English, "four", 'n');
  serbianSource.source = 7;
  const auto fourSerbian = lexicon.addEntry(serbianSource);
  // The literal is cut after \x8d because a hexadecimal escape takes in every hex digit that
  // follows. Joined to "etiri", the e would become part of the escape.
  const auto cetiri = lexicon.addEntry(makeEntry(Serbian,
                                                 "\xc4\x8d"
                                                 "etiri",
                                                 '*'));
  lexicon.addLink(quatre, four, 3, 0);
  lexicon.addLink(four, quatre, 3, 0);
  lexicon.addLink(fourSerbian, cetiri, 7, 0);
  lexicon.addLink(cetiri, fourSerbian, 7, 0);
  // The links for you have the same shape as those for four: one entry in each source, and no
  // language shared between them. The words and their types are all that differ, so the different
  // outcome has to come from the pronoun type 'o'.
  const auto vous = lexicon.addEntry(makeEntry(French, "vous", 'o'));
  const auto you = lexicon.addEntry(makeEntry(English, "you", 'o'));
  auto serbianYou = makeEntry(English, "you", 'o');
  serbianYou.source = 7;
  const auto youSerbian = lexicon.addEntry(serbianYou);
  const auto ti = lexicon.addEntry(makeEntry(Serbian, "ti", 'o'));
  lexicon.addLink(vous, you, 3, 0);
  lexicon.addLink(you, vous, 3, 0);
  lexicon.addLink(youSerbian, ti, 7, 0);
  lexicon.addLink(ti, youSerbian, 7, 0);
  lexicon.addPivots(5);
  EXPECT_TRUE(links(lexicon, quatre, cetiri));
  EXPECT_FALSE(links(lexicon, vous, ti));
}

TEST(LexiconTest, AnUnconfirmedSenseGivesSerbianOnlyWhereTwoEnglishWordsAgree) {
  // Ding gives two senses of time and of case, none with Serbian; the
  // Serbian lexicon's time and case share no language with them.
  Lexicon lexicon;
  // Adds an English entry of source 7 with one Serbian translation and returns the Serbian id. Of
  // the words in back, the one equal to the English headword links to that same entry; the others
  // get new English entries. The position in the list becomes the rank.
  auto serbianLexicon = [&](const std::string &english, const std::string &serbian,
                            const std::vector<std::string> &back) {
    auto e = makeEntry(English, english, 'n');
    e.source = 7;
    const auto from = lexicon.addEntry(e);
    const auto to = lexicon.addEntry(makeEntry(Serbian, serbian, 'n'));
    lexicon.addLink(from, to, 7, 0);
    for (size_t i = 0; i < back.size(); ++i)
      lexicon.addLink(to, back[i] == english ? from : lexicon.addEntry(makeEntry(English, back[i], 'n')), 7,
                      std::uint8_t(i));
    return to;
  };
  // Every call makes a new German and a new English entry, even for a word used before. Two calls
  // with Zeit thus give two separate senses of Zeit, and the id returned is that of the German
  // one.
  auto ding = [&](const std::string &german, const std::string &english) {
    const auto de = lexicon.addEntry(makeEntry(German, german, 'f'));
    const auto en = lexicon.addEntry(makeEntry(English, english, 'n'));
    lexicon.addLink(de, en, 1, 0);
    lexicon.addLink(en, de, 1, 0);
    return de;
  };
  // zeit itself gives time alone. The second word that agrees with vreme, tense, belongs to the
  // other Zeit entry, so the words have to be gathered over all entries of the German word.
  const auto zeit = ding("Zeit", "time");
  ding("Zeit", "tense");
  // Mal gives time a second sense in this source, as Fall does for case below. Without them each
  // source would have the noun once, and no confirmation would be asked for.
  ding("Mal", "time");
  const auto futteral = ding("Futteral", "case");
  ding("Fall", "case");
  const auto vreme = serbianLexicon("time", "vreme", {"time", "tense", "weather"});
  // slučaj gives back case and nothing else, so it shares one English word with Futteral where two
  // are needed. The literal is cut before "aj" because a is a hex digit and would join the escape.
  const auto slucaj = serbianLexicon("case",
                                     "slu\xc4\x8d"
                                     "aj",
                                     {"case"});
  lexicon.addPivots(5);
  EXPECT_TRUE(links(lexicon, zeit, vreme));
  EXPECT_FALSE(links(lexicon, futteral, slucaj));
}

// Both German words are reached through beating and both give it back, so the usual check would
// keep the two. The number of English words shared with the Serbian entry has to decide.
TEST(LexiconTest, SerbianPivotsKeepTheSenseThatSharesTheMostWords) {
  // The Serbian word reaches "beating", whose Ding senses give Prügel
  // (beating, thrashing) and Klopfen (knocking, beating).
  Lexicon lexicon;
  auto serbian = makeEntry(Serbian,
                           "premla\xc4\x87"
                           "ivanje",
                           'n');
  serbian.source = 9;
  const auto premlacivanje = lexicon.addEntry(serbian);
  auto apertium = makeEntry(English, "beating", 'n');
  apertium.source = 9;
  lexicon.addLink(premlacivanje, lexicon.addEntry(apertium), 9, 0);
  // The second word that the Serbian entry gives. It is what sets the two senses apart: Prügel
  // shares beating and thrashing, which makes two, while Klopfen shares beating alone.
  lexicon.addLink(premlacivanje, lexicon.addEntry(makeEntry(English, "thrashing", 'n')), 9, 1);
  // Makes a new beating and a new entry for the other word at each call. The thrashing of Prügel
  // is therefore not the entry that the Serbian word links to, and the overlap has to be counted
  // by word, not by id.
  auto dingSense = [&](const std::string &german, const std::string &other) {
    const auto en = lexicon.addEntry(makeEntry(English, "beating", 'n'));
    const auto de = lexicon.addEntry(makeEntry(German, german, 'n'));
    lexicon.addLink(en, de, 1, 0);
    lexicon.addLink(de, en, 2, 0);
    lexicon.addLink(de, lexicon.addEntry(makeEntry(English, other, 'n')), 2, 1);
    return de;
  };
  const auto pruegel = dingSense("Pr\xc3\xbcgel", "thrashing");
  const auto klopfen = dingSense("Klopfen", "knocking");
  lexicon.addPivots(5);
  EXPECT_TRUE(links(lexicon, premlacivanje, pruegel));
  EXPECT_FALSE(links(lexicon, premlacivanje, klopfen));
}

TEST(LexiconTest, AnUnconfirmedSenseGivesSerbianWhereAFourthLanguageAgrees) {
  // Ding's Wand gives wall, which has no Serbian; of the other sources'
  // entries of wall, which share no language with Ding's to confirm it, the
  // one of paroi, as WikDict's Wand, gives zid; the one of rempart does not.
  Lexicon lexicon;
  const auto wand = lexicon.addEntry(makeEntry(German, "Wand", 'f'));
  const auto wallDing = lexicon.addEntry(makeEntry(English, "wall", 'n'));
  lexicon.addLink(wand, wallDing, 1, 0);
  lexicon.addLink(wallDing, wand, 1, 0);
  auto wikdict = makeEntry(German, "Wand", 'f');
  wikdict.source = 5;
  const auto paroi = lexicon.addEntry(makeEntry(French, "paroi", 'f'));
  lexicon.addLink(lexicon.addEntry(wikdict), paroi, 5, 0);
  // Makes a wall of source 3 with one French and one Serbian translation. For paroi it uses the
  // entry that the second Wand links to, so that both sides meet in the same French word; any
  // other French word gets a new entry.
  auto senseOf = [&](const char *french, const char *serbian) {
    auto e = makeEntry(English, "wall", 'n');
    e.source = 3;
    const auto wall = lexicon.addEntry(e);
    const auto fr = std::string(french) == "paroi" ? paroi : lexicon.addEntry(makeEntry(French, french, 'm'));
    lexicon.addLink(wall, fr, 3, 0);
    const auto sr = lexicon.addEntry(makeEntry(Serbian, serbian, 'm'));
    lexicon.addLink(wall, sr, 3, 0);
    return sr;
  };
  // The wrong sense is added first, so taking the first wall with Serbian would fail. Neither
  // Serbian word gets a link back to wall, which leaves the French word as the one difference
  // between bedem and zid.
  const auto bedem = senseOf("rempart", "bedem");
  const auto zid = senseOf("paroi", "zid");
  lexicon.addPivots(5);
  EXPECT_TRUE(links(lexicon, wand, zid));
  EXPECT_FALSE(links(lexicon, wand, bedem));
}

// One reiflich has French and the other has English, and each lacks what the other has. Their
// translations do not contradict one another, so each takes over the language it is missing.
TEST(LexiconTest, AnEntryWithoutALanguageTakesItFromAnotherSourcesEntryOfItsSense) {
  Lexicon lexicon;
  auto wikdict = makeEntry(German, "reiflich", 'a');
  wikdict.source = 2;
  const auto reiflichFr = lexicon.addEntry(wikdict);
  const auto reiflichEn = lexicon.addEntry(makeEntry(German, "reiflich", 'a'));
  const auto mur = lexicon.addEntry(makeEntry(French, "m\xc3\xbbr", 'a'));
  const auto thorough = lexicon.addEntry(makeEntry(English, "thorough", 'a'));
  lexicon.addLink(reiflichFr, mur, 2, 0);
  lexicon.addLink(reiflichEn, thorough, 1, 0);
  // Zug the move in a game and Zug the train (an emoji's name) both give
  // English, but no word in common: other senses.
  const auto zugMove = lexicon.addEntry(makeEntry(German, "Zug", 'm'));
  auto emoji = makeEntry(German, "Zug", 'm');
  emoji.source = 3;
  const auto zugTrain = lexicon.addEntry(emoji);
  const auto move = lexicon.addEntry(makeEntry(English, "move", 'n'));
  const auto train = lexicon.addEntry(makeEntry(English, "train", 'n'));
  const auto voz = lexicon.addEntry(makeEntry(Serbian, "voz", 'm'));
  // The two Zug entries can be compared because both have English, but move and train differ. That
  // counts against their being one sense, so voz stays with the train.
  lexicon.addLink(zugMove, move, 1, 0);
  lexicon.addLink(zugTrain, train, 3, 0);
  lexicon.addLink(zugTrain, voz, 3, 0);
  lexicon.addPivots(5);
  const auto &all = lexicon.links();
  const auto taken = std::find_if(all.begin(), all.end(),
                                  [&](const Link &l) { return l.from == reiflichFr && l.to == thorough; });
  ASSERT_NE(taken, all.end());
  EXPECT_EQ(taken->via, German); // through an entry of its own language
  // A translation taken over in this way ranks from 100 on, as a pivot does, so it comes after the
  // entry's direct translations.
  EXPECT_GE(taken->rank, 100);
  EXPECT_TRUE(links(lexicon, reiflichEn, mur));
  EXPECT_FALSE(links(lexicon, zugMove, voz));
}

// A word's entries in the order of the evidence for each as its main sense:
// languages translated into directly, then at all, then direct translations.
TEST(LexiconTest, AWordsEntriesComeInTheOrderOfTheirEvidence) {
  Lexicon lexicon;
  const auto thought = lexicon.addEntry(makeEntry(English, "point", 'n')); // Gedanke, Aspekt
  const auto dot = lexicon.addEntry(makeEntry(English, "point", 'n'));     // Punkt; tačka
  const auto tip = lexicon.addEntry(makeEntry(English, "point", 'n'));     // Spitze; pointe (pivoted)
  const auto other = lexicon.addEntry(makeEntry(English, "pointer", 'n'));
  for (const char *word : {"Gedanke", "Aspekt"})
    lexicon.addLink(thought, lexicon.addEntry(makeEntry(German, word, 'm')), 1, 0);
  const auto punkt = lexicon.addEntry(makeEntry(German, "Punkt", 'm'));
  lexicon.addLink(dot, punkt, 1, 0);
  lexicon.addLink(dot, lexicon.addEntry(makeEntry(Serbian, "tačka", 'f')), 2, 0);
  lexicon.addLink(tip, lexicon.addEntry(makeEntry(German, "Spitze", 'f')), 1, 0);
  // The rank of 101 is what marks this link as pivoted. With a rank below 100 tip would have two
  // direct languages and tie with dot on the first criterion.
  lexicon.addLink(tip, lexicon.addEntry(makeEntry(French, "pointe", 'f')), 1, 101);
  lexicon.addLink(punkt, dot, 1, 0);
  lexicon.orderEntriesByEvidence();

  std::vector<std::string> firstTranslations;
  for (std::uint32_t id : lexicon.entriesOf(English, "point")) {
    std::vector<std::string> words;
    for (std::uint32_t to : targetsOf(lexicon, id))
      words.push_back(lexicon.entry(to).word);
    // The ids no longer tell which entry is which, so each is recognised by its first word in byte
    // order, where capitals come before small letters: Punkt before tačka, Spitze before pointe,
    // Aspekt before Gedanke.
    std::sort(words.begin(), words.end());
    firstTranslations.push_back(words.front());
  }
  EXPECT_EQ(firstTranslations, (std::vector<std::string>{"Punkt", "Spitze", "Aspekt"}));
  // The word's entries took one another's ids, and the links followed.
  EXPECT_EQ(lexicon.entriesOf(English, "point"), (std::vector<std::uint32_t>{thought, dot, tip}));
  EXPECT_EQ(lexicon.entry(other).word, "pointer");
  // punkt was linked to the id in dot. After the exchange the same entry sits under the id in
  // thought, and the link has to point there.
  EXPECT_EQ(targetsOf(lexicon, punkt), std::vector<std::uint32_t>{thought});
}

// Both entries have two languages directly, and the pronoun has three translations against two, so
// plain counting would put it first. Counting Serbian as not lacking gives the article three
// languages against two.
TEST(LexiconTest, AnArticleLacksNoSerbianForTheOrderOfEvidence) {
  // The pronoun le (njega, him, it) and the article (the, der): Serbian has
  // no article to translate it with, which the article's evidence counts.
  Lexicon lexicon;
  const auto pronoun = lexicon.addEntry(makeEntry(French, "le", 'o'));
  const auto article = lexicon.addEntry(makeEntry(French, "le", 'c'));
  lexicon.addLink(pronoun, lexicon.addEntry(makeEntry(Serbian, "njega", 'o')), 14, 0);
  lexicon.addLink(pronoun, lexicon.addEntry(makeEntry(English, "him", 'o')), 14, 0);
  lexicon.addLink(pronoun, lexicon.addEntry(makeEntry(English, "it", 'o')), 14, 1);
  lexicon.addLink(article, lexicon.addEntry(makeEntry(English, "the", 'c')), 4, 0);
  lexicon.addLink(article, lexicon.addEntry(makeEntry(German, "der", 'c')), 6, 0);
  lexicon.orderEntriesByEvidence();
  const auto &entries = lexicon.entriesOf(French, "le");
  ASSERT_EQ(entries.size(), 2u);
  // The check is by type because ordering may exchange the ids of the two entries.
  EXPECT_EQ(lexicon.entry(entries[0]).type, 'c');
  EXPECT_EQ(lexicon.entry(entries[1]).type, 'o');
}

// The word has a typed entry, the noun see, so copying from it would give 'n'. Both translations
// are words known as verbs, and their evidence must come before that of the namesake.
TEST(LexiconTest, AnUntypedEntryTakesTheTypeOfItsTranslationsWords) {
  Lexicon lexicon;
  const auto seeNoun = lexicon.addEntry(makeEntry(English, "see", 'n')); // a bishop's see
  const auto seeUntyped = lexicon.addEntry(makeEntry(English, "see", '*'));
  lexicon.addEntry(makeEntry(French, "voir", 'v'));
  lexicon.addEntry(makeEntry(French, "visiter", 'v'));
  // The translations are untyped too, so the 'v' can come only from the entries voir and visiter,
  // found by their word. It works on translations that have not been resolved yet.
  translate(lexicon, seeUntyped, French, "voir", '*');
  translate(lexicon, seeUntyped, French, "visiter", '*');
  lexicon.adoptTypes();
  EXPECT_EQ(lexicon.entry(seeUntyped).type, 'v');
  EXPECT_EQ(lexicon.entry(seeNoun).type, 'n');
}

// This entry has no translations to take a type from, so the other entry of the same word is the
// remaining evidence.
TEST(LexiconTest, AnUnresolvedTypeIsTakenFromAnotherEntryOfTheWord) {
  Lexicon lexicon;
  const auto untyped = lexicon.addEntry(makeEntry(French, "chien", '*'));
  lexicon.addEntry(makeEntry(French, "chien", 'm'));
  lexicon.adoptTypes();
  EXPECT_EQ(lexicon.entry(untyped).type, 'm');
}

TEST(LexiconTest, ExamplesAreSharedEntriesOfTypeX) {
  Lexicon lexicon;
  // The second call names another source but gets the id of the first. An example is identified by
  // its language and text, and its source does not make it a new entry.
  const auto a = lexicon.exampleEntry(English, "train a dog", 1);
  const auto b = lexicon.exampleEntry(English, "train a dog", 2);
  EXPECT_EQ(a, b);
  EXPECT_EQ(lexicon.entry(a).type, 'x');
  // Examples are not matched as translations.
  EXPECT_EQ(lexicon.firstEntryOf(English, "train a dog"), 0u);
}

// One article yields two kinds of entries: the headword with its abbreviation, which the returned
// number counts, and the two sides of the example, which it does not.
TEST(LexiconTest, ImportedArticleGivesEntriesForSensesAndAbbreviations) {
  Lexicon lexicon;
  Article article = parseArticle("computed axial tomography /k/ (CAT /k/)\n"
                                 "Computertomographie <fem> [med.] CT,  /s/\n"
                                 "      \"a CAT scan\"  - eine CT-Untersuchung\n");
  EXPECT_EQ(importArticle(lexicon, article, {English, German, 1, true}), 2u);
  const LexEntry &full = lexicon.entry(1);
  EXPECT_EQ(full.word, "computed axial tomography");
  EXPECT_EQ(full.type, 'n'); // voted from the German feminine
  EXPECT_EQ(full.notes, "[med.]");
  EXPECT_EQ(full.glyphs, "109");
  // The abbreviation in brackets after the headword becomes an entry of its own, with the type '.'
  // and the full form as its explanation.
  const LexEntry &shortForm = lexicon.entry(2);
  EXPECT_EQ(shortForm.word, "CAT");
  EXPECT_EQ(shortForm.type, '.');
  EXPECT_EQ(shortForm.explanation, "computed axial tomography");
  // Example entries of both languages.
  EXPECT_EQ(lexicon.entries().size(), 4u);
  lexicon.resolveTranslations();
  lexicon.finish();
  // Computertomographie (f) and its glued abbreviation CT (.) as stubs.
  std::vector<std::string> targets;
  // Word and type are joined into one string so that a stub with the right word but the wrong type
  // also fails the comparison.
  for (auto id : targetsOf(lexicon, 1))
    targets.push_back(lexicon.entry(id).word + "/" + lexicon.entry(id).type);
  EXPECT_EQ(targets, (std::vector<std::string>{"Computertomographie/f", "CT/."}));
}

} // namespace
} // namespace lumio::server
