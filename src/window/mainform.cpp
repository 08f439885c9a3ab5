#include "mainform.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>

namespace lumio {

namespace {
constexpr QRect CanvasTopRect(0, 0, 264, 44);
} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  FormCreate();
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::FormCreate() {
  bmpTranslate = QImage(WindowWidth, 0, QImage::Format_RGB32);
  bmpTop = QImage(CanvasTopRect.size(), QImage::Format_RGB32);
  bmpList = QImage(WindowWidth, 100, QImage::Format_RGB32);
  // The surfaces cover everything visible: nothing is erased before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFixedWidth(WindowWidth);
  resize(WindowWidth, HeaderHeight);
  CanvasTopPaint();
}

void TMainForm::Initialize() {}

void TMainForm::FormActivate() { emit activated(); }

void TMainForm::FormDestroy() {}

void TMainForm::setCapCaption(const QString &text) {
  if (text == fCapCaption)
    return;
  fCapCaption = text;
  SetContentHeight(0);
  CanvasTopPaint();
  update();
}

void TMainForm::SetContentHeight(int height) {
  if (height + HeaderHeight != this->height())
    resize(WindowWidth, height + HeaderHeight);
}

void TMainForm::CanvasTopPaint() {
  QPainter p(&bmpTop);
  QLinearGradient gradient(0, 0, 0, 44);
  gradient.setColorAt(0, QColor(192, 222, 192));
  gradient.setColorAt(1, Qt::white);
  p.fillRect(QRect(0, 0, WindowWidth, 44), gradient);
  QFont font(QStringLiteral("Verdana"), 8);
  p.setFont(font);
  p.setPen(Qt::black);
  if (!fCapCaption.isEmpty()) {
    p.drawText(QRect(2, 2, 262, 42), Qt::TextWordWrap, fCapCaption);
  } else {
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(128, 128, 128));
    p.drawText(QPoint(2, 2 + p.fontMetrics().ascent()), QStringLiteral("Lumio Dictionary By Brevant"));
  }
  p.setPen(QColor(192, 192, 192));
  p.setBrush(Qt::NoBrush);
  p.drawRect(CanvasTopRect.adjusted(0, 0, -1, -1));
}

void TMainForm::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, bmpTop);
  p.fillRect(QRect(264, 0, WindowWidth - 264, HeaderHeight), palette().button());
  if (height() > HeaderHeight)
    p.fillRect(QRect(0, HeaderHeight, WindowWidth, height() - HeaderHeight), Qt::white);
}

void TMainForm::closeEvent(QCloseEvent *event) {
  emit closing();
  event->accept();
}

void TMainForm::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    FormActivate();
  QWidget::changeEvent(event);
}

} // namespace lumio
