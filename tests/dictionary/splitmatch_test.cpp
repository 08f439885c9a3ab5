#include "dictionary/languages.h"
#include "dictionary/splitmatch.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace lumio {
inline void PrintTo(const MatchSplit &s, std::ostream *os) {
  *os << '"' << s.prefix.toStdString() << "\" | \"" << s.match.toStdString() << "\" | \""
      << s.rest.toStdString() << '"';
}
} // namespace lumio

namespace {

struct SplitCase {
  int language;
  const char *word;    // UTF-8
  const char *pattern; // UTF-8
  const char *prefix;
  const char *match;
  const char *rest;
};

TEST(splitMatch, Cases) {
  const SplitCase cases[] = {
      // The typed text anywhere in the word, case aside.
      {English, "Abbey", "ab", "", "Ab", "bey"},
      {English, "slab", "ab", "sl", "ab", ""},
      {English, "crabs", "ab", "cr", "ab", "s"},
      {English, "b", "ab", "b", "", ""},
      // The last position is a possible start.
      {English, "slab", "b", "sla", "b", ""},
      // Equal keys: all of it is the match, whatever the letters.
      {English, "LIME", "lime", "", "LIME", ""},
      {German, "Straße", "STRASSE", "", "Straße", ""},
      {English, "—", "", "", "—", ""},
      // An empty key never occurs; a key that is not inside leaves all prefix.
      {English, "abc", "", "abc", "", ""},
      {English, "abc", "-", "abc", "", ""},
      {English, "abc", "abd", "abc", "", ""},
      // Characters without a key ride inside the match.
      {English, "a-bout", "ab", "", "a-b", "out"},
      {French, "l'été", "ete", "l", "'été", ""},
      // ß counts as SS.
      {German, "Straße", "strass", "", "Straß", "e"},
      {German, "Fußball", "ssb", "Fu", "ßb", "all"},
      // The key of the pattern starts inside ß's SS: from ß to the end.
      {German, "Maßage", "sa", "Ma", "ßage", ""},
      // Serbian letter pairs are one letter, in the key and in the match.
      {Serbian, "konjak", "konj", "", "konj", "ak"},
      {Serbian, "konjak", "nj", "ko", "nj", "ak"},
      {Serbian, "konjak", "n", "konjak", "", ""},
      {Serbian, "Ljubav", "lj", "", "Lj", "ubav"},
      {Serbian, "džep", "dž", "", "dž", "ep"},
      {Serbian, "džep", "ž", "džep", "", ""},
      {Serbian, "Čačak", "cac", "Čačak", "", ""},
      {Serbian, "Čačak", "čač", "", "Čač", "ak"},
      {Serbian, "Srbija", "bij", "Sr", "bij", "a"},
  };
  for (const SplitCase &c : cases) {
    SCOPED_TRACE(std::string(c.word) + " / " + c.pattern);
    const MatchSplit expected{QString::fromUtf8(c.prefix), QString::fromUtf8(c.match),
                              QString::fromUtf8(c.rest)};
    EXPECT_EQ(splitMatch(c.language, QString::fromUtf8(c.word), QString::fromUtf8(c.pattern)), expected);
  }
}

} // namespace
