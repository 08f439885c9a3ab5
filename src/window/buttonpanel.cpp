#include "buttonpanel.h"

#include "window/busyindicator.h"
#include "window/pictures.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace lumio {

ButtonPanel::ButtonPanel(QMenu *menu, QWidget *parent)
    : QWidget(parent), menuButton_(new QToolButton(this)), busyIndicator_(new BusyIndicator(this)),
      jumpIndicator_(new QLabel(this)) {
  setObjectName(QStringLiteral("buttonPanel"));
  setGeometry(263, 0, 42, 42);

  menuButton_->setObjectName(QStringLiteral("menuButton"));
  menuButton_->setGeometry(1, 2, 39, 19);
  menuButton_->setAutoRaise(true);
  menuButton_->setFocusPolicy(Qt::NoFocus);
  menuButton_->setPopupMode(QToolButton::InstantPopup);
  menuButton_->setIconSize(QSize(FlagWidth, FlagHeight));
  menuButton_->setMenu(menu);
  // It shows only a flag: screen readers need its name.
  menuButton_->setAccessibleName(QCoreApplication::translate("Accessibility", "Menu"));

  busyIndicator_->move(21, 24);

  jumpIndicator_->setObjectName(QStringLiteral("jumpIndicator"));
  jumpIndicator_->setGeometry(3, 24, 16, 16);
  jumpIndicator_->setPixmap(QPixmap::fromImage(searchPicture()));
  jumpIndicator_->hide();
}

void ButtonPanel::showLanguage(int language) {
  const QImage flag = languageFlag(language);
  menuButton_->setIcon(flag.isNull() ? QIcon() : QIcon(QPixmap::fromImage(flag)));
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
