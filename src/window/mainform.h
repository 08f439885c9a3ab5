#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace lumio {

// The dictionary window: one borderless, always-on-top window, 300 pixels
// wide, made of a 42-pixel header band and the translation area under it.
// Its life cycle follows the start-up: FormCreate when built, Initialize
// right after, FormActivate on each activation, FormClose when closed,
// FormDestroy when destroyed.
class TMainForm : public QWidget {
  Q_OBJECT
public:
  static constexpr int WindowWidth = 300;
  static constexpr int HeaderHeight = 42;

  explicit TMainForm(QWidget *parent = nullptr);
  ~TMainForm() override;

  // Runs once, right after the window is built.
  void Initialize();

  QString CapCaption() const { return fCapCaption; }
  void setCapCaption(const QString &text);

  void SetContentHeight(int height);
  int contentHeight() const { return height() - HeaderHeight; }

  // The header as last painted (for tests and the repaint path).
  const QImage &headerImage() const { return bmpTop; }

signals:
  // Emitted in this order by FormClose: empty the reply cache, save the settings.
  void closing();
  void activated();

protected:
  void paintEvent(QPaintEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void FormCreate();
  void FormActivate();
  void FormDestroy();
  void CanvasTopPaint();

  QString fCapCaption;
  QImage bmpTop;
  QImage bmpTranslate;
  QImage bmpList;
};

} // namespace lumio
