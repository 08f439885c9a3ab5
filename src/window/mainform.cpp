/*
 * Shows a dictionary session in a frameless window and turns keys and mouse presses into calls on
 * that session. The session holds the word, the selection and the picture mode; its signals return
 * through direct connections and mostly end in RepaintHeader or UpdateLayout. UpdateLayout
 * measures the content and sizes the window but only marks the translation surface as out of date;
 * ensureContentDrawn fills it when a paint or a mark needs it. So bmpTranslate, contentLayout_ and
 * fContentDirty belong together, and the surface must not be read before ensureContentDrawn has
 * run.
 */
#include "mainform.h"

#include "dictionary/languages.h"
#include "service/picturefiles.h"
#include "service/searchlist.h"
#include "session/dictionarysession.h"
#include "window/busyindicator.h"
#include "window/buttonpanel.h"
#include "window/fonts.h"
#include "window/headerpainter.h"
#include "window/keyboardlayout.h"
#include "window/listlayout.h"
#include "window/paintbox.h"
#include "window/pictures.h"
#include "window/windowmover.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QTimer>

namespace lumio {

// The session is kept by reference and is read already during construction, when CanvasTopPaint
// asks it for the header's texts. It must be fully built before the window and stay alive while
// the window handles events.
TMainForm::TMainForm(DictionarySession &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), session_(session) {
  FormCreate();
}

TMainForm::~TMainForm() { FormDestroy(); }

// The order matters: mainMenu_ exists before the panel that takes it, and the session is followed
// last, because the handlers of its signals use nearly every control made here.
void TMainForm::FormCreate() {
  InstallFontSubstitutions();
  setObjectName(QStringLiteral("MainForm"));
  // The surfaces cover everything visible: nothing is erased before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);

  // QImage does not initialise its pixels, so the list surface starts out white. The header
  // surface gets its first drawing from CanvasTopPaint further down.
  bmpList = QImage(WindowWidth, 100, QImage::Format_RGB32);
  bmpList.fill(Qt::white);
  bmpTop = QImage(HeaderRect.size(), QImage::Format_RGB32);
  bmpTranslate = QImage();
  for (int language = 0; language < int(flags_.size()); ++language)
    flags_[language] = LanguageFlag(language);

  mainMenu_ = new QMenu(this);
  mainMenu_->setObjectName(QStringLiteral("MainMenu"));

  headerCanvas_ = new PaintBox(QStringLiteral("headerCanvas"), this);
  headerCanvas_->setGeometry(HeaderRect);
  headerCanvas_->setPaintHandler([this](QPainter &p) {
    p.drawImage(0, 0, bmpTop);
    // The flag makes firstPainted a one-time signal, however often the header is painted again.
    if (!fHeaderPainted) {
      fHeaderPainted = true;
      // Queued: the painted window reaches the screen first.
      QMetaObject::invokeMethod(this, &TMainForm::firstPainted, Qt::QueuedConnection);
    }
  });

  panel_ = new ButtonPanel(mainMenu_, this);
  panel_->setAttribute(Qt::WA_NoMousePropagation);

  pictureButton_ = new PaintBox(QStringLiteral("pictureButton"), this);
  pictureButton_->setGeometry(246, 24, 16, 16);
  pictureButton_->setCursor(Qt::PointingHandCursor);
  pictureButton_->setToolTip(QStringLiteral("Show/Hide Illustration (Alt+Space)"));
  // The button lies inside the 42-pixel header (24 + 16 = 40). Without the opaque attribute Qt
  // paints what is beneath it first, so pixels its picture leaves transparent show the header and
  // not leftovers.
  pictureButton_->setAttribute(Qt::WA_OpaquePaintEvent, false);
  pictureButton_->setPaintHandler([](QPainter &p) { p.drawImage(0, 0, IllustrationPicture()); });
  pictureButton_->hide();
  connect(pictureButton_, &PaintBox::clicked, &session_, &DictionarySession::togglePictureMode);

  scrollBox_ = new QWidget(this);
  scrollBox_->setObjectName(QStringLiteral("contentScroller"));
  scrollBox_->setGeometry(0, HeaderHeight, WindowWidth, 0);
  // Presses on the translation area or the picture never move the window.
  scrollBox_->setAttribute(Qt::WA_NoMousePropagation);

  // The canvas starts at the scroller's origin, so a mouse position in it is already a content
  // coordinate for HitTest; the header's height need not be subtracted.
  contentCanvas_ = new PaintBox(QStringLiteral("contentCanvas"), scrollBox_);
  contentCanvas_->setGeometry(0, 0, WindowWidth, 0);
  contentCanvas_->setPaintHandler([this](QPainter &p) { CanvasTranslatePaint(p); });
  connect(contentCanvas_, &PaintBox::mousePressed, this, &TMainForm::CanvasTranslateMouseDown);
  connect(contentCanvas_, &PaintBox::mouseMoved, this, &TMainForm::CanvasTranslateMouseMove);
  connect(contentCanvas_, &PaintBox::mouseReleased, this, &TMainForm::CanvasTranslateMouseUp);
  connect(contentCanvas_, &PaintBox::doubleClicked, this, &TMainForm::CanvasTranslateDblClick);

  pictureArea_ = new QLabel(scrollBox_);
  pictureArea_->setObjectName(QStringLiteral("pictureArea"));
  pictureArea_->move(0, 0);
  pictureArea_->hide();

  // The only control that takes the keyboard focus; it has no size.
  keyReceiver_ = new QLineEdit(this);
  keyReceiver_->setObjectName(QStringLiteral("keyReceiver"));
  keyReceiver_->setFrame(false);
  keyReceiver_->setGeometry(32, 56, 0, 0);
  keyReceiver_->installEventFilter(this);
  // Replaces the edit box's own Cut and Paste menu, which has no use on a box without text, by the
  // main menu.
  keyReceiver_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(keyReceiver_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mainMenu_->popup(keyReceiver_->mapToGlobal(at)); });

  // A press on the header or on the window's own background moves it.
  mover_ = new WindowMover(this);
  mover_->watch(headerCanvas_);
  mover_->watch(this);

  setFixedWidth(WindowWidth);
  resize(WindowWidth, HeaderHeight);
  CanvasTopPaint();

  // The argument can be ignored because DrawList paints bmpList itself, the same image that
  // UpdateLayout passes.
  setListPainter([this](QImage &) { DrawList(); });
  CreateCommands();
  CreateMenus();
  CreateTrayIcon();
  // A double click goes through RunCommand, so the command's update handler can refuse it just as
  // it can refuse the shortcut.
  connect(this, &TMainForm::reverseTranslationRequested, this,
          [this] { RunCommand(command(QStringLiteral("TransReverse"))); });
  // The commands follow the window's state whenever it is idle.
  if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TMainForm::UpdateCommands);
  UpdateCommands();
  followSession();
}

// Text and selection signals only repaint the header, since CanvasTopPaint reads those values
// afresh each time. UpdateLayout in turn does not redraw bmpTop, so a step that changes both
// header and content needs both signals.
void TMainForm::followSession() {
  DictionarySession *session = &session_;
  // Direct: the window shows each step before the session goes on.
  const auto direct = Qt::DirectConnection;
  connect(session, &DictionarySession::typedTextChanged, this, &TMainForm::RepaintHeader, direct);
  connect(session, &DictionarySession::enteredWordChanged, this, &TMainForm::RepaintHeader, direct);
  connect(session, &DictionarySession::selectionChanged, this, &TMainForm::RepaintHeader, direct);
  connect(
      session, &DictionarySession::contentCleared, this,
      [this] {
        // Height 0 shrinks the window to its 42-pixel header and drops the translation surface.
        SetContentHeight(0);
        RepaintHeader();
      },
      direct);
  connect(session, &DictionarySession::contentChanged, this, &TMainForm::UpdateLayout, direct);
  connect(
      session, &DictionarySession::activeLanguageChanged, this,
      [this](int language) {
        SelectKeyboardLayout(language);
        showLanguageOnMenuButton(language);
      },
      direct);
  connect(
      session, &DictionarySession::pictureViewChanged, this,
      [this] { pictureButton_->setVisible(session_.pictureView().buttonVisible); }, direct);
  connect(session, &DictionarySession::pictureFileChanged, this, &TMainForm::showPictureFile, direct);
  connect(session, &DictionarySession::pictureSettled, this, &TMainForm::settlePicture, direct);
  connect(
      session, &DictionarySession::jumpStarted, this, [this] { showJumpIndicator(true); }, direct);
  connect(
      session, &DictionarySession::jumpEnded, this, [this] { showJumpIndicator(false); }, direct);
  connect(session, &DictionarySession::lookupFailed, this, &TMainForm::ShowMessage, direct);
}

void TMainForm::Initialize() { RepaintHeader(); }

void TMainForm::FormActivate() {
  session_.restartTypingPause();
  emit activated();
}

// Nothing is released by hand: Qt deletes the child controls with the window, and the images are
// members that free themselves.
void TMainForm::FormDestroy() {}

const WordModel &TMainForm::model() const { return session_.model(); }

void TMainForm::setGlyphSet(const GlyphSet *glyphs) { painter_.setGlyphSet(glyphs); }

void TMainForm::showLanguageOnMenuButton(int language) { panel_->showLanguage(language); }

void TMainForm::setBusy(bool busy) { panel_->busyIndicator()->setBusy(busy); }

bool TMainForm::busy() const { return panel_->busyIndicator()->busy(); }

// repaint draws synchronously. The update that a plain setBusy may leave pending would wait for an
// event loop the caller is holding up.
void TMainForm::setBusyNow(bool busy) {
  setBusy(busy);
  panel_->busyIndicator()->repaint();
}

void TMainForm::showJumpIndicator(bool shown) {
  QLabel *indicator = panel_->jumpIndicator();
  indicator->setVisible(shown);
  if (shown) {
    // The jump holds the window's thread: the indicator shows before it.
    indicator->repaint();
    // Besides bringing the indicator to the screen, this handles waiting keys and mouse presses,
    // so their handlers can run while jumpStarted is still being emitted.
    QCoreApplication::processEvents();
  }
}

// The kind is the translation row plus one, as in HitResult, which leaves 0 for the entries.
// Because the frame inverts pixels (0x202020 becomes 0xDFDFDF), a second call on the same drawing
// removes it again; settlePicture therefore lays the content out anew first.
void TMainForm::MarkTranslation(quint8 kind, int index) {
  if (kind == 0)
    return;
  // A pending redraw has to happen now. Left for the next paint, it would wipe out the frame.
  ensureContentDrawn();
  if (bmpTranslate.isNull())
    return;
  QPainter p(&bmpTranslate);
  // A dotted frame drawn by inverting pixels, as a focus frame is.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen pen(Qt::white, 0);
  pen.setDashPattern({1, 1});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // A translation may own several strips, and each gets its own frame. drawRect covers one pixel
  // more than the width it is given, hence the extra - 1: a strip from 40 to 100 passes 59 and
  // colours columns 40 to 99.
  for (const TWordXY &strip : contentLayout_.strips)
    if (int(strip.t) == kind && strip.i == index)
      p.drawRect(strip.ax0, strip.ay, strip.ax1 - strip.ax0 - 1, 15);
  // The repaint below runs CanvasTranslatePaint at once, so the painter must have let go of the
  // image by then.
  p.end();
  contentCanvas_->repaint();
}

void TMainForm::ShowMessage(const QString &text) {
  // A reply's text can be long; the box shows its beginning.
  const QString shown = text.left(1000);
  if (messageBox_) {
    messageBox_(shown);
    return;
  }
  QMessageBox box(QMessageBox::Information, QStringLiteral("Lumio"), shown, QMessageBox::Ok, this);
  // The main window stays on top as well and could otherwise cover the box.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  // exec runs its own event loop and returns when the box is closed. Since lookupFailed is
  // connected directly, the session waits here too.
  box.exec();
}

bool TMainForm::WordDownUpdate() const {
  return model().WordImages.size() > 1 || (model().wordExpr.size() >= 2 && ListVisible());
}

// A press between the items returns early and leaves the selection as it was.
void TMainForm::CanvasTranslateMouseDown(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  const HitResult hit = HitTest(at.x(), at.y());
  if (!hit.found)
    return;
  if ((event->modifiers() & Qt::AltModifier) && hit.t >= 1) {
    // The drag starts at once, without a movement threshold, and lasts
    // while the button is held; the press selects the translation as well.
    fDragging = true;
    setCanvasCursor(Qt::ForbiddenCursor);
  }
  // The hit's t is 0 for an entry and the row plus one for a translation: t = 2 with i = 3 selects
  // index 3 of row 1.
  if (hit.t >= 1) {
    session_.setTranslationSelection(hit.t - 1, hit.i);
    UpdateLayout();
  } else {
    session_.selectEntry(hit.i);
  }
  contentCanvas_->repaint();
}

void TMainForm::CanvasTranslateMouseMove(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  if (fDragging) {
    setCanvasCursor(CanvasTranslateDragOver(contentCanvas_, at) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    return;
  }
  const HitResult hit = HitTest(at.x(), at.y());
  if (!hit.found)
    setCanvasCursor(Qt::ArrowCursor);
  else
    setCanvasCursor(hit.t == 0 ? Qt::WhatsThisCursor : Qt::PointingHandCursor);
}

void TMainForm::CanvasTranslateMouseUp(QMouseEvent *event) {
  if (!fDragging)
    return;
  fDragging = false;
  const QPoint at = event->position().toPoint();
  if (CanvasTranslateDragOver(contentCanvas_, at))
    CanvasTranslateDragDrop(contentCanvas_, at);
  // No movement need follow the release, so the cursor for what lies under the pointer is set here
  // instead of waiting for the next move.
  const HitResult hit = HitTest(at.x(), at.y());
  setCanvasCursor(!hit.found ? Qt::ArrowCursor : hit.t == 0 ? Qt::WhatsThisCursor : Qt::PointingHandCursor);
}

// The test is on the selection, not on the point: a double click between the items changes no
// selection and reverses the translation selected earlier.
void TMainForm::CanvasTranslateDblClick() {
  if (session_.translationIndex() >= 0)
    emit reverseTranslationRequested();
}

bool TMainForm::CanvasTranslateDragOver(const QObject *source, QPoint at) {
  if (!source || source->objectName() != QLatin1String("contentCanvas"))
    return false;
  const HitResult hit = HitTest(at.x(), at.y());
  // The selected entry is refused as a target, so the cursor stays forbidden over it during a
  // drag.
  return hit.found && hit.t == 0 && hit.i != session_.selectedEntry();
}

void TMainForm::CanvasTranslateDragDrop(const QObject *, QPoint) {}

void TMainForm::setCanvasCursor(Qt::CursorShape shape) {
  if (contentCanvas_->cursor().shape() != shape)
    contentCanvas_->setCursor(shape);
}

// Both forms of a key must find the same command: the keypad flag is removed and Enter becomes
// Return, so Ctrl with the keypad's Enter is looked up as Ctrl+Return. A key without a command
// gives a null pointer.
QAction *TMainForm::commandForKey(const QKeyEvent *event) const {
  Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  int key = event->key();
  if (key == Qt::Key_Enter)
    key = Qt::Key_Return;
  return shortcuts_.value(QKeyCombination(modifiers, Qt::Key(key)).toCombined());
}

bool TMainForm::FormKeyDown(QKeyEvent *event) {
  // A command's key never reaches the typing rule, even while the command
  // is disabled.
  if (QAction *action = commandForKey(event)) {
    RunCommand(action);
    return true;
  }
  // Alt and the logo key make no characters; Delete is a key, not a character.
  if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier) || event->key() == Qt::Key_Delete)
    return false;
  // A key such as Shift alone has an empty text; it types nothing and is reported as not taken.
  const QString text = event->text();
  for (const QChar c : text)
    session_.typeCharacter(c);
  return !text.isEmpty();
}

void TMainForm::keyPressEvent(QKeyEvent *event) {
  if (!FormKeyDown(event))
    QWidget::keyPressEvent(event);
}

bool TMainForm::event(QEvent *event) {
  // A command's key comes as a key press, so that the window runs the
  // command itself (its update first) and no other shortcut takes it.
  if (event->type() == QEvent::ShortcutOverride && commandForKey(static_cast<QKeyEvent *>(event))) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == keyReceiver_) {
    if (event->type() == QEvent::ShortcutOverride && commandForKey(static_cast<QKeyEvent *>(event))) {
      event->accept();
      return true;
    }
    // The edit box only receives keys for the window; it never holds text.
    if (event->type() == QEvent::KeyPress) {
      // The result is not used: even a key that nobody took is held back, or the edit box would
      // act on it.
      FormKeyDown(static_cast<QKeyEvent *>(event));
      return true;
    }
    // Characters composed by an input method (dead keys, compose) are typed
    // like any other.
    if (event->type() == QEvent::InputMethod) {
      // Only committed text is typed. While a composition is unfinished the commit string is empty
      // and the loop does nothing.
      const QString text = static_cast<QInputMethodEvent *>(event)->commitString();
      for (const QChar c : text)
        session_.typeCharacter(c);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TMainForm::ListVisible() const {
  return ListVisibleFor(searchResults(), model().wordExpr, session_.typedText(), session_.activeLanguage());
}

int TMainForm::ListHeight() const {
  return ListHeightFor(searchResults(), ListVisible(), int(model().wordExpr.size()));
}

// The layout comes first because the mark is drawn on its result. With no translation selected the
// row is -1, so the kind is 0 and nothing is marked; row 2 gives kind 3.
void TMainForm::settlePicture() {
  UpdateLayout();
  MarkTranslation(quint8(session_.translationRow() + 1), session_.translationIndex());
}

void TMainForm::showPictureFile(const QString &fileName) {
  // A file that does not decode shows no picture.
  setPicture(fileName.isEmpty() ? QPixmap() : QPixmap::fromImage(LoadPictureFile(fileName)));
}

bool TMainForm::pictureMode() const { return session_.pictureMode(); }

// In picture mode UpdateLayout takes the content height from this label, so it must have the
// picture's exact size; a null picture makes it 0 x 0. The window itself changes only at the next
// UpdateLayout.
void TMainForm::setPicture(const QPixmap &picture) {
  pictureArea_->setPixmap(picture);
  pictureArea_->resize(picture.size());
}

// Content and list share one height: content of 120 pixels and a list of 60 give a canvas of 180
// and a window of 222. In picture mode the picture's height takes the place of both.
void TMainForm::UpdateLayout() {
  if (pictureMode()) {
    contentLayout_ = {}; // the picture covers the content: nothing to hit
    pictureArea_->show();
    pictureArea_->raise();
    SetContentHeight(pictureArea_->height());
    return;
  }
  pictureArea_->hide();

  const bool listVisible = ListVisible();
  const int listHeight = listVisible ? ListHeight() : 0;
  if (listVisible && drawList_)
    drawList_(bmpList);

  contentLayout_ = painter_.layOut(model(), session_.contentState());
  SetContentHeight(contentLayout_.height() + listHeight, SurfaceFollows::Redrawn);
  // After a change of height the new surface holds uninitialised pixels. This flag makes
  // ensureContentDrawn paint it before it is copied or marked.
  fContentDirty = true;
  contentCanvas_->update();
}

void TMainForm::ensureContentDrawn() {
  if (!fContentDirty)
    return;
  // Cleared before the drawing, so that a paint caused by the resize below cannot start the
  // drawing again. In picture mode nothing is drawn, and it takes another UpdateLayout to set the
  // flag.
  fContentDirty = false;
  if (pictureMode())
    return;
  const int listHeight = ListVisible() ? ListHeight() : 0;
  // The surface also spans the rows under the list, so the list's height is taken off: 180 - 60
  // leaves the 120 that were measured.
  const int estimate = bmpTranslate.height() - listHeight;
  int drawnBlock = contentLayout_.blockHeight;
  int drawn = estimate;
  // The last argument goes in as the measured height and comes back as the height really used. If
  // 120 becomes 135, the surface is made 195 high with a list of 60, and everything is drawn once
  // more.
  painter_.DrawContent(bmpTranslate, model(), session_.contentState(), drawnBlock, drawn);
  if (drawn != estimate) {
    // Measuring follows the drawing rules, so this is only a safeguard.
    SetContentHeight(drawn + listHeight, SurfaceFollows::Redrawn);
    int again = drawn;
    // This second result is not compared, which limits the work to two passes.
    painter_.DrawContent(bmpTranslate, model(), session_.contentState(), drawnBlock, again);
  }
}

void TMainForm::SetContentHeight(int height, SurfaceFollows surface) {
  height = std::max(height, 0);
  setFixedWidth(WindowWidth);
  contentCanvas_->resize(WindowWidth, height);
  // The parameter hides the widget's height(), hence this->. The window and the scroller are
  // touched only when the total differs.
  if (height + HeaderHeight != this->height()) {
    resize(WindowWidth, height + HeaderHeight);
    scrollBox_->setGeometry(0, HeaderHeight, width(), height);
  }
  // In picture mode the label shows the picture, so the surface is given up whatever the height.
  resizeTranslateSurface(pictureMode() ? 0 : height, surface);
}

// Keeps what the surface holds, as far as it reaches; new rows are white.
// A surface about to be drawn whole is only made.
void TMainForm::resizeTranslateSurface(int height, SurfaceFollows follows) {
  if (height == bmpTranslate.height() && bmpTranslate.width() == WindowWidth)
    return;
  if (height <= 0) {
    bmpTranslate = QImage();
    return;
  }
  QImage surface(WindowWidth, height, QImage::Format_RGB32);
  if (follows == SurfaceFollows::Redrawn) {
    bmpTranslate = surface;
    return;
  }
  surface.fill(Qt::white);
  if (!bmpTranslate.isNull()) {
    QPainter p(&surface);
    p.drawImage(0, 0, bmpTranslate);
  }
  bmpTranslate = surface;
}

void TMainForm::CanvasTopPaint() {
  HeaderText text;
  const int selected = session_.selectedEntry();
  text.CapCaption = session_.typedText();
  text.WordEntered = session_.enteredWord();
  text.hasEntries = !model().WordImages.isEmpty();
  // The index is checked against the model as well as against -1, so the header never counts a
  // selection beyond the current entries.
  text.entrySelected = selected >= 0 && selected < model().WordImages.size();
  PaintHeader(bmpTop, text);
}

void TMainForm::RepaintHeader() {
  CanvasTopPaint();
  headerCanvas_->repaint();
}

void TMainForm::CanvasTranslatePaint(QPainter &painter) {
  // In picture mode the picture lies on a white area as wide as the window;
  // otherwise the surface covers the area, and only what it does not reach
  // is white.
  const QRect area = contentCanvas_->rect();
  if (pictureMode()) {
    painter.fillRect(area, Qt::white);
    return;
  }
  ensureContentDrawn();
  painter.drawImage(0, 0, bmpTranslate);
  const QRect covered = bmpTranslate.rect();
  if (area.height() > covered.height())
    painter.fillRect(QRect(0, covered.height(), area.width(), area.height() - covered.height()), Qt::white);
  if (area.width() > covered.width())
    painter.fillRect(QRect(covered.width(), 0, area.width() - covered.width(), covered.height()), Qt::white);
  // The list covers the bottom rows: on a canvas of 180 a list of 60 starts at 120, right under
  // the content. bmpList is 100 rows high, and the canvas edge cuts off the rest.
  if (ListVisible())
    painter.drawImage(0, contentCanvas_->height() - ListHeight(), bmpList);
}

void TMainForm::paintEvent(QPaintEvent *event) {
  // Only the window's own background: the controls cover the rest.
  QPainter p(this);
  p.fillRect(event->rect(), Qt::white);
}

void TMainForm::closeEvent(QCloseEvent *event) {
  emit closing();
  event->accept();
}

void TMainForm::changeEvent(QEvent *event) {
  // Qt sends this event for gaining and for losing the activation; the second test keeps only the
  // gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    FormActivate();
  QWidget::changeEvent(event);
}

} // namespace lumio
