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
  QString text() const { return fText; }

private:
  QString fText;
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
class TNumWordsLangDriver {
public:
  virtual ~TNumWordsLangDriver() = default;
  virtual QString NumberInWords(int32_t number) const = 0;
};

// "twenty one", "one hundred and fifteen", "one thousand, one".
class TNumWordsEnglish final : public TNumWordsLangDriver {
public:
  QString NumberInWords(int32_t number) const override;
};

// One word without blanks: "einundzwanzig", "zweimillionen". No limit of its own.
class TNumWordsGerman final : public TNumWordsLangDriver {
public:
  QString NumberInWords(int32_t number) const override;
};

// "vingt et un", "quatre-vingts", "deux cents", "moins cinq".
class TNumWordsFrancais final : public TNumWordsLangDriver {
public:
  QString NumberInWords(int32_t number) const override;
};

// Latin script: "dve hiljade i jedan", "jedan milion".
class TNumWordsSerbian final : public TNumWordsLangDriver {
public:
  QString NumberInWords(int32_t number) const override;
};

// Holds one driver at a time.
class TNumWords {
public:
  TNumWords();
  ~TNumWords();
  TNumWords(const TNumWords &) = delete;
  TNumWords &operator=(const TNumWords &) = delete;

  // Replaces the driver by the one of a NumWordsLanguage. Any other code
  // leaves no driver and throws "Language not supported: " followed by the
  // native name of the language of the user's default locale.
  void SelectLocale(int languageCode);

  // The current driver's words. With no driver selected it first selects the
  // driver of the default locale's language, English when that is none of
  // the four.
  QString Number(int32_t number);

  const TNumWordsLangDriver *LanguageDriver() const { return fLanguageDriver.get(); }

private:
  std::unique_ptr<TNumWordsLangDriver> fLanguageDriver;
};

} // namespace lumio
