#include "buttonpanel.h"

#include "window/busyindicator.h"
#include "window/pictures.h"

#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace lumio {

ButtonPanel::ButtonPanel(QMenu *menu, QWidget *parent)
    : QWidget(parent), menubtn_(new QToolButton(this)), pBar_(new BusyIndicator(this)),
      imgSrch_(new QLabel(this)) {
  setObjectName(QStringLiteral("RzPanel1"));
  setGeometry(263, 0, 42, 42);

  menubtn_->setObjectName(QStringLiteral("menubtn"));
  menubtn_->setGeometry(1, 2, 39, 19);
  menubtn_->setAutoRaise(true);
  menubtn_->setFocusPolicy(Qt::NoFocus);
  menubtn_->setPopupMode(QToolButton::InstantPopup);
  menubtn_->setIconSize(QSize(FlagWidth, FlagHeight));
  menubtn_->setMenu(menu);

  pBar_->move(21, 24);

  imgSrch_->setObjectName(QStringLiteral("imgSrch"));
  imgSrch_->setGeometry(3, 24, 16, 16);
  imgSrch_->setPixmap(QPixmap::fromImage(SearchPicture()));
  imgSrch_->hide();
}

void ButtonPanel::showLanguage(int language) {
  const QImage flag = LanguageFlag(language);
  menubtn_->setIcon(flag.isNull() ? QIcon() : QIcon(QPixmap::fromImage(flag)));
}

void ButtonPanel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, palette().color(QPalette::Button));
  gradient.setColorAt(1, Qt::white);
  p.fillRect(rect(), gradient);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace lumio
