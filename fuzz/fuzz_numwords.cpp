// The number speller on any 32-bit value (the input's first four bytes,
// little-endian, zeros where the input is shorter), through every driver
// and through the number entry's translations: each value gives words or
// the speller's error, nothing else.
#include "dictionary/languages.h"
#include "dictionary/numberentries.h"
#include "dictionary/numwords.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace lumio;

namespace {

void fail(const char *what, int32_t number) {
  std::fprintf(stderr, "fuzz_numwords: %s for %d\n", what, int(number));
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4 && i < size; ++i)
    bits |= uint32_t(data[i]) << (8 * i);
  const int32_t number = int32_t(bits);

  static const std::array<int, 4> languages{NumWordsSerbian, NumWordsEnglish, NumWordsGerman, NumWordsFrench};
  static NumberWords speller;
  for (const int language : languages) {
    speller.selectLocale(language);
    try {
      const QString words = speller.number(number);
      if (words.trimmed().isEmpty())
        fail("no words", number);
      if (words.contains(QLatin1String("  ")) || words.startsWith(u' ') || words.endsWith(u' '))
        fail("stray blanks in the words", number);
    } catch (const NumWordsError &e) {
      if (e.text().isEmpty())
        fail("an error without its text", number);
    } catch (const std::exception &e) {
      std::fprintf(stderr, "%s\n", e.what());
      fail("another exception than the speller's error", number);
    }
  }

  for (int active = 0; active < LanguageCount; ++active) {
    const std::array<WordList, 3> lists = numberTranslations(number, translationLanguages(active), speller);
    for (const WordList &list : lists) {
      if (list.size() != 1 || list[0].text.isEmpty())
        fail("a translation list without its one word", number);
    }
  }
  return 0;
}
