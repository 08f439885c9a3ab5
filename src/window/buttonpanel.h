#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;

namespace lumio {

class BusyIndicator;

// The panel in the window's top-right corner: a gradient from the
// button face to white with a flat inner border, holding the menu button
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

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QToolButton *menuButton_;
  BusyIndicator *busyIndicator_;
  QLabel *jumpIndicator_;
};

} // namespace lumio
