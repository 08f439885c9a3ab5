// Word type codes from the tags of the dictionary sources.
#include "import/labels.h"
#include "store/typecodes.h"

#include "dictionary/languages.h"

#include <gtest/gtest.h>

namespace lumio::server {
namespace {

// Checks how a word gets its one-character type code: from source tags, from its spelling, by a
// vote among its translations, or carried over from one translation. The language matters
// throughout, since a gender code that fits German has to become a plain noun in English. A result
// of 0 is the null character and means no code, which is distinct from '*'. The last test covers
// Marks, which collects labels and notes and renders them as text and as a list of glyph numbers.
struct TagCase {
  std::vector<std::string> tags;
  int language;
  char code;
};

// Gender outranks the bare noun tag, so fem, n, sg gives 'f', but the word class outranks gender:
// adj with masc gives 'a'. The code 'n' is a noun in English and a neuter in German or Serbian,
// while the tag n without a gender gives '*' in French.
TEST(TypeCodeTest, FromTags) {
  const TagCase cases[] = {
      {{"masc"}, German, 'm'},
      {{"fem"}, German, 'f'},
      {{"neut"}, German, 'n'},
      {{"masc", "fem"}, German, '?'},
      {{"masc", "neut"}, German, 'q'},
      {{"fem", "neut"}, German, 'w'},
      {{"fem", "n", "sg"}, German, 'f'},
      {{"masc", "fem", "n", "sg"}, German, '?'},
      {{"n", "masc"}, French, 'm'},
      {{"n"}, English, 'n'},
      {{"n"}, French, '*'},
      {{"pl"}, German, 'l'},
      {{"pl", "n"}, German, 'l'},
      {{"v", "trans"}, German, 'v'},
      {{"vt"}, French, 'v'},
      {{"vblex"}, Serbian, 'v'},
      {{"adj"}, English, 'a'},
      {{"adj", "masc"}, French, 'a'},
      {{"adv"}, English, 'd'},
      {{"prep"}, German, 'p'},
      {{"pron", "rel"}, German, 'o'},
      {{"prn", "p3"}, Serbian, 'o'},
      {{"indefinitePronoun"}, German, 'o'},
      {{"conj"}, English, '+'},
      {{"cnjcoo"}, Serbian, '+'},
      {{"int"}, German, '!'},
      {{"ij"}, Serbian, '!'},
      {{"art"}, French, 'c'},
      {{"abbreviation", "fem"}, German, '.'},
      {{"suffix"}, German, '-'},
      {{"n", "mi"}, Serbian, 'm'},
      {{"n", "nt"}, Serbian, 'n'},
      {{"num"}, English, '*'},
      {{}, English, 0},
      {{"sg"}, German, 0},
  };
  for (const auto &c : cases) {
    std::string joined;
    for (const auto &t : c.tags)
      joined += t + ",";
    // Names the failing row by its tags and language number, since the check itself is the same
    // line for every row.
    SCOPED_TRACE(joined + " in " + std::to_string(c.language));
    EXPECT_EQ(typeCodeFromTags(c.tags, c.language), c.code);
  }
}

// The escaped bytes are U+2010, a hyphen, and U+2026, an ellipsis. Dots attached to a word mark a
// word part, but after a space they leave a phrase, 'e'. An apostrophe counts in English only.
TEST(TypeCodeTest, UntaggedWords) {
  EXPECT_EQ(typeCodeFromWord("Vor-", German), '-');
  EXPECT_EQ(typeCodeFromWord("-heit", German), '-');
  EXPECT_EQ(typeCodeFromWord("water\xe2\x80\x90", English), '-');
  EXPECT_EQ(typeCodeFromWord("Wasser\xe2\x80\xa6", German), '-');
  EXPECT_EQ(typeCodeFromWord("...wasser", German), '-');
  EXPECT_EQ(typeCodeFromWord("to be ...", English), 'e');
  EXPECT_EQ(typeCodeFromWord("-", English), '*');
  EXPECT_EQ(typeCodeFromWord("don't", English), '`');
  EXPECT_EQ(typeCodeFromWord("l'eau", French), '*');
  EXPECT_EQ(typeCodeFromWord("go to work", English), 'e');
  EXPECT_EQ(typeCodeFromWord("dog", English), '*');
}

// 0 and '*' cast no vote. Genders count as nouns for English, so in the third case two 'v' beat
// one noun.
TEST(TypeCodeTest, EnglishHeadwordVotedFromGermanTranslations) {
  EXPECT_EQ(typeCodeByVote({'f', 'f', 'm'}, English), 'n');
  EXPECT_EQ(typeCodeByVote({'l', 'l'}, English), 'l');
  EXPECT_EQ(typeCodeByVote({'v', 0, 'v', 'f'}, English), 'v');
  EXPECT_EQ(typeCodeByVote({'m'}, German), '*');
  EXPECT_EQ(typeCodeByVote({0, '*'}, English), 0);
}

// A gender is not carried into another language, and a phrase code gives 0, as a phrase may
// translate to a single word.
TEST(TypeCodeTest, CarriedOverToAnUntaggedTranslation) {
  EXPECT_EQ(typeCodeCarriedOver('f', English), 'n');
  EXPECT_EQ(typeCodeCarriedOver('n', German), '*');
  EXPECT_EQ(typeCodeCarriedOver('v', French), 'v');
  EXPECT_EQ(typeCodeCarriedOver('e', French), 0);
}

struct LabelCase {
  std::vector<std::string> labels;
  std::vector<std::string> notes;
  const char *expectedNotes;
  const char *expectedGlyphs;
};

// A label without a domain of its own, such as techn., stays in brackets as written and adds no
// glyph; ugs. and Am. give a glyph and no text. A repeated label counts once, and free notes
// follow the labels, joined by semicolons.
TEST(MarksTest, LabelsBecomeDomainLabelsGlyphsAndFreeNotes) {
  const LabelCase cases[] = {
      {{"jur."}, {}, "[law]", "129"},
      {{"cook."}, {}, "[cul.]", "117"},
      {{"ornith."}, {}, "[bird]", "103"},
      {{"ugs."}, {}, "", "1"},
      {{"Am."}, {}, "", "20"},
      {{"techn."}, {"Drahtziehen", "wire drawing"}, "[techn.] Drahtziehen; wire drawing", ""},
      // Domain labels first, whatever order they came in.
      {{"Schw.", "techn.", "mil.", "jur."}, {}, "[mil.] [law] [techn.]", "101,129,31"},
      {{"jur.", "jur."}, {}, "[law]", "129"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.expectedNotes);
    // Marks accumulates what it is given, so each row needs a fresh one.
    Marks marks;
    for (const auto &l : c.labels)
      marks.addLabel(l);
    for (const auto &n : c.notes)
      marks.addNote(n);
    EXPECT_EQ(marks.notes(), c.expectedNotes);
    EXPECT_EQ(marks.glyphs(), c.expectedGlyphs);
  }
}

} // namespace
} // namespace lumio::server
