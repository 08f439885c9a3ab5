#include "window/contentpainter.h"

#include "dictionary/wordtypes.h"
#include "service/glyphset.h"
#include "window/gradient.h"
#include "window/windowtestsupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace lumio {
namespace {

const Theme &Light = Theme::light();

using test::Entry;
using test::TextWidth;
using test::Translation;
using test::WordOfWidth;

class ContentPainterTest : public ::testing::Test {
protected:
  void SetUp() override {
    installFontSubstitutions();
    model.translationLanguages = {0, 2, 3}; // English active
    state.selectedEntry = 0;
  }

  struct Heights {
    int block = 0;
    int content = 0;
  };

  // Lays out, sizes the surface and draws, as the window does.
  Heights draw() {
    layout = painter.layOut(model, state);
    canvas = QImage(300, std::max(layout.height(), 1), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    painter.draw(canvas, layout, layout.blockHeight);
    return {layout.blockHeight, layout.height()};
  }

  // What the layout placed, in drawing order, without the selected entry's
  // frame.
  QList<PlacedItem> placed() const {
    QList<PlacedItem> items;
    for (const PlacedItem &item : layout.items)
      if (item.kind != PlacedItem::Outline)
        items.append(item);
    return items;
  }

  QList<PlacedItem> placedTexts() const {
    QList<PlacedItem> texts;
    for (const PlacedItem &item : placed())
      if (item.kind == PlacedItem::Text)
        texts.append(item);
    return texts;
  }

  const PlacedItem *findText(const QString &text) const {
    for (const PlacedItem &item : layout.items)
      if (item.kind == PlacedItem::Text && item.text == text)
        return &item;
    return nullptr;
  }

  QList<PlacedItem> placedOf(PlacedItem::Kind kind) const {
    QList<PlacedItem> items;
    for (const PlacedItem &item : placed())
      if (item.kind == kind)
        items.append(item);
    return items;
  }

  int greenPixelsInRow(int y) const {
    int count = 0;
    for (int x = 1; x < 299; ++x)
      count += QColor(canvas.pixel(x, y)) == Light.line;
    return count;
  }

  WordModel model;
  ContentState state;
  ContentPainter painter;
  ContentLayout layout; // of the last draw()
  QImage canvas;
};

TEST_F(ContentPainterTest, SingleEntryOnOneLine) {
  model.entries = {Entry(QStringLiteral("house"))};
  const Heights drawn = draw();

  const QList<PlacedItem> texts = placedTexts();
  ASSERT_EQ(texts.size(), 3);
  const QString type = wordTypeAbbreviation(u'n');
  EXPECT_EQ(texts[0].text, "house");
  EXPECT_EQ(QPoint(texts[0].x, texts[0].y), QPoint(2, 1));
  EXPECT_EQ(texts[0].colour, Light.dimText) << "an entry without an explanation is gray";
  EXPECT_FALSE(texts[0].small);
  EXPECT_EQ(texts[1].text, type);
  EXPECT_EQ(texts[1].x, 2 + TextWidth("house") + 1);
  EXPECT_TRUE(texts[1].small);
  EXPECT_EQ(texts[1].colour, Light.dimText);
  EXPECT_EQ(texts[2].text, ".");
  EXPECT_EQ(texts[2].colour, Light.accent);
  const int end = texts[2].x + texts[2].width;
  EXPECT_EQ(texts[2].x, texts[1].x + TextWidth(type, 7));

  EXPECT_EQ(layout.strips, QList<ClickStrip>({{0, end, 1, 0, 0}}));

  // The solid line under the entries at 17, the explanation box from 21, the
  // frame around all of it (an empty explanation takes one line).
  EXPECT_EQ(drawn.block, 21);
  EXPECT_EQ(drawn.content, 21 + layout.explanationHeight);
  EXPECT_EQ(drawn.content, 34);
  EXPECT_EQ(greenPixelsInRow(17), 298);
  for (const QPoint frame : {QPoint(150, 0), QPoint(0, 20), QPoint(299, 20), QPoint(150, drawn.content - 1)})
    EXPECT_EQ(QColor(canvas.pixel(frame)), Light.frame) << frame.x() << "," << frame.y();
  // The selected entry's dotted outline runs along the top of its line.
  int outline = 0;
  for (int x = 1; x < end; ++x)
    outline += QColor(canvas.pixel(x, 1)) == Light.dimText;
  EXPECT_GT(outline, end / 3);
  // Above the block's bottom the background is the gradient, below it white.
  EXPECT_LT(QColor(canvas.pixel(150, 1)).red(), 200);
  EXPECT_EQ(QColor(canvas.pixel(150, 30)), QColor(Qt::white));
}

TEST_F(ContentPainterTest, EnteredWordIsDrawnAsTildeCaseSensitively) {
  state.enteredWord = QStringLiteral("take");
  model.entries = {Entry(QStringLiteral("take off"), u'v', QStringLiteral("to leave")),
                   Entry(QStringLiteral("Take off"))};
  draw();
  QStringList words;
  QList<QColor> colours;
  for (const PlacedItem &item : placedTexts()) {
    if (!item.small) {
      words << item.text;
      colours << item.colour;
    }
  }
  EXPECT_EQ(words, QStringList({"~", "off", ";", "Take", "off", "."}));
  EXPECT_EQ(colours[0], Light.text) << "an entry with an explanation is black";
  EXPECT_EQ(colours[3], Light.dimText);
}

TEST_F(ContentPainterTest, QuotedPartsAndNotesArePieces) {
  model.entries = {Entry(QStringLiteral("say \"good  bye\""), u'v', {}, QStringLiteral("[fam.] informal"))};
  draw();
  QStringList words;
  for (const PlacedItem &item : placedTexts())
    words << item.text;
  EXPECT_EQ(words, QStringList({"say", "good  bye", wordTypeAbbreviation(u'v'), "[fam.]", "informal", "."}));
}

struct WrapCase {
  const char *name;
  bool translation;
  int pieceEnd; // where the second piece would end, gap included
  bool wraps;
};

class WrapLimitTest : public ContentPainterTest, public ::testing::WithParamInterface<WrapCase> {};

// The second piece starts after a first piece that ends at x = 100.
TEST_P(WrapLimitTest, SecondPieceWrapsAtTheLimit) {
  const WrapCase &c = GetParam();
  const int firstStart = c.translation ? 22 : 2;
  const QString first = WordOfWidth(100 - firstStart);
  const QString second = WordOfWidth(c.pieceEnd - 102);
  const QString text = first + ' ' + second;
  model.entries = {Entry(c.translation ? QStringLiteral("a") : text)};
  if (c.translation)
    model.translations[0] = {Translation(text)};
  draw();

  const int lineTop = c.translation ? 21 : 1;
  const PlacedItem *one = findText(first);
  const PlacedItem *two = findText(second);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->x + one->width, 100);
  if (c.wraps)
    EXPECT_EQ(QPoint(two->x, two->y), QPoint(0, lineTop + 16));
  else
    EXPECT_EQ(QPoint(two->x, two->y), QPoint(102, lineTop));
}

INSTANTIATE_TEST_SUITE_P(Limits, WrapLimitTest,
                         ::testing::Values(WrapCase{"EntryEndingAt289Stays", false, 289, false},
                                           WrapCase{"EntryEndingAt290Wraps", false, 290, true},
                                           WrapCase{"TranslationEndingAt298Stays", true, 298, false},
                                           WrapCase{"TranslationEndingAt299Wraps", true, 299, true}),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(ContentPainterTest, EntryWhoseFirstPieceDoesNotFitGetsAStripOverEmptySpace) {
  model.entries = {Entry(WordOfWidth(200)), Entry(WordOfWidth(150))};
  draw();
  const QList<ClickStrip> &strips = layout.strips;
  ASSERT_EQ(strips.size(), 3);
  const int x0 = strips[0].right;
  EXPECT_EQ(strips[0], (ClickStrip{0, x0, 1, 0, 0}));
  EXPECT_EQ(strips[1], (ClickStrip{x0, 300, 1, 0, 1}));
  EXPECT_EQ(strips[2].left, 0);
  EXPECT_EQ(strips[2].top, 17);
  EXPECT_EQ(QPoint(findText(WordOfWidth(150))->x, findText(WordOfWidth(150))->y), QPoint(0, 17));
}

TEST_F(ContentPainterTest, EntryOverThreeLinesHasNoStripOnTheMiddleLine) {
  const QString piece = WordOfWidth(250);
  model.entries = {Entry(piece + ' ' + piece + ' ' + piece)};
  draw();
  const QList<ClickStrip> &strips = layout.strips;
  ASSERT_EQ(strips.size(), 2);
  EXPECT_EQ(strips[0], (ClickStrip{0, 300, 1, 0, 0}));
  EXPECT_EQ(strips[1].top, 33);
  EXPECT_FALSE(layout.hitTest(100, 25).found) << "the middle line";
  EXPECT_EQ(layout.hitTest(100, 10), (HitResult{true, 0, 0}));
  EXPECT_EQ(layout.hitTest(10, 40), (HitResult{true, 0, 0}));
}

TEST_F(ContentPainterTest, HitTestOnLineBoundariesBelongsToTheUpperLine) {
  // Entry 0 runs over a break onto line 17, where entry 1 follows it.
  model.entries = {Entry(WordOfWidth(200) + ' ' + WordOfWidth(150)), Entry(QStringLiteral("b"))};
  draw();
  const QList<ClickStrip> &strips = layout.strips;
  ASSERT_EQ(strips.size(), 3);
  ASSERT_EQ(strips[1].top, 17);
  const int afterFirst = strips[1].right + 3; // on entry 1's strip
  ASSERT_EQ(strips[2].top, 17);
  ASSERT_LE(strips[2].left, afterFirst);

  struct Probe {
    int x, y;
    HitResult expected;
  };
  const Probe probes[] = {
      {afterFirst, 17, {true, 0, 0}}, // shared row: the upper line's item
      {afterFirst, 18, {true, 0, 1}}, // the line below
      {afterFirst, 33, {true, 0, 1}}, // the bottom row of entry 1's strip
      {afterFirst, 34, {}},           // below everything
      {0, 1, {true, 0, 0}},           // top-left corner
      {300, 1, {true, 0, 0}},         // the right end is inclusive
      {301, 1, {}},                   // past it
      {strips[2].right + 1, 20, {}},  // right of the last entry
  };
  for (const Probe &p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(layout.hitTest(p.x, p.y), p.expected);
  }
}

TEST_F(ContentPainterTest, TranslationRowsAndWorking) {
  model.entries = {Entry(QStringLiteral("house"), u'n', QStringLiteral("a building"))};
  model.translations[0] = {Translation(QStringLiteral("kuća")), Translation(QStringLiteral("dom"))};
  Heights drawn = draw();
  EXPECT_EQ(drawn.block, 41);
  const QList<PlacedItem> flags = placedOf(PlacedItem::Flag);
  ASSERT_EQ(flags.size(), 1);
  EXPECT_EQ(QPoint(flags[0].x, flags[0].y), QPoint(2, 21));
  EXPECT_EQ(flags[0].text, "0");
  EXPECT_EQ(QPoint(findText("kuća")->x, findText("kuća")->y), QPoint(22, 21));
  EXPECT_EQ(layout.strips.size(), 3);
  EXPECT_EQ(layout.strips[1].kind, 1);
  const PlacedItem rowEnd = placedTexts().last(); // a copy: the list is a temporary
  EXPECT_EQ(layout.strips[2], (ClickStrip{findText("dom")->x - 2, rowEnd.x + rowEnd.width, 21, 1, 1}))
      << "the strip starts where the previous translation's separator ended";

  // While a lookup runs the rows are neither drawn nor clickable, and every
  // separator line falls on the one under the entries.
  state.working = true;
  drawn = draw();
  EXPECT_EQ(drawn.block, 21);
  EXPECT_TRUE(placedOf(PlacedItem::Flag).isEmpty());
  EXPECT_EQ(layout.strips.size(), 1);
  EXPECT_EQ(greenPixelsInRow(17), 298);
}

TEST_F(ContentPainterTest, LinesOfEmptyListsFallOnTheLineAbove) {
  model.entries = {Entry(QStringLiteral("house"))};
  model.translations[1] = {Translation(QStringLiteral("Haus"))};
  Heights drawn = draw();
  // List 0 is empty: list 1's row starts 20 below the entries' line; the
  // dotted line of list 0 lies on the solid one, those of lists 1 and 2 at 37.
  EXPECT_EQ(drawn.block, 41);
  const QList<PlacedItem> flags = placedOf(PlacedItem::Flag);
  ASSERT_EQ(flags.size(), 1);
  EXPECT_EQ(QPoint(flags[0].x, flags[0].y), QPoint(2, 21));
  EXPECT_EQ(flags[0].text, "2") << "list 1 of English holds German";
  EXPECT_EQ(greenPixelsInRow(17), 298);
  const int dotted = greenPixelsInRow(37);
  EXPECT_GE(dotted, 140);
  EXPECT_LE(dotted, 158);

  model.translations[0] = {Translation(QStringLiteral("kuća"))};
  model.translations[2] = {Translation(QStringLiteral("maison"))};
  drawn = draw();
  EXPECT_EQ(drawn.block, 81);
  QList<int> rowTops;
  for (const PlacedItem &flag : placedOf(PlacedItem::Flag))
    rowTops << flag.y;
  EXPECT_EQ(rowTops, QList<int>({21, 41, 61}));
}

TEST_F(ContentPainterTest, SelectedTranslationIsUnderlinedWordsOnly) {
  model.entries = {Entry(QStringLiteral("house"))};
  model.translations[2] = {Translation(QStringLiteral("maison")), Translation(QStringLiteral("chez moi"))};
  state.translationRow = 2;
  state.translationIndex = 1;
  draw();
  QStringList underlined;
  for (const PlacedItem &item : placedTexts())
    if (item.underline)
      underlined << item.text;
  EXPECT_EQ(underlined, QStringList({"chez", "moi"}));
}

struct FlagCase {
  const char *flags;
  QColor words;
  bool mark;
  QColor markColour;
};

class TranslationFlagTest : public ContentPainterTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(TranslationFlagTest, WordColourAndPictureMark) {
  const FlagCase &c = GetParam();
  model.entries = {Entry(QStringLiteral("house"))};
  model.translations[0] = {Translation(QStringLiteral("kuća"), QString::fromLatin1(c.flags))};
  draw();
  EXPECT_EQ(findText("kuća")->colour, c.words);
  const QList<PlacedItem> marks = placedOf(PlacedItem::PictureMark);
  ASSERT_EQ(marks.size(), c.mark ? 1 : 0);
  if (c.mark) {
    EXPECT_EQ(marks[0].colour, c.markColour);
    EXPECT_EQ(marks[0].x, findText("kuća")->x + findText("kuća")->width);
    EXPECT_EQ(QColor(canvas.pixel(marks[0].x + 3, marks[0].y + 2)), c.markColour);
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, TranslationFlagTest,
                         ::testing::Values(FlagCase{"YY", Light.text, true, Light.dimText},
                                           FlagCase{"Ny", Light.dimText, true, Light.text},
                                           FlagCase{"NN", Light.dimText, false, {}},
                                           FlagCase{"N", Light.dimText, false, {}},
                                           FlagCase{"Yy", Light.text, true, Light.text}));

class GlyphPaintingTest : public ContentPainterTest {
protected:
  void SetUp() override {
    ContentPainterTest::SetUp();
    for (const char *code : {"5", "12", "38", "40"}) {
      QImage image(16, 16, QImage::Format_ARGB32);
      image.fill(Qt::transparent);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
          image.setPixelColor(x, y, Qt::red);
      glyphs.codes << code;
      glyphs.images << image;
    }
    painter.setGlyphSet(&glyphs);
  }
  QStringList glyphCodes(int y) const {
    QStringList codes;
    for (const PlacedItem &item : placedOf(PlacedItem::Glyph))
      if (item.y == y)
        codes << item.text;
    return codes;
  }
  GlyphSet glyphs;
};

TEST_F(GlyphPaintingTest, EntryGlyphsFollowTheNotesAndAbsentCodesAreSkipped) {
  model.entries = {Entry(QStringLiteral("house"), u'n', {}, {}, "12,99, 38")};
  draw();
  const QList<PlacedItem> drawn = placedOf(PlacedItem::Glyph);
  ASSERT_EQ(drawn.size(), 2);
  EXPECT_EQ(drawn[0].text, "12");
  EXPECT_EQ(drawn[1].text, "38");
  EXPECT_EQ(drawn[1].x, drawn[0].x + 16) << "an absent code does not move the position";
  EXPECT_EQ(findText(".")->x, drawn[1].x + 16);
  // The glyph's transparent half shows the background.
  EXPECT_EQ(QColor(canvas.pixel(drawn[0].x + 2, drawn[0].y + 8)), QColor(Qt::red));
  EXPECT_NE(QColor(canvas.pixel(drawn[0].x + 12, drawn[0].y + 8)), QColor(Qt::red));
}

TEST_F(GlyphPaintingTest, TranslationsShareTheEntrysGlyphs) {
  model.entries = {Entry(QStringLiteral("house"), u'n', {}, {}, "12")};
  model.glyphId = 3; // the glyph index of "40": the entry's domain label
  model.translations[0] = {
      Translation(QStringLiteral("kuća"), QStringLiteral("YN"), u'n', QStringLiteral("note"), "12,5,40,99"),
      Translation(QStringLiteral("dom"), QStringLiteral("YN"), u'n', {}, "5")};
  draw();
  EXPECT_EQ(glyphCodes(1), QStringList({"12"}));
  EXPECT_EQ(glyphCodes(21), QStringList({"5", "5"}))
      << "12 is the entry's already, 40 is its label, 99 is absent";
  const QList<PlacedItem> texts = placedTexts();
  QList<QColor> smallColours;
  for (const PlacedItem &item : texts)
    if (item.small && item.y == 21)
      smallColours << item.colour;
  // Type and notes of the first translation are black: it shares a mark with
  // the entry; the second shares none.
  EXPECT_EQ(smallColours, QList<QColor>({Light.text, Light.text, Light.dimText}));
}

TEST_F(ContentPainterTest, LongExplanationWrapsInTheBoxAndSetsTheHeight) {
  model.entries = {
      Entry(QStringLiteral("house"), u'n',
            QStringLiteral("A building for human habitation, especially one that is lived in by "
                           "a family or small group of people, with rooms on one or more floors."))};
  const Heights drawn = draw();
  const int explanation = drawn.content - drawn.block;
  EXPECT_GT(explanation, 2 * 13) << "three lines or more";
  EXPECT_EQ(QColor(canvas.pixel(150, drawn.content - 1)), Light.frame);
}

TEST_F(ContentPainterTest, NoSelectedEntryDrawsNothing) {
  model.entries = {Entry(QStringLiteral("house"))};
  state.selectedEntry = 0;
  draw();
  ASSERT_FALSE(layout.strips.isEmpty());

  state.selectedEntry = -1;
  const ContentLayout empty = painter.layOut(model, state);
  EXPECT_EQ(empty.blockHeight, 0);
  EXPECT_EQ(empty.explanationHeight, 0);
  QImage surface(300, 50, QImage::Format_RGB32);
  surface.fill(Qt::cyan);
  const QImage before = surface;
  painter.draw(surface, empty, 5);
  EXPECT_TRUE(empty.strips.isEmpty());
  EXPECT_EQ(surface, before);
}

TEST_F(ContentPainterTest, SameWordRendersToTheSameImage) {
  model.entries = {
      Entry(QStringLiteral("house"), u'n', QStringLiteral("a building"), QStringLiteral("[arch.]"), {}, 4),
      Entry(QStringLiteral("house"), u'v', QStringLiteral("to shelter"))};
  model.translations[0] = {Translation(QStringLiteral("kuća"), QStringLiteral("YY"))};
  model.translations[1] = {Translation(QStringLiteral("Haus")), Translation(QStringLiteral("Gebäude"))};
  model.translations[2] = {Translation(QStringLiteral("maison"), QStringLiteral("NN"))};
  state.translationRow = 1;
  state.translationIndex = 1;
  draw();
  const QImage first = canvas;
  ContentPainter other;
  const ContentLayout again = other.layOut(model, state);
  QImage second(300, again.height(), QImage::Format_RGB32);
  second.fill(Qt::black);
  other.draw(second, again, again.blockHeight);
  EXPECT_EQ(first, second);
  EXPECT_EQ(again.strips, layout.strips);
}

// A layout holds all that is drawn: painted after the model and the state
// have moved on, it still gives the picture of the word it was made from.
TEST_F(ContentPainterTest, ALayoutDrawsWithoutTheModelItCameFrom) {
  model.entries = {Entry(QStringLiteral("house"), u'n', QStringLiteral("a building")),
                   Entry(QStringLiteral("housing"), u'n')};
  model.translations[1] = {Translation(QStringLiteral("Haus")), Translation(QStringLiteral("Gebäude"))};
  state.translationRow = 1;
  state.translationIndex = 0;
  draw();
  EXPECT_EQ(painter.layOut(model, state).strips, layout.strips) << "laid out the same way twice";

  model = {};
  state = {};
  QImage replayed(300, layout.height(), QImage::Format_RGB32);
  replayed.fill(Qt::black);
  painter.draw(replayed, layout, layout.blockHeight);
  EXPECT_EQ(replayed, canvas);
}

} // namespace
} // namespace lumio
