/*
 * Checks the spelling of 32-bit numbers in the four languages, from exact wording to the limits of
 * each driver. Three tables of cases go through spell(), which builds a new NumberWords and
 * selects a locale before asking for the words, so no case inherits a driver from another. The
 * remaining tests hold a NumberWords themselves, because they watch its state: one driver serving
 * a long run of numbers, a driver dropped by a failed selectLocale, and a driver filled in by
 * number() when none was chosen.
 */
#include "dictionary/languages.h"
#include "dictionary/numwords.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <array>
#include <limits>

using namespace lumio;

namespace {

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
// Has no positive counterpart in 32 bits, so it is the one value that German, which spells IntMin
// + 1, must still refuse.
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
// German fails with this text too, although it spells numbers far beyond 999,999,999; there it is
// raised for IntMin.
const QString LimitMessage = QStringLiteral("Can't express more than 999,999,999 in words");

// The words of a number by the driver of a language index, through the
// facade as the lookup uses it.
QString spell(int language, int32_t number) {
  // A NumWordsError from either call passes straight to the caller; the limit test relies on that.
  NumberWords words;
  words.selectLocale(Languages[language].numberWordsId);
  return words.number(number);
}

struct AllLanguagesCase {
  int32_t number;
  // A row with too few columns still compiles: the missing ones are null, read as empty text, and
  // fail the comparison.
  std::array<const char *, LanguageCount> words; // UTF-8, by language index: YU, EN, DE, FR
};

TEST(NumWords, WorkedTableBoundariesAndSigns) {
  // Rows sit where the wording changes. Serbian counts one thousand with "jedna" but one million
  // with "jedan"; English joins a hundred to its remainder with "and" but separates the groups
  // with a comma; German puts units before tens and writes "eins" alone but "ein" inside a word;
  // French drops "un" before "cent" and "mille".
  const AllLanguagesCase cases[] = {
      // The worked examples; English 30 is "thirty", French keeps the sign.
      {17, {"sedamnaest", "seventeen", "siebzehn", "dix-sept"}},
      {21, {"dvadeset jedan", "twenty one", "einundzwanzig", "vingt et un"}},
      {30, {"trideset", "thirty", "dreissig", "trente"}},
      {71, {"sedamdeset jedan", "seventy one", "einundsiebzig", "soixante et onze"}},
      {80, {"osamdeset", "eighty", "achtzig", "quatre-vingts"}},
      {99, {"devedeset devet", "ninety nine", "neunundneunzig", "quatre-vingt-dix-neuf"}},
      {101, {"stotinu jedan", "one hundred and one", "einhundertein", "cent un"}},
      {201, {"dve stotine jedan", "two hundred and one", "zweihundertein", "deux cent un"}},
      {1'001, {"jedna hiljada i jedan", "one thousand, one", "eintausendein", "mille un"}},
      {1'100, {"jedna hiljada i stotinu", "one thousand, one hundred", "eintausendeinhundert", "mille cent"}},
      {2'001, {"dve hiljade i jedan", "two thousand, one", "zweitausendein", "deux mille un"}},
      {22'000, {"dvadeset dve hiljada", "twenty two thousand", "zweiundzwanzigtausend", "vingt-deux mille"}},
      {101'000,
       {"stotinu jedna hiljada", "one hundred and one thousand", "einhunderteintausend", "cent mille"}},
      {1'001'000,
       {"jedan milion i jedna hiljada", "one million, one thousand", "einemillioneintausend",
        "un million mille"}},
      {2'000'000, {"dva miliona", "two million", "zweimillionen", "deux millions"}},
      {11'000'000, {"jedanaest milion", "eleven million", "elfmillionen", "onze millions"}},
      {21'000'000,
       {"dvadeset jedan milion", "twenty one million", "einundzwanzigmillionen", "vingt et un millions"}},
      {-5, {"Minus pet", "Minus five", "minus fünf", "moins cinq"}},
      {-21, {"Minus dvadeset jedan", "Minus twenty one", "minus einundzwanzig", "moins vingt et un"}},
      // Zero and one.
      {0, {"nula", "zero", "null", "zéro"}},
      {1, {"jedan", "one", "eins", "un"}},
      // Thousands and millions boundaries.
      {999,
       {"devet stotina devedeset devet", "nine hundred and ninety nine", "neunhundertneunundneunzig",
        "neuf cent quatre-vingt-dix-neuf"}},
      {1'000, {"jedna hiljada", "one thousand", "eintausend", "mille"}},
      {999'999,
       {"devet stotina devedeset devet hiljada i devet stotina devedeset devet",
        "nine hundred and ninety nine thousand, nine hundred and ninety nine",
        "neunhundertneunundneunzigtausendneunhundertneunundneunzig",
        "neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf"}},
      {1'000'000, {"jedan milion", "one million", "einemillion", "un million"}},
      {1'000'001, {"jedan milion i jedan", "one million, one", "einemillionein", "un million un"}},
      {999'999'999,
       {"devet stotina devedeset devet miliona i devet stotina devedeset devet hiljada i devet stotina "
        "devedeset devet",
        "nine hundred and ninety nine million, nine hundred and ninety nine thousand, nine hundred and "
        "ninety nine",
        "neunhundertneunundneunzigmillionenneunhundertneunundneunzigtausendneunhundertneunundneunzig",
        "neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent "
        "quatre-vingt-dix-neuf"}},
      {1'234'567,
       {"jedan milion i dve stotine trideset četiri hiljada i pet stotina šezdeset sedam",
        "one million, two hundred and thirty four thousand, five hundred and sixty seven",
        "einemillionzweihundertvierunddreissigtausendfünfhundertsiebenundsechzig",
        "un million deux cent trente-quatre mille cinq cent soixante-sept"}},
  };
  for (const auto &c : cases) {
    for (int lang = 0; lang < LanguageCount; ++lang) {
      // The assertion below is the same line for each case, so the trace has to name the language
      // and number that failed.
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(LanguageCodes[lang]).arg(c.number).toStdString());
      // fromUtf8 is needed for letters outside ASCII, as in "fünf" and "četiri", which take two
      // bytes each in the table.
      EXPECT_EQ(spell(lang, c.number), QString::fromUtf8(c.words[lang]));
    }
  }
}

struct OneLanguageCase {
  int language;
  int32_t number;
  const char *words; // UTF-8
};

TEST(NumWords, LanguageRules) {
  // The Serbian rows fix the noun forms: 2 and 4 take "stotine" and "hiljade", 5 takes "stotina"
  // and "hiljada", and 12 goes with 5, not with 2. The French rows from 70 to 91 count on from
  // sixty and eighty, so 72 is 60 + 12 and 91 is 80 + 11. The German rows pass the limit of the
  // others by counting millions in thousands: 1'000'000'000 is 1'000 millions, and IntMax starts
  // with 2'147 of them.
  const OneLanguageCase cases[] = {
      {English, 10, "ten"},
      {English, 100, "one hundred"},
      {English, 115, "one hundred and fifteen"},
      {English, 1'000'100, "one million, one hundred"},
      {German, 16, "sechzehn"},
      {German, 18, "achtzehn"},
      {German, 19, "neunzehn"},
      {German, 3'000'000, "dreimillionen"},
      {German, -1'000'000'000, "minus eintausendmillionen"}, // German has no limit of its own
      {German, IntMax,
       "zweitausendeinhundertsiebenundvierzigmillionenvierhundertdreiundachtzigtausendsechshundertsiebenundvi"
       "er"
       "zig"},
      {German, IntMin + 1,
       "minus "
       "zweitausendeinhundertsiebenundvierzigmillionenvierhundertdreiundachtzigtausendsechshundertsiebenundvi"
       "er"
       "zig"},
      {French, 70, "soixante-dix"},
      {French, 72, "soixante-douze"},
      {French, 81, "quatre-vingt-un"},
      {French, 90, "quatre-vingt-dix"},
      {French, 91, "quatre-vingt-onze"},
      {French, 100, "cent"},
      {French, 200, "deux cents"},
      {French, 2'200, "deux mille deux cents"},
      {French, 2'000, "deux mille"},
      {French, 10'000, "dix mille"},
      {French, 21'000, "vingt et un mille"},
      {French, 80'000, "quatre-vingts mille"},
      {French, 200'000, "deux cent mille"},
      {French, 100'000'000, "cent millions"},
      {French, 200'000'000, "deux cent millions"},
      {French, -99'999'999,
       "moins quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf "
       "cent quatre-vingt-dix-neuf"},
      // Nine digits after the sign.
      {French, -200'000'001, "moins deux cent millions un"},
      {Serbian, 100, "stotinu"},
      {Serbian, 200, "dve stotine"},
      {Serbian, 400, "četiri stotine"},
      {Serbian, 500, "pet stotina"},
      {Serbian, 2'000, "dve hiljade"},
      {Serbian, 4'000, "četiri hiljade"},
      {Serbian, 5'000, "pet hiljada"},
      {Serbian, 12'000, "dvanaest hiljada"},
      {Serbian, 12'000'000, "dvanaest miliona"},
      {Serbian, 22'000'000, "dvadeset dva miliona"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(LanguageCodes[c.language]).arg(c.number).toStdString());
    EXPECT_EQ(spell(c.language, c.number), QString::fromUtf8(c.words));
  }
}

TEST(NumWords, BeyondTheLimitFailsWithItsMessage) {
  struct LimitCase {
    int language;
    int32_t number;
  };
  // 1'000'000'000 is the first value past the limit, and its negative must fail as well, since the
  // limit is on the magnitude and the sign does not count.
  const LimitCase cases[] = {
      {English, 1'000'000'000}, {English, -1'000'000'000}, {English, IntMax}, {English, IntMin},
      {Serbian, 1'000'000'000}, {Serbian, -1'000'000'000}, {Serbian, IntMax}, {Serbian, IntMin},
      {French, 1'000'000'000},  {French, -1'000'000'000},  {French, IntMax},  {French, IntMin},
      {German, IntMin}, // no magnitude in 32 bits
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(LanguageCodes[c.language]).arg(c.number).toStdString());
    // A try block instead of EXPECT_THROW, because the message is compared too. If nothing is
    // thrown, ADD_FAILURE shows the words that came back and lets the other rows run.
    try {
      const QString words = spell(c.language, c.number);
      ADD_FAILURE() << "no error, words: " << words.toStdString();
    } catch (const NumWordsError &e) {
      EXPECT_EQ(e.text(), LimitMessage);
      EXPECT_STREQ(e.what(), LimitMessage.toUtf8().constData());
    }
  }
}

// A sample across the whole 32-bit range: every value gives tidy words (no
// blank at either end, none doubled) or the limit message.
TEST(NumWords, EveryDriverCopesWithTheWholeRange) {
  for (int lang = 0; lang < LanguageCount; ++lang) {
    NumberWords words;
    // One object serves the whole sample of a language. The first value, IntMin, throws in all
    // four, so the later values also show that a driver still works after a failure.
    words.selectLocale(Languages[lang].numberWordsId);
    int spelt = 0;
    // The counter needs 64 bits: the last step goes past IntMax, which would overflow an int32_t
    // before the loop could end. The step gives about 41,000 values per language, and as it is odd
    // and no multiple of 5, the last digit runs through all ten values.
    for (int64_t n = IntMin; n <= IntMax; n += 104'729) {
      const auto number = int32_t(n);
      try {
        const QString text = words.number(number);
        ++spelt;
        // ASSERT ends the test at the first bad value; EXPECT could report thousands.
        ASSERT_FALSE(text.isEmpty()) << number;
        ASSERT_EQ(text, text.trimmed()) << number;
        ASSERT_FALSE(text.contains(QLatin1String("  "))) << number;
      } catch (const NumWordsError &e) {
        ASSERT_EQ(e.text(), LimitMessage) << number;
        // Only a failure inside the limit is an error. The reverse is not demanded, because German
        // spells values beyond it.
        ASSERT_TRUE(number < -MaxNumberInWords || number > MaxNumberInWords) << number;
      }
    }
    // Without this count, a driver that threw for every value beyond the limit and was never asked
    // for another would pass unnoticed.
    EXPECT_GT(spelt, 0) << LanguageCodes[lang].data();
  }
}

TEST(NumWords, UnknownLanguageCodeLeavesNoDriver) {
  // The message names the system's language and not the rejected code, so it is built at run time
  // and is the same for each code.
  const QString expected =
      QStringLiteral("Language not supported: ") + QLocale::system().nativeLanguageName();
  for (const int code : {0, 8, 25, -1, 1033}) {
    SCOPED_TRACE(code);
    NumberWords words;
    // Selecting German first makes the null driver below meaningful: the failed call must drop the
    // old driver, not keep it.
    words.selectLocale(NumWordsGerman);
    try {
      words.selectLocale(code);
      ADD_FAILURE() << "no error";
    } catch (const NumWordsError &e) {
      EXPECT_EQ(e.text(), expected);
    }
    EXPECT_EQ(words.languageDriver(), nullptr);
  }
}

TEST(NumWords, NoDriverFallsBackToALanguageOfTheProgram) {
  NumberWords words;
  ASSERT_EQ(words.languageDriver(), nullptr);
  // Asking for words without a locale does not throw; number() picks a driver itself and keeps it,
  // as the next check shows.
  const QString text = words.number(21);
  EXPECT_NE(words.languageDriver(), nullptr);
  // Which language the fallback picks is left open. 21 is worded differently in all four, so the
  // text must equal one of them exactly.
  bool known = false;
  for (int lang = 0; lang < LanguageCount; ++lang)
    known = known || text == spell(lang, 21);
  EXPECT_TRUE(known) << text.toStdString();
}

} // namespace
