/*
 * Runs one table of inputs through both splitters, which give the same parts except where commas
 * occur.
 */
#include "window/textpieces.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

struct SplitCase {
  const char *text;
  QStringList pieces;
  QStringList codes;
};

TEST(TextPieces, SplitAtBlanksQuotesAndCommas) {
  // A quote groups only at the start of a piece, and a doubled one inside stands for one quote.
  // Only the glyph codes split at commas: "12,5," gives 12 and 5, without an empty part.
  const SplitCase cases[] = {
      {"", {}, {}},
      {"  take\toff \r\n", {"take", "off"}, {"take", "off"}},
      {"say \"good  bye\" now", {"say", "good  bye", "now"}, {"say", "good  bye", "now"}},
      {"\"a \"\"b\"\" c\"", {"a \"b\" c"}, {"a \"b\" c"}},
      {"\"open quote", {"open quote"}, {"open quote"}},
      {"a\"b", {"a\"b"}, {"a\"b"}},
      {"12,5, 40,,", {"12,5,", "40,,"}, {"12", "5", "40"}},
  };
  for (const SplitCase &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(splitPieces(QString::fromUtf8(c.text)), c.pieces);
    EXPECT_EQ(splitGlyphCodes(QString::fromUtf8(c.text)), c.codes);
  }
}

} // namespace
} // namespace lumio
