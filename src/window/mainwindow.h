#pragma once

#include "dictionary/wordmodel.h"
#include "settings/settings.h"
#include "window/commandtable.h"
#include "window/contentpainter.h"
#include "window/desktopservices.h"
#include "window/listpainter.h"
#include "window/theme.h"
#include "window/windowsurfaces.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPixmap;
class QSystemTrayIcon;
class QTimer;
class QUrl;

namespace lumio {

struct GlyphSet;
class ButtonPanel;
class DictionarySession;
class HistoryList;
class PaintBox;
class SearchList;
class WindowCommands;
class WindowMover;

// The dictionary window: one borderless, always-on-top window, 300 pixels
// wide, made of a 42-pixel header band and the translation area under it,
// whose height always follows its content. It shows a dictionary session:
// it draws the session's state and turns keys, the mouse and commands into
// calls on it, and never holds or writes that state itself. Everything
// visible is drawn on off-screen surfaces (the header, the content and the
// list under it); paint handlers only copy them. The start-up calls
// initialize() once the window is joined to its parts.
class MainWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int WindowWidth = 300;
  static constexpr int HeaderHeight = 42;

  // The desktop's services are the desktop's own unless others are given.
  explicit MainWindow(DictionarySession &session, DesktopServices &desktop = systemDesktop(),
                      QWidget *parent = nullptr);
  ~MainWindow() override;

  // Runs once, right after the window is built.
  void initialize();

  DictionarySession &session() const { return session_; }
  const WordModel &model() const;
  // The usage-label glyphs drawn beside entries and translations.
  void setGlyphSet(const GlyphSet *glyphs);

  // The colours everything is drawn in: the window draws itself anew in
  // them. The light theme until one is given.
  void setTheme(const Theme &theme);
  const Theme &theme() const { return *theme_; }

  // The menu button shows the flag of a language.
  void showLanguageOnMenuButton(int language);

  // Draws a dotted frame around the clickable strips of one translation
  // (kind: its row + 1; 0 draws nothing).
  void markTranslation(quint8 kind, int index);

  // The commands and the menus (WindowCommands). The action of a command
  // (its object name is the command table's), and running one as its
  // shortcut does: its update handler first, then, when it is enabled, its
  // execute handler. Returns whether it ran.
  QAction *command(Command name) const;
  bool runCommand(QAction *action);
  // Runs every update handler: whenever the window is idle, before a menu
  // shows, and before a shortcut runs its command.
  void updateCommands();
  // The notification area's menu, for the tray icon.
  QMenu *trayMenu() const;

  // Hides the window into the notification area (or, without one, minimises
  // it so that it can always come back), and shows it again.
  void hideToTray();
  void showFromTray();
  // The notification-area icon (object name "trayIcon"): the program's
  // icon, the hint "Tessaro Dictionary", trayMenu for both buttons, a double
  // click shows the window. It is present only while the window is hidden.
  // Made once the window is first painted, or earlier when asked for:
  // making it asks the desktop (over the session bus) how to show it.
  QSystemTrayIcon *trayIcon();
  // Whether the desktop has a notification area.
  bool trayAvailable() const { return desktop_.trayAvailable(); }
  // The icon is present and the window hidden.
  bool trayIconActive() const;
  // The program lost the activation to another program: with
  // ToTrayWithNoFocus on, the window goes into the notification area.
  void applicationDeactivated();
  // A text copied in another program, as the clipboard monitor reports it:
  // the window comes to the front (out of the notification area) and the
  // session looks it up.
  void lookUpCopiedText(const QString &text);
  // A text from elsewhere on the desktop (the bus, the command line, the
  // selection, the desktop's search) in a language (-1: the active one):
  // as a copied text, after the language command of that language.
  void lookUpText(Language language, const QString &text);
  // The window comes to the front, out of the notification area; it goes
  // there; either, as it is now.
  void bringForward();
  // Opens where the person left it (its kept top-left corner), moved
  // inside the screen that holds that corner, or the primary screen.
  void placeAt(QPoint kept);
  // Where the person put the window: its place but for the moves that keep
  // a grown window inside its screen (a window left near the bottom moves
  // up while it is tall, and back when it is short again).
  QPoint keptPlace() const { return keptPlace_.value_or(pos()); }
  void hideFromDesktop();
  void toggleShown();

  // Every message the window shows goes through this function, to the
  // desktop's message box; texts are cut to their first 1,000 characters.
  void showMessage(const QString &text);
  // What "Keyboard shortcuts..." ends in: the keys the desktop bound, or,
  // where the desktop binds none for programs, how to bind a command.
  void showGlobalShortcutsBound(const QStringList &shortcuts);
  void showGlobalShortcutsHelp();

  // The item under a point of the translation area, as laid out (nothing
  // in picture mode, where the content is not shown).
  HitResult hitTest(int x, int y) {
    ensureLaidOut();
    return contentLayout_.hitTest(x, y);
  }

  // Whether the entry commands (Left and Right arrows) are enabled and shown.
  bool entryCommandsEnabled() const;

  // Whether a drag of a translation may be dropped at a point of the
  // translation area: only the area's own drag, over an entry other than
  // the selected one. A drop changes nothing.
  bool canDropTranslation(const QObject *source, QPoint at);
  // A drag of a translation (Alt and a press on it) is in progress.
  bool draggingTranslation() const { return dragging_; }

  // The list under the content: the words that begin with the looked-up
  // text, the search results, or the history or word list shown.
  bool listVisible() const;
  // The history or the word list while the session shows one, else nullptr.
  const HistoryList *keptList() const;

  int listHeight() const;
  // The number of search results held, and the painter of the list surface
  // (300 x 100): given by the search list.
  void setSearchResultCount(std::function<int()> count) { searchResultCount_ = std::move(count); }
  void setListPainter(std::function<void(QImage &listSurface)> paint) { drawList_ = std::move(paint); }

  // Measures the content, sizes the window to it, draws the content and
  // repaints the translation area, at once.
  void updateLayout();
  // The same once per turn of the event loop, however often it is asked
  // for in that turn: the window follows the session this way. What is
  // read of the layout (its height, hit tests, surfaces) is laid out first.
  void requestLayout();
  void ensureLaidOut();
  // Sizes the window and the translation area to a content height.
  // What becomes of the translation surface after a height change: its
  // content kept (new rows white), or drawn whole again by the caller.
  using SurfaceFollows = WindowSurfaces::Content;
  void setContentHeight(int height, SurfaceFollows surface = SurfaceFollows::Kept);
  int contentHeight() {
    ensureLaidOut();
    return contentHeight_;
  }

  // The window's own zoom in percent (one of ZoomSteps), on top of the
  // screen's scale: the window and everything in it that much larger, its
  // layout the same in unzoomed pixels.
  void setZoom(int percent);
  int zoom() const { return surfaces_.zoomPercent(); }
  // Device pixels per layout pixel: the screen's ratio times the zoom. The
  // surfaces are drawn at it.
  qreal surfaceRatio() const;

  // Picture mode: the translation area shows the picture (pictureArea)
  // instead of the content.
  bool pictureMode() const;
  void setPicture(const QPixmap &picture);

  // The main menu that drops down from the menu button.
  QMenu *mainMenu() const { return mainMenu_; }
  // The 18 x 12 flags of the languages.
  const QImage &flag(int language) const { return flags_.at(language); }

  // The surfaces as last drawn (they are no widgets), the layout, and the
  // controls the desktop code reaches. The other parts are found by their
  // object names: headerCanvas, pictureButton, contentScroller, pictureArea.
  const QImage &headerImage() const { return surfaces_.header; }
  const QImage &translateImage() {
    ensureLaidOut();
    ensureContentDrawn();
    return surfaces_.content;
  }
  const QImage &listImage() {
    ensureLaidOut();
    return surfaces_.list;
  }
  const ContentLayout &contentLayout() {
    ensureLaidOut();
    return contentLayout_;
  }
  PaintBox *contentCanvas() const { return contentCanvas_; }
  ButtonPanel *buttonPanel() const { return panel_; }
  QLineEdit *keyReceiver() const { return keyReceiver_; }

  bool busy() const;

public slots:
  // The busy indicator runs while the word fetches or a sound's fetch do.
  void setBusy(bool busy);
  void setSoundBusy(bool busy);

signals:
  // Emitted when the window closes: empty the reply cache, save the settings.
  void closing();
  void activated();
  // A double click on the translation area while a translation is selected:
  // reverse the translation (the window runs Command::ReverseTranslation itself).
  void reverseTranslationRequested();
  // "Keyboard shortcuts...": the desktop's global shortcuts for Lumio.
  void globalShortcutsRequested();
  // A theme chosen in the menu: the desktop's, light or dark.
  void themeChosen(ThemeSetting setting);

  // The window went into the notification area, and came back.
  void hiddenToTray();
  void shownFromTray();
  // The header was painted for the first time, and is on screen: work that
  // can wait for the window goes after it.
  void firstPainted();

protected:
  void paintEvent(QPaintEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  bool event(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void createControls();
  void onActivated();
  // The kept place moved inside its screen for the window's size.
  void keepInsideScreen();
  // The window icon, the tray icon after the first paint, its click timer
  // and the lost-activation rule (mainwindowtray.cpp).
  void setUpTray();
  void drawHeader();
  void paintContent(QPainter &painter);
  void contentMousePressed(QMouseEvent *event);
  void contentMouseMoved(QMouseEvent *event);
  void contentMouseReleased(QMouseEvent *event);
  void contentDoubleClicked();
  // Keys reach the window before the focused control: a command's shortcut
  // runs the command, any other character is typed. True when taken.
  bool handleKey(QKeyEvent *event);
  // What follows the session.
  void followSession();
  void settlePicture();
  void showPictureFile(const QString &fileName);
  void showJumpIndicator(bool shown);

  void informationSound();
  // Paints the list under the content on its surface: the search results or
  // the suggestions.
  void drawList();
  void setCanvasCursor(Qt::CursorShape shape);
  void updateHeader();
  void resizeTranslateSurface(int height, SurfaceFollows follows);
  // Places the controls for the zoom; makes the surfaces anew and draws
  // them when the surface ratio changed (a zoom, or a screen of another
  // scale).
  void applyZoom();
  void followSurfaceRatio();
  void showPicture();
  // updateLayout lays the content out at once but paints the layout when it
  // is first needed: on screen, marked or read. A look-up that lays the
  // window out twice in one turn of the event loop (the reply read, then
  // its entry selected) paints once.
  void ensureContentDrawn();
  int searchResults() const;

  DictionarySession &session_;

  // What the window itself shows.
  bool dragging_ = false;
  bool fetchesBusy_ = false; // word fetches run
  bool soundBusy_ = false;   // a sound is fetched
  bool headerPainted_ = false;
  bool layoutPending_ = false;      // a LayoutRequest is posted
  bool contentDirty_ = false;       // surfaces_.content waits for ensureContentDrawn
  bool headerDirty_ = false;        // surfaces_.header waits for the header's paint
  int contentHeight_ = 0;           // below the header, unzoomed
  std::optional<QPoint> keptPlace_; // see keptPlace()
  std::optional<QPoint> movedTo_;   // by keepInsideScreen, not by the person
  const Theme *theme_ = &Theme::light();
  QPixmap picture_; // the picture of picture mode, at its own size
  DesktopServices &desktop_;

  // The surfaces and what draws them.
  WindowSurfaces surfaces_;
  std::optional<ListPicture> listDrawn_; // what surfaces_.list shows
  ContentPainter painter_;
  ContentLayout contentLayout_; // of the model and state at the last updateLayout
  std::array<QImage, 4> flags_;

  // The list under the content.
  std::function<int()> searchResultCount_;
  std::function<void(QImage &)> drawList_;

  // The commands, by command and by shortcut, with their update handlers.
  WindowCommands *commands_ = nullptr;

  // Controls.
  QMenu *mainMenu_ = nullptr;
  PaintBox *headerCanvas_ = nullptr;
  ButtonPanel *panel_ = nullptr;
  PaintBox *pictureButton_ = nullptr;
  QWidget *scrollBox_ = nullptr;
  PaintBox *contentCanvas_ = nullptr;
  QLabel *pictureArea_ = nullptr;
  QLineEdit *keyReceiver_ = nullptr;
  WindowMover *mover_ = nullptr;
  QSystemTrayIcon *trayIcon_ = nullptr;
  QTimer *trayClick_ = nullptr; // a single click opens trayMenu unless it was the first of a double click
};

} // namespace lumio
