#pragma once

#include "dictionary/wordmodel.h"
#include "service/picturestep.h"
#include "window/contentpainter.h"
#include "window/listpainter.h"
#include "window/tickclock.h"

#include <QHash>
#include <QImage>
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
class PaintBox;
class Settings;
class TSearchList;
class WindowMover;
class WordJump;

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
  void setWordModel(WordModel *model);
  const WordModel &model() const { return *model_; }
  // Fills the translation lists of a newly selected entry (LoadTranslations).
  void setLoadTranslations(std::function<void(int entry)> load) { loadTranslations_ = std::move(load); }
  // Empties the word: entries, translation lists, TranslatedWord, wordExpr.
  void setClearWord(std::function<void()> clear) { clearWord_ = std::move(clear); }
  // The usage-label glyphs drawn beside entries and translations.
  void setGlyphSet(const GlyphSet *glyphs);

  // The lookup of a word (a language code of LanguageCodes and the word):
  // the cached reply, a background fetch or a number entry. A failure that
  // the lookup reports through lookupFailed while it runs ends the
  // entered-word rule early.
  void setLookupWord(std::function<void(const QString &lang, const QString &word)> lookup) {
    lookupWord_ = std::move(lookup);
  }
  // The jump to an exact word (the previous or next headword, the quick
  // picks), and the search list under the content.
  void setWordJump(WordJump *jump) { jump_ = jump; }
  void setSearchList(TSearchList *search);
  TSearchList *searchList() const { return search_; }
  // The stored values: the last words of the languages, the two switches,
  // the web site of the manual. Without them the language commands restore
  // an empty text and the switches stay off.
  void setSettings(Settings *settings) { settings_ = settings; }
  Settings *settings() const { return settings_; }

  // The active language (0..3; -1 until the settings chose one).
  int ActiveLanguage() const { return fActiveLanguage; }
  void setActiveLanguage(int language) { fActiveLanguage = language; }
  // Makes a language active: the entered word and the typed text emptied,
  // the keyboard layout, the translation languages and the menu button's
  // flag. Applies the stored language at start-up as well.
  void DoChangeLanguage(int language);
  // The menu button shows the flag of a language.
  void showLanguageOnMenuButton(int language);

  // The text in the header. Writing a different text clears the word; with
  // no active language the write only selects the first language.
  QString CapCaption() const { return fCapCaption; }
  void setCapCaption(const QString &text);
  // The text last handed to the lookup. Writing a new text looks it up in
  // the active language; writing the same text again only selects the
  // first entry when there are entries.
  QString WordEntered() const { return fState.WordEntered; }
  void setWordEntered(const QString &word);
  // True while the entered-word rule runs a lookup.
  bool Working() const { return fState.Working; }

  // Typing: a character typed into the window (FormKeyPress), the timer
  // that turns the typed text into the entered word two seconds after the
  // last key (typingTimer, every 500 ms), and the clock both read.
  void FormKeyPress(QChar key);
  void onTypingTimer();
  QTimer *typingTimer() const { return typingTimer_; }
  quint32 LastKeyTick() const { return fLastKeyTick; }
  void setClock(TickClock clock) { clock_ = std::move(clock); }

  // Looks TranslatedWord up again and selects the entry that was selected.
  void ReselectWord();
  // Fetches one exact word's reply when it is not cached, reads it and puts
  // its first entry's word into the header. Blocks while it fetches, with
  // jumpIndicator shown. False when the request failed (its status was shown).
  bool JumpToWord(const QString &name);
  // Draws a dotted frame around the clickable strips of one translation
  // (kind: its row + 1; 0 draws nothing).
  void MarkTranslation(quint8 kind, int index);

  // The commands, by name (the action's object name), and running one as
  // its shortcut does: its update handler first, then, when it is enabled,
  // its execute handler. Returns whether it ran.
  QAction *command(const QString &name) const { return commands_.value(name); }
  const QHash<QString, QAction *> &commands() const { return commands_; }
  bool RunCommand(QAction *action);
  // Runs every update handler: whenever the window is idle, before a menu
  // shows, and before a shortcut runs its command.
  void UpdateCommands();
  // The notification area's menu, for the tray icon, and the main menu's
  // hidden "Administrator" submenu.
  QMenu *TrayMenu() const { return trayMenu_; }
  QMenu *Administrator() const { return administrator_; }

  // Hides the window into the notification area (or, without one, minimises
  // it so that it can always come back), and shows it again.
  void HideToTray();
  void ShowFromTray();
  // The notification-area icon: the program's icon, the hint "Tessaro
  // Dictionary", TrayMenu for both buttons, a double click shows the window.
  // It is present only while the window is hidden.
  QSystemTrayIcon *trayIcon() const { return trayIcon_; }
  // Whether the desktop has a notification area; by default the desktop's
  // own answer.
  void setTrayAvailability(std::function<bool()> available) { trayAvailable_ = std::move(available); }
  bool TrayAvailable() const;
  // The icon is present and the window hidden.
  bool TrayIconActive() const;
  // The program lost the activation to another program: with
  // ToTrayWithNoFocus on, the window goes into the notification area.
  void ApplicationDeactivated();
  // A text copied in another program, as the clipboard monitor reports it:
  // the window comes to the front (out of the notification area) and shows
  // the word with its first entry selected.
  void LookUpCopiedText(const QString &text);

  // Every message the window shows goes through this function; by default
  // a modal message box. Reply texts are cut to their first 1,000
  // characters before they get here.
  void setMessageBox(std::function<void(const QString &text)> show) { messageBox_ = std::move(show); }
  void ShowMessage(const QString &text);
  // Opening a web address in the browser; by default the desktop's.
  void setUrlOpener(std::function<bool(const QUrl &url)> open) { openUrl_ = std::move(open); }
  // The information sound of the searches; by default the desktop's beep.
  void setInformationSound(std::function<void()> sound) { beep_ = std::move(sound); }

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
  // The item under a point of the translation area, as laid out (nothing
  // in picture mode, where the content is not shown).
  HitResult HitTest(int x, int y) const { return contentLayout_.hitTest(x, y); }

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
  bool CanvasTranslateDragOver(const QObject *source, QPoint at);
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
  // What becomes of the translation surface after a height change: its
  // content kept (new rows white), or drawn whole again by the caller.
  enum class SurfaceFollows { Kept, Redrawn };
  void SetContentHeight(int height, SurfaceFollows surface = SurfaceFollows::Kept);
  int contentHeight() const { return height() - HeaderHeight; }

  // Picture mode: the picture button is visible with tag 1, and the
  // translation area shows the picture (pictureArea) instead of the content.
  void setPictureButtonVisible(bool visible);
  void setPictureTag(int tag);
  int pictureTag() const { return fPictTag; }
  bool pictureMode() const;
  void setPicture(const QPixmap &picture);
  // pictureArea's tag: the id of the picture it holds or is about to receive.
  qint32 imageTag() const { return fImageTag; }
  // The picture button, the mode and pictureArea's tag together.
  PictureView pictureView() const;
  void setPictureView(const PictureView &view);
  // The picture step (UpdatePicture), run after every change of the selected
  // entry: brings the button and pictureArea in line with the selected entry, lays
  // the window out and marks the selected translation (ConnectPictures gives it).
  void setPictureStep(std::function<void()> step) { pictureStep_ = std::move(step); }
  void UpdatePicture();
  // Show/Hide Picture (Alt+Space, the picture button): switches picture mode
  // while the button is visible.
  void ShowHidePictureExecute();

  // The main menu that drops down from the menu button.
  QMenu *MainMenu() const { return mainMenu_; }
  // Img0..Img3: the 18 x 12 language flags.
  const QImage &Img(int language) const { return flags_.at(language); }

  // The surfaces as last drawn, the content's painter, and the controls.
  const QImage &headerImage() const { return bmpTop; }
  const QImage &translateImage() {
    ensureContentDrawn();
    return bmpTranslate;
  }
  const QImage &listImage() const { return bmpList; }
  const ContentPainter &contentPainter() {
    ensureContentDrawn();
    return painter_;
  }
  PaintBox *headerCanvas() const { return headerCanvas_; }
  PaintBox *contentCanvas() const { return contentCanvas_; }
  QWidget *contentScroller() const { return scrollBox_; }
  QLabel *pictureArea() const { return pictureArea_; }
  PaintBox *pictureButton() const { return pictureButton_; }
  ButtonPanel *buttonPanel() const { return panel_; }
  QLineEdit *keyReceiver() const { return keyReceiver_; }

  bool busy() const;
  // The busy indicator at once, for work that holds the window's thread.
  void setBusyNow(bool busy);

public slots:
  // The busy indicator runs while background fetches do.
  void setBusy(bool busy);
  // The lookup could not complete: its text is shown, and a lookup of the
  // entered-word rule that is running ends early.
  void lookupFailed(const QString &text);
  // A picture download has ended (ImageLoaded): its file is shown only while
  // pictureArea still waits for that picture.
  void ImageLoaded(qint32 id, const QString &fileName, bool ok);

signals:
  // Emitted in this order by FormClose: empty the reply cache, save the settings.
  void closing();
  void activated();
  // The picture button was clicked.
  void pictureButtonClicked();
  // A double click on the translation area while a translation is selected:
  // reverse the translation (the window runs TransReverse itself).
  void reverseTranslationRequested();
  // What the word lookup must follow: the entered word, the active language.
  void wordEnteredChanged(const QString &word);
  void activeLanguageChanged(int language);
  // Commands carried out elsewhere: "Refresh word" with the typed text,
  // "Clear cash", and "Speek" with the active language and the typed text.
  void refreshWordRequested(const QString &typed);
  void clearCacheRequested();
  void speakRequested(int language, const QString &text);
  // The switches of the clipboard monitor and of hiding on lost focus.
  void monitorClipboardChanged(bool on);
  void hideOnLostFocusChanged(bool on);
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
  bool event(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void FormCreate();
  void FormActivate();
  void FormDestroy();
  // The tray icon and the lost-activation rule (mainformtray.cpp).
  void CreateTrayIcon();
  void CanvasTopPaint();
  void CanvasTranslatePaint(QPainter &painter);
  void CanvasTranslateMouseDown(QMouseEvent *event);
  void CanvasTranslateMouseMove(QMouseEvent *event);
  void CanvasTranslateMouseUp(QMouseEvent *event);
  void CanvasTranslateDblClick();
  // Keys reach the window before the focused control: a command's shortcut
  // runs the command, any other character is typed. True when taken.
  bool FormKeyDown(QKeyEvent *event);
  QAction *commandForKey(const QKeyEvent *event) const;
  quint32 now() const { return clock_ ? clock_() : MonotonicTickCount(); }
  void clearSearchResults();

  // The commands and the menus (mainformcommands.cpp).
  void CreateCommands();
  void CreateMenus();
  void onCommand(const char *name, std::function<void(QAction *)> execute,
                 std::function<void(QAction *)> update = {});
  void BkSpExecute();
  void aEscExecute();
  void HelpContentsExecute();
  void LanguageExecute(QAction *action);
  void LanguageUpdate(QAction *action);
  void TransReverseExecute();
  void TransReverseUpdate(QAction *action);
  void NextWordExecute(bool next);
  void NextWordUpdate(QAction *action);
  void f1Execute(QAction *action);
  void f1Update(QAction *action);
  void FindExecute(bool match);
  void FindPageExecute(bool next);
  void FindClearExecute();
  void UpdateSearchCommand(QAction *action, bool enabled);
  void SwitchExecute(bool monitorClipboard);
  void SwitchUpdate(QAction *action, bool monitorClipboard);
  void InformationSound();
  // Paints the list under the content on bmpList: the search results or
  // the suggestions.
  void DrawList();
  void setCanvasCursor(Qt::CursorShape shape);
  void RepaintHeader();
  void resizeTranslateSurface(int height, SurfaceFollows follows);
  // UpdateLayout measures at once but draws the content when it is first
  // needed: painted, hit-tested, marked or read. A look-up that lays the
  // window out twice in one turn of the event loop (the reply read, then
  // its entry selected) draws once.
  void ensureContentDrawn();
  int searchResults() const { return searchResultCount_ ? searchResultCount_() : 0; }

  // Window state.
  QString fCapCaption;
  ContentState fState;
  int fActiveLanguage = -1;
  int fPictTag = 0;
  qint32 fImageTag = 0;
  bool fDragging = false;
  bool fHeaderPainted = false;
  bool fContentDirty = false; // bmpTranslate and the strips wait for ensureContentDrawn
  quint32 fLastKeyTick = 0;
  QString fLookupError; // set while the entered-word rule's lookup fails
  // The window's own clock, message box, browser and sound; tests replace them.
  TickClock clock_;
  std::function<void(const QString &)> messageBox_;
  std::function<bool(const QUrl &)> openUrl_;
  std::function<void()> beep_;
  std::function<bool()> trayAvailable_;

  // The surfaces and what draws them.
  QImage bmpTop;
  QImage bmpTranslate;
  QImage bmpList;
  std::optional<ListPicture> listDrawn_; // what bmpList shows
  ContentPainter painter_;
  ContentLayout contentLayout_; // of the model and state at the last UpdateLayout
  std::array<QImage, 4> flags_;

  // The word and the lookup's operations on it.
  WordModel emptyModel_;
  WordModel *model_ = &emptyModel_;
  std::function<void(int)> loadTranslations_;
  std::function<void()> clearWord_;
  std::function<void()> pictureStep_;
  std::function<int()> searchResultCount_;
  std::function<void(QImage &)> drawList_;
  std::function<void(const QString &, const QString &)> lookupWord_;
  WordJump *jump_ = nullptr;
  TSearchList *search_ = nullptr;
  Settings *settings_ = nullptr;

  // The commands, by name and by shortcut, with their update handlers.
  QHash<QString, QAction *> commands_;
  QHash<int, QAction *> shortcuts_;
  QHash<QAction *, std::function<void(QAction *)>> updates_;

  // Controls.
  QMenu *mainMenu_ = nullptr;
  QMenu *trayMenu_ = nullptr;
  QMenu *administrator_ = nullptr;
  QTimer *typingTimer_ = nullptr;
  PaintBox *headerCanvas_ = nullptr;
  ButtonPanel *panel_ = nullptr;
  PaintBox *pictureButton_ = nullptr;
  QWidget *scrollBox_ = nullptr;
  PaintBox *contentCanvas_ = nullptr;
  QLabel *pictureArea_ = nullptr;
  QLineEdit *keyReceiver_ = nullptr;
  WindowMover *mover_ = nullptr;
  QSystemTrayIcon *trayIcon_ = nullptr;
  QTimer *trayClick_ = nullptr; // a single click opens TrayMenu unless it was the first of a double click
};

} // namespace lumio
