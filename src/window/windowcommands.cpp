// The window's commands: the actions of the command table with their
// execute and update handlers, their keys, the main menu and the
// notification area's menu.
#include "windowcommands.h"

#include "dictionary/languages.h"
#include "service/picturestep.h"
#include "session/dictionarysession.h"
#include "settings/settings.h"
#include "window/buttonpanel.h"
#include "window/desktopservices.h"
#include "window/listpictures.h"
#include "window/mainwindow.h"
#include "window/pictures.h"
#include "window/quickpick.h"
#include "window/windowscale.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QUrl>

namespace lumio {

namespace {

// Ties visibility to availability: a command that cannot act leaves its menu instead of showing
// greyed. Because run() checks isEnabled() after the update, hiding an action this way also stops
// its key.
void setShown(QAction *action, bool on) {
  action->setEnabled(on);
  action->setVisible(on);
}

// A menu picture for screens of single and of double density.
template <typename Draw> QIcon iconOf(Draw draw) {
  QIcon icon;
  // Both pixmaps go into one icon, and QIcon picks the better one for the screen it is painted on.
  for (const qreal ratio : {1.0, 2.0})
    icon.addPixmap(QPixmap::fromImage(draw(ratio)));
  return icon;
}

} // namespace

// The commands have to exist before the menus, since createMenus() looks each of them up with
// command(). The actions, the menus and this object are children of the window, which deletes
// them.
WindowCommands::WindowCommands(MainWindow &window, DictionarySession &session, DesktopServices &desktop)
    : QObject(&window), window_(window), session_(session), desktop_(desktop) {
  mainMenu_ = new QMenu(&window_);
  mainMenu_->setObjectName(QStringLiteral("MainMenu"));
  createCommands();
  createMenus();
}

// Makes the action of each table row first and attaches the handlers afterwards, because
// onCommand() finds the action through commands_.
void WindowCommands::createCommands() {
  for (const CommandSpec &spec : commandTable()) {
    auto *action = new QAction(QCoreApplication::translate(CommandCaptionContext, spec.caption), &window_);
    action->setObjectName(QLatin1String(spec.name));
    // The tag travels with the action as its data; handlers shared by several commands read it
    // back as a language, a row or a theme.
    action->setData(spec.tag);
    // The window dispatches the keys itself (handleKey); the shortcut is
    // set for the menus to show.
    action->setShortcut(spec.shortcut);
    // The default, window-wide context could let Qt trigger the action by itself, past the update
    // that run() does first.
    action->setShortcutContext(Qt::WidgetShortcut);
    // A command marked Never starts disabled, and run() refuses it unless an update handler
    // enables it.
    action->setEnabled(spec.enabling != CommandEnabling::Never);
    commands_[size_t(spec.command)] = action;
    // The lookup key is the shortcut's first chord as one integer, the form commandForKey() builds
    // from an event. Chords have to be unique in the table: a second insert of the same one
    // replaces the first.
    if (!spec.shortcut.isEmpty())
      shortcuts_.insert(spec.shortcut[0].toCombined(), action);
  }

  // The handlers keep this pointer, so the session has to live as long as they do.
  DictionarySession *session = &session_;
  onCommand(
      Command::EraseLastCharacter, [session](QAction *) { session->eraseLastCharacter(); },
      [session](QAction *action) { action->setEnabled(!session->typedText().isEmpty()); });
  onCommand(Command::NextTranslation, [session](QAction *) { session->selectNextTranslation(); });
  onCommand(Command::PreviousTranslation, [session](QAction *) { session->selectPreviousTranslation(); });
  onCommand(
      Command::ReverseTranslation, [session](QAction *) { session->reverseTranslation(); },
      [this](QAction *action) { updateReverseTranslation(action); });
  onCommand(
      Command::PreviousInAlphabet, [this](QAction *) { jumpInAlphabet(false); },
      [this](QAction *action) { updateAlphabetJump(action); });
  onCommand(
      Command::NextInAlphabet, [this](QAction *) { jumpInAlphabet(true); },
      [this](QAction *action) { updateAlphabetJump(action); });
  // One handler serves both entry commands, so they appear and vanish together on the window's
  // single answer.
  const auto updateEntryCommand = [this](QAction *action) {
    setShown(action, window_.entryCommandsEnabled());
  };
  onCommand(
      Command::PreviousEntry, [session](QAction *) { session->selectPreviousEntry(); }, updateEntryCommand);
  onCommand(
      Command::NextEntry, [session](QAction *) { session->selectNextEntry(); }, updateEntryCommand);
  onCommand(Command::OpenManual, [this](QAction *) { openManual(); });
  onCommand(
      Command::SpeakTypedText, [session](QAction *) { session->speak(); },
      [session](QAction *action) { setShown(action, session->canSpeak()); });
  // The tag says which language is meant, so five commands need only one pair of handlers.
  // SwitchToSerbianByAltZ gets the same handlers but no place in the menus.
  for (const Command name : {Command::SwitchToSerbian, Command::SwitchToSerbianByAltZ,
                             Command::SwitchToEnglish, Command::SwitchToGerman, Command::SwitchToFrench})
    onCommand(
        name, [this](QAction *action) { returnToLanguageOf(action); },
        [this](QAction *action) { updateLanguageCommand(action); });
  onCommand(Command::EraseTextOrHide, [this](QAction *) { eraseTextOrHide(); });
  onCommand(Command::ShowWindow, [this](QAction *) { window_.showFromTray(); });
  onCommand(Command::Quit, [this](QAction *) { window_.close(); });
  // The flag picks the switch: true for monitoring the clipboard, false for hiding on lost focus.
  onCommand(
      Command::MonitorClipboard, [this](QAction *) { toggleSwitch(true); },
      [this](QAction *action) { updateSwitch(action, true); });
  onCommand(
      Command::HideOnLostFocus, [this](QAction *) { toggleSwitch(false); },
      [this](QAction *action) { updateSwitch(action, false); });
  onCommand(
      Command::KeepHistory, [session](QAction *) { session->setKeepHistory(!session->keepHistory()); },
      [session](QAction *action) {
        action->setEnabled(session->historyAvailable());
        // QAction flips its own tick when triggered, so the tick is set again from the session,
        // which holds the real state.
        action->setChecked(session->keepHistory());
      });
  onCommand(
      Command::ClearHistory, [session](QAction *) { session->clearHistory(); },
      [session](QAction *action) { action->setEnabled(session->historyAvailable()); });
  onCommand(
      Command::ToggleOnWordList, [session](QAction *) { session->toggleSelectedEntryOnWordList(); },
      [session](QAction *action) {
        // Needs both a history and a selected entry; a negative index means that none is selected.
        action->setEnabled(session->historyAvailable() && session->selectedEntry() >= 0);
        action->setChecked(session->selectedEntryIsOnWordList());
      });
  onCommand(Command::ClearCache, [session](QAction *) { session->clearCache(); });
  onCommand(Command::BindGlobalShortcuts, [this](QAction *) { emit window_.globalShortcutsRequested(); });
  onCommand(Command::RefreshWord, [session](QAction *) { session->refreshWord(); });
  onCommand(
      Command::TogglePicture, [session](QAction *) { session->togglePictureMode(); },
      [session](QAction *action) { setShown(action, showHidePictureEnabled(session->pictureView())); });
  // The tag is the row number that pickRow() and updateRowPick() hand on.
  for (const Command name :
       {Command::PickRow1, Command::PickRow2, Command::PickRow3, Command::PickRow4, Command::PickRow5})
    onCommand(
        name, [this](QAction *action) { pickRow(action); },
        [this](QAction *action) { updateRowPick(action); });
  onCommand(Command::SearchContaining, [this](QAction *) { searchTerms(false); });
  onCommand(Command::SearchMatched, [this](QAction *) { searchTerms(true); });
  onCommand(
      Command::PreviousPage, [session](QAction *) { session->previousPage(); },
      [this, session](QAction *action) { updatePageCommand(action, session->hasPreviousPage()); });
  onCommand(
      Command::NextPage, [session](QAction *) { session->nextPage(); },
      [this, session](QAction *action) { updatePageCommand(action, session->hasNextPage()); });
  onCommand(
      Command::ClearSearchResults, [session](QAction *) { session->clearSearchResults(); },
      [this, session](QAction *action) { updatePageCommand(action, session->searchResultCount() > 0); });
  createHistoryCommands();
  // The themes differ only in their tag, read as a ThemeSetting. Choosing one just emits the
  // window's signal; the tick follows the settings, so it moves once they hold the new theme.
  for (const Command name : {Command::ThemeAsDesktop, Command::ThemeLight, Command::ThemeDark})
    onCommand(
        name, [this](QAction *action) { emit window_.themeChosen(ThemeSetting(action->data().toInt())); },
        [this](QAction *action) {
          const Settings *settings = session_.settings();
          action->setChecked(settings && int(settings->theme) == action->data().toInt());
        });
  // Enabled only while a step would change the zoom. nextZoom() leaves the ends where they are, so
  // at 200 percent zooming in is disabled, and at 100 percent zooming out is.
  onCommand(
      Command::ZoomIn, [this](QAction *) { zoomBy(+1); },
      [this](QAction *action) { action->setEnabled(nextZoom(window_.zoom(), +1) != window_.zoom()); });
  onCommand(
      Command::ZoomOut, [this](QAction *) { zoomBy(-1); },
      [this](QAction *action) { action->setEnabled(nextZoom(window_.zoom(), -1) != window_.zoom()); });
  onCommand(
      Command::ZoomReset, [this](QAction *) { zoomBy(0); },
      [this](QAction *action) { action->setEnabled(window_.zoom() != NormalZoom); });
}

// The step starts from the window's present zoom, but the result goes to the session: at 125
// percent, direction +1 hands it 150.
void WindowCommands::zoomBy(int direction) { session_.setZoom(nextZoom(window_.zoom(), direction)); }

// Stores both handlers for the life of this object: execute in the connection to triggered, so
// that a menu click and run() reach the same code, and update in updates_, keyed by the action.
// Without an update handler the enabled state set in createCommands() stays. Call it once per
// command: a second call would add another execute handler but replace the update handler.
void WindowCommands::onCommand(Command name, std::function<void(QAction *)> execute,
                               std::function<void(QAction *)> update) {
  QAction *action = command(name);
  connect(action, &QAction::triggered, this, [action, execute = std::move(execute)] { execute(action); });
  if (update)
    updates_.insert(action, std::move(update));
}

// Accepts a null action, so the result of commandForKey() can be passed straight in.
bool WindowCommands::run(QAction *action) {
  if (!action)
    return false;
  // The action's state may date from the last time a menu opened, so a key has to refresh its own
  // command before the check below.
  if (const auto update = updates_.constFind(action); update != updates_.cend())
    (*update)(action);
  if (!action->isEnabled())
    return false;
  // For a checkable action this flips the tick before the execute handler runs, which is why the
  // handlers ask the session and not the action.
  action->trigger();
  return true;
}

// QHash keeps no fixed order, so an update handler must not count on another one having run before
// it.
void WindowCommands::updateAll() {
  for (auto update = updates_.cbegin(); update != updates_.cend(); ++update)
    update.value()(update.key());
}

// The menus' texts keep the translation context of the window, whose part
// they are.
void WindowCommands::createMenus() {
  // A menu's commands; nullopt stands for a separator.
  const auto add = [this](QMenu *menu, std::initializer_list<std::optional<Command>> names) {
    for (const std::optional<Command> &name : names) {
      if (name)
        menu->addAction(command(*name));
      else
        menu->addSeparator();
    }
  };
  const auto submenu = [this](QMenu *parent, const QString &title) {
    QMenu *menu = parent->addMenu(title);
    // The updates run when a submenu opens too, so a change made since its parent opened still
    // shows.
    connect(menu, &QMenu::aboutToShow, this, &WindowCommands::updateAll);
    return menu;
  };
  // An optional made without a value is empty, which the add helper above turns into a separator.
  const std::optional<Command> rule;

  // Editing the dictionary is not offered: the submenu stays hidden.
  QMenu *administrator =
      submenu(mainMenu_, QCoreApplication::translate("lumio::MainWindow", "Administrator"));
  administrator->setObjectName(QStringLiteral("Administrator"));
  // This hides the entry alone. The commands below it stay in commands_ and shortcuts_, so their
  // enabled state still decides whether a key runs them.
  administrator->menuAction()->setVisible(false);
  add(submenu(administrator, QCoreApplication::translate("lumio::MainWindow", "Edits for active language")),
      {Command::NewEntry, Command::EditEntry, Command::DeleteEntry});
  add(submenu(administrator, QCoreApplication::translate("lumio::MainWindow", "Edits for translations")),
      {Command::NewSerbianTranslation, Command::NewEnglishTranslation, Command::NewGermanTranslation,
       Command::NewFrenchTranslation});
  add(submenu(administrator, QCoreApplication::translate("lumio::MainWindow", "Picture")),
      {Command::SetPicture, Command::UnsetPicture, Command::ReplacePicture, rule, Command::CopyPicture,
       Command::PastePicture});
  add(submenu(administrator, QCoreApplication::translate("lumio::MainWindow", "Search")),
      {Command::SetSearchCriteria, Command::PreviousSearchedTerm, Command::NextSearchedTerm});
  add(administrator, {Command::ApplyPendingUpdates});

  add(submenu(mainMenu_, QCoreApplication::translate("lumio::MainWindow", "Change active language")),
      {Command::SwitchToSerbian, Command::SwitchToEnglish, Command::SwitchToGerman, Command::SwitchToFrench});
  add(mainMenu_, {Command::TogglePicture});
  add(submenu(mainMenu_, QCoreApplication::translate("lumio::MainWindow", "Zoom")),
      {Command::ZoomIn, Command::ZoomOut, Command::ZoomReset});
  add(submenu(mainMenu_, QCoreApplication::translate("lumio::MainWindow", "Theme")),
      {Command::ThemeAsDesktop, Command::ThemeLight, Command::ThemeDark});
  // Without a translated word both alphabet jumps are hidden and the separators around them meet;
  // QMenu collapses neighbouring separators by default, so no double line shows.
  add(submenu(mainMenu_, QCoreApplication::translate("lumio::MainWindow", "Navigate")),
      {Command::PreviousTranslation, Command::NextTranslation, Command::PreviousEntry, Command::NextEntry,
       rule, Command::NextInAlphabet, Command::PreviousInAlphabet, rule, Command::ReverseTranslation});
  add(mainMenu_, {Command::SpeakTypedText,
                  rule,
                  Command::SearchContaining,
                  Command::SearchMatched,
                  Command::PreviousPage,
                  Command::NextPage,
                  Command::ClearSearchResults,
                  rule,
                  Command::ClearCache,
                  Command::RefreshWord,
                  rule,
                  Command::MonitorClipboard,
                  Command::HideOnLostFocus,
                  Command::BindGlobalShortcuts,
                  rule,
                  Command::ToggleOnWordList,
                  Command::ShowHistory,
                  Command::ShowWordList,
                  Command::ExportForAnki,
                  Command::SendToAnki,
                  Command::KeepHistory,
                  Command::ClearHistory,
                  rule,
                  Command::OpenManual,
                  rule,
                  Command::EraseTextOrHide,
                  Command::PickRow1,
                  Command::PickRow2,
                  Command::PickRow3,
                  Command::PickRow4,
                  Command::PickRow5,
                  Command::Quit});
  connect(mainMenu_, &QMenu::aboutToShow, this, &WindowCommands::updateAll);

  trayMenu_ = new QMenu(&window_);
  trayMenu_->setObjectName(QStringLiteral("TrayMenu"));
  // The title is an action of the menu's own, outside commands_, so no update handler enables it
  // again.
  trayMenu_->addAction(QCoreApplication::translate("lumio::MainWindow", "Lumio by Brevant"))
      ->setEnabled(false);
  trayMenu_->addSeparator();
  // Commands also found in the main menu are the same action objects, so one update sets their
  // tick and state for both menus.
  add(trayMenu_,
      {Command::MonitorClipboard, Command::HideOnLostFocus, Command::ShowWindow, rule, Command::Quit});
  connect(trayMenu_, &QMenu::aboutToShow, this, &WindowCommands::updateAll);

  // The menus' pictures.
  const Command languageCommands[] = {Command::SwitchToSerbian, Command::SwitchToEnglish,
                                      Command::SwitchToGerman, Command::SwitchToFrench};
  // The number indexes the array and also selects the flag, so the array has to list the languages
  // in the order of their numbers, from 0 to LanguageCount - 1.
  for (int language = 0; language < LanguageCount; ++language)
    command(languageCommands[language])->setIcon(iconOf([language](qreal ratio) {
      return languageFlag(language, ratio);
    }));
  command(Command::TogglePicture)->setIcon(iconOf(illustrationPicture));
  // The list's pictures wait for the main menu, the only one that shows
  // them (its submenus open from it): the row marks' bold digits load a
  // font face the window does not otherwise need to start.
  connect(mainMenu_, &QMenu::aboutToShow, this, &WindowCommands::addListPictures, Qt::SingleShotConnection);
  // Without this the actions would show no tick, whatever their update handlers pass to
  // setChecked().
  command(Command::MonitorClipboard)->setCheckable(true);
  command(Command::HideOnLostFocus)->setCheckable(true);
  command(Command::KeepHistory)->setCheckable(true);
  command(Command::ToggleOnWordList)->setCheckable(true);
  command(Command::ShowHistory)->setCheckable(true);
  command(Command::ShowWordList)->setCheckable(true);
  // The themes are in no action group: each update handler compares its own tag with the setting.
  for (const Command name : {Command::ThemeAsDesktop, Command::ThemeLight, Command::ThemeDark})
    command(name)->setCheckable(true);
}

// Runs once, just before the main menu first shows. The commands have worked without these
// pictures until then.
void WindowCommands::addListPictures() {
  // The menus are the desktop's: their pictures keep the light colours.
  const auto light = [](QImage (*draw)(qreal, const Theme &)) {
    // Binds the light theme to a drawing function of two arguments, giving iconOf() the function
    // of the ratio alone that it calls.
    return iconOf([draw](qreal ratio) { return draw(ratio, Theme::light()); });
  };
  command(Command::PreviousInAlphabet)->setIcon(light(previousWordPicture));
  command(Command::NextInAlphabet)->setIcon(light(nextWordPicture));
  command(Command::SearchContaining)->setIcon(light(searchContainingPicture));
  command(Command::SearchMatched)->setIcon(light(searchMatchedPicture));
  command(Command::PreviousPage)->setIcon(light(previousPageArrow));
  command(Command::NextPage)->setIcon(light(nextPageArrow));
  // The cast relies on PickRow1 to PickRow5 following one another in Command: row 3 gives
  // PickRow4.
  for (int row = 0; row < 5; ++row)
    command(Command(int(Command::PickRow1) + row))->setIcon(iconOf([row](qreal ratio) {
      return rowMark(row, ratio);
    }));
}

// One command steps back through three states. Typed text is erased; without text a kept list is
// closed; with neither, the window hides in the tray.
void WindowCommands::eraseTextOrHide() {
  // This has to come before the test of the text alone, which would hide the window with its list
  // still open.
  if (session_.typedText().isEmpty() && window_.keptList()) {
    session_.closeList();
    return;
  }
  if (session_.typedText().isEmpty()) {
    window_.hideToTray();
    return;
  }
  session_.eraseTypedText();
}

void WindowCommands::openManual() {
  const Settings *settings = session_.settings();
  if (!settings)
    return;
  // The path brings its own leading slash, so siteUrl is expected without one at its end.
  const QUrl manual(settings->siteUrl + QLatin1String("/lumio/man"));
  desktop_.openUrl(manual);
}

// Offers the languages other than the active one, which is hidden rather than greyed.
void WindowCommands::updateLanguageCommand(QAction *action) {
  setShown(action, action->data().toInt() != session_.activeLanguage());
}

// The tag is cast without a range check, so the table has to give these commands valid Language
// values.
void WindowCommands::returnToLanguageOf(QAction *action) {
  session_.returnToLanguage(Language(action->data().toInt()));
}

void WindowCommands::updateReverseTranslation(QAction *action) {
  setShown(action, session_.canReverseTranslation());
}

// Depends on a translated word only, not on whether it has a neighbour; jumpInAlphabet() deals
// with a missing neighbour itself.
void WindowCommands::updateAlphabetJump(QAction *action) {
  setShown(action, !window_.model().translatedWord.isEmpty());
}

void WindowCommands::jumpInAlphabet(bool next) {
  const QString name = next ? window_.model().nextWord : window_.model().previousWord;
  // The last reply named no such word: there is nowhere to go.
  if (name.isEmpty())
    return;
  // Comes after the check for an empty name, so a jump with nowhere to go leaves the panel's
  // picture alone.
  window_.buttonPanel()->showJumpPicture(next ? nextWordPicture : previousWordPicture);
  session_.jumpToWord(name);
}

// Asks the same quickPickFor() as pickRow(), so the item names the word that the row would lead
// to.
void WindowCommands::updateRowPick(QAction *action) {
  const QuickPick pick = quickPickFor(session_.searchList(), window_.model().startingWords,
                                      session_.activeLanguage(), action->data().toInt(), window_.keptList());
  // A row without a word is hidden and keeps its old text, which then does not show.
  setShown(action, pick.available);
  if (pick.available) {
    // The menu item reads as the word; "&" would make a mnemonic of it.
    QString caption = pick.word;
    // The text a&b becomes a&&b, which the menu shows as a&b. The copy is needed because replace()
    // works in place and pick is const.
    action->setText(caption.replace(u'&', QLatin1String("&&")));
  }
}

// With a kept list the session picks by row number. Otherwise the word is worked out anew from the
// present search list and starting words, so the pick does not rely on the caption set at the last
// update.
void WindowCommands::pickRow(QAction *action) {
  if (window_.keptList()) {
    session_.pickListRow(action->data().toInt());
    return;
  }
  const QuickPick pick = quickPickFor(session_.searchList(), window_.model().startingWords,
                                      session_.activeLanguage(), action->data().toInt());
  // A word without key characters names no reply.
  if (!pick.name.isEmpty())
    session_.jumpToWord(pick.name);
}

void WindowCommands::searchTerms(bool match) {
  // Without a search list nothing is asked for and no beep sounds.
  if (!session_.searchList())
    return;
  session_.searchTerms(match);
  // Sounds once the session has been asked; it says nothing about whether terms were found.
  desktop_.beep();
}

// Sets the two states apart, unlike setShown(). While a list is kept or there are search results
// the command stays visible and is greyed when it cannot act, so on the first page PreviousPage
// shows but is disabled.
void WindowCommands::updatePageCommand(QAction *action, bool enabled) {
  action->setEnabled(enabled);
  action->setVisible(window_.keptList() || session_.searchResultCount() > 0);
}

// Sets the tick only. setChecked() does not emit triggered, so refreshing the menu cannot run
// toggleSwitch().
void WindowCommands::updateSwitch(QAction *action, bool monitorClipboard) {
  action->setChecked(monitorClipboard ? session_.monitorClipboard() : session_.hideOnLostFocus());
}

// Inverts the session's value, not the action's tick, which has already flipped when this runs.
void WindowCommands::toggleSwitch(bool monitorClipboard) {
  if (monitorClipboard)
    session_.setMonitorClipboard(!session_.monitorClipboard());
  else
    session_.setHideOnLostFocus(!session_.hideOnLostFocus());
}

// Called from createCommands() once the actions exist, as onCommand() requires.
void WindowCommands::createHistoryCommands() {
  DictionarySession *session = &session_;
  using Shown = DictionarySession::ShownList;
  // The captures copy the list out of the pair, so the handlers keep it after the loop's temporary
  // list is gone.
  for (const auto &[name, list] :
       {std::pair{Command::ShowHistory, Shown::History}, {Command::ShowWordList, Shown::Words}})
    onCommand(
        name, [session, list = list](QAction *) { session->showList(list); },
        [session, list = list](QAction *action) {
          action->setEnabled(session->historyAvailable());
          // Compares with the one list the session shows, so at most one of the two commands is
          // ticked after an update.
          action->setChecked(session->shownList() == list);
        });
  onCommand(
      Command::ExportForAnki, [this](QAction *) { exportForAnki(); },
      [session](QAction *action) { action->setEnabled(session->canExportForAnki()); });
  onCommand(
      Command::SendToAnki, [session](QAction *) { session->sendToAnki(); },
      [session](QAction *action) { action->setEnabled(session->canSendToAnki()); });
}

void WindowCommands::exportForAnki() {
  // Only a suggestion for the dialog; the export goes to the name that comes back.
  const QString suggested = QDir::home().filePath(session_.ankiFileName());
  const QString fileName = desktop_.chooseSaveFile(
      &window_, QCoreApplication::translate("lumio::MainWindow", "Export for Anki"), suggested,
      QCoreApplication::translate("lumio::MainWindow", "Text files for Anki (*.txt);;All files (*)"));
  // An empty name stands for no file chosen, and then nothing is exported.
  if (!fileName.isEmpty())
    session_.exportForAnki(fileName);
}

// Brings the pressed key to the form the shortcuts are stored in, then looks it up. An unknown
// combination gives nullptr, the default of value(). Whether the command is enabled is left to
// run().
QAction *WindowCommands::commandForKey(const QKeyEvent *event) const {
  // Keys of the number pad carry an extra flag that would keep them from matching the stored
  // shortcuts.
  Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  int key = event->key();
  // Qt reports the number pad's key as Enter and the main one as Return; both are looked up as
  // Return.
  if (key == Qt::Key_Enter)
    key = Qt::Key_Return;
  // Plus is a shifted key on most layouts, and "=" shares its key on many:
  // Ctrl with either zooms in.
  if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
    // Ctrl+= and Ctrl+Shift+Plus both end as Ctrl+Plus. Shift is dropped for these two keys only,
    // so it still tells other shortcuts apart.
    key = Qt::Key_Plus;
    modifiers &= ~Qt::ShiftModifier;
  }
  return shortcuts_.value(QKeyCombination(modifiers, Qt::Key(key)).toCombined());
}

} // namespace lumio
