#include "headerpainter.h"

#include "window/fonts.h"
#include "window/gradient.h"
#include "window/theme.h"

#include <QCoreApplication>
#include <QPainter>

namespace lumio {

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

  // The frame goes over any text that reached the edge.
  p.setPen(QPen(theme.frame, 1));
  outlineRect(p, 0, 0, HeaderRect.width(), HeaderRect.height());
}

} // namespace lumio
