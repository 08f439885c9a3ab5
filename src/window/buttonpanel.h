#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;

namespace lumio {

class BusyIndicator;

// The panel in the window's top-right corner (RzPanel1): a gradient from the
// button face to white with a flat inner border, holding the menu button
// with the active language's flag (menubtn), the busy indicator (pBar) and
// the word jump indicator (imgSrch).
class ButtonPanel : public QWidget {
  Q_OBJECT
public:
  ButtonPanel(QMenu *menu, QWidget *parent);

  QToolButton *menubtn() const { return menubtn_; }
  BusyIndicator *pBar() const { return pBar_; }
  QLabel *imgSrch() const { return imgSrch_; }

  // The menu button shows flag language as its normal, hot and pressed image.
  void showLanguage(int language);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QToolButton *menubtn_;
  BusyIndicator *pBar_;
  QLabel *imgSrch_;
};

} // namespace lumio
