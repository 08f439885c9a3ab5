#include "listpainter.h"

#include "dictionary/splitmatch.h"
#include "service/searchlist.h"
#include "window/fonts.h"
#include "window/listpictures.h"

#include <QFontMetrics>
#include <QPainter>

namespace lumio {

namespace {

constexpr int HeaderTop = 1;
constexpr int TextLeft = 20;

// Texts are placed by their top left corner; each drawing advances the
// position by the text's width, as the list lays its pieces end to end.
class ListCanvas {
public:
  explicit ListCanvas(QImage &image) : painter_(&image) { painter_.setBackgroundMode(Qt::TransparentMode); }

  QPainter &painter() { return painter_; }

  // The list's two sizes of text, made once rather than for every row.
  void setFont(int points) {
    static const QFont small = TahomaFont(7);
    static const QFont normal = TahomaFont(8);
    painter_.setFont(points == 7 ? small : points == 8 ? normal : TahomaFont(points));
  }
  int textWidth(const QString &text) { return painter_.fontMetrics().horizontalAdvance(text); }

  // Draws text at (x, y) and returns the x after it.
  int textOut(int x, int y, const QString &text, QColor colour) {
    if (text.isEmpty())
      return x;
    const int width = textWidth(text);
    painter_.setPen(colour);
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

int ListFirstRowTop(bool withResults) { return withResults ? 15 : 8; }

ListPicture ListPictureOf(const ListContent &content) {
  ListPicture picture;
  picture.content = content;
  if (content.search) {
    picture.terms = content.search->terms();
    picture.page = content.search->Page();
    picture.capWord = content.search->CapWord();
  }
  return picture;
}

QList<ListPiece> DrawList(QImage &bmpList, const ListContent &content) {
  if (!content.ListVisible || bmpList.isNull())
    return {};
  ListCanvas canvas(bmpList);
  QPainter &p = canvas.painter();

  // The box and its frame, ListHeight high whatever the surface's height.
  p.fillRect(0, 0, ListSurfaceWidth, content.ListHeight, ListBackground);
  p.setPen(ListFrame);
  p.setBrush(Qt::NoBrush);
  if (content.ListHeight > 0)
    p.drawRect(0, 0, ListSurfaceWidth - 1, content.ListHeight - 1);

  const TSearchList *search = content.search;
  const bool withResults = search && search->Count() >= 1;
  canvas.setFont(7);
  if (withResults) {
    const int page = search->Page();
    const int pages = search->Pages();
    if (page < pages - 1 && pages > 1)
      p.drawImage(content.windowWidth - PageArrowWidth, HeaderTop, NextPageArrow());
    const QString count =
        QStringLiteral("total %1, page %2 of %3").arg(search->Count()).arg(page + 1).arg(pages);
    canvas.textOut(content.windowWidth - canvas.textWidth(count) - 20, HeaderTop, count, ListGray);
    canvas.textOut(18, HeaderTop, search->CapWord(), ListGray);
    if (page > 0)
      p.drawImage(0, HeaderTop, PreviousPageArrow());
  }

  const QString pattern = withResults ? search->CapWord() : content.CapCaption;
  const int top = ListFirstRowTop(withResults);
  for (int i = 0; i < 5; ++i) {
    const int y = top + ListRowPitch * i;
    QString word;
    if (withResults) {
      word = search->getWord(i);
      if (word.isEmpty())
        break;
    } else {
      if (i >= content.wordExpr.size())
        break;
      word = content.wordExpr[i];
    }
    p.drawImage(2, y, RowMark(i));
    canvas.setFont(8);
    const MatchSplit split = SplitMatch(content.activeLanguage, word, pattern);
    int x = canvas.textOut(TextLeft, y, split.prefix, ListGray);
    x = canvas.textOut(x, y, split.match, Qt::black);
    canvas.textOut(x, y, split.rest, ListGray);
  }
  return canvas.takePieces();
}

} // namespace lumio
