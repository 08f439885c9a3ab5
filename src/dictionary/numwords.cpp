/*
 * Spells 32-bit signed integers as words in English, German, French and Serbian.
 * NumberWords::number makes sure a driver is selected, then hands the value to it. A driver splits
 * off the sign, refuses what it cannot spell, treats zero apart and builds the rest: English and
 * Serbian in groups of three digits from the lowest up, German by recursion, French from single
 * decimal digits. The helpers for groups and pairs give an empty text for zero, so zero groups
 * leave no words of their own. The selected driver is the only state, and a refused number or
 * language surfaces as NumWordsError.
 */
#include "numwords.h"

#include <QLocale>
#include <QStringView>

#include <array>
#include <limits>

namespace lumio {

NumWordsError::NumWordsError(const QString &text) : std::runtime_error(text.toStdString()), text_(text) {}

namespace {

const QString LimitMessage = QStringLiteral("Can't express more than 999,999,999 in words");

// The magnitude of a number, refusing the one 32-bit value that has none:
// the most negative integer cannot be negated.
int32_t magnitude(int32_t number) {
  // Negating this value would overflow a signed 32-bit integer, which is undefined behaviour, so
  // the test has to come before the negation. It is also the one refusal the German speller can
  // run into, as that one makes no limit check.
  if (number == std::numeric_limits<int32_t>::min())
    throw NumWordsError(LimitMessage);
  return number < 0 ? -number : number;
}

// The parts one after another in a new text.
template <typename... Parts> QString cat(const Parts &...parts) {
  // The fold appends from left to right. The views borrow from the arguments, and temporaries
  // among those live until the calling expression ends; the text is a fresh copy, so "words =
  // cat(x, words)" is fine.
  QString text;
  (text.append(QStringView(parts)), ...);
  return text;
}

// Tests the upper bound only, so callers must have taken the sign off first. The English and
// Serbian loops read just three groups: without this check 1,000,000,001 would come out as "one".
void checkLimit(int32_t number) {
  if (number > MaxNumberInWords)
    throw NumWordsError(LimitMessage);
}

// ---------------------------------------------------------------- English

constexpr std::array<QStringView, 10> EnglishOnes{u"",     u"one", u"two",   u"three", u"four",
                                                  u"five", u"six", u"seven", u"eight", u"nine"};
// Indexed by the number itself; the entries below 11 are placeholders, and englishGroup reads only
// 11 to 19.
constexpr std::array<QStringView, 20> EnglishTeens{
    u"",         u"",        u"",        u"",          u"",         u"",        u"",
    u"",         u"",        u"",        u"",          u"eleven",   u"twelve",  u"thirteen",
    u"fourteen", u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
constexpr std::array<QStringView, 10> EnglishTens{u"",      u"ten",   u"twenty",  u"thirty", u"forty",
                                                  u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};

// 0 <= g <= 999; empty for 0.
QString englishGroup(int g) {
  QString words;
  const int r = g % 100;
  if (r >= 11 && r <= 19) {
    words = EnglishTeens[r].toString();
  } else {
    // Ten comes through here too: the ones are empty, the tens give "ten ", and the trim takes the
    // blank off.
    words = EnglishOnes[g % 10].toString();
    const int t = (g / 10) % 10;
    if (t > 0)
      words = cat(EnglishTens[t], u" ", words);
    words = words.trimmed();
  }
  const int h = g / 100;
  if (h > 0) {
    // "and" joins the hundreds to a remainder only: 115 gives "one hundred and fifteen", 100 just
    // "one hundred".
    if (!words.isEmpty())
      words = cat(u"and ", words);
    words = cat(EnglishOnes[h], u" hundred ", words);
    words = words.trimmed();
  }
  return words;
}

// ----------------------------------------------------------------- German

constexpr std::array<QStringView, 18> GermanUnits{
    u"",     u"ein",  u"zwei", u"drei",  u"vier",     u"fünf",     u"sechs",    u"sieben",   u"acht",
    u"neun", u"zehn", u"elf",  u"zwölf", u"dreizehn", u"vierzehn", u"fünfzehn", u"sechzehn", u"siebzehn"};
constexpr std::array<QStringView, 10> GermanTens{u"",        u"zehn",    u"zwanzig", u"dreissig", u"vierzig",
                                                 u"fünfzig", u"sechzig", u"siebzig", u"achtzig",  u"neunzig"};

// 0 <= n <= INT32_MAX; empty for 0.
QString germanWords(int32_t n) {
  // The empty text ends the recursion and lets round numbers stop cleanly: 300 is "drei",
  // "hundert" and nothing more. The word for zero is therefore the caller's business.
  if (n == 0)
    return {};
  if (n <= 17)
    return GermanUnits[n].toString();
  // 18 and 19 are put together from unit and "zehn", as the unit table stops at 17: 18 is "acht" +
  // "zehn".
  if (n <= 19)
    return cat(GermanUnits[n % 10], GermanTens[1]);
  if (n <= 99) {
    if (n % 10 == 0)
      return GermanTens[n / 10].toString();
    // The unit goes in front of the ten: 45 gives "fünfundvierzig".
    return cat(GermanUnits[n % 10], u"und", GermanTens[n / 10]);
  }
  if (n <= 999)
    return cat(germanWords(n / 100), u"hundert", germanWords(n % 100));
  if (n <= 999'999)
    return cat(germanWords(n / 1000), u"tausend", germanWords(n % 1000));
  // There is no larger unit than the million here, so m can reach 2147 for the largest 32-bit
  // value; the recursive call then spells it through the thousands branch.
  const int32_t m = n / 1'000'000;
  QString words = m == 1 ? QStringLiteral("eine") : germanWords(m);
  return cat(words, u"million", m > 1 ? u"en" : u"", germanWords(n % 1'000'000));
}

// ----------------------------------------------------------------- French

constexpr std::array<QStringView, 20> FrenchUnits{u"",       u"un",    u"deux",     u"trois",    u"quatre",
                                                  u"cinq",   u"six",   u"sept",     u"huit",     u"neuf",
                                                  u"dix",    u"onze",  u"douze",    u"treize",   u"quatorze",
                                                  u"quinze", u"seize", u"dix-sept", u"dix-huit", u"dix-neuf"};
// Entries 7 and 9 repeat the stems of 6 and 8, because 70 to 79 and 90 to 99 count on from 60 and
// 80. Entries 0 and 1 are never read: frenchPair answers values up to 19 from the units.
constexpr std::array<QStringView, 10> FrenchTens{
    u"",          u"",         u"vingt",    u"trente",       u"quarante",
    u"cinquante", u"soixante", u"soixante", u"quatre-vingt", u"quatre-vingt"};

// The words of the two-digit number 10t + u (0 <= t, u <= 9).
QString frenchPair(int t, int u) {
  const int v = 10 * t + u;
  if (v <= 19)
    return FrenchUnits[v].toString();
  if (t == 7 || t == 9) {
    if (u == 0)
      return cat(FrenchTens[t], u"-dix");
    // Seventy-one takes " et " ("soixante et onze"), while 91 takes the hyphen
    // ("quatre-vingt-onze"). 10 + u picks the words from eleven to nineteen.
    const QStringView joint = (u > 1 || t == 9) ? QStringView(u"-") : QStringView(u" et ");
    return cat(FrenchTens[t], joint, FrenchUnits[10 + u]);
  }
  QString words = FrenchTens[t].toString();
  if (u == 1)
    words.append(QStringView(t == 8 ? u"-" : u" et "));
  else if (u >= 2)
    words.append(u'-');
  // A bare 80 ends in "s" ("quatre-vingts"); with a unit behind it the "s" is gone, as in
  // "quatre-vingt-un".
  if (u >= 1)
    words.append(FrenchUnits[u]);
  else if (t == 8)
    words.append(u's');
  return words;
}

// 0 <= n <= 999,999,999. Works on the decimal digits D[1..L], D[0] = 0,
// putting pieces in front of the result.
QString frenchWords(int32_t n) {
  if (n == 0)
    return QStringLiteral("zéro");
  const QString text = QString::number(n);
  const int L = int(text.size()); // 1..9
  // Slot 0 stays zero and the digits fill slots 1 to 9. A tenth digit would be written past the
  // end, so the caller's checkLimit must come first.
  std::array<int, 10> D{};
  for (int i = 1; i <= L; ++i)
    D[i] = text[i - 1].digitValue();
  if (L == 1)
    return FrenchUnits[D[1]].toString();

  QString result = frenchPair(D[L - 1], D[L]);
  if (L >= 3) {
    const int b = D[L - 2];
    // Decides the plural before "cent" is put in front: 200 has nothing behind it and gives "deux
    // cents", 201 gives "deux cent un". For 100 the blank is added instead and trimmed at the end.
    result.prepend(result.isEmpty() && b > 1 ? u's' : u' ');
    if (b > 0)
      result.prepend(u" cent");
    if (b > 1)
      result.prepend(FrenchUnits[b]);
  }
  // Hundreds digit c of a thousands or millions group: " cent ", with its
  // number in front from two hundred on.
  const auto prependHundreds = [&result](int c) {
    if (c > 0)
      result.prepend(u" cent ");
    if (c > 1)
      result.prepend(FrenchUnits[c]);
  };
  // Pieces go in front, so each group is written backwards: scale word first, then its count, then
  // its hundreds.
  if (L >= 4) {
    const int u = D[L - 3];
    const int t = L > 4 ? D[L - 4] : 0;
    const int c = L >= 5 ? D[L - 5] : 0;
    result.prepend(u' ');
    if (100 * c + 10 * t + u > 0)
      result.prepend(u" mille");
    if (10 * t + u > 1)
      result.prepend(frenchPair(t, u));
    prependHundreds(c);
  }
  if (L >= 7) {
    const int u = D[L - 6];
    const int t = L > 7 ? D[L - 7] : 0;
    const int c = L >= 8 ? D[L - 8] : 0;
    const int v = 100 * c + 10 * t + u;
    result.prepend(u' ');
    if (v > 1)
      result.prepend(u's');
    if (v > 0)
      result.prepend(u" million");
    result.prepend(frenchPair(t, u));
    prependHundreds(c);
  }

  const QString twoBlanks = QStringLiteral("  ");
  // Zero digits and padded pieces leave runs of blanks. One replace pass only shortens a run of
  // three to two, hence the loop; afterwards at most one blank remains at either end.
  while (result.contains(twoBlanks))
    result.replace(twoBlanks, QStringLiteral(" "));
  if (result.endsWith(u' '))
    result.chop(1);
  if (result.startsWith(u' '))
    result.remove(0, 1);
  return result;
}

// ---------------------------------------------------------------- Serbian

constexpr std::array<QStringView, 3> SerbianFeminine{u"", u"jedna", u"dve"};
constexpr std::array<QStringView, 10> SerbianOnes{u"",    u"jedan", u"dva",   u"tri",  u"četiri",
                                                  u"pet", u"šest",  u"sedam", u"osam", u"devet"};
constexpr std::array<QStringView, 20> SerbianTeens{
    u"",          u"",         u"",         u"",           u"",          u"",          u"",
    u"",          u"",         u"",         u"",           u"jedanaest", u"dvanaest",  u"trinaest",
    u"četrnaest", u"petnaest", u"šesnaest", u"sedamnaest", u"osamnaest", u"devetnaest"};
constexpr std::array<QStringView, 10> SerbianTens{u"",          u"deset",    u"dvadeset", u"trideset",
                                                  u"četrdeset", u"pedeset",  u"šezdeset", u"sedamdeset",
                                                  u"osamdeset", u"devedeset"};

// 0 <= g <= 999 in group k (1 units, 2 thousands, 3 millions); empty for 0.
// Thousands take the feminine one and two: "jedna hiljada", "dve hiljade".
QString serbianGroup(int g, int k) {
  QString words;
  const int r = g % 100;
  if (r >= 11 && r <= 19) {
    words = SerbianTeens[r].toString();
  } else {
    const int u = g % 10;
    // The gender matters for one and two alone: 2 is "dve" in the thousands group and "dva" in the
    // others. Numbers from 11 to 19 never get here.
    if (u > 0)
      words = (k == 2 && u <= 2 ? SerbianFeminine[u] : SerbianOnes[u]).toString();
    const int t = (g / 10) % 10;
    if (t > 0)
      words = cat(SerbianTens[t], u" ", words);
    words = words.trimmed();
  }
  // The hundreds word changes with its count: "stotinu" for 100, "dve stotine" for 200, "tri
  // stotine" for 300, "pet stotina" for 500.
  const int h = g / 100;
  if (h == 1)
    words = cat(u" stotinu ", words);
  else if (h == 2)
    words = cat(u"dve stotine ", words);
  else if (h == 3 || h == 4)
    words = cat(SerbianOnes[h], u" stotine ", words);
  else if (h >= 5)
    words = cat(SerbianOnes[h], u" stotina ", words);
  return words.trimmed();
}

} // namespace

QString EnglishNumberWords::numberInWords(int32_t number) const {
  // The magnitude is never negative, so this recurses once at most, and the limit check in the
  // inner call covers negative numbers too.
  if (number < 0)
    return cat(u"Minus ", numberInWords(magnitude(number)));
  checkLimit(number);
  if (number == 0)
    return QStringLiteral("zero");
  QString result;
  for (int i = 1; i <= 3; ++i) {
    const int g = number % 1000;
    number /= 1000;
    if (g == 0)
      continue;
    // The comma needs something behind it: 2,000 stays "two thousand", while 1,000,005 skips its
    // empty thousands and gives "one million, five".
    if (i > 1 && !result.isEmpty())
      result.prepend(u", ");
    if (i == 2)
      result.prepend(u" thousand");
    else if (i == 3)
      result.prepend(u" million");
    result = cat(englishGroup(g), result).trimmed();
  }
  return result;
}

QString GermanNumberWords::numberInWords(int32_t number) const {
  if (number < 0)
    return cat(u"minus ", numberInWords(magnitude(number)));
  if (number == 0)
    return QStringLiteral("null");
  // One standing alone is "eins"; the unit table holds "ein", the form used inside compounds such
  // as "einundzwanzig".
  if (number == 1)
    return QStringLiteral("eins");
  return germanWords(number);
}

QString FrenchNumberWords::numberInWords(int32_t number) const {
  if (number < 0)
    return cat(u"moins ", numberInWords(magnitude(number)));
  checkLimit(number);
  return frenchWords(number);
}

QString SerbianNumberWords::numberInWords(int32_t number) const {
  if (number < 0)
    return cat(u"Minus ", numberInWords(magnitude(number)));
  checkLimit(number);
  if (number == 0)
    return QStringLiteral("nula");
  QString result;
  for (int k = 1; k <= 3; ++k) {
    const int g = number % 1000;
    number /= 1000;
    if (g == 0)
      continue;
    // The joining " i " goes in before the scale word, as both are prepended: 2,001 grows from
    // "jedan" to " i jedan", " hiljade i jedan" and "dve hiljade i jedan".
    if (k > 1 && !result.isEmpty())
      result.prepend(u" i ");
    if (k == 2)
      result.prepend(g >= 2 && g <= 4 ? u" hiljade" : u" hiljada");
    else if (k == 3)
      result.prepend(g % 10 == 1 ? u" milion" : u" miliona");
    result = cat(serbianGroup(g, k), result).trimmed();
  }
  return result;
}

NumberWords::NumberWords() = default;
NumberWords::~NumberWords() = default;

void NumberWords::selectLocale(int languageCode) {
  // Destroys the old driver first, so a pointer taken earlier from languageDriver() dangles from
  // here on. After an unsupported code, the next number() call falls back to the system locale,
  // not to the former language.
  languageDriver_.reset();
  switch (languageCode) {
  case NumWordsGerman: languageDriver_ = std::make_unique<GermanNumberWords>(); break;
  case NumWordsEnglish: languageDriver_ = std::make_unique<EnglishNumberWords>(); break;
  case NumWordsFrench: languageDriver_ = std::make_unique<FrenchNumberWords>(); break;
  case NumWordsSerbian: languageDriver_ = std::make_unique<SerbianNumberWords>(); break;
  default:
    throw NumWordsError(QStringLiteral("Language not supported: ") + QLocale::system().nativeLanguageName());
  }
}

QString NumberWords::number(int32_t number) {
  // The locale is consulted only while no driver is held; later locale changes have no effect
  // until selectLocale is called. Every branch passes a supported code, so the pointer is set when
  // it is used below.
  if (!languageDriver_) {
    switch (QLocale::system().language()) {
    case QLocale::German: selectLocale(NumWordsGerman); break;
    case QLocale::French: selectLocale(NumWordsFrench); break;
    case QLocale::Serbian: selectLocale(NumWordsSerbian); break;
    default: selectLocale(NumWordsEnglish); break;
    }
  }
  return languageDriver_->numberInWords(number);
}

} // namespace lumio
