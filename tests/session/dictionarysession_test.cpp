// The session on its own, without a window: what it asks of the word source
// and what it reports.
#include "session/dictionarysession.h"

#include "dictionary/languages.h"
#include "support/handmadewords.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::HandMadeWords;

WordEntry entry(const QString &word) {
  WordEntry image;
  image.word.text = word;
  image.word.id = 1;
  return image;
}

class DictionarySessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    words.onLookUp = [this](int language, const QString &word) {
      lookups.append(LanguageCodes[size_t(language)] + u':' + word);
      return LookupOutcome{};
    };
    words.onLoadTranslations = [this](int entry) { loads.append(entry); };
    words.onClearWord = [this] { model.clearWord(); };
    session.setClock([this] { return clock; });
    session.setActiveLanguage(English);
  }

  void type(const QString &text) {
    for (const QChar c : text)
      session.typeCharacter(c);
  }

  WordModel model;
  HandMadeWords words{model};
  DictionarySession session{words};
  quint32 clock = 1000;
  QStringList lookups;
  QList<int> loads;
};

// Typing changes the typed text only; the word is looked up once, in the
// active language, when two seconds have passed since the last key.
TEST_F(DictionarySessionTest, TypingLooksTheWordUpOnceAfterTwoSeconds) {
  QSignalSpy typed(&session, &DictionarySession::typedTextChanged);
  type(QStringLiteral("house"));
  EXPECT_EQ(session.typedText(), "house");
  EXPECT_EQ(typed.count(), 5);
  EXPECT_TRUE(lookups.isEmpty()) << "no lookup while typing";

  clock += 1999;
  session.onTypingTimer();
  EXPECT_TRUE(lookups.isEmpty());
  clock += 1;
  model.entries = {entry(QStringLiteral("house")), entry(QStringLiteral("housing"))};
  session.onTypingTimer();
  EXPECT_EQ(lookups, QStringList({"EN:house"}));
  EXPECT_EQ(session.enteredWord(), "house");
  EXPECT_EQ(session.selectedEntry(), 0);
  EXPECT_EQ(loads, QList<int>({0}));

  session.onTypingTimer();
  EXPECT_EQ(lookups.size(), 1) << "the entered word is not looked up again";

  // Its last letter erased and typed again: the entries were cleared on the
  // way, so the word is looked up again, once.
  session.eraseLastCharacter();
  type(QStringLiteral("e"));
  EXPECT_TRUE(model.entries.isEmpty());
  clock += 2000;
  model.entries = {entry(QStringLiteral("house"))};
  session.onTypingTimer();
  EXPECT_EQ(lookups, QStringList({"EN:house", "EN:house"}));
  EXPECT_EQ(session.selectedEntry(), 0);
  clock += 2000;
  session.onTypingTimer();
  EXPECT_EQ(lookups.size(), 2);
}

// Enter looks the typed text up at once; the typing rule then has nothing
// left to do, and Enter again with nothing new typed does nothing.
TEST_F(DictionarySessionTest, EnterLooksTheTypedTextUpAtOnce) {
  type(QStringLiteral("haus"));
  clock += 100;
  model.entries = {entry(QStringLiteral("haus"))};
  session.enterTypedText();
  EXPECT_EQ(lookups, QStringList({"EN:haus"}));
  EXPECT_EQ(session.enteredWord(), "haus");
  EXPECT_EQ(session.selectedEntry(), 0);

  session.enterTypedText();
  clock += 2000;
  session.onTypingTimer();
  EXPECT_EQ(lookups.size(), 1) << "nothing new was typed";

  // Erased and typed again, the word is new once more (its entries were
  // cleared); Enter looks it up as the pause would.
  session.eraseLastCharacter();
  type(QStringLiteral("s"));
  session.enterTypedText();
  EXPECT_EQ(lookups, QStringList({"EN:haus", "EN:haus"}));
}

TEST(WordTextTest, TextsFromOutsideTheWindow) {
  const struct {
    QString text;
    bool word;
  } cases[] = {
      {QStringLiteral("Haus"), true},
      {QStringLiteral("ice cream"), true},
      {QStringLiteral("x").repeated(DictionarySession::MaxTypedLength), true},
      {QString(), false},
      {QStringLiteral("   "), false},
      {QStringLiteral("x").repeated(DictionarySession::MaxTypedLength + 1), false},
      {QStringLiteral("Haus\n"), false},
      {QStringLiteral("a\tb"), false},
      {QString(QChar(0x7f)), false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DictionarySession::isWordText(c.text), c.word) << qPrintable(c.text);
}

// A text from the desktop in another language switches to it first, as the
// language commands do, and is then entered at once like a copied text
// (whose jump, and so the lookup, needs a service: the window's tests and
// the end-to-end runs show the entries).
TEST_F(DictionarySessionTest, ATextFromTheDesktopSwitchesLanguageAndIsEnteredAtOnce) {
  QSignalSpy languages(&session, &DictionarySession::activeLanguageChanged);
  session.lookUpText(German, QStringLiteral("Katze"));
  EXPECT_EQ(session.activeLanguage(), German);
  EXPECT_EQ(languages.count(), 1);
  EXPECT_EQ(session.typedText(), "Katze");
  EXPECT_EQ(session.enteredWord(), "Katze");

  session.lookUpText(NoLanguage, QStringLiteral("Hund"));
  EXPECT_EQ(session.activeLanguage(), German) << "NoLanguage keeps the active language";
  EXPECT_EQ(session.enteredWord(), "Hund");
}

// A failure while the entered word is looked up ends the rule: it is
// reported once, and nothing is selected.
TEST_F(DictionarySessionTest, AFailedLookupIsReportedOnceAndSelectsNothing) {
  words.onLookUp = [this](int, const QString &) {
    model.entries = {entry(QStringLiteral("house"))};
    return LookupOutcome{LookupOutcome::Entries::Unchanged, QString()};
  };
  QSignalSpy failed(&session, &DictionarySession::lookupFailed);
  session.enterWord(QStringLiteral("house"));
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][0].toString(), "The lookup failed.");
  EXPECT_EQ(session.selectedEntry(), -1);
  EXPECT_FALSE(session.working());

  // Outside a lookup a failure is passed on as it came.
  words.onLookUp = [](int, const QString &) {
    return LookupOutcome{LookupOutcome::Entries::Unchanged, QStringLiteral("500")};
  };
  emit words.replyArrived(test::Arrived(English, {QStringLiteral("house")}));
  ASSERT_EQ(failed.count(), 2);
  EXPECT_EQ(failed[1][0].toString(), "500");
}

// A fetched reply is shown only for the word still entered; ASCII letters
// match without regard to case.
TEST_F(DictionarySessionTest, AnArrivedReplyIsShownOnlyForTheEnteredWord) {
  session.enterWord(QStringLiteral("LIME"));
  lookups.clear();

  emit words.replyArrived(test::Arrived(English, {QStringLiteral("lemon")}));
  EXPECT_TRUE(lookups.isEmpty());

  words.onLookUp = [this](int language, const QString &word) {
    lookups.append(LanguageCodes[size_t(language)] + u':' + word);
    model.entries = {entry(QStringLiteral("lime"))};
    return LookupOutcome{};
  };
  emit words.replyArrived(test::Arrived(English, {QStringLiteral("Šuma"), QStringLiteral("lime")}));
  EXPECT_EQ(lookups, QStringList({"EN:lime"}));
  EXPECT_EQ(session.selectedEntry(), 0);
}

// The language belongs to the session: a change empties the entered word
// and the typed text, and tells the word source.
TEST_F(DictionarySessionTest, ALanguageChangeEmptiesTheWordAndTellsTheSource) {
  session.enterWord(QStringLiteral("house"));
  type(QStringLiteral("ho"));
  QSignalSpy changed(&session, &DictionarySession::activeLanguageChanged);
  session.setActiveLanguage(German);
  EXPECT_EQ(session.activeLanguage(), German);
  EXPECT_EQ(session.enteredWord(), "");
  EXPECT_EQ(session.typedText(), "");
  EXPECT_EQ(model.translationLanguages, (std::array<int, 3>{0, 1, 3}));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toInt(), German);
}

} // namespace
} // namespace lumio
