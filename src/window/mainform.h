#pragma once

#include "dictionary/wordmodel.h"
#include "window/contentpainter.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPixmap;

namespace lumio {

struct GlyphSet;
class ButtonPanel;
class PaintBox;
class WindowMover;

// The dictionary window: one borderless, always-on-top window, 300 pixels
// wide, made of a 42-pixel header band and the translation area under it,
// whose height always follows its content. Everything visible is drawn on
// off-screen surfaces (bmpTop, bmpTranslate, bmpList); paint handlers only
// copy them. Its life cycle follows the start-up: FormCreate when built,
// Initialize right after, FormActivate on each activation, FormClose when
// closed, FormDestroy when destroyed.
class TMainForm : public QWidget {
  Q_OBJECT
public:
  static constexpr int WindowWidth = 300;
  static constexpr int HeaderHeight = 42;

  explicit TMainForm(QWidget *parent = nullptr);
  ~TMainForm() override;

  // Runs once, right after the window is built.
  void Initialize();

  // The word on show, owned by the lookup. The window only reads it; the
  // lookup changes it through the operations below. Until a model is given
  // the window shows an empty one.
  void setWordModel(const WordModel *model);
  const WordModel &model() const { return *model_; }
  // Fills the translation lists of a newly selected entry (LoadTranslations).
  void setLoadTranslations(std::function<void(int entry)> load) { loadTranslations_ = std::move(load); }
  // Empties the word: entries, translation lists, TranslatedWord, wordExpr.
  void setClearWord(std::function<void()> clear) { clearWord_ = std::move(clear); }
  // The usage-label glyphs drawn beside entries and translations.
  void setGlyphSet(const GlyphSet *glyphs);

  // The active language (0..3; -1 until the settings chose one).
  int ActiveLanguage() const { return fActiveLanguage; }
  void setActiveLanguage(int language) { fActiveLanguage = language; }
  // The menu button shows the flag of a language.
  void showLanguageOnMenuButton(int language);

  // The text in the header. Writing a different text clears the word; with
  // no active language the write only selects the first language.
  QString CapCaption() const { return fCapCaption; }
  void setCapCaption(const QString &text);
  QString WordEntered() const { return fState.WordEntered; }
  bool Working() const { return fState.Working; }

  // The selected entry (-1 for none). Writing another valid entry resets the
  // translation selection, loads the entry's translations, lays the window
  // out and runs the picture step; writing -1 only drops the selection.
  int SelectWord() const { return fState.SelectWord; }
  void setSelectWord(int entry);
  // The selected translation: row (translation list) and index, or -1, -1.
  int TranslationIndex() const { return fState.TranslationIndex; }
  int SelectTransWord() const { return fState.SelectTransWord; }
  // Sets both; neither draws nor lays out.
  void SetTranslationSelection(int row, int index);
  // The item under a point of the translation area.
  HitResult HitTest(int x, int y) const { return painter_.HitTest(x, y); }

  // Up and Down arrows: the next and previous translation, across rows.
  void TranslationUpExecute();
  void TranslationDownExecute();
  // Left and Right arrows: the previous and next entry, wrapping around.
  void WordUpExecute();
  void WordDownExecute();
  // Whether the term commands are enabled (and shown).
  bool WordDownUpdate() const;

  // Whether a drag of a translation may be dropped at a point of the
  // translation area: only the area's own drag, over an entry other than
  // the selected one. A drop changes nothing.
  bool CanvasTranslateDragOver(const QObject *source, QPoint at) const;
  void CanvasTranslateDragDrop(const QObject *source, QPoint at);
  // A drag of a translation (Alt and a press on it) is in progress.
  bool draggingTranslation() const { return fDragging; }

  // Empties the current word and shrinks the window to its header.
  void ClearAll();

  // The list under the content: the words that begin with the looked-up
  // text, or the search results.
  bool ListVisible() const;
  int ListHeight() const;
  // The number of search results held, and the painter of the list surface
  // (bmpList, 300 x 100): given by the search list.
  void setSearchResultCount(std::function<int()> count) { searchResultCount_ = std::move(count); }
  void setListPainter(std::function<void(QImage &bmpList)> paint) { drawList_ = std::move(paint); }

  // Measures the content, sizes the window to it, draws the content and
  // repaints the translation area.
  void UpdateLayout();
  // Sizes the window and the translation area to a content height.
  void SetContentHeight(int height);
  int contentHeight() const { return height() - HeaderHeight; }

  // Picture mode: the picture button is visible with tag 1, and the
  // translation area shows the picture (Image1) instead of the content.
  void setPictureButtonVisible(bool visible);
  void setPictureTag(int tag);
  int pictureTag() const { return fPictTag; }
  bool pictureMode() const;
  void setPicture(const QPixmap &picture);
  // The picture step after a new entry is selected (UpdatePicture).
  void setPictureStep(std::function<void()> step) { pictureStep_ = std::move(step); }
  void UpdatePicture();

  // The main menu that drops down from the menu button.
  QMenu *MainMenu() const { return mainMenu_; }
  // Img0..Img3: the 18 x 12 language flags.
  const QImage &Img(int language) const { return flags_.at(language); }

  // The surfaces as last drawn, the content's painter, and the controls.
  const QImage &headerImage() const { return bmpTop; }
  const QImage &translateImage() const { return bmpTranslate; }
  const QImage &listImage() const { return bmpList; }
  const ContentPainter &contentPainter() const { return painter_; }
  PaintBox *CanvasTop() const { return canvasTop_; }
  PaintBox *CanvasTranslate() const { return canvasTranslate_; }
  QWidget *ScrollBox1() const { return scrollBox_; }
  QLabel *Image1() const { return image1_; }
  PaintBox *imgPict() const { return imgPict_; }
  ButtonPanel *RzPanel1() const { return panel_; }
  QLineEdit *FocusMonger() const { return focusMonger_; }

public slots:
  // The busy indicator runs while background fetches do.
  void setBusy(bool busy);

signals:
  // Emitted in this order by FormClose: empty the reply cache, save the settings.
  void closing();
  void activated();
  // The picture button was clicked.
  void pictureButtonClicked();
  // A double click on the translation area while a translation is selected:
  // reverse the translation.
  void reverseTranslationRequested();

protected:
  void paintEvent(QPaintEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void FormCreate();
  void FormActivate();
  void FormDestroy();
  void CanvasTopPaint();
  void CanvasTranslatePaint(QPainter &painter);
  void CanvasTranslateMouseDown(QMouseEvent *event);
  void CanvasTranslateMouseMove(QMouseEvent *event);
  void CanvasTranslateMouseUp(QMouseEvent *event);
  void CanvasTranslateDblClick();
  // Keys reach the window before the focused control; true when taken.
  bool FormKeyDown(QKeyEvent *event);
  void setCanvasCursor(Qt::CursorShape shape);
  void RepaintHeader();
  void resizeTranslateSurface(int height);
  int searchResults() const { return searchResultCount_ ? searchResultCount_() : 0; }

  // Window state.
  QString fCapCaption;
  ContentState fState;
  int fActiveLanguage = -1;
  int fPictTag = 0;
  bool fDragging = false;

  // The surfaces and what draws them.
  QImage bmpTop;
  QImage bmpTranslate;
  QImage bmpList;
  ContentPainter painter_;
  std::array<QImage, 4> flags_;

  // The word and the lookup's operations on it.
  WordModel emptyModel_;
  const WordModel *model_ = &emptyModel_;
  std::function<void(int)> loadTranslations_;
  std::function<void()> clearWord_;
  std::function<void()> pictureStep_;
  std::function<int()> searchResultCount_;
  std::function<void(QImage &)> drawList_;

  // Controls.
  QMenu *mainMenu_ = nullptr;
  PaintBox *canvasTop_ = nullptr;
  ButtonPanel *panel_ = nullptr;
  PaintBox *imgPict_ = nullptr;
  QWidget *scrollBox_ = nullptr;
  PaintBox *canvasTranslate_ = nullptr;
  QLabel *image1_ = nullptr;
  QLineEdit *focusMonger_ = nullptr;
  WindowMover *mover_ = nullptr;
};

} // namespace lumio
