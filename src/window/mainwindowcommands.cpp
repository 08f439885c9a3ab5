// The window's commands: the actions of the command table with their execute
// and update handlers, the main menu and the notification area's menu.
#include "mainwindow.h"

#include "dictionary/languages.h"
#include "service/pronunciation.h"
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
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QUrl>

namespace lumio {

namespace {

void setShown(QAction *action, bool on) {
  action->setEnabled(on);
  action->setVisible(on);
}

// A menu picture for screens of single and of double density.
template <typename Draw> QIcon iconOf(Draw draw) {
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0})
    icon.addPixmap(QPixmap::fromImage(draw(ratio)));
  return icon;
}

} // namespace

void MainWindow::drawList() {
  ListContent content;
  content.keptWords = keptList();
  if (content.keptWords)
    content.keptCaption =
        session_.shownList() == DictionarySession::ShownList::History ? tr("History") : tr("Word list");
  content.search = search_;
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
  lumio::drawList(listSurface_, content);
  listDrawn_ = std::move(picture);
}

void MainWindow::createCommands() {
  for (const CommandSpec &spec : commandTable()) {
    auto *action = new QAction(QCoreApplication::translate(CommandCaptionContext, spec.caption), this);
    action->setObjectName(QLatin1String(spec.name));
    action->setData(spec.tag);
    // The window dispatches the keys itself (handleKey); the shortcut is
    // set for the menus to show.
    action->setShortcut(spec.shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setEnabled(spec.enabling != CommandEnabling::Never);
    commands_.insert(action->objectName(), action);
    if (!spec.shortcut.isEmpty())
      shortcuts_.insert(spec.shortcut[0].toCombined(), action);
  }

  DictionarySession *session = &session_;
  onCommand(
      "BkSp", [session](QAction *) { session->eraseLastCharacter(); },
      [session](QAction *action) { action->setEnabled(!session->typedText().isEmpty()); });
  onCommand("TranslationUp", [session](QAction *) { session->selectNextTranslation(); });
  onCommand("TranslationDown", [session](QAction *) { session->selectPreviousTranslation(); });
  onCommand(
      "TransReverse", [session](QAction *) { session->reverseTranslation(); },
      [this](QAction *action) { transReverseUpdate(action); });
  onCommand(
      "PrevWord", [this](QAction *) { nextWordExecute(false); },
      [this](QAction *action) { nextWordUpdate(action); });
  onCommand(
      "NextWord", [this](QAction *) { nextWordExecute(true); },
      [this](QAction *action) { nextWordUpdate(action); });
  const auto wordDownUpdate = [this](QAction *action) { setShown(action, entryCommandsEnabled()); };
  onCommand(
      "WordUp", [session](QAction *) { session->selectPreviousEntry(); }, wordDownUpdate);
  onCommand(
      "WordDown", [session](QAction *) { session->selectNextEntry(); }, wordDownUpdate);
  onCommand("HelpContents", [this](QAction *) { helpContentsExecute(); });
  onCommand(
      "Speak", [this](QAction *) { emit speakRequested(session_.activeLanguage(), session_.typedText()); },
      [this](QAction *action) {
        const CommandState state = speakUpdate(session_.activeLanguage(), session_.typedText());
        action->setEnabled(state.enabled);
        action->setVisible(state.visible);
      });
  for (const char *name : {"SetYugo", "Action2", "SetEnglish", "SetGerman", "SetFrench"})
    onCommand(
        name, [this](QAction *action) { languageExecute(action); },
        [this](QAction *action) { languageUpdate(action); });
  onCommand("aEsc", [this](QAction *) { escapeExecute(); });
  onCommand("Restore", [this](QAction *) { showFromTray(); });
  onCommand("CloseProgram", [this](QAction *) { close(); });
  onCommand(
      "aMonitorClipboard", [this](QAction *) { switchExecute(true); },
      [this](QAction *action) { switchUpdate(action, true); });
  onCommand(
      "aHideOnLostFocus", [this](QAction *) { switchExecute(false); },
      [this](QAction *action) { switchUpdate(action, false); });
  onCommand(
      "KeepHistory", [session](QAction *) { session->setKeepHistory(!session->keepHistory()); },
      [session](QAction *action) {
        action->setEnabled(session->historyAvailable());
        action->setChecked(session->keepHistory());
      });
  onCommand(
      "ClearHistory", [session](QAction *) { session->clearHistory(); },
      [session](QAction *action) { action->setEnabled(session->historyAvailable()); });
  onCommand(
      "WordListEntry", [session](QAction *) { session->toggleSelectedEntryOnWordList(); },
      [session](QAction *action) {
        action->setEnabled(session->historyAvailable() && session->selectedEntry() >= 0);
        action->setChecked(session->selectedEntryIsOnWordList());
      });
  onCommand("ClearCache", [this](QAction *) { emit clearCacheRequested(); });
  onCommand("GlobalShortcuts", [this](QAction *) { emit globalShortcutsRequested(); });
  onCommand("RefreshWord", [this](QAction *) {
    emit refreshWordRequested(session_.activeLanguage(), session_.typedText());
  });
  onCommand(
      "ShowHidePicture", [session](QAction *) { session->togglePictureMode(); },
      [session](QAction *action) { setShown(action, showHidePictureEnabled(session->pictureView())); });
  for (const char *name : {"f1", "f2", "f3", "f4", "f5"})
    onCommand(
        name, [this](QAction *action) { quickPickExecute(action); },
        [this](QAction *action) { quickPickUpdate(action); });
  onCommand("FindTerm", [this](QAction *) { findExecute(false); });
  onCommand("FindMatch", [this](QAction *) { findExecute(true); });
  onCommand(
      "FindPgUp", [this](QAction *) { findPageExecute(false); },
      [this](QAction *action) {
        const HistoryList *kept = keptList();
        updateSearchCommand(action, kept ? kept->page() > 0 : search_ && search_->page() > 0);
      });
  onCommand(
      "FindPgDn", [this](QAction *) { findPageExecute(true); },
      [this](QAction *action) {
        const HistoryList *kept = keptList();
        updateSearchCommand(action, kept ? kept->page() < kept->pages() - 1
                                         : search_ && search_->page() < search_->pages() - 1);
      });
  onCommand(
      "FindClear", [this](QAction *) { findClearExecute(); },
      [this](QAction *action) { updateSearchCommand(action, search_ && search_->count() > 0); });
  createHistoryCommands();
  for (const char *name : {"ThemeSystem", "ThemeLight", "ThemeDark"})
    onCommand(
        name, [this](QAction *action) { emit themeChosen(ThemeSetting(action->data().toInt())); },
        [this](QAction *action) {
          action->setChecked(settings_ && int(settings_->theme) == action->data().toInt());
        });
  onCommand(
      "ZoomIn", [this](QAction *) { zoomExecute(+1); },
      [this](QAction *action) { action->setEnabled(nextZoom(zoom(), +1) != zoom()); });
  onCommand(
      "ZoomOut", [this](QAction *) { zoomExecute(-1); },
      [this](QAction *action) { action->setEnabled(nextZoom(zoom(), -1) != zoom()); });
  onCommand(
      "ZoomReset", [this](QAction *) { zoomExecute(0); },
      [this](QAction *action) { action->setEnabled(zoom() != NormalZoom); });
}

void MainWindow::setSettings(Settings *settings) {
  settings_ = settings;
  if (settings_)
    setZoom(settings_->zoomPercent);
}

void MainWindow::zoomExecute(int direction) {
  setZoom(nextZoom(zoom(), direction));
  if (settings_) {
    settings_->zoomPercent = zoom();
    settings_->saveSettings();
  }
}

void MainWindow::onCommand(const char *name, std::function<void(QAction *)> execute,
                           std::function<void(QAction *)> update) {
  QAction *action = command(QLatin1String(name));
  Q_ASSERT(action);
  connect(action, &QAction::triggered, this, [action, execute = std::move(execute)] { execute(action); });
  if (update)
    updates_.insert(action, std::move(update));
}

bool MainWindow::runCommand(QAction *action) {
  if (!action)
    return false;
  if (const auto update = updates_.constFind(action); update != updates_.cend())
    (*update)(action);
  if (!action->isEnabled())
    return false;
  action->trigger();
  return true;
}

void MainWindow::updateCommands() {
  for (auto update = updates_.cbegin(); update != updates_.cend(); ++update)
    update.value()(update.key());
}

void MainWindow::createMenus() {
  const auto add = [this](QMenu *menu, std::initializer_list<const char *> names) {
    for (const char *name : names) {
      if (*name)
        menu->addAction(command(QLatin1String(name)));
      else
        menu->addSeparator();
    }
  };
  const auto submenu = [this](QMenu *parent, const QString &title) {
    QMenu *menu = parent->addMenu(title);
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
    return menu;
  };
  const char *rule = "";

  // Editing the dictionary is not offered: the submenu stays hidden.
  administrator_ = submenu(mainMenu_, tr("Administrator"));
  administrator_->setObjectName(QStringLiteral("Administrator"));
  administrator_->menuAction()->setVisible(false);
  add(submenu(administrator_, tr("Edits for active language")), {"WordNew", "WordChange", "WordDelete"});
  add(submenu(administrator_, tr("Edits for translations")),
      {"NewYuTrans", "NewEnTrans", "NewDeTrans", "NewFrTrans"});
  add(submenu(administrator_, tr("Picture")),
      {"aSetPicture", "aClearPicture", "aReplacePicture", rule, "aCopyPicture", "aPaste"});
  add(submenu(administrator_, tr("Search")), {"SetSearch", "SearchUp", "SearchDown"});
  add(administrator_, {"ActionCache"});

  add(submenu(mainMenu_, tr("Change active language")), {"SetYugo", "SetEnglish", "SetGerman", "SetFrench"});
  add(mainMenu_, {"ShowHidePicture"});
  add(submenu(mainMenu_, tr("Zoom")), {"ZoomIn", "ZoomOut", "ZoomReset"});
  add(submenu(mainMenu_, tr("Theme")), {"ThemeSystem", "ThemeLight", "ThemeDark"});
  add(submenu(mainMenu_, tr("Navigate")), {"TranslationDown", "TranslationUp", "WordUp", "WordDown", rule,
                                           "NextWord", "PrevWord", rule, "TransReverse"});
  add(mainMenu_, {"Speak",
                  rule,
                  "FindTerm",
                  "FindMatch",
                  "FindPgUp",
                  "FindPgDn",
                  "FindClear",
                  rule,
                  "ClearCache",
                  "RefreshWord",
                  rule,
                  "aMonitorClipboard",
                  "aHideOnLostFocus",
                  "GlobalShortcuts",
                  rule,
                  "WordListEntry",
                  "ShowHistory",
                  "ShowWordList",
                  "ExportAnki",
                  "SendToAnki",
                  "KeepHistory",
                  "ClearHistory",
                  rule,
                  "HelpContents",
                  rule,
                  "aEsc",
                  "f1",
                  "f2",
                  "f3",
                  "f4",
                  "f5",
                  "CloseProgram"});
  connect(mainMenu_, &QMenu::aboutToShow, this, &MainWindow::updateCommands);

  trayMenu_ = new QMenu(this);
  trayMenu_->setObjectName(QStringLiteral("TrayMenu"));
  trayMenu_->addAction(tr("Lumio by Brevant"))->setEnabled(false);
  trayMenu_->addSeparator();
  add(trayMenu_, {"aMonitorClipboard", "aHideOnLostFocus", "Restore", rule, "CloseProgram"});
  connect(trayMenu_, &QMenu::aboutToShow, this, &MainWindow::updateCommands);

  // The menus' pictures.
  const char *languageCommands[] = {"SetYugo", "SetEnglish", "SetGerman", "SetFrench"};
  for (int language = 0; language < LanguageCount; ++language)
    command(QLatin1String(languageCommands[language]))->setIcon(iconOf([language](qreal ratio) {
      return languageFlag(language, ratio);
    }));
  command(QStringLiteral("ShowHidePicture"))->setIcon(iconOf(illustrationPicture));
  // The menus are the desktop's: their pictures keep the light colours.
  const auto light = [](QImage (*draw)(qreal, const Theme &)) {
    return iconOf([draw](qreal ratio) { return draw(ratio, Theme::light()); });
  };
  command(QStringLiteral("PrevWord"))->setIcon(light(previousWordPicture));
  command(QStringLiteral("NextWord"))->setIcon(light(nextWordPicture));
  command(QStringLiteral("FindTerm"))->setIcon(light(searchContainingPicture));
  command(QStringLiteral("FindMatch"))->setIcon(light(searchMatchedPicture));
  command(QStringLiteral("FindPgUp"))->setIcon(light(previousPageArrow));
  command(QStringLiteral("FindPgDn"))->setIcon(light(nextPageArrow));
  for (int row = 0; row < 5; ++row)
    command(QStringLiteral("f%1").arg(row + 1))->setIcon(iconOf([row](qreal ratio) {
      return rowMark(row, ratio);
    }));
  command(QStringLiteral("aMonitorClipboard"))->setCheckable(true);
  command(QStringLiteral("aHideOnLostFocus"))->setCheckable(true);
  command(QStringLiteral("KeepHistory"))->setCheckable(true);
  command(QStringLiteral("WordListEntry"))->setCheckable(true);
  command(QStringLiteral("ShowHistory"))->setCheckable(true);
  command(QStringLiteral("ShowWordList"))->setCheckable(true);
  for (const char *name : {"ThemeSystem", "ThemeLight", "ThemeDark"})
    command(QLatin1String(name))->setCheckable(true);
}

void MainWindow::escapeExecute() {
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

void MainWindow::helpContentsExecute() {
  if (!settings_)
    return;
  const QUrl manual(settings_->siteUrl + QLatin1String("/lumio/man"));
  if (openUrl_)
    openUrl_(manual);
  else
    QDesktopServices::openUrl(manual);
}

void MainWindow::languageUpdate(QAction *action) {
  setShown(action, action->data().toInt() != session_.activeLanguage());
}

void MainWindow::languageExecute(QAction *action) {
  const int language = action->data().toInt();
  session_.switchLanguage(language, settings_ && isLanguage(language) ? settings_->lastWords[size_t(language)]
                                                                      : QString());
}

void MainWindow::transReverseUpdate(QAction *action) { setShown(action, session_.canReverseTranslation()); }

void MainWindow::nextWordUpdate(QAction *action) { setShown(action, !model().translatedWord.isEmpty()); }

void MainWindow::nextWordExecute(bool next) {
  const QString name = next ? model().nextWord : model().previousWord;
  // The last reply named no such word: there is nowhere to go.
  if (name.isEmpty())
    return;
  panel_->showJumpPicture(next ? nextWordPicture : previousWordPicture);
  session_.jumpToWord(name);
}

void MainWindow::quickPickUpdate(QAction *action) {
  const QuickPick pick = quickPickFor(search_, model().startingWords, session_.activeLanguage(),
                                      action->data().toInt(), keptList());
  setShown(action, pick.available);
  if (pick.available) {
    // The menu item reads as the word; "&" would make a mnemonic of it.
    QString caption = pick.word;
    action->setText(caption.replace(u'&', QLatin1String("&&")));
  }
}

void MainWindow::quickPickExecute(QAction *action) {
  if (keptList()) {
    session_.pickListRow(action->data().toInt());
    return;
  }
  const QuickPick pick =
      quickPickFor(search_, model().startingWords, session_.activeLanguage(), action->data().toInt());
  // A word without key characters names no reply.
  if (!pick.name.isEmpty())
    session_.jumpToWord(pick.name);
}

void MainWindow::findExecute(bool match) {
  if (!search_)
    return;
  session_.closeList(); // the results take the history's place
  search_->find(session_.activeLanguage(), session_.typedText(), match);
  informationSound();
  updateLayout();
}

void MainWindow::findPageExecute(bool next) {
  if (keptList()) {
    if (next)
      session_.nextListPage();
    else
      session_.previousListPage();
    return;
  }
  if (!search_)
    return;
  if (next)
    search_->nextPage();
  else
    search_->previousPage();
  updateLayout();
}

void MainWindow::findClearExecute() {
  if (!search_)
    return;
  search_->clear();
  updateLayout();
}

void MainWindow::updateSearchCommand(QAction *action, bool enabled) {
  action->setEnabled(enabled);
  action->setVisible(keptList() || (search_ && search_->count() > 0));
}

void MainWindow::switchUpdate(QAction *action, bool monitorClipboard) {
  action->setChecked(settings_ &&
                     (monitorClipboard ? settings_->monitorClipboard : settings_->toTrayWithNoFocus));
}

void MainWindow::switchExecute(bool monitorClipboard) {
  if (!settings_)
    return;
  bool &on = monitorClipboard ? settings_->monitorClipboard : settings_->toTrayWithNoFocus;
  on = !on;
  if (monitorClipboard)
    emit monitorClipboardChanged(on);
  else
    emit hideOnLostFocusChanged(on);
}

void MainWindow::informationSound() {
  if (beep_)
    beep_();
  else
    QApplication::beep();
}

void MainWindow::setSearchList(SearchList *search) {
  if (search_)
    disconnect(search_, nullptr, this, nullptr);
  search_ = search;
  session_.setSearchList(search);
  if (!search) {
    setSearchResultCount({});
    return;
  }
  setSearchResultCount([search] { return search->count(); });

  // Every search sounds once when it ends, and once more by its command;
  // its terms are laid out when they arrive.
  connect(search, &SearchList::searchEnded, this, &MainWindow::informationSound);
  connect(search, &SearchList::searchEnded, this, &MainWindow::updateLayout);
  connect(search, &SearchList::replyTextProblem, this, &MainWindow::showMessage);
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

} // namespace lumio
