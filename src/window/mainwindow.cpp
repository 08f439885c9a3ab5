#include "mainwindow.h"

#include "dictionary/languages.h"
#include "service/picturefiles.h"
#include "service/searchlist.h"
#include "session/dictionarysession.h"
#include "window/busyindicator.h"
#include "window/buttonpanel.h"
#include "window/fonts.h"
#include "window/headerpainter.h"
#include "window/listlayout.h"
#include "window/paintbox.h"
#include "window/pictures.h"
#include "window/windowaccessibility.h"
#include "window/windowcommands.h"
#include "window/windowmover.h"
#include "window/windowscale.h"
#include "window/windowsurfaces.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QTimer>

namespace lumio {

MainWindow::MainWindow(DictionarySession &session, DesktopServices &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), session_(session),
      desktop_(desktop) {
  createControls();
}

MainWindow::~MainWindow() = default;

QAction *MainWindow::command(Command name) const { return commands_->command(name); }

bool MainWindow::runCommand(QAction *action) { return commands_->run(action); }

void MainWindow::updateCommands() { commands_->updateAll(); }

QMenu *MainWindow::trayMenu() const { return commands_->trayMenu(); }

void MainWindow::createControls() {
  installFontSubstitutions();
  setObjectName(QStringLiteral("MainForm"));
  // The surfaces cover everything visible: nothing is erased before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);

  // The header and list surfaces are made by applyZoom, at the window's ratio.
  for (int language = 0; language < int(flags_.size()); ++language)
    flags_[language] = languageFlag(language);

  commands_ = new WindowCommands(*this, session_, desktop_);
  mainMenu_ = commands_->mainMenu();

  headerCanvas_ = new PaintBox(QStringLiteral("headerCanvas"), this);
  headerCanvas_->setPaintHandler([this](QPainter &p) {
    followSurfaceRatio();
    if (headerDirty_)
      drawHeader();
    p.drawImage(0, 0, surfaces_.header);
    if (!headerPainted_) {
      headerPainted_ = true;
      // Queued: the painted window reaches the screen first.
      QMetaObject::invokeMethod(this, &MainWindow::firstPainted, Qt::QueuedConnection);
    }
  });

  panel_ = new ButtonPanel(mainMenu_, this);
  panel_->setAttribute(Qt::WA_NoMousePropagation);

  pictureButton_ = new PaintBox(QStringLiteral("pictureButton"), this);
  pictureButton_->setCursor(Qt::PointingHandCursor);
  pictureButton_->setToolTip(tr("Show/Hide Illustration (Alt+Space)"));
  pictureButton_->setAttribute(Qt::WA_OpaquePaintEvent, false);
  pictureButton_->setPaintHandler(
      [this](QPainter &p) { p.drawImage(0, 0, illustrationPicture(surfaceRatio())); });
  pictureButton_->hide();
  connect(pictureButton_, &PaintBox::clicked, &session_, &DictionarySession::togglePictureMode);

  scrollBox_ = new QWidget(this);
  scrollBox_->setObjectName(QStringLiteral("contentScroller"));
  // Presses on the translation area or the picture never move the window.
  scrollBox_->setAttribute(Qt::WA_NoMousePropagation);

  contentCanvas_ = new PaintBox(QStringLiteral("contentCanvas"), scrollBox_);
  contentCanvas_->setPaintHandler([this](QPainter &p) { paintContent(p); });
  connect(contentCanvas_, &PaintBox::mousePressed, this, &MainWindow::contentMousePressed);
  connect(contentCanvas_, &PaintBox::mouseMoved, this, &MainWindow::contentMouseMoved);
  connect(contentCanvas_, &PaintBox::mouseReleased, this, &MainWindow::contentMouseReleased);
  connect(contentCanvas_, &PaintBox::doubleClicked, this, &MainWindow::contentDoubleClicked);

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
  keyReceiver_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(keyReceiver_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mainMenu_->popup(keyReceiver_->mapToGlobal(at)); });

  // A press on the header or on the window's own background moves it.
  mover_ = new WindowMover(this);
  mover_->watch(headerCanvas_);
  mover_->watch(this);

  applyZoom();

  setListPainter([this](QImage &) { drawList(); });
  setUpTray();
  connect(this, &MainWindow::reverseTranslationRequested, this,
          [this] { runCommand(command(Command::ReverseTranslation)); });
  // The commands follow the window's state whenever it is idle.
  if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &MainWindow::updateCommands);
  updateCommands();
  followSession();
  new WindowAccessibility(*this); // after followSession: reads the window as laid out
}

void MainWindow::followSession() {
  DictionarySession *session = &session_;
  // Direct: the window takes in each step before the session goes on; what
  // changed reaches the screen in one paint when the thread is next idle.
  const auto direct = Qt::DirectConnection;
  connect(session, &DictionarySession::typedTextChanged, this, &MainWindow::updateHeader, direct);
  connect(session, &DictionarySession::enteredWordChanged, this, &MainWindow::updateHeader, direct);
  connect(session, &DictionarySession::selectionChanged, this, &MainWindow::updateHeader, direct);
  connect(
      session, &DictionarySession::contentCleared, this, [this] { setContentHeight(0); }, direct);
  connect(session, &DictionarySession::contentChanged, this, &MainWindow::requestLayout, direct);
  connect(session, &DictionarySession::activeLanguageChanged, this, &MainWindow::showLanguageOnMenuButton,
          direct);
  connect(
      session, &DictionarySession::pictureViewChanged, this,
      [this] { pictureButton_->setVisible(session_.pictureView().buttonVisible); }, direct);
  connect(session, &DictionarySession::pictureFileChanged, this, &MainWindow::showPictureFile, direct);
  connect(session, &DictionarySession::pictureSettled, this, &MainWindow::settlePicture, direct);
  connect(
      session, &DictionarySession::jumpStarted, this, [this] { showJumpIndicator(true); }, direct);
  connect(
      session, &DictionarySession::jumpEnded, this, [this] { showJumpIndicator(false); }, direct);
  connect(session, &DictionarySession::lookupFailed, this, &MainWindow::showMessage, direct);
  connect(session, &DictionarySession::historyFailed, this, &MainWindow::showMessage);
  connect(session, &DictionarySession::ankiFinished, this, &MainWindow::showMessage);
  connect(session, &DictionarySession::listChanged, this, &MainWindow::requestLayout, direct);
  connect(session, &DictionarySession::wordListChanged, this, &MainWindow::updateHeader, direct);
  // Every search sounds once when it ends, and once more by its command;
  // its terms are laid out when they arrive.
  connect(session, &DictionarySession::searchResultsChanged, this, &MainWindow::requestLayout, direct);
  connect(session, &DictionarySession::searchEnded, this, &MainWindow::informationSound, direct);
  connect(session, &DictionarySession::searchEnded, this, &MainWindow::requestLayout, direct);
  connect(session, &DictionarySession::searchFailed, this, &MainWindow::showMessage, direct);
  connect(session, &DictionarySession::soundFetchChanged, this, &MainWindow::setSoundBusy, direct);
  connect(session, &DictionarySession::zoomChanged, this, &MainWindow::setZoom, direct);
  setZoom(session_.zoom());
}

int MainWindow::searchResults() const {
  return searchResultCount_ ? searchResultCount_() : session_.searchResultCount();
}

void MainWindow::initialize() { updateHeader(); }

void MainWindow::onActivated() {
  session_.restartTypingPause();
  emit activated();
}

const WordModel &MainWindow::model() const { return session_.model(); }

void MainWindow::setGlyphSet(const GlyphSet *glyphs) { painter_.setGlyphSet(glyphs); }

void MainWindow::setTheme(const Theme &theme) {
  if (&theme == theme_)
    return;
  theme_ = &theme;
  painter_.setTheme(theme);
  panel_->setTheme(theme);
  // Everything drawn is drawn again: the header now, the list and the
  // content with the next layout; every control is painted anew.
  drawHeader();
  surfaces_.list.fill(theme.background);
  listDrawn_.reset();
  if (!surfaces_.content.isNull() || pictureMode())
    updateLayout();
  headerCanvas_->update();
  contentCanvas_->update();
  update();
}

void MainWindow::showLanguageOnMenuButton(int language) { panel_->showLanguage(language); }

void MainWindow::setBusy(bool busy) {
  fetchesBusy_ = busy;
  panel_->busyIndicator()->setBusy(fetchesBusy_ || soundBusy_);
}

void MainWindow::setSoundBusy(bool busy) {
  soundBusy_ = busy;
  panel_->busyIndicator()->setBusy(fetchesBusy_ || soundBusy_);
}

bool MainWindow::busy() const { return panel_->busyIndicator()->busy(); }

void MainWindow::showJumpIndicator(bool shown) { panel_->jumpIndicator()->setVisible(shown); }

void MainWindow::markTranslation(quint8 kind, int index) {
  if (kind == 0)
    return;
  ensureContentDrawn();
  if (surfaces_.content.isNull())
    return;
  QPainter p(&surfaces_.content);
  // A dotted frame drawn by inverting pixels, as a focus frame is.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen pen(Qt::white, 0);
  pen.setDashPattern({1, 1});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  for (const ClickStrip &strip : contentLayout_.strips)
    if (int(strip.kind) == kind && strip.index == index)
      p.drawRect(strip.left, strip.top, strip.right - strip.left - 1, 15);
  p.end();
  contentCanvas_->update();
}

void MainWindow::showMessage(const QString &text) {
  // A reply's text can be long; the box shows its beginning.
  desktop_.showMessage(this, text.left(1000));
}

bool MainWindow::entryCommandsEnabled() const {
  return model().entries.size() > 1 || (model().startingWords.size() >= 2 && listVisible());
}

void MainWindow::contentMousePressed(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  const HitResult hit = hitTest(at.x(), at.y());
  if (!hit.found)
    return;
  if ((event->modifiers() & Qt::AltModifier) && hit.kind >= 1) {
    // The drag starts at once, without a movement threshold, and lasts
    // while the button is held; the press selects the translation as well.
    dragging_ = true;
    setCanvasCursor(Qt::ForbiddenCursor);
  }
  if (hit.kind >= 1) {
    session_.setTranslationSelection(hit.kind - 1, hit.index);
    updateLayout();
  } else {
    session_.selectEntry(hit.index);
  }
  contentCanvas_->update();
}

void MainWindow::contentMouseMoved(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  if (dragging_) {
    setCanvasCursor(canDropTranslation(contentCanvas_, at) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    return;
  }
  const HitResult hit = hitTest(at.x(), at.y());
  if (!hit.found)
    setCanvasCursor(Qt::ArrowCursor);
  else
    setCanvasCursor(hit.kind == 0 ? Qt::WhatsThisCursor : Qt::PointingHandCursor);
}

void MainWindow::contentMouseReleased(QMouseEvent *event) {
  if (!dragging_)
    return;
  dragging_ = false;
  // A drop changes nothing: the release only ends the drag.
  const QPoint at = event->position().toPoint();
  const HitResult hit = hitTest(at.x(), at.y());
  setCanvasCursor(!hit.found      ? Qt::ArrowCursor
                  : hit.kind == 0 ? Qt::WhatsThisCursor
                                  : Qt::PointingHandCursor);
}

void MainWindow::contentDoubleClicked() {
  if (session_.translationIndex() >= 0)
    emit reverseTranslationRequested();
}

bool MainWindow::canDropTranslation(const QObject *source, QPoint at) {
  if (!source || source->objectName() != QLatin1String("contentCanvas"))
    return false;
  const HitResult hit = hitTest(at.x(), at.y());
  return hit.found && hit.kind == 0 && hit.index != session_.selectedEntry();
}

void MainWindow::setCanvasCursor(Qt::CursorShape shape) {
  if (contentCanvas_->cursor().shape() != shape)
    contentCanvas_->setCursor(shape);
}

bool MainWindow::handleKey(QKeyEvent *event) {
  // A command's key never reaches the typing rule, even while the command
  // is disabled.
  if (QAction *action = commands_->commandForKey(event)) {
    runCommand(action);
    return true;
  }
  // Enter, as in every search field: the typed text is looked up now. It
  // types no character.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    session_.enterTypedText();
    return true;
  }
  // Alt and the logo key make no characters; Delete is a key, not a character.
  if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier) || event->key() == Qt::Key_Delete)
    return false;
  const QString text = event->text();
  for (const QChar c : text)
    session_.typeCharacter(c);
  return !text.isEmpty();
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
  if (!handleKey(event))
    QWidget::keyPressEvent(event);
}

void MainWindow::requestLayout() {
  if (layoutPending_)
    return;
  layoutPending_ = true;
  QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void MainWindow::ensureLaidOut() {
  if (layoutPending_)
    updateLayout();
}

bool MainWindow::event(QEvent *event) {
  if (event->type() == QEvent::LayoutRequest) {
    ensureLaidOut();
    return true;
  }
  // On a screen of another scale the surfaces are made anew at once; the
  // paint handlers check as well, for a ratio that changes unannounced.
  if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
      || event->type() == QEvent::DevicePixelRatioChange
#endif
  ) {
    followSurfaceRatio();
    update();
  }
  // A command's key comes as a key press, so that the window runs the
  // command itself (its update first) and no other shortcut takes it.
  if (event->type() == QEvent::ShortcutOverride &&
      commands_->commandForKey(static_cast<QKeyEvent *>(event))) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == keyReceiver_) {
    if (event->type() == QEvent::ShortcutOverride &&
        commands_->commandForKey(static_cast<QKeyEvent *>(event))) {
      event->accept();
      return true;
    }
    // The edit box only receives keys for the window; it never holds text.
    if (event->type() == QEvent::KeyPress) {
      handleKey(static_cast<QKeyEvent *>(event));
      return true;
    }
    // Characters composed by an input method (dead keys, compose) are typed
    // like any other.
    if (event->type() == QEvent::InputMethod) {
      const QString text = static_cast<QInputMethodEvent *>(event)->commitString();
      for (const QChar c : text)
        session_.typeCharacter(c);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool MainWindow::listVisible() const {
  return keptList() || listVisibleFor(searchResults(), model().startingWords, session_.typedText(),
                                      session_.activeLanguage());
}

int MainWindow::listHeight() const {
  // The history and the word list take the search results' place and size.
  return listHeightFor(keptList() ? 1 : searchResults(), listVisible(), int(model().startingWords.size()));
}

const HistoryList *MainWindow::keptList() const {
  return session_.shownList() == DictionarySession::ShownList::None ? nullptr : &session_.historyList();
}

void MainWindow::settlePicture() {
  updateLayout();
  markTranslation(quint8(session_.translationRow() + 1), session_.translationIndex());
}

void MainWindow::showPictureFile(const QString &fileName) {
  // A file that does not decode shows no picture.
  setPicture(fileName.isEmpty() ? QPixmap() : QPixmap::fromImage(loadPictureFile(fileName)));
}

bool MainWindow::pictureMode() const { return session_.pictureMode(); }

void MainWindow::setPicture(const QPixmap &picture) {
  picture_ = picture;
  showPicture();
}

void MainWindow::showPicture() {
  // The picture comes at one size: on a zoomed window or a screen of finer
  // pixels it is scaled smoothly, as large as the content around it.
  const qreal ratio = surfaceRatio();
  if (picture_.isNull() || ratio == 1) {
    pictureArea_->setPixmap(picture_);
  } else {
    QPixmap shown = picture_.scaled(surfacePixelSize(picture_.size(), ratio), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio / surfaces_.zoom());
    pictureArea_->setPixmap(shown);
  }
  pictureArea_->resize(picture_.size() * surfaces_.zoom());
}

qreal MainWindow::surfaceRatio() const { return surfaces_.ratio(devicePixelRatioF()); }

void MainWindow::setZoom(int percent) {
  if (surfaces_.setZoomPercent(percent))
    applyZoom();
}

void MainWindow::applyZoom() {
  for (PaintBox *box : {headerCanvas_, pictureButton_, contentCanvas_})
    box->setZoom(surfaces_.zoom());
  headerCanvas_->setGeometry(zoomedRect(HeaderRect, surfaces_.zoom()));
  pictureButton_->setGeometry(zoomedRect(QRect(246, 24, 16, 16), surfaces_.zoom()));
  setFixedWidth(zoomedRect(QRect(0, 0, WindowWidth, 0), surfaces_.zoom()).width());
  setContentHeight(contentHeight_);
  followSurfaceRatio();
}

// Everything drawn at the surface ratio is drawn again when it changed: a
// new zoom, or a screen of another scale.
void MainWindow::followSurfaceRatio() {
  if (!surfaces_.remakeAt(surfaceRatio(), HeaderRect.size(), QSize(WindowWidth, 100), theme_->background))
    return;
  drawHeader();
  listDrawn_.reset();
  panel_->setZoom(surfaces_.zoom());
  showPicture();
  if (!surfaces_.content.isNull() || pictureMode())
    updateLayout();
}

void MainWindow::updateLayout() {
  layoutPending_ = false;
  if (pictureMode()) {
    contentLayout_ = {}; // the picture covers the content: nothing to hit
    pictureArea_->show();
    pictureArea_->raise();
    setContentHeight(picture_.height());
    return;
  }
  pictureArea_->hide();

  const bool showsList = listVisible();
  const int listSpace = showsList ? listHeight() : 0;
  if (showsList && drawList_)
    drawList_(surfaces_.list);

  contentLayout_ = painter_.layOut(model(), session_.contentState());
  setContentHeight(contentLayout_.height() + listSpace, SurfaceFollows::Redrawn);
  contentDirty_ = true;
  contentCanvas_->update();
}

void MainWindow::ensureContentDrawn() {
  if (!contentDirty_)
    return;
  contentDirty_ = false;
  if (!pictureMode())
    painter_.draw(surfaces_.content, contentLayout_, contentLayout_.blockHeight);
}

void MainWindow::setContentHeight(int height, SurfaceFollows surface) {
  height = std::max(height, 0);
  contentHeight_ = height;
  const QRect window = zoomedRect(QRect(0, 0, WindowWidth, height + HeaderHeight), surfaces_.zoom());
  const QRect content = zoomedRect(QRect(0, HeaderHeight, WindowWidth, height), surfaces_.zoom());
  contentCanvas_->resize(content.size());
  if (window.size() != size()) {
    // A fixed size in the window's size hints is how tiling window
    // managers (i3, sway) tell a panel that floats from a window to tile.
    setFixedSize(window.size());
    scrollBox_->setGeometry(content);
    // Nothing in the window scrolls, so all of it must be on the screen.
    keepInsideScreen();
  }
  resizeTranslateSurface(pictureMode() ? 0 : height, surface);
}

void MainWindow::resizeTranslateSurface(int height, SurfaceFollows follows) {
  surfaces_.resizeContent(QSize(WindowWidth, height), surfaceRatio(), follows, theme_->background);
}

void MainWindow::drawHeader() {
  headerDirty_ = false;
  HeaderText text;
  const int selected = session_.selectedEntry();
  text.typedText = session_.typedText();
  text.enteredWord = session_.enteredWord();
  text.hasEntries = !model().entries.isEmpty();
  text.entrySelected = selected >= 0 && selected < model().entries.size();
  text.onWordList = session_.selectedEntryIsOnWordList();
  paintHeader(surfaces_.header, text, *theme_);
}

void MainWindow::updateHeader() {
  // Drawn and painted on screen with whatever else changed, when the
  // window's thread is next idle: once for every change a key or a reply
  // brings, however many steps of it touch the header.
  headerDirty_ = true;
  headerCanvas_->update();
}

void MainWindow::paintContent(QPainter &painter) {
  // In picture mode the picture lies on a white plate of its size, in an
  // area as wide as the window; otherwise the surface covers the area, and
  // what it does not reach is the background.
  followSurfaceRatio();
  const QRect area(0, 0, WindowWidth, contentHeight_);
  const QColor background = theme_->background;
  if (pictureMode()) {
    painter.fillRect(area, background);
    painter.fillRect(QRect(QPoint(0, 0), picture_.size()), Qt::white);
    return;
  }
  ensureContentDrawn();
  painter.drawImage(0, 0, surfaces_.content);
  const QRect covered(QPoint(0, 0), surfaces_.content.deviceIndependentSize().toSize());
  if (area.height() > covered.height())
    painter.fillRect(QRect(0, covered.height(), area.width(), area.height() - covered.height()), background);
  if (area.width() > covered.width())
    painter.fillRect(QRect(covered.width(), 0, area.width() - covered.width(), covered.height()), background);
  if (listVisible())
    painter.drawImage(0, contentHeight_ - listHeight(), surfaces_.list);
}

void MainWindow::paintEvent(QPaintEvent *event) {
  // Only the window's own background: the controls cover the rest.
  QPainter p(this);
  p.fillRect(event->rect(), theme_->background);
}

void MainWindow::closeEvent(QCloseEvent *event) {
  emit closing();
  event->accept();
}

void MainWindow::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    onActivated();
  QWidget::changeEvent(event);
}

void MainWindow::drawList() {
  ListContent content;
  content.keptWords = keptList();
  if (content.keptWords)
    content.keptCaption =
        session_.shownList() == DictionarySession::ShownList::History ? tr("History") : tr("Word list");
  content.search = session_.searchList();
  content.startingWords = model().startingWords;
  content.typedText = session_.typedText();
  content.activeLanguage = session_.activeLanguage();
  content.windowWidth = WindowWidth;
  content.listVisible = listVisible();
  content.listHeight = listHeight();
  content.theme = theme_->kind;
  // Every layout asks for the list; it is drawn only when what it shows
  // or its size changed since the last drawing.
  ListPicture picture = listPictureOf(content);
  if (listDrawn_ == picture)
    return;
  lumio::drawList(surfaces_.list, content);
  listDrawn_ = std::move(picture);
}

void MainWindow::showGlobalShortcutsBound(const QStringList &shortcuts) {
  showMessage(tr("The desktop's keyboard shortcuts for Lumio:") + u'\n' + shortcuts.join(u'\n'));
}

void MainWindow::showGlobalShortcutsHelp() {
  showMessage(tr("This desktop offers programs no keyboard shortcuts of their own. Bind a key to the "
                 "command\n\n    lumio --selection\n\nin the desktop's settings:\n"
                 "- GNOME: Settings, Keyboard, Keyboard Shortcuts, Custom Shortcuts;\n"
                 "- KDE Plasma: System Settings, Shortcuts, Add Command;\n"
                 "- Xfce: Settings, Keyboard, Application Shortcuts;\n"
                 "- sway or i3: bindsym $mod+l exec lumio --selection\n\n"
                 "lumio --toggle shows or hides the window."));
}

void MainWindow::informationSound() { desktop_.beep(); }

} // namespace lumio
