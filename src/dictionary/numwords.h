#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace lumio {

// The failure of the number speller; what() is the UTF-8 of text().
class NumWordsError : public std::runtime_error {
public:
  explicit NumWordsError(const QString &text);
  QString text() const { return text_; }

private:
  QString text_;
};

// Language identifiers of the number speller (the primary language ids of
// the system's locales).
enum NumWordsLanguage : int {
  NumWordsGerman = 7,
  NumWordsEnglish = 9,
  NumWordsFrench = 12,
  NumWordsSerbian = 26,
};

// The largest magnitude the English, Serbian and French drivers spell.
inline constexpr int32_t MaxNumberInWords = 999'999'999;

// Spells a 32-bit signed integer in one language. A driver holds no state.
// Every value either gives words or throws NumWordsError.
class NumberWordsDriver {
public:
  virtual ~NumberWordsDriver() = default;
  virtual QString numberInWords(int32_t number) const = 0;
};

// "twenty one", "one hundred and fifteen", "one thousand, one".
class EnglishNumberWords final : public NumberWordsDriver {
public:
  QString numberInWords(int32_t number) const override;
};

// One word without blanks: "einundzwanzig", "zweimillionen". No limit of its own.
class GermanNumberWords final : public NumberWordsDriver {
public:
  QString numberInWords(int32_t number) const override;
};

// "vingt et un", "quatre-vingts", "deux cents", "moins cinq".
class FrenchNumberWords final : public NumberWordsDriver {
public:
  QString numberInWords(int32_t number) const override;
};

// Latin script: "dve hiljade i jedan", "jedan milion".
class SerbianNumberWords final : public NumberWordsDriver {
public:
  QString numberInWords(int32_t number) const override;
};

// Holds one driver at a time.
class NumberWords {
public:
  NumberWords();
  ~NumberWords();
  NumberWords(const NumberWords &) = delete;
  NumberWords &operator=(const NumberWords &) = delete;

  // Replaces the driver by the one of a NumWordsLanguage. Any other code
  // leaves no driver and throws "Language not supported: " followed by the
  // native name of the language of the user's default locale.
  void selectLocale(int languageCode);

  // The current driver's words. With no driver selected it first selects the
  // driver of the default locale's language, English when that is none of
  // the four.
  QString number(int32_t number);

  const NumberWordsDriver *languageDriver() const { return languageDriver_.get(); }

private:
  std::unique_ptr<NumberWordsDriver> languageDriver_;
};

} // namespace lumio
