/*
 * Paints the word list into an image and returns the text pieces it placed there. The rows come
 * from one source: kept words first, then search results, then the words that begin with the typed
 * text. ListCanvas owns the painter and records each piece as it is drawn, so the returned places
 * are those painted. The listPictureOf function reads the same sources in the same order of
 * preference, without painting.
 */
#include "listpainter.h"

#include "dictionary/splitmatch.h"
#include "service/searchlist.h"
#include "window/fonts.h"
#include "window/listpictures.h"
#include "window/pictures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace lumio {

namespace {

constexpr int HeaderTop = 1;
constexpr int TextLeft = 20;
// A kept word's flag ends 4 pixels before the list's right edge.
constexpr int KeptFlagRight = 22;

// Texts are placed by their top left corner; each drawing advances the
// position by the text's width, as the list lays its pieces end to end.
class ListCanvas {
public:
  explicit ListCanvas(QImage &image) : painter_(&image) { painter_.setBackgroundMode(Qt::TransparentMode); }

  QPainter &painter() { return painter_; }

  // The list's two sizes of text, made once rather than for every row.
  void setFont(int points) {
    // Sizes 7 and 8 are built on first use and shared by later canvases; another size is made anew
    // on each call.
    static const QFont small = tahomaFont(7);
    static const QFont normal = tahomaFont(8);
    painter_.setFont(points == 7 ? small : points == 8 ? normal : tahomaFont(points));
  }
  // Measures in the font set last, so setFont must come before it.
  int textWidth(const QString &text) { return painter_.fontMetrics().horizontalAdvance(text); }

  // Draws text at (x, y) and returns the x after it.
  int textOut(int x, int y, const QString &text, QColor colour) {
    // An empty text leaves the position where it was and records no piece.
    if (text.isEmpty())
      return x;
    const int width = textWidth(text);
    painter_.setPen(colour);
    // drawText takes the baseline, so the ascent is added to turn the top into one.
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), text);
    pieces_.append({text, x, y, width, colour});
    return x + width;
  }

  QList<ListPiece> takePieces() { return std::move(pieces_); }

private:
  QPainter painter_;
  QList<ListPiece> pieces_;
};

} // namespace

// Results have a heading line above the rows, so their first row starts lower.
int listFirstRowTop(bool withResults) { return withResults ? 15 : 8; }

ListPicture listPictureOf(const ListContent &content) {
  ListPicture picture;
  picture.content = content;
  if (content.keptWords) {
    picture.keptRows = content.keptWords->pageRows();
    picture.keptCount = content.keptWords->count();
    picture.page = content.keptWords->page();
    picture.keptFilter = content.keptWords->filter();
  } else if (content.search) {
    picture.terms = content.search->terms();
    picture.page = content.search->page();
    picture.capWord = content.search->capWord();
  }
  return picture;
}

QList<ListPiece> drawList(QImage &listSurface_, const ListContent &content) {
  if (!content.listVisible || listSurface_.isNull())
    return {};
  ListCanvas canvas(listSurface_);
  QPainter &p = canvas.painter();
  const qreal ratio = listSurface_.devicePixelRatio();
  const Theme &theme = Theme::of(content.theme);

  // The box and its frame, listHeight high whatever the surface's height.
  p.fillRect(0, 0, ListSurfaceWidth, content.listHeight, theme.listBackground);
  p.setPen(theme.listFrame);
  p.setBrush(Qt::NoBrush);
  // A 1-pixel pen covers one pixel more than the rectangle each way, so a list 90 high is drawn as
  // 89 and fills rows 0 to 89.
  if (content.listHeight > 0)
    p.drawRect(0, 0, ListSurfaceWidth - 1, content.listHeight - 1);

  const SearchList *search = content.search;
  const HistoryList *kept = content.keptWords;
  // Kept words count even when there are none, so their heading can say so; a search without
  // results falls back to the starting words.
  const bool withResults = kept || (search && search->count() >= 1);
  canvas.setFont(7);
  if (withResults) {
    const int count = kept ? kept->count() : search->count();
    const int page = kept ? kept->page() : search->page();
    const int pages = kept ? kept->pages() : search->pages();
    // Pages count from 0: of three, pages 0 and 1 get this arrow and page 2 does not.
    if (page < pages - 1 && pages > 1)
      p.drawImage(content.windowWidth - PageArrowWidth, HeaderTop, nextPageArrow(ratio, theme));
    // An empty history says so rather than "page 1 of 0".
    const QString total = count == 0 ? QCoreApplication::translate("List", "total 0")
                                     : QCoreApplication::translate("List", "total %1, page %2 of %3")
                                           .arg(count)
                                           .arg(page + 1)
                                           .arg(pages);
    // Right-aligned by its measured width, to end 20 pixels before the window's right edge.
    canvas.textOut(content.windowWidth - canvas.textWidth(total) - 20, HeaderTop, total, theme.dimText);
    canvas.textOut(18, HeaderTop, kept ? content.keptCaption : search->capWord(), theme.dimText);
    if (page > 0)
      p.drawImage(0, HeaderTop, previousPageArrow(ratio, theme));
  }

  const QString pattern = kept ? kept->filter() : withResults ? search->capWord() : content.typedText;
  const int top = listFirstRowTop(withResults);
  for (int i = 0; i < 5; ++i) {
    const int y = top + ListRowPitch * i;
    QString word;
    const ListedWord *listed = nullptr;
    if (kept) {
      // The first missing row ends the list, so a short page paints fewer than five.
      listed = kept->row(i);
      if (!listed)
        break;
      word = listed->word;
    } else if (withResults) {
      word = search->getWord(i);
      if (word.isEmpty())
        break;
    } else {
      if (i >= content.startingWords.size())
        break;
      word = content.startingWords[i];
    }
    p.drawImage(2, y, rowMark(i, ratio, theme));
    // Set again for each row, because a kept word's type leaves the font at 7 points.
    canvas.setFont(8);
    // Kept words may differ in language, so each is matched in its own; other rows use the active
    // one.
    const int language = listed ? listed->language : content.activeLanguage;
    const MatchSplit split = splitMatch(language, word, pattern);
    // The three parts are chained through x, so their order matters; with an empty prefix the
    // match itself starts at 20.
    int x = canvas.textOut(TextLeft, y, split.prefix, theme.dimText);
    x = canvas.textOut(x, y, split.match, theme.text);
    x = canvas.textOut(x, y, split.rest, theme.dimText);
    if (listed) {
      canvas.setFont(7);
      canvas.textOut(x + 4, y + 1, listed->type, theme.dimText);
      p.drawImage(content.windowWidth - KeptFlagRight, y + 1, languageFlag(language, ratio));
    }
  }
  return canvas.takePieces();
}

} // namespace lumio
