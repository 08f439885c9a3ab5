// The window's commands: the actions of the command table with their execute
// and update handlers, the main menu and the notification area's menu.
#include "mainwindow.h"

#include "dictionary/languages.h"
#include "service/searchlist.h"
#include "session/dictionarysession.h"
#include "settings/settings.h"
#include "window/buttonpanel.h"
#include "window/commandtable.h"
#include "window/listpainter.h"
#include "window/listpictures.h"
#include "window/paintbox.h"
#include "window/pictures.h"
#include "window/quickpick.h"
#include "window/windowscale.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QUrl>

namespace lumio {

namespace {

// One flag drives both properties, so a hidden action is also disabled and runCommand refuses it
// when its key is pressed.
void setShown(QAction *action, bool on) {
  action->setEnabled(on);
  action->setVisible(on);
}

// A menu picture for screens of single and of double density.
template <typename Draw> QIcon iconOf(Draw draw) {
  // Both drawings go into one QIcon, and Qt picks the one that suits the screen. The draw function
  // takes the ratio as its one argument.
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0})
    icon.addPixmap(QPixmap::fromImage(draw(ratio)));
  return icon;
}

} // namespace

// Gathers what the list shows into one ListContent, reduces it to a comparable ListPicture, and
// draws only if that differs from the picture drawn last. Whatever changes the look of the list
// must therefore be part of the content, or the old drawing stays.
void MainWindow::drawList() {
  ListContent content;
  // Null when neither the history nor the word list is shown; the caption then stays empty.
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
  // The namespace is needed: inside this method the plain name would find MainWindow::drawList and
  // not the free function.
  lumio::drawList(listSurface_, content);
  // Stored after the drawing, so that listDrawn_ describes what is on the surface.
  listDrawn_ = std::move(picture);
}

// Works in two passes: the loop makes an action for each row of the command table, then onCommand
// attaches the handlers. The order matters, because onCommand looks up actions that must already
// exist.
void MainWindow::createCommands() {
  for (const CommandSpec &spec : commandTable()) {
    auto *action = new QAction(QCoreApplication::translate(CommandCaptionContext, spec.caption), this);
    action->setObjectName(QLatin1String(spec.name));
    // The handlers read the tag back with data().toInt(): as a language for the language commands,
    // a row for the row picks and a ThemeSetting for the themes.
    action->setData(spec.tag);
    // The window dispatches the keys itself (handleKey); the shortcut is
    // set for the menus to show.
    action->setShortcut(spec.shortcut);
    // With Qt's default window-wide context Qt could answer the key as well as handleKey.
    action->setShortcutContext(Qt::WidgetShortcut);
    // updateCommands leaves this state alone for a command that has no update handler.
    action->setEnabled(spec.enabling != CommandEnabling::Never);
    commands_[size_t(spec.command)] = action;
    // Keys are looked up by the first chord, key and modifiers packed into one int. An empty
    // sequence has no first chord to read.
    if (!spec.shortcut.isEmpty())
      shortcuts_.insert(spec.shortcut[0].toCombined(), action);
  }

  // The handlers capture this pointer by value. It stays valid because the session is a member of
  // the window, which is also the context of the connections.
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
  // Shared by both entry commands, so they appear and disappear together.
  const auto updateEntryCommand = [this](QAction *action) { setShown(action, entryCommandsEnabled()); };
  onCommand(
      Command::PreviousEntry, [session](QAction *) { session->selectPreviousEntry(); }, updateEntryCommand);
  onCommand(
      Command::NextEntry, [session](QAction *) { session->selectNextEntry(); }, updateEntryCommand);
  onCommand(Command::OpenManual, [this](QAction *) { openManual(); });
  onCommand(
      Command::SpeakTypedText, [session](QAction *) { session->speak(); },
      [session](QAction *action) { setShown(action, session->canSpeak()); });
  // One pair of handlers serves the five commands; the tag of the action tells them which language
  // is meant.
  for (const Command name : {Command::SwitchToSerbian, Command::SwitchToSerbianByAltZ,
                             Command::SwitchToEnglish, Command::SwitchToGerman, Command::SwitchToFrench})
    onCommand(
        name, [this](QAction *action) { returnToLanguageOf(action); },
        [this](QAction *action) { updateLanguageCommand(action); });
  onCommand(Command::EraseTextOrHide, [this](QAction *) { eraseTextOrHide(); });
  onCommand(Command::ShowWindow, [this](QAction *) { showFromTray(); });
  onCommand(Command::Quit, [this](QAction *) { close(); });
  // The flag chooses the switch here and in updateSwitch: true is clipboard monitoring, false is
  // hiding on lost focus. Both handlers of a command must pass the same value.
  onCommand(
      Command::MonitorClipboard, [this](QAction *) { toggleSwitch(true); },
      [this](QAction *action) { updateSwitch(action, true); });
  onCommand(
      Command::HideOnLostFocus, [this](QAction *) { toggleSwitch(false); },
      [this](QAction *action) { updateSwitch(action, false); });
  // Qt flips the mark of a checkable action before it emits triggered. The handler therefore
  // negates the session's value, not the mark, and the next update sets the mark from the session.
  onCommand(
      Command::KeepHistory, [session](QAction *) { session->setKeepHistory(!session->keepHistory()); },
      [session](QAction *action) {
        action->setEnabled(session->historyAvailable());
        action->setChecked(session->keepHistory());
      });
  onCommand(
      Command::ClearHistory, [session](QAction *) { session->clearHistory(); },
      [session](QAction *action) { action->setEnabled(session->historyAvailable()); });
  onCommand(
      Command::ToggleOnWordList, [session](QAction *) { session->toggleSelectedEntryOnWordList(); },
      [session](QAction *action) {
        // A negative index means that no entry is selected, so there is nothing to put on the
        // list.
        action->setEnabled(session->historyAvailable() && session->selectedEntry() >= 0);
        action->setChecked(session->selectedEntryIsOnWordList());
      });
  onCommand(Command::ClearCache, [session](QAction *) { session->clearCache(); });
  onCommand(Command::BindGlobalShortcuts, [this](QAction *) { emit globalShortcutsRequested(); });
  onCommand(Command::RefreshWord, [session](QAction *) { session->refreshWord(); });
  onCommand(
      Command::TogglePicture, [session](QAction *) { session->togglePictureMode(); },
      [session](QAction *action) { setShown(action, showHidePictureEnabled(session->pictureView())); });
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
  // Must follow the loop over the table, since it attaches handlers to those actions too.
  createHistoryCommands();
  // The choice is announced by a signal and not stored here. The mark follows the settings, so it
  // moves once they hold the new theme; without settings no theme is marked.
  for (const Command name : {Command::ThemeAsDesktop, Command::ThemeLight, Command::ThemeDark})
    onCommand(
        name, [this](QAction *action) { emit themeChosen(ThemeSetting(action->data().toInt())); },
        [this](QAction *action) {
          const Settings *settings = session_.settings();
          action->setChecked(settings && int(settings->theme) == action->data().toInt());
        });
  // At the end of the zoom range nextZoom returns the present zoom, which disables the command.
  onCommand(
      Command::ZoomIn, [this](QAction *) { zoomBy(+1); },
      [this](QAction *action) { action->setEnabled(nextZoom(zoom(), +1) != zoom()); });
  onCommand(
      Command::ZoomOut, [this](QAction *) { zoomBy(-1); },
      [this](QAction *action) { action->setEnabled(nextZoom(zoom(), -1) != zoom()); });
  // Direction 0 stands for the return to the normal zoom.
  onCommand(
      Command::ZoomReset, [this](QAction *) { zoomBy(0); },
      [this](QAction *action) { action->setEnabled(zoom() != NormalZoom); });
}

void MainWindow::zoomBy(int direction) { session_.setZoom(nextZoom(zoom(), direction)); }

// Connects execute to the action and files update under it for runCommand and updateCommands. The
// action must exist already. Calling this twice for one command would connect a second execute
// handler beside the first.
void MainWindow::onCommand(Command name, std::function<void(QAction *)> execute,
                           std::function<void(QAction *)> update) {
  QAction *action = command(name);
  // The triggered signal carries the checked state but not the action, so the lambda captures the
  // action for handlers that read its tag.
  connect(action, &QAction::triggered, this, [action, execute = std::move(execute)] { execute(action); });
  if (update)
    updates_.insert(action, std::move(update));
}

// Returns true only if the action was triggered. Null, as from a key without a command, gives
// false.
bool MainWindow::runCommand(QAction *action) {
  if (!action)
    return false;
  // The state may date from the last opened menu, so it is brought up to date first. For example,
  // EraseLastCharacter with no typed text is disabled here and the call returns false.
  if (const auto update = updates_.constFind(action); update != updates_.cend())
    (*update)(action);
  if (!action->isEnabled())
    return false;
  action->trigger();
  return true;
}

// The handlers run in the container's order, not that of the table, so no update may rely on
// another having run before it.
void MainWindow::updateCommands() {
  for (auto update = updates_.cbegin(); update != updates_.cend(); ++update)
    update.value()(update.key());
}

// Needs the actions of createCommands and an existing mainMenu_. The menus share the actions:
// MonitorClipboard stands in the main menu and in the tray menu with one state and one mark.
void MainWindow::createMenus() {
  // A menu's commands; nullopt stands for a separator.
  const auto add = [this](QMenu *menu, std::initializer_list<std::optional<Command>> names) {
    for (const std::optional<Command> &name : names) {
      if (name)
        menu->addAction(command(*name));
      else
        menu->addSeparator();
    }
  };
  // Each submenu refreshes the commands when it opens, so its items are current even if something
  // changed while the parent menu was open.
  const auto submenu = [this](QMenu *parent, const QString &title) {
    QMenu *menu = parent->addMenu(title);
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
    return menu;
  };
  // An empty optional, which add turns into a separator.
  const std::optional<Command> rule;

  // Editing the dictionary is not offered: the submenu stays hidden.
  administrator_ = submenu(mainMenu_, tr("Administrator"));
  administrator_->setObjectName(QStringLiteral("Administrator"));
  // The parent menu shows a submenu through its menuAction, so that is what must be hidden.
  administrator_->menuAction()->setVisible(false);
  add(submenu(administrator_, tr("Edits for active language")),
      {Command::NewEntry, Command::EditEntry, Command::DeleteEntry});
  add(submenu(administrator_, tr("Edits for translations")),
      {Command::NewSerbianTranslation, Command::NewEnglishTranslation, Command::NewGermanTranslation,
       Command::NewFrenchTranslation});
  add(submenu(administrator_, tr("Picture")),
      {Command::SetPicture, Command::UnsetPicture, Command::ReplacePicture, rule, Command::CopyPicture,
       Command::PastePicture});
  add(submenu(administrator_, tr("Search")),
      {Command::SetSearchCriteria, Command::PreviousSearchedTerm, Command::NextSearchedTerm});
  add(administrator_, {Command::ApplyPendingUpdates});

  // The item of the active language is hidden by its update handler, so the submenu offers the
  // others.
  add(submenu(mainMenu_, tr("Change active language")),
      {Command::SwitchToSerbian, Command::SwitchToEnglish, Command::SwitchToGerman, Command::SwitchToFrench});
  add(mainMenu_, {Command::TogglePicture});
  add(submenu(mainMenu_, tr("Zoom")), {Command::ZoomIn, Command::ZoomOut, Command::ZoomReset});
  add(submenu(mainMenu_, tr("Theme")), {Command::ThemeAsDesktop, Command::ThemeLight, Command::ThemeDark});
  add(submenu(mainMenu_, tr("Navigate")),
      {Command::PreviousTranslation, Command::NextTranslation, Command::PreviousEntry, Command::NextEntry,
       rule, Command::NextInAlphabet, Command::PreviousInAlphabet, rule, Command::ReverseTranslation});
  // Groups may lose items when their update handlers hide them. QMenu by default collapses
  // separators that become adjacent, so no double lines remain.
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
  connect(mainMenu_, &QMenu::aboutToShow, this, &MainWindow::updateCommands);

  trayMenu_ = new QMenu(this);
  trayMenu_->setObjectName(QStringLiteral("TrayMenu"));
  // A disabled item serves as the heading of the menu.
  trayMenu_->addAction(tr("Lumio by Brevant"))->setEnabled(false);
  trayMenu_->addSeparator();
  add(trayMenu_,
      {Command::MonitorClipboard, Command::HideOnLostFocus, Command::ShowWindow, rule, Command::Quit});
  connect(trayMenu_, &QMenu::aboutToShow, this, &MainWindow::updateCommands);

  // The menus' pictures.
  const Command languageCommands[] = {Command::SwitchToSerbian, Command::SwitchToEnglish,
                                      Command::SwitchToGerman, Command::SwitchToFrench};
  // The language number is the index into languageCommands, so the array must keep the order of
  // the numbers and hold at least LanguageCount commands.
  for (int language = 0; language < LanguageCount; ++language)
    command(languageCommands[language])->setIcon(iconOf([language](qreal ratio) {
      return languageFlag(language, ratio);
    }));
  command(Command::TogglePicture)->setIcon(iconOf(illustrationPicture));
  // The menus are the desktop's: their pictures keep the light colours.
  const auto light = [](QImage (*draw)(qreal, const Theme &)) {
    return iconOf([draw](qreal ratio) { return draw(ratio, Theme::light()); });
  };
  command(Command::PreviousInAlphabet)->setIcon(light(previousWordPicture));
  command(Command::NextInAlphabet)->setIcon(light(nextWordPicture));
  command(Command::SearchContaining)->setIcon(light(searchContainingPicture));
  command(Command::SearchMatched)->setIcon(light(searchMatchedPicture));
  command(Command::PreviousPage)->setIcon(light(previousPageArrow));
  command(Command::NextPage)->setIcon(light(nextPageArrow));
  // Relies on PickRow1 to PickRow5 being consecutive in Command: row 2 gives PickRow1 + 2, which
  // is PickRow3.
  for (int row = 0; row < 5; ++row)
    command(Command(int(Command::PickRow1) + row))->setIcon(iconOf([row](qreal ratio) {
      return rowMark(row, ratio);
    }));
  // The update handlers call setChecked on these actions, and a mark shows only on a checkable
  // one.
  command(Command::MonitorClipboard)->setCheckable(true);
  command(Command::HideOnLostFocus)->setCheckable(true);
  command(Command::KeepHistory)->setCheckable(true);
  command(Command::ToggleOnWordList)->setCheckable(true);
  command(Command::ShowHistory)->setCheckable(true);
  command(Command::ShowWordList)->setCheckable(true);
  // No action group keeps the themes exclusive; each update compares the theme in the settings
  // with its own tag.
  for (const Command name : {Command::ThemeAsDesktop, Command::ThemeLight, Command::ThemeDark})
    command(name)->setCheckable(true);
}

// Each call takes one step. Typed text is erased first, even while a kept list is shown; without
// text a kept list is closed; with neither, the window is put away.
void MainWindow::eraseTextOrHide() {
  if (session_.typedText().isEmpty() && keptList()) {
    session_.closeList();
    return;
  }
  if (session_.typedText().isEmpty()) {
    hideToTray();
    return;
  }
  session_.eraseTypedText();
}

void MainWindow::openManual() {
  const Settings *settings = session_.settings();
  // Without settings the address of the site is unknown, and the command does nothing.
  if (!settings)
    return;
  // The path brings its own slash, so siteUrl should not end in one.
  const QUrl manual(settings->siteUrl + QLatin1String("/lumio/man"));
  desktop_.openUrl(manual);
}

void MainWindow::updateLanguageCommand(QAction *action) {
  setShown(action, action->data().toInt() != session_.activeLanguage());
}

void MainWindow::returnToLanguageOf(QAction *action) { session_.returnToLanguage(action->data().toInt()); }

void MainWindow::updateReverseTranslation(QAction *action) {
  setShown(action, session_.canReverseTranslation());
}

// Tests the translated word, not its neighbours, so the commands can be shown at an end of the
// alphabet; jumpInAlphabet then finds an empty name and returns.
void MainWindow::updateAlphabetJump(QAction *action) { setShown(action, !model().translatedWord.isEmpty()); }

void MainWindow::jumpInAlphabet(bool next) {
  // A copy, so the name stays valid even if the session replaces the model during the jump.
  const QString name = next ? model().nextWord : model().previousWord;
  // The last reply named no such word: there is nowhere to go.
  if (name.isEmpty())
    return;
  panel_->showJumpPicture(next ? nextWordPicture : previousWordPicture);
  session_.jumpToWord(name);
}

// Passes the kept list to quickPickFor, so that the items name the rows of whichever list is
// shown. An unavailable row is hidden and keeps its old text.
void MainWindow::updateRowPick(QAction *action) {
  const QuickPick pick = quickPickFor(session_.searchList(), model().startingWords, session_.activeLanguage(),
                                      action->data().toInt(), keptList());
  setShown(action, pick.available);
  if (pick.available) {
    // The menu item reads as the word; "&" would make a mnemonic of it.
    QString caption = pick.word;
    // "salt & pepper" becomes "salt && pepper", which the menu shows with a single sign. The
    // replacement works in place, hence the copy.
    action->setText(caption.replace(u'&', QLatin1String("&&")));
  }
}

// A kept list takes precedence, and the session picks from it by row number. Otherwise the word is
// worked out anew from the current lists, not read from the item's text, which may be older.
void MainWindow::pickRow(QAction *action) {
  if (keptList()) {
    session_.pickListRow(action->data().toInt());
    return;
  }
  const QuickPick pick = quickPickFor(session_.searchList(), model().startingWords, session_.activeLanguage(),
                                      action->data().toInt());
  // A word without key characters names no reply.
  if (!pick.name.isEmpty())
    session_.jumpToWord(pick.name);
}

// The flag chooses between the two searches: false for SearchContaining, true for SearchMatched.
// Without a search list there is neither a search nor a sound.
void MainWindow::searchTerms(bool match) {
  if (!session_.searchList())
    return;
  session_.searchTerms(match);
  informationSound();
}

// Visibility and enabling are separate here, unlike in setShown: on the first page of results
// PreviousPage stays in the menu but is greyed.
void MainWindow::updatePageCommand(QAction *action, bool enabled) {
  action->setEnabled(enabled);
  action->setVisible(keptList() || session_.searchResultCount() > 0);
}

void MainWindow::updateSwitch(QAction *action, bool monitorClipboard) {
  action->setChecked(monitorClipboard ? session_.monitorClipboard() : session_.hideOnLostFocus());
}

void MainWindow::toggleSwitch(bool monitorClipboard) {
  if (monitorClipboard)
    session_.setMonitorClipboard(!session_.monitorClipboard());
  else
    session_.setHideOnLostFocus(!session_.hideOnLostFocus());
}

void MainWindow::informationSound() { desktop_.beep(); }

void MainWindow::showGlobalShortcutsBound(const QStringList &shortcuts) {
  showMessage(tr("The desktop's keyboard shortcuts for Lumio:") + u'\n' + shortcuts.join(u'\n'));
}

void MainWindow::showGlobalShortcutsHelp() {
  // The adjacent literals join into one string, which is also the key of its translation: changing
  // a word here detaches the existing translations.
  showMessage(tr("This desktop offers programs no keyboard shortcuts of their own. Bind a key to the "
                 "command\n\n    lumio --selection\n\nin the desktop's settings:\n"
                 "- GNOME: Settings, Keyboard, Keyboard Shortcuts, Custom Shortcuts;\n"
                 "- KDE Plasma: System Settings, Shortcuts, Add Command;\n"
                 "- Xfce: Settings, Keyboard, Application Shortcuts;\n"
                 "- sway or i3: bindsym $mod+l exec lumio --selection\n\n"
                 "lumio --toggle shows or hides the window."));
}

} // namespace lumio
