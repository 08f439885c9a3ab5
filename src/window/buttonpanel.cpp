/*
 * Lays out and paints a small panel whose controls sit at fixed places on a 42 x 42 grid. Zoom,
 * theme, language and jump picture are remembered, because a change of zoom or theme has to draw
 * the pictures again from the other values.
 */
#include "buttonpanel.h"

#include "window/busyindicator.h"
#include "window/pictures.h"
#include "window/theme.h"
#include "window/windowscale.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

namespace lumio {

ButtonPanel::ButtonPanel(QMenu *menu, QWidget *parent)
    : QWidget(parent), menuButton_(new QToolButton(this)), busyIndicator_(new BusyIndicator(this)),
      jumpIndicator_(new QLabel(this)), theme_(&Theme::light()) {
  setObjectName(QStringLiteral("buttonPanel"));
  menuButton_->setObjectName(QStringLiteral("menuButton"));
  menuButton_->setAutoRaise(true);
  menuButton_->setFocusPolicy(Qt::NoFocus);
  menuButton_->setPopupMode(QToolButton::InstantPopup);
  menuButton_->setMenu(menu);
  // It shows only a flag: screen readers need its name.
  menuButton_->setAccessibleName(QCoreApplication::translate("Accessibility", "Menu"));

  jumpIndicator_->setObjectName(QStringLiteral("jumpIndicator"));
  jumpIndicator_->hide();
  // The magnifier keeps its own light lens in both themes.
  jumpPicture_ = [](qreal ratio, const Theme &) { return searchPicture(ratio); };
  busyIndicator_->setColour(theme_->busyDots);
  // Comes last: it draws the jump picture, so the picture function and the theme must be set by
  // now.
  setZoom(1);
}

void ButtonPanel::setTheme(const Theme &theme) {
  // Only the address is kept, so the theme must outlive its use by the panel.
  theme_ = &theme;
  busyIndicator_->setColour(theme.busyDots);
  // The menu button's arrow is the style's, in the desktop's text colour:
  // on the dark panel it takes the theme's.
  QPalette arrow;
  if (theme.isDark()) {
    arrow = menuButton_->palette();
    arrow.setColor(QPalette::ButtonText, theme.text);
    arrow.setColor(QPalette::WindowText, theme.text);
  }
  // In the light theme this is a default palette, which takes back the colours a dark theme set
  // before.
  menuButton_->setPalette(arrow);
  showJumpPicture(jumpPicture_);
  update();
}

void ButtonPanel::setZoom(qreal zoom) {
  zoom_ = zoom;
  setGeometry(zoomedRect(QRect(263, 0, 42, 42), zoom));
  menuButton_->setGeometry(zoomedRect(QRect(1, 2, 39, 19), zoom));
  menuButton_->setIconSize(QSize(FlagWidth, FlagHeight) * zoom);
  busyIndicator_->setZoom(zoom);
  busyIndicator_->move(zoomedRect(QRect(21, 24, 0, 0), zoom).topLeft());
  jumpIndicator_->setGeometry(zoomedRect(QRect(3, 24, 16, 16), zoom));
  showLanguage(language_);
  showJumpPicture(jumpPicture_);
}

void ButtonPanel::showLanguage(int language) {
  language_ = language;
  // The flag is drawn for real pixels: a screen ratio of 2 at zoom 1.5 asks for ratio 3.
  const QImage flag = languageFlag(language, devicePixelRatioF() * zoom_);
  menuButton_->setIcon(flag.isNull() ? QIcon() : QIcon(widgetPixmap(flag, zoom_)));
}

void ButtonPanel::showJumpPicture(Picture picture) {
  // Kept so that setTheme and setZoom can draw the same picture again.
  jumpPicture_ = picture;
  jumpIndicator_->setPixmap(widgetPixmap(picture(devicePixelRatioF() * zoom_, *theme_), zoom_));
}

void ButtonPanel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, theme_->panelTopOn(palette()));
  gradient.setColorAt(1, theme_->panelBottom);
  p.fillRect(rect(), gradient);
  p.setPen(theme_->panelFrameOn(palette()));
  // A one-pixel outline reaches one pixel past its rectangle's width and height, so 41 x 41 keeps
  // the right and bottom edges inside a 42 x 42 panel.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace lumio
