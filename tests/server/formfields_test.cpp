// Decoding the fields of the protocol's form.
#include "http/formfields.h"
#include "http/replies.h"

#include <gtest/gtest.h>

namespace lumio::server {
namespace {

// Covers three text conversions: quoted-printable decoding, turning form parts into a map of UTF-8
// fields, and building a full-text query from typed words. Malformed input is expected to pass
// through or drop out rather than fail: "bad=G1" stays as it is, since G is no hex digit.
struct QpCase {
  const char *encoded;
  const char *decoded;
};

TEST(QuotedPrintableTest, Decoding) {
  const QpCase cases[] = {
      {"equal", "equal"},
      {"", ""},
      {"Stra=DFe", "Stra\xdf"
                   "e"},
      {"caf=e9", "caf\xe9"},
      {"a=3Db", "a=b"},
      {"long=\r\nline", "longline"},
      {"soft=\nbreak", "softbreak"},
      {"two\r\nlines", "two\r\nlines"},
      {"stray = sign", "stray = sign"},
      {"end=", "end="},
      {"bad=G1", "bad=G1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(decodeQuotedPrintable(c.encoded), c.decoded);
  }
}

TEST(FormFieldsTest, PlainPartsAreDecodedAsLatin1AndTextPartsKeptAsUtf8) {
  // The text/plain value goes through two steps: =FC becomes the byte FC, which is ü in Latin-1
  // and C3 BC in UTF-8. The utf-8 part already holds such bytes and would be garbled by a second
  // conversion.
  const std::vector<FormPart> parts{{"user", "text/plain", "J=FCrgen"},
                                    {"word", "text; charset=\"utf-8\"",
                                     "Stra\xc3\x9f"
                                     "e"},
                                    {"lang", "", "DE"},
                                    {"lang", "", "EN"}};
  const auto fields = decodeFormFields(parts);
  EXPECT_EQ(fields.at("user"), "J\xc3\xbcrgen");
  EXPECT_EQ(fields.at("word"), "Stra\xc3\x9f"
                               "e");
  EXPECT_EQ(fields.at("lang"), "DE"); // the first of a name wins
}

TEST(FullTextQueryTest, EveryWordIsAQuotedPhrase) {
  EXPECT_EQ(fullTextQuery("Wolf"), "\"Wolf\"");
  EXPECT_EQ(fullTextQuery("  red   apple "), "\"red\" \"apple\"");
  EXPECT_EQ(fullTextQuery("c\xc5\x93ur"), "\"c\xc5\x93ur\"");
  // Query syntax in the text stays text.
  EXPECT_EQ(fullTextQuery("a\" OR b*"), "\"a\" \"OR\" \"b\"");
  // Parentheses separate words, and the operator name becomes an ordinary quoted word.
  EXPECT_EQ(fullTextQuery("NEAR(x y)"), "\"NEAR\" \"x\" \"y\"");
  // Text without any word gives an empty query, not an empty pair of quotes.
  EXPECT_EQ(fullTextQuery("?!"), "");
  EXPECT_EQ(fullTextQuery(""), "");
}

} // namespace
} // namespace lumio::server
