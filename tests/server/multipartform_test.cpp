// Splitting the multipart/form-data bodies of requests.
#include "http/multipartform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumio::server {
namespace {

// Builds form bodies by hand and checks how they are split into parts, and how the boundary is
// taken from a Content-Type. The boundary here is the bare value; the helpers below put two more
// hyphens before it to make the lines that separate parts. Splitting gives either the whole list
// of parts in order or no value at all, so one bad part refuses the whole body. Looking for a
// boundary reports failure with an empty string instead, and splitting in turn refuses an empty
// boundary.
const std::string B = "--------121620231455123";

std::string delimiter() { return "--" + B + "\r\n"; }
// The two hyphens after the boundary are what mark the end of the form; a body without this line
// is refused.
std::string closing() { return "--" + B + "--\r\n"; }

// A part as the client writes a plain field.
std::string plainPart(const std::string &name, const std::string &value) {
  // The last line break belongs to the delimiter that follows, not to the value, so "equal" comes
  // back without it. A part built here therefore needs another part or closing() after it. None of
  // the values used has an equals sign, so they read the same whether quoted-printable is decoded
  // or not.
  return delimiter() + "Content-Disposition: form-data; name=\"" + name +
         "\"\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" + value +
         "\r\n";
}

// A part without a Content-Type header is expected to have an empty contentType, not a default
// one.
struct Expected {
  std::string name;
  std::string contentType;
  std::string content;
};

struct SplitCase {
  const char *what;
  std::string body;
  std::vector<Expected> parts;
};

TEST(MultipartFormTest, WellFormedBodiesGiveTheirPartsInOrder) {
  // The word is split into several literals because a hex escape takes in every hex digit that
  // follows: written together, "\xa1" and "e" would be read as one number. The charset of this
  // part is expected back with its quotation marks.
  const std::string client = plainPart("action", "equal") + plainPart("user", "") + plainPart("passmd5", "") +
                             plainPart("lang", "YU") + delimiter() +
                             "Content-Disposition: form-data; name=\"word\"\r\nContent-Type: text; "
                             "charset=\"utf-8\"\r\nContent-Transfer-Encoding: binary\r\n\r\n\xc5\xa1"
                             "e\xc4\x87"
                             "er\r\n" +
                             closing();
  // The delimiter-like line is "--" and the first ten characters of the boundary, so a match has
  // to cover the whole boundary. Line breaks inside a value are kept and only the last is taken
  // off. A file name is accepted but not reported, and blanks around a header's value are trimmed.
  const SplitCase cases[] = {
      {"the client's form",
       client,
       {{"action", "text/plain", "equal"},
        {"user", "text/plain", ""},
        {"passmd5", "text/plain", ""},
        {"lang", "text/plain", "YU"},
        {"word", "text; charset=\"utf-8\"",
         "\xc5\xa1"
         "e\xc4\x87"
         "er"}}},
      {"a preamble and an epilogue",
       "ignored\r\n" + plainPart("a", "1") + closing() + "ignored too",
       {{"a", "text/plain", "1"}}},
      {"a value of several lines, with a delimiter-like line inside",
       delimiter() + "Content-Disposition: form-data; name=\"a\"\r\n\r\none\r\n--" + B.substr(0, 10) +
           "\r\nthree\r\n" + closing(),
       {{"a", "", "one\r\n--" + B.substr(0, 10) + "\r\nthree"}}},
      {"names and types in any case, blanks, a file name and a token name",
       delimiter() +
           "content-disposition:FORM-DATA;name=\"a\" ; filename=\"x.txt\"\r\nCONTENT-TYPE:  text/plain  "
           "\r\n\r\n1\r\n" +
           delimiter() + "Content-Disposition: form-data; name=b\r\n\r\n2\r\n" + closing(),
       {{"a", "text/plain", "1"}, {"b", "", "2"}}},
      {"repeated names are all kept",
       plainPart("a", "1") + plainPart("a", "2") + closing(),
       {{"a", "text/plain", "1"}, {"a", "text/plain", "2"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const auto parts = splitMultipartForm(c.body, B);
    // These two checks end the test at once, since the lines below dereference the result and use
    // one index for both lists.
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), c.parts.size());
    for (size_t i = 0; i < parts->size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ((*parts)[i].name, c.parts[i].name);
      EXPECT_EQ((*parts)[i].contentType, c.parts[i].contentType);
      EXPECT_EQ((*parts)[i].content, c.parts[i].content);
    }
  }
}

struct MalformedCase {
  const char *what;
  std::string body;
};

TEST(MultipartFormTest, MalformedBodiesAreRefused) {
  const std::string one = plainPart("a", "1");
  std::string manyParts;
  // Runs up to and including the limit, so there is one part too many.
  for (size_t i = 0; i <= MaxFormParts; ++i)
    manyParts += plainPart("p" + std::to_string(i), "x");
  std::string manyHeaders = delimiter() + "Content-Disposition: form-data; name=\"a\"\r\n";
  // With the disposition above, this makes one header line more than MaxPartHeaders.
  for (size_t i = 0; i < MaxPartHeaders; ++i)
    manyHeaders += "X-Extra: 1\r\n";
  // The part is finished properly, so the number of header lines is its only fault.
  manyHeaders += "\r\n1\r\n" + closing();
  // Wraps one header in an otherwise well-formed body, so a refusal can only come from that
  // header.
  const auto withHeader = [](const std::string &header) {
    return delimiter() + header + "\r\n\r\n1\r\n" + closing();
  };
  // The closing line needs its line break even at the very end of the body. Text before the first
  // delimiter is allowed, but a delimiter that starts in the middle of a line, as after "x", does
  // not count as one. A header continued on a second line is refused, not joined.
  const MalformedCase cases[] = {
      {"empty", ""},
      {"no delimiter", "this is not a form"},
      {"another boundary", "--other\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--other--\r\n"},
      {"no closing delimiter", one},
      {"a part cut off", delimiter() + "Content-Disposition: form-data; name=\"a\"\r\n\r\nequ"},
      {"headers cut off", delimiter() + "Content-Disposition: form-data; name=\"a\""},
      {"closing delimiter without its line break", one + "--" + B + "--"},
      {"no parts", closing()},
      {"something after a delimiter",
       delimiter() + "Content-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--" + B + "x\r\n" + closing()},
      {"the delimiter not at a line's start",
       "x--" + B + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n" + closing()},
      {"no disposition", withHeader("Content-Type: text/plain")},
      {"another disposition", withHeader("Content-Disposition: attachment; name=\"a\"")},
      {"a disposition without a name", withHeader("Content-Disposition: form-data; filename=\"a\"")},
      {"two names", withHeader("Content-Disposition: form-data; name=\"a\"; name=\"b\"")},
      {"an open quotation", withHeader("Content-Disposition: form-data; name=\"a")},
      {"a parameter without value", withHeader("Content-Disposition: form-data; name")},
      {"text after the type", withHeader("Content-Disposition: form-datax; name=\"a\"")},
      {"two dispositions", delimiter() + "Content-Disposition: form-data; name=\"a\"\r\n" +
                               "Content-Disposition: form-data; name=\"b\"\r\n\r\n1\r\n" + closing()},
      {"a header line without colon",
       delimiter() + "Content-Disposition: form-data; name=\"a\"\r\nBroken header line\r\n\r\n1\r\n" +
           closing()},
      {"a folded header line",
       delimiter() + "Content-Disposition: form-data;\r\n name=\"a\"\r\n\r\n1\r\n" + closing()},
      {"too many parts", manyParts + closing()},
      {"too many header lines", manyHeaders},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(splitMultipartForm(c.body, B).has_value());
  }
  // The body is well-formed for B, so it is the empty boundary that is refused.
  EXPECT_FALSE(splitMultipartForm(one + closing(), "").has_value());
}

struct BoundaryCase {
  std::string contentType;
  std::string boundary; // empty: none
};

TEST(MultipartFormTest, TheBoundaryOfAFormContentType) {
  // A boundary may have up to 70 characters: 70 pass, 71 do not. A blank is allowed inside
  // quotation marks but not at the end, and "@" is not allowed at all. The type must match as a
  // whole, so form-datax is refused though it begins rightly.
  const BoundaryCase cases[] = {
      {"multipart/form-data; boundary=" + B, B},
      {"multipart/form-data;boundary=" + B, B},
      {"multipart/form-data; boundary=\"" + B + "\"", B},
      {"Multipart/Form-Data; charset=utf-8; BOUNDARY=abc", "abc"},
      {"multipart/form-data; boundary=\"a b:c\"", "a b:c"},
      {"multipart/form-data; boundary=" + std::string(70, 'x'), std::string(70, 'x')},
      {"multipart/form-data", ""},
      {"multipart/form-data; boundary=", ""},
      {"multipart/form-data; boundary=\"\"", ""},
      {"multipart/form-data; boundary=" + std::string(71, 'x'), ""},
      {"multipart/form-data; boundary=\"ends with a blank \"", ""},
      {"multipart/form-data; boundary=\"a@b\"", ""},
      {"multipart/form-data; boundary=\"open", ""},
      {"multipart/form-datax; boundary=abc", ""},
      {"multipart/mixed; boundary=abc", ""},
      {"text/plain; boundary=abc", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.contentType);
    EXPECT_EQ(multipartBoundary(c.contentType), c.boundary);
  }
}

} // namespace
} // namespace lumio::server
