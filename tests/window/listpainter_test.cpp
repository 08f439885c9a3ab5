// The list under the content drawn on its surface: the box, the header line
// of the search results with its arrows, the rows with their marks and the
// typed text in black.
#include "window/listpainter.h"

#include "dictionary/languages.h"
#include "window/fonts.h"
#include "window/listlayout.h"
#include "window/listpictures.h"
#include "window/searchresults.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace lumio {

// gtest finds this printer by argument-dependent lookup, so it has to stand in the namespace of
// ListPiece. In the unnamed namespace below it would not be found.
inline void PrintTo(const ListPiece &p, std::ostream *os) {
  *os << '"' << p.text.toStdString() << "\" at " << p.x << "," << p.y << " w " << p.width << " "
      << p.colour.name().toStdString();
}

namespace {

const Theme &Light = Theme::light();
// Magenta marks the pixels the painter left alone, so a test can tell them from drawn background.
const QColor Untouched(255, 0, 255);

// Measures on an image of the same format as the list surface, so the widths follow an image's
// resolution and not the screen's.
int TextWidth(const QString &text, int points) {
  static const QImage device(1, 1, QImage::Format_RGB32);
  return QFontMetrics(tahomaFont(points), &device).horizontalAdvance(text);
}

class ListPainterTest : public ::testing::Test {
protected:
  // The font substitutions come before any drawing or measuring, so that expected and drawn widths
  // rest on the same fonts.
  void SetUp() override {
    installFontSubstitutions();
    listSurface_ = QImage(ListSurfaceWidth, ListSurfaceHeight, QImage::Format_RGB32);
    listSurface_.fill(Untouched);
  }

  // Draws as the window does: visibility and height by the window's rules.
  QList<ListPiece> draw(const QStringList &startingWords, const QString &caption, bool useResults = true,
                        int language = English) {
    ListContent content;
    // The results are handed over even when they are empty. With a count of 0 the starting words
    // decide whether the list shows and how high it is.
    content.search = useResults ? &results.search : nullptr;
    content.startingWords = startingWords;
    content.typedText = caption;
    content.activeLanguage = language;
    const int count = useResults ? results.search.count() : 0;
    content.listVisible = listVisibleFor(count, startingWords, caption, language);
    // The height depends on the visibility, so that is settled first. The surface is not refilled
    // here: a test that draws repeatedly has to do it.
    content.listHeight = listHeightFor(count, content.listVisible, int(startingWords.size()));
    height = content.listHeight;
    return drawList(listSurface_, content);
  }

  // True when the picture's opaque pixels are at (x, y) on the surface.
  bool shows(const QImage &picture, int x, int y) const {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int py = 0; py < argb.height(); ++py)
      for (int px = 0; px < argb.width(); ++px) {
        const QColor c = argb.pixelColor(px, py);
        // Pixels that are partly transparent mix with what lies under them, so only the fully
        // opaque ones can be compared exactly.
        if (c.alpha() != 255)
          continue;
        ++opaque;
        if (listSurface_.pixelColor(x + px, y + py) != c)
          return false;
      }
    // A picture without opaque pixels would otherwise count as shown anywhere.
    return opaque > 0;
  }

  // True when every pixel of the rectangle is the background.
  bool blank(const QRect &rect) const {
    // QRect's bottom and right are the last row and column inside it, hence the inclusive
    // comparisons.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (listSurface_.pixelColor(x, y) != Light.listBackground)
          return false;
    return true;
  }

  // The columns of a 15-pixel row band that hold pixels darker than the
  // gray text can make: the black text.
  QList<int> blackColumns(int top) const {
    QList<int> columns;
    // The scan starts at column 0 and so crosses the frame and the row mark too; these have to be
    // lighter than the limit of 100 for a row to count as free of black. Columns come out in
    // ascending order, each once, so first() and last() are the edges of the black text.
    for (int x = 0; x < ListSurfaceWidth; ++x) {
      for (int y = top; y < top + ListRowPitch; ++y) {
        const QColor c = listSurface_.pixelColor(x, y);
        if (c.red() < 100 && c.green() < 100 && c.blue() < 100) {
          columns.append(x);
          break;
        }
      }
    }
    return columns;
  }

  test::SearchResults results;
  QImage listSurface_;
  // The list height of the latest draw(), kept for the assertions.
  int height = 0;
};

TEST_F(ListPainterTest, SuggestionsWithTheTypedTextInBlack) {
  const QStringList words{"Abbey", "slab", "crabs", "b"};
  const QList<ListPiece> pieces = draw(words, "ab");
  ASSERT_EQ(height, 16 * 4 + 10);

  // Measured with the capital as the first word has it; the lower-case matches below are measured
  // as "ab", since the widths may differ.
  const int ab = TextWidth("Ab", 8);
  const int sl = TextWidth("sl", 8);
  const int cr = TextWidth("cr", 8);
  const QColor black(Qt::black);
  // A word is cut at the match, whatever its case, and each piece starts where the one before
  // ends: "crabs" gives "cr" at 20, "ab" at 20 + cr and "s" after both. "b" lacks the typed text
  // and stays one gray piece.
  const QList<ListPiece> expected{
      {"Ab", 20, 8, ab, black},
      {"bey", 20 + ab, 8, TextWidth("bey", 8), Light.dimText},
      {"sl", 20, 23, sl, Light.dimText},
      {"ab", 20 + sl, 23, TextWidth("ab", 8), black},
      {"cr", 20, 38, cr, Light.dimText},
      {"ab", 20 + cr, 38, TextWidth("ab", 8), black},
      {"s", 20 + cr + TextWidth("ab", 8), 38, TextWidth("s", 8), Light.dimText},
      {"b", 20, 53, TextWidth("b", 8), Light.dimText},
  };
  ASSERT_EQ(pieces.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i].text, expected[i].text);
    EXPECT_EQ(QPoint(pieces[i].x, pieces[i].y), QPoint(expected[i].x, expected[i].y));
    EXPECT_EQ(pieces[i].width, expected[i].width);
    EXPECT_EQ(pieces[i].colour, expected[i].colour);
  }

  // On the surface: the marks F1 to F4 at the rows, black only where the
  // typed text is, and nothing below the fourth row.
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(shows(rowMark(row), 2, 8 + 15 * row));
  }
  const struct {
    int top;
    int from, to; // the columns the black text may take
  } rows[] = {{8, 20, 20 + ab}, {23, 20 + sl, 20 + sl + TextWidth("ab", 8)}, {38, 20 + cr, 20 + cr + ab}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.top);
    const QList<int> columns = blackColumns(row.top);
    ASSERT_FALSE(columns.isEmpty());
    EXPECT_GE(columns.first(), row.from);
    // The column at row.to itself is still accepted, one more than the measured width covers.
    EXPECT_LT(columns.last(), row.to + 1);
  }
  EXPECT_TRUE(blackColumns(53).isEmpty());
  // The fourth row takes y 53 to 67 and the bottom frame is at 73 in a list 74 high, which leaves
  // 68 to 72 to be empty.
  EXPECT_TRUE(blank(QRect(1, 68, 298, 5)));
}

TEST_F(ListPainterTest, BoxAndFrameListHeightHigh) {
  draw({"lime", "limelight"}, "lime");
  // Two rows give 16 * 2 + 10 = 42, so the frame's bottom line is y 41 and y 42 is already outside
  // the box.
  ASSERT_EQ(height, 42);
  const QColor silver = Light.listFrame;
  for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 41), QPoint(299, 41), QPoint(150, 41),
                              QPoint(150, 0), QPoint(0, 20), QPoint(299, 20)})
    EXPECT_EQ(listSurface_.pixelColor(corner), silver) << corner.x() << "," << corner.y();
  EXPECT_EQ(listSurface_.pixelColor(1, 1), Light.listBackground);
  EXPECT_EQ(listSurface_.pixelColor(298, 40), Light.listBackground);
  EXPECT_EQ(listSurface_.pixelColor(150, 42), Untouched);
  EXPECT_EQ(listSurface_.pixelColor(0, 99), Untouched);
  // The first row's mark sits under the top without a header line.
  EXPECT_TRUE(blank(QRect(1, 1, 298, 7)));
  EXPECT_TRUE(shows(rowMark(0), 2, 8));
}

TEST_F(ListPainterTest, AWordWhoseKeyIsTheTypedTextIsAllBlack) {
  const QList<ListPiece> pieces = draw({"Lime", "limestone"}, "LIME");
  // The typed text differs from the word only in case, and the word must come as a single piece,
  // not cut up.
  ASSERT_GE(pieces.size(), 1);
  EXPECT_EQ(pieces[0].text, "Lime");
  EXPECT_EQ(pieces[0].colour, QColor(Qt::black));
}

TEST_F(ListPainterTest, NothingWhenTheListIsHidden) {
  EXPECT_TRUE(draw({"lime"}, "lime").isEmpty()); // the only word is the caption itself
  EXPECT_TRUE(draw({}, "lime").isEmpty());
  for (int y = 0; y < ListSurfaceHeight; ++y)
    for (int x = 0; x < ListSurfaceWidth; ++x)
      ASSERT_EQ(listSurface_.pixelColor(x, y), Untouched) << x << "," << y;
}

TEST_F(ListPainterTest, HeaderLineAndArrowsOfThePages) {
  struct Case {
    // Five results fill a page, so 12 make three pages, the last with two rows. The page here
    // counts from 0, while the header counts from 1.
    int results;
    int page;
    const char *header;
    bool previous, next;
    QStringList rows;
  };
  const Case cases[] = {
      {12, 0, "total 12, page 1 of 3", false, true, {"term1", "term2", "term3", "term4", "term5"}},
      {12, 1, "total 12, page 2 of 3", true, true, {"term6", "term7", "term8", "term9", "term10"}},
      {12, 2, "total 12, page 3 of 3", true, false, {"term11", "term12"}},
      {5, 0, "total 5, page 1 of 1", false, false, {"term1", "term2", "term3", "term4", "term5"}},
      {1, 0, "total 1, page 1 of 1", false, false, {"term1"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.header);
    // The cases share one surface; without this, the arrows and rows of the case before could
    // still be found.
    listSurface_.fill(Untouched);
    results.find(test::SearchResults::terms(c.results), QStringLiteral("erm"), c.page);
    // The suggestions give way to the results.
    const QList<ListPiece> pieces = draw({"ermine", "ermines"}, "erm");
    // The height is the same for 1 result as for 12: a header line of 15 and five rows of 15.
    EXPECT_EQ(height, 90);

    ASSERT_GE(pieces.size(), 2);
    const int headerWidth = TextWidth(c.header, 7);
    EXPECT_EQ(pieces[0].text, c.header);
    // The header is aligned right: whatever its width, it ends at x 280, just before the next-page
    // arrow at 284.
    EXPECT_EQ(QPoint(pieces[0].x, pieces[0].y), QPoint(300 - headerWidth - 20, 1));
    EXPECT_EQ(pieces[0].colour, Light.dimText);
    EXPECT_EQ(pieces[1].text, "erm");
    EXPECT_EQ(QPoint(pieces[1].x, pieces[1].y), QPoint(18, 1));

    EXPECT_EQ(shows(previousPageArrow(), 0, 1), c.previous);
    EXPECT_EQ(shows(nextPageArrow(), 284, 1), c.next);
    if (!c.previous) {
      // A failed shows() would also allow an arrow drawn in part or in another colour, so the
      // place itself must be empty. The area ends at x 16, before the caption at 18.
      EXPECT_TRUE(blank(QRect(1, 1, 16, 10)));
    }
    if (!c.next) {
      EXPECT_TRUE(blank(QRect(284, 1, 15, 10)));
    }

    // The rows under the header, the searched text in black in each.
    QStringList rows;
    for (const ListPiece &piece : pieces.mid(2)) {
      // A piece at x 20 opens a new row and the others extend it, so "t", "erm" and "1" join to
      // "term1". The first piece must be at 20, as last() needs a row to exist.
      if (piece.x == 20)
        rows.append(QString());
      rows.last() += piece.text;
      if (piece.colour == QColor(Qt::black)) {
        EXPECT_EQ(piece.text, "erm");
      }
    }
    EXPECT_EQ(rows, c.rows);
    // All five places are checked, so on a short page the unused ones must have neither a mark nor
    // black text.
    for (int row = 0; row < 5; ++row) {
      SCOPED_TRACE(row);
      const int top = 15 + 15 * row;
      EXPECT_EQ(shows(rowMark(row), 2, top), row < c.rows.size());
      EXPECT_EQ(blackColumns(top).isEmpty(), row >= c.rows.size());
    }
    EXPECT_EQ(listSurface_.pixelColor(150, 89), Light.listFrame);
    EXPECT_EQ(listSurface_.pixelColor(150, 90), Untouched);
  }
}

TEST_F(ListPainterTest, ClearedResultsGiveBackTheSuggestions) {
  results.find(test::SearchResults::terms(7), QStringLiteral("term"), 1);
  // The cleared search is still passed to the painter; its count of 0 must be enough to bring the
  // suggestions back, though a second page was open.
  results.search.clear();
  const QList<ListPiece> pieces = draw({"ermine", "ermines"}, "erm");
  EXPECT_EQ(height, 42);
  // Two words of two pieces each; a header or caption left over from the results would add to the
  // count.
  ASSERT_EQ(pieces.size(), 4);
  EXPECT_EQ(QPoint(pieces[0].x, pieces[0].y), QPoint(20, 8));
  EXPECT_EQ(pieces[0].text, "erm");
  EXPECT_EQ(pieces[1].text, "ine");
}

} // namespace
} // namespace lumio
