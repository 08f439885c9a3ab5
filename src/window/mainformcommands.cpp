// The window's commands: the actions of the command table with their execute
// and update handlers, the main menu and the notification area's menu.
#include "mainform.h"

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

// RunCommand tests the enabled state and the menus follow the visible one, so a command that does
// not apply loses its key and its menu item together.
void setShown(QAction *action, bool on) {
  action->setEnabled(on);
  action->setVisible(on);
}

QIcon iconOf(const QImage &image) { return QIcon(QPixmap::fromImage(image)); }

} // namespace

// Everything the drawing depends on has to go through content, because the comparison is made on
// ListPictureOf(content). An input read anywhere else would leave the old list on the bitmap when
// it alone changes.
void TMainForm::DrawList() {
  ListContent content;
  content.search = search_;
  content.wordExpr = model().wordExpr;
  content.CapCaption = session_.typedText();
  content.activeLanguage = session_.activeLanguage();
  content.windowWidth = width();
  content.ListVisible = ListVisible();
  content.ListHeight = ListHeight();
  // Every layout asks for the list; it is drawn only when what it shows
  // or its size changed since the last drawing.
  ListPicture picture = ListPictureOf(content);
  if (listDrawn_ == picture)
    return;
  // The qualified name reaches the free function; unqualified, the member of the same name would
  // hide it.
  lumio::DrawList(bmpList, content);
  listDrawn_ = std::move(picture);
}

// Runs in two steps: the loop makes an action for each row of the table, then onCommand attaches
// the handlers by name. The loop must come first because onCommand looks the action up in
// commands_. A row that gets no update handler keeps the enabled state set in the loop.
void TMainForm::CreateCommands() {
  for (const CommandSpec &spec : CommandTable()) {
    auto *action = new QAction(QString::fromLatin1(spec.caption), this);
    // The object name is also the key in commands_, by which the handlers and the menus find the
    // action.
    action->setObjectName(QLatin1String(spec.name));
    // The tag is the argument of handlers shared by several commands: LanguageExecute reads it as
    // a language, f1Execute as the number of the pick.
    action->setData(spec.tag);
    // The window dispatches the keys itself (FormKeyDown); the shortcut is
    // set for the menus to show.
    action->setShortcut(spec.shortcut);
    // Qt matches a shortcut of this context only while a widget holding the action has the focus,
    // so it does not compete with the window's own dispatch.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setEnabled(spec.enabling != CommandEnabling::Never);
    commands_.insert(action->objectName(), action);
    // Only the first combination of a shortcut is indexed, packed into one integer. Without the
    // check, commands that have no key would all be filed under the same empty combination.
    if (!spec.shortcut.isEmpty())
      shortcuts_.insert(spec.shortcut[0].toCombined(), action);
  }

  // The handlers capture the session's address, so the session has to live as long as the commands
  // can run.
  DictionarySession *session = &session_;
  onCommand(
      "BkSp", [session](QAction *) { session->eraseLastCharacter(); },
      [session](QAction *action) { action->setEnabled(!session->typedText().isEmpty()); });
  onCommand("TranslationUp", [session](QAction *) { session->selectNextTranslation(); });
  onCommand("TranslationDown", [session](QAction *) { session->selectPreviousTranslation(); });
  onCommand(
      "TransReverse", [session](QAction *) { session->reverseTranslation(); },
      [this](QAction *action) { TransReverseUpdate(action); });
  onCommand(
      "PrevWord", [this](QAction *) { NextWordExecute(false); },
      [this](QAction *action) { NextWordUpdate(action); });
  onCommand(
      "NextWord", [this](QAction *) { NextWordExecute(true); },
      [this](QAction *action) { NextWordUpdate(action); });
  const auto wordDownUpdate = [this](QAction *action) { setShown(action, WordDownUpdate()); };
  onCommand(
      "WordUp", [session](QAction *) { session->selectPreviousEntry(); }, wordDownUpdate);
  onCommand(
      "WordDown", [session](QAction *) { session->selectNextEntry(); }, wordDownUpdate);
  onCommand("HelpContents", [this](QAction *) { HelpContentsExecute(); });
  onCommand(
      "Speak", [this](QAction *) { emit speakRequested(session_.activeLanguage(), session_.typedText()); },
      [this](QAction *action) {
        // The two flags are set apart here, unlike in setShown, so the item can stay visible while
        // it is greyed.
        const CommandState state = SpeakUpdate(session_.activeLanguage(), session_.typedText());
        action->setEnabled(state.enabled);
        action->setVisible(state.visible);
      });
  // One pair of handlers serves all these names; the action's tag tells them which language is
  // meant, for Action2 too.
  for (const char *name : {"SetYugo", "Action2", "SetEnglish", "SetGerman", "SetFrench"})
    onCommand(
        name, [this](QAction *action) { LanguageExecute(action); },
        [this](QAction *action) { LanguageUpdate(action); });
  onCommand("aEsc", [this](QAction *) { aEscExecute(); });
  onCommand("Restore", [this](QAction *) { ShowFromTray(); });
  onCommand("CloseProgram", [this](QAction *) { close(); });
  onCommand(
      "aMonitorClipboard", [this](QAction *) { SwitchExecute(true); },
      [this](QAction *action) { SwitchUpdate(action, true); });
  onCommand(
      "aHideOnLostFocus", [this](QAction *) { SwitchExecute(false); },
      [this](QAction *action) { SwitchUpdate(action, false); });
  onCommand("ClearCache", [this](QAction *) { emit clearCacheRequested(); });
  onCommand("RefreshWord", [this](QAction *) {
    emit refreshWordRequested(session_.activeLanguage(), session_.typedText());
  });
  onCommand(
      "ShowHidePicture", [session](QAction *) { session->togglePictureMode(); },
      [session](QAction *action) { setShown(action, ShowHidePictureEnabled(session->pictureView())); });
  for (const char *name : {"f1", "f2", "f3", "f4", "f5"})
    onCommand(
        name, [this](QAction *action) { f1Execute(action); }, [this](QAction *action) { f1Update(action); });
  onCommand("FindTerm", [this](QAction *) { FindExecute(false); });
  onCommand("FindMatch", [this](QAction *) { FindExecute(true); });
  onCommand(
      "FindPgUp", [this](QAction *) { FindPageExecute(false); },
      [this](QAction *action) { UpdateSearchCommand(action, search_ && search_->Page() > 0); });
  onCommand(
      "FindPgDn", [this](QAction *) { FindPageExecute(true); },
      [this](QAction *action) {
        // Pages count from 0: with Pages() at 3 the command is enabled on pages 0 and 1 and
        // disabled on page 2, the last.
        UpdateSearchCommand(action, search_ && search_->Page() < search_->Pages() - 1);
      });
  onCommand(
      "FindClear", [this](QAction *) { FindClearExecute(); },
      [this](QAction *action) { UpdateSearchCommand(action, search_ && search_->Count() > 0); });
}

// Ties a command to its handlers. The execute handler runs on every trigger, whether from a menu
// or from RunCommand; the update handler is optional and is kept in updates_ for RunCommand and
// UpdateCommands to call.
void TMainForm::onCommand(const char *name, std::function<void(QAction *)> execute,
                          std::function<void(QAction *)> update) {
  // The name must be in the command table. The assertion checks this in debug builds only, so a
  // misspelt name shows up there.
  QAction *action = command(QLatin1String(name));
  Q_ASSERT(action);
  connect(action, &QAction::triggered, this, [action, execute = std::move(execute)] { execute(action); });
  if (update)
    updates_.insert(action, std::move(update));
}

// Returns true only when the command was really triggered; a null action or a disabled command
// gives false.
bool TMainForm::RunCommand(QAction *action) {
  if (!action)
    return false;
  // The state left by the last update may be out of date when a key arrives, so it is refreshed
  // before it is tested. After the last character is erased, for example, BkSp is disabled here
  // and the next press does nothing.
  if (const auto update = updates_.constFind(action); update != updates_.cend())
    (*update)(action);
  if (!action->isEnabled())
    return false;
  action->trigger();
  return true;
}

// The order of the calls is not the order of registration, so an update handler should work from
// the session, the search list and the settings, not from the state of another action. It must not
// add to updates_ during the loop.
void TMainForm::UpdateCommands() {
  for (auto update = updates_.cbegin(); update != updates_.cend(); ++update)
    update.value()(update.key());
}

// Needs the actions of CreateCommands, and must itself run before CreateTrayIcon, which hands
// trayMenu_ to the icon. The menus share the same action objects, so one update changes a command
// wherever it is listed.
void TMainForm::CreateMenus() {
  const auto add = [this](QMenu *menu, std::initializer_list<const char *> names) {
    for (const char *name : names) {
      // An empty name stands for a separator line.
      if (*name)
        menu->addAction(command(QLatin1String(name)));
      else
        menu->addSeparator();
    }
  };
  const auto submenu = [this](QMenu *parent, const QString &title) {
    QMenu *menu = parent->addMenu(title);
    // Each submenu refreshes the commands as it opens, so its items show the state of that moment.
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::UpdateCommands);
    return menu;
  };
  const char *rule = "";

  // Editing the dictionary is not offered: the submenu stays hidden.
  administrator_ = submenu(mainMenu_, QStringLiteral("Administrator"));
  administrator_->setObjectName(QStringLiteral("Administrator"));
  // A submenu appears in its parent through its menu action; hiding that removes the entry while
  // the submenus added below still exist.
  administrator_->menuAction()->setVisible(false);
  add(submenu(administrator_, QStringLiteral("Edits for active language")),
      {"WordNew", "WordChange", "WordDelete"});
  add(submenu(administrator_, QStringLiteral("Edits for translations")),
      {"NewYuTrans", "NewEnTrans", "NewDeTrans", "NewFrTrans"});
  add(submenu(administrator_, QStringLiteral("Picture")),
      {"aSetPicture", "aClearPicture", "aReplacePicture", rule, "aCopyPicture", "aPaste"});
  add(submenu(administrator_, QStringLiteral("Search")), {"SetSearch", "SearchUp", "SearchDown"});
  add(administrator_, {"ActionCache"});

  add(submenu(mainMenu_, QStringLiteral("Change active language")),
      {"SetYugo", "SetEnglish", "SetGerman", "SetFrench"});
  add(mainMenu_, {"ShowHidePicture"});
  add(submenu(mainMenu_, QStringLiteral("Navigate")),
      {"TranslationDown", "TranslationUp", "WordUp", "WordDown", rule, "NextWord", "PrevWord", rule,
       "TransReverse"});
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
  connect(mainMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateCommands);

  trayMenu_ = new QMenu(this);
  trayMenu_->setObjectName(QStringLiteral("TrayMenu"));
  // A heading rather than a command: it is not in commands_, so no update handler enables it
  // again.
  trayMenu_->addAction(QStringLiteral("Lumio by Brevant"))->setEnabled(false);
  trayMenu_->addSeparator();
  add(trayMenu_, {"aMonitorClipboard", "aHideOnLostFocus", "Restore", rule, "CloseProgram"});
  connect(trayMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateCommands);

  // The menus' pictures.
  const char *languageCommands[] = {"SetYugo", "SetEnglish", "SetGerman", "SetFrench"};
  // The array is indexed by language number, so its order must agree with LanguageFlag, and
  // LanguageCount must not exceed its four names.
  for (int language = 0; language < LanguageCount; ++language)
    command(QLatin1String(languageCommands[language]))->setIcon(iconOf(LanguageFlag(language)));
  command(QStringLiteral("ShowHidePicture"))->setIcon(iconOf(IllustrationPicture()));
  command(QStringLiteral("PrevWord"))->setIcon(iconOf(PreviousWordPicture()));
  command(QStringLiteral("NextWord"))->setIcon(iconOf(NextWordPicture()));
  command(QStringLiteral("FindTerm"))->setIcon(iconOf(SearchContainingPicture()));
  command(QStringLiteral("FindMatch"))->setIcon(iconOf(SearchMatchedPicture()));
  command(QStringLiteral("FindPgUp"))->setIcon(iconOf(PreviousPageArrow()));
  command(QStringLiteral("FindPgDn"))->setIcon(iconOf(NextPageArrow()));
  for (int row = 0; row < 5; ++row)
    command(QStringLiteral("f%1").arg(row + 1))->setIcon(iconOf(RowMark(row)));
  // A tick needs a checkable action. Qt flips the tick by itself on a trigger, and the next
  // SwitchUpdate sets it again from the setting, which is what counts.
  command(QStringLiteral("aMonitorClipboard"))->setCheckable(true);
  command(QStringLiteral("aHideOnLostFocus"))->setCheckable(true);
}

// Works in two stages: with a text typed, the first call erases it and leaves the window open; the
// next call finds the text empty and hides the window.
void TMainForm::aEscExecute() {
  if (session_.typedText().isEmpty()) {
    HideToTray();
    return;
  }
  session_.eraseTypedText();
}

void TMainForm::HelpContentsExecute() {
  if (!settings_)
    return;
  // The path is appended as it stands, so SiteUrl should not end in a slash.
  const QUrl manual(settings_->SiteUrl + QLatin1String("/lumio/man"));
  if (openUrl_)
    openUrl_(manual);
  else
    QDesktopServices::openUrl(manual);
}

// The command of the active language is hidden, so the menu offers only languages to change to.
void TMainForm::LanguageUpdate(QAction *action) {
  setShown(action, action->data().toInt() != session_.activeLanguage());
}

void TMainForm::LanguageExecute(QAction *action) {
  const int language = action->data().toInt();
  // The tag is checked with isLanguage before it indexes LastWords. Without settings, or with a
  // tag that is no language, the switch is made with an empty word.
  session_.switchLanguage(language, settings_ && isLanguage(language) ? settings_->LastWords[size_t(language)]
                                                                      : QString());
}

void TMainForm::TransReverseUpdate(QAction *action) { setShown(action, session_.canReverseTranslation()); }

// Serves both directions and asks only whether there is a translated word. The item may therefore
// show when no neighbour exists; NextWordExecute then returns without a jump.
void TMainForm::NextWordUpdate(QAction *action) { setShown(action, !model().TranslatedWord.isEmpty()); }

void TMainForm::NextWordExecute(bool next) {
  // The name is copied out of the model, so it stays valid whatever the jump does to the model.
  const QString name = next ? model().fNextWord : model().fPrevWord;
  // The last reply named no such word: there is nowhere to go.
  if (name.isEmpty())
    return;
  // The arrow is set before the jump because the indicator is seen while the jump runs.
  panel_->jumpIndicator()->setPixmap(QPixmap::fromImage(next ? NextWordPicture() : PreviousWordPicture()));
  session_.jumpToWord(name);
}

void TMainForm::f1Update(QAction *action) {
  const QuickPick pick =
      QuickPickFor(search_, model().wordExpr, session_.activeLanguage(), action->data().toInt());
  // An item without a pick keeps its former caption, which does not matter while it is hidden.
  setShown(action, pick.available);
  if (pick.available) {
    // The menu item reads as the word; "&" would make a mnemonic of it.
    QString caption = pick.word;
    // Doubling makes the menu show the character itself: "rock & roll" becomes "rock && roll" and
    // reads as typed. Only the local copy of the word is changed.
    action->setText(caption.replace(u'&', QLatin1String("&&")));
  }
}

// The pick is worked out again instead of being kept from f1Update, so the jump goes by the
// results and language at the time of the trigger.
void TMainForm::f1Execute(QAction *action) {
  const QuickPick pick =
      QuickPickFor(search_, model().wordExpr, session_.activeLanguage(), action->data().toInt());
  // A word without key characters names no reply.
  if (!pick.name.isEmpty())
    session_.jumpToWord(pick.name);
}

void TMainForm::FindExecute(bool match) {
  if (!search_)
    return;
  search_->Find(session_.activeLanguage(), session_.typedText(), match);
  InformationSound();
  // The results decide whether the list is shown and how high it is, so the layout has to follow
  // the search.
  UpdateLayout();
}

void TMainForm::FindPageExecute(bool next) {
  if (!search_)
    return;
  if (next)
    search_->NextPage();
  else
    search_->PreviousPage();
  UpdateLayout();
}

void TMainForm::FindClearExecute() {
  if (!search_)
    return;
  search_->Clear();
  UpdateLayout();
}

// Visibility depends on there being results, and enabled is the caller's own condition. With a
// single page of results both page commands are visible but greyed, while FindClear is enabled.
void TMainForm::UpdateSearchCommand(QAction *action, bool enabled) {
  action->setEnabled(enabled);
  action->setVisible(search_ && search_->Count() > 0);
}

void TMainForm::SwitchUpdate(QAction *action, bool monitorClipboard) {
  // Without settings both switches show as off.
  action->setChecked(settings_ &&
                     (monitorClipboard ? settings_->MonitorClipboard : settings_->ToTrayWithNoFocus));
}

void TMainForm::SwitchExecute(bool monitorClipboard) {
  if (!settings_)
    return;
  // A reference, so the flip changes the setting itself. It comes before the signal, which carries
  // the new value.
  bool &on = monitorClipboard ? settings_->MonitorClipboard : settings_->ToTrayWithNoFocus;
  on = !on;
  if (monitorClipboard)
    emit monitorClipboardChanged(on);
  else
    emit hideOnLostFocusChanged(on);
}

// A beep_ function, when set, takes the place of the application's own beep.
void TMainForm::InformationSound() {
  if (beep_)
    beep_();
  else
    QApplication::beep();
}

// Null is allowed and takes the list away from the window, the session and the result count alike.
void TMainForm::setSearchList(TSearchList *search) {
  // Done before the new list is stored: a former list would otherwise go on sounding here, and
  // setting the same list twice would sound twice for each search.
  if (search_)
    disconnect(search_, nullptr, this, nullptr);
  search_ = search;
  session_.setSearchList(search);
  if (!search) {
    setSearchResultCount({});
    return;
  }
  // The function keeps the plain pointer, so setSearchList must be called with null or another
  // list before this one is destroyed.
  setSearchResultCount([search] { return search->Count(); });

  // Every search sounds once when it ends, and once more by its command.
  connect(search, &TSearchList::searchEnded, this, &TMainForm::InformationSound);
  connect(search, &TSearchList::replyTextProblem, this, &TMainForm::ShowMessage);
}

} // namespace lumio
