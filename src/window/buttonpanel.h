#pragma once

#include <QWidget>

class QImage;
class QLabel;
class QMenu;
class QToolButton;

namespace lumio {

class BusyIndicator;
struct Theme;

// The panel in the window's top-right corner: a gradient from the
// button face to white (in the light theme) with a flat inner border,
// holding the menu button
// with the active language's flag, the busy indicator and
// the word jump indicator.
class ButtonPanel : public QWidget {
  Q_OBJECT
public:
  ButtonPanel(QMenu *menu, QWidget *parent);

  QToolButton *menuButton() const { return menuButton_; }
  BusyIndicator *busyIndicator() const { return busyIndicator_; }
  QLabel *jumpIndicator() const { return jumpIndicator_; }

  // The menu button shows flag language as its normal, hot and pressed image.
  void showLanguage(int language);
  // The jump indicator's picture, drawn at a ratio of device pixels to
  // logical ones in the panel's theme.
  using Picture = QImage (*)(qreal ratio, const Theme &theme);
  void showJumpPicture(Picture picture);
  // The colours of the panel, its busy dots and its pictures.
  void setTheme(const Theme &theme);
  // The panel and its controls that much larger; their pictures are drawn
  // again for the screen's pixels, also after the window moved to a screen
  // of another scale.
  void setZoom(qreal zoom);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QToolButton *menuButton_;
  BusyIndicator *busyIndicator_;
  QLabel *jumpIndicator_;
  int language_ = -1;
  Picture jumpPicture_;
  const Theme *theme_;
  qreal zoom_ = 1;
};

} // namespace lumio
