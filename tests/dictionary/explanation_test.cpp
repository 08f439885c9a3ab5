/*
 * Checks how raw explanation text becomes display text: it is split into lines, each is trimmed,
 * empty ones are dropped, and the rest end in CR LF with a blank line last.
 */
#include "dictionary/explanation.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

TEST(formatExplanation, Cases) {
  struct Case {
    const char *text;
    const char *formatted;
  };
  // Numbers appear only from two lines up, so "\n\nonly\n\n" stays unnumbered. Empty text gives
  // nothing, but blank text still gives one line break.
  const Case cases[] = {
      {"", ""},
      {"one sense", "one sense\r\n\r\n"},
      {"  first  \r\n\r\n\t second\t", "1. first\r\n2. second\r\n\r\n"},
      {"a\nb\rc\r\nd", "1. a\r\n2. b\r\n3. c\r\n4. d\r\n\r\n"},
      {" \t \r\n ", "\r\n"},
      {"\x01 marks \x1f", "marks\r\n\r\n"},
      {"\n\nonly\n\n", "only\r\n\r\n"},
      {"\xc2\xa0kept\xc2\xa0", "\xc2\xa0kept\xc2\xa0\r\n\r\n"}, // no-break spaces are no controls
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatExplanation(QString::fromUtf8(c.text)), QString::fromUtf8(c.formatted));
  }
}

TEST(formatExplanation, TenLinesNumberedInOrder) {
  QString text;
  for (int i = 1; i <= 10; ++i)
    text += QStringLiteral("sense %1\n").arg(i);
  const QString formatted = formatExplanation(text);
  EXPECT_TRUE(formatted.startsWith("1. sense 1\r\n2. sense 2\r\n"));
  // Numbers are written without padding, so the tenth line starts with "10. ".
  EXPECT_TRUE(formatted.endsWith("10. sense 10\r\n\r\n"));
}

} // namespace
