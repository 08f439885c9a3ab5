#include "headerpainter.h"

#include "window/fonts.h"
#include "window/gradient.h"

#include <QPainter>

namespace lumio {

void PaintHeader(QImage &bmpTop, const HeaderText &text) {
  QPainter p(&bmpTop);
  DrawGradient(p, HeaderRect.height());

  const int boxTop = text.CapCaption.isEmpty() ? 16 : 2;
  const QRect box(QPoint(2, boxTop), QPoint(HeaderRect.right(), HeaderRect.bottom()));
  const auto drawCaption = [&](const QColor &colour) {
    p.setFont(VerdanaFont(8));
    p.setPen(colour);
    p.drawText(box, Qt::TextWordWrap, text.CapCaption);
  };

  if (text.hasEntries) {
    // With entries but none selected, nothing is written.
    if (text.entrySelected)
      drawCaption(text.WordEntered == text.CapCaption ? TextBlack : TextGray);
  } else if (!text.CapCaption.isEmpty()) {
    drawCaption(TextBlack);
  } else {
    const QFont title = VerdanaFont(8, true);
    p.setFont(title);
    p.setPen(TextGray);
    p.drawText(QPoint(2, 2 + QFontMetrics(title, &bmpTop).ascent()), TitleText);
    p.setFont(VerdanaFont(7));
    p.drawText(QRect(QPoint(2, 16), QPoint(HeaderRect.right(), HeaderRect.bottom())), Qt::TextWordWrap,
               HintText);
  }

  // The frame goes over any text that reached the edge.
  p.setPen(QPen(FrameSilver, 1));
  OutlineRect(p, 0, 0, HeaderRect.width(), HeaderRect.height());
}

} // namespace lumio
