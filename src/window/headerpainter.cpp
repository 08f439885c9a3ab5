#include "headerpainter.h"

#include "window/fonts.h"
#include "window/gradient.h"
#include "window/theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace lumio {

namespace {

// A five-pointed star filling the rectangle, as bookmark stars are; gold,
// which stands out on the light and the dark header alike.
void drawStar(QPainter &p, const QRectF &rect) {
  QPolygonF star;
  const QPointF centre = rect.center();
  for (int i = 0; i < 10; ++i) {
    const double radius = (i % 2 ? 0.4 : 1.0) * rect.width() / 2;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(176, 128, 0), 0.8));
  p.setBrush(QColor(255, 196, 0));
  p.drawPolygon(star);
  p.restore();
}

} // namespace

void paintHeader(QImage &headerSurface_, const HeaderText &text, const Theme &theme) {
  QPainter p(&headerSurface_);
  drawGradient(p, HeaderRect.height(), theme);

  const int boxTop = text.typedText.isEmpty() ? 16 : 2;
  const QRect box(QPoint(2, boxTop), QPoint(HeaderRect.right(), HeaderRect.bottom()));
  const auto drawCaption = [&](const QColor &colour) {
    p.setFont(verdanaFont(8));
    p.setPen(colour);
    p.drawText(box, Qt::TextWordWrap, text.typedText);
  };

  if (text.hasEntries) {
    // With entries but none selected, nothing is written.
    if (text.entrySelected)
      drawCaption(text.enteredWord == text.typedText ? theme.text : theme.dimText);
  } else if (!text.typedText.isEmpty()) {
    drawCaption(theme.text);
  } else {
    const QFont title = verdanaFont(8, true);
    p.setFont(title);
    p.setPen(theme.dimText);
    p.drawText(QPoint(2, 2 + QFontMetrics(title, &headerSurface_).ascent()),
               QCoreApplication::translate(HeaderTextContext, TitleText));
    p.setFont(verdanaFont(7));
    p.drawText(QRect(QPoint(2, 16), QPoint(HeaderRect.right(), HeaderRect.bottom())), Qt::TextWordWrap,
               QCoreApplication::translate(HeaderTextContext, HintText));
  }

  if (text.onWordList && text.entrySelected)
    drawStar(p, WordListMarkRect);

  // The frame goes over any text that reached the edge.
  p.setPen(QPen(theme.frame, 1));
  outlineRect(p, 0, 0, HeaderRect.width(), HeaderRect.height());
}

} // namespace lumio
