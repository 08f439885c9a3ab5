// The window's commands: their keys, their enabled and visible states in the
// window's typical states, the menus, and the commands that act on the
// window itself.
#include "session/dictionarysession.h"
#include "window/mainwindow.h"

#include "dictionary/languages.h"
#include "history/historydatabase.h"
#include "history/historystore.h"
#include "service/pronunciation.h"
#include "service/searchlist.h"
#include "service/servicetransport.h"
#include "service/speech.h"
#include "settings/settings.h"
#include "support/searchserver.h"
#include "support/searchwait.h"
#include "support/stubdesktop.h"
#include "window/commandtable.h"
#include "window/windowtestsupport.h"

#include <QAction>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::Entry;
using test::HandMadeWords;
using test::SearchServer;
using test::Translation;
// Runs a MainWindow on a real session, hand-made word data, a local search server and a stub
// desktop, and compares its actions with the expected states, menus and effects. A test changes
// the session, the model or the settings first; updateCommands() then carries the change into the
// actions, so it has to run before a state is read, unless the window does it itself when idle or
// before a menu shows. The shortcut test builds its own window for each command, while the other
// tests use the fixture's.
class CommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(server.start());
    // The address is asked for after start(), when the server is listening.
    search.setService(server.url(), QStringLiteral("guest"), QStringLiteral("digest"));
    // Takes the place of a dictionary lookup: the entry's word and its three lists are copied into
    // the model. For an entry missing from translationsOf, value() returns three empty lists.
    words.onLoadTranslations = ([this](int entry) {
      model.translatedWord = model.entries[entry].word.text;
      model.translations = translationsOf.value(entry);
    });
    // Empties the suggestions and the translated word too, so a test that wants suggestions sets
    // them after typing or selecting.
    words.onClearWord = ([this] {
      model.clearWord();
      model.startingWords.clear();
      model.translatedWord.clear();
    });
    session.setSearchList(&search);
    session.setSettings(&settings);
    desktop.setInformationSound([] {});
    // Messages are collected in a list, so no box waits for an answer during a test.
    desktop.setMessageBox([this](const QString &text) { messages.append(text); });
    window.initialize();
    session.setActiveLanguage(English);
  }

  void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.keyReceiver(), code, modifiers);
  }

  // Searches for the session's typed text in its active language, so both must be set beforehand.
  // The server answers with count terms whatever was typed. A page holds five: with 12 terms, two
  // steps forward lead to the last page, which shows term11 and term12.
  void searchResults(int count, int nextPages) {
    server.setReply(SearchServer::termsReply(count));
    EXPECT_TRUE(test::findAndWait(search, session.activeLanguage(), session.typedText(), false));
    for (int i = 0; i < nextPages; ++i)
      search.nextPage();
  }

  // Three entries; the first has translations in rows 0 and 2, the second
  // one translation whose id is 0, the third one whose id is negative.
  void showThreeEntries() {
    session.setTypedText(QStringLiteral("house"));
    // Two entries may share a word: the first two are both "house", and the second is marked u'v'.
    model.entries = {Entry(QStringLiteral("house")), Entry(QStringLiteral("house"), u'v'),
                     Entry(QStringLiteral("housing"))};
    // The place in the array is the row and the place in the WordList is the index, so "kuća" is
    // (0, 0), "dom" is (0, 1) and "maison" is (2, 0).
    translationsOf[0] = {WordList{Translation(QStringLiteral("kuća")), Translation(QStringLiteral("dom"))},
                         WordList{}, WordList{Translation(QStringLiteral("maison"))}};
    translationsOf[1] = {WordList{Translation(QStringLiteral("stanovati"), {}, u'v', {}, {}, 0)}, {}, {}};
    translationsOf[2] = {WordList{Translation(QStringLiteral("stanovanje"), {}, u'n', {}, {}, -3)}, {}, {}};
    // Selected last, so that the loading callback finds translationsOf already filled.
    session.selectEntry(0);
  }

  // The order of these members matters: each is built after those it refers to and destroyed
  // before them. The window goes first, then the desktop and the session, while the search list,
  // the settings and the model are still there; the directory goes last.
  QTemporaryDir dir;
  SearchServer server;
  ServiceTransport transport;
  SearchList search{transport};
  Settings settings{dir.path() + QStringLiteral("/lumio.conf")};
  WordModel model;
  // The key is the entry's index in model.entries, and the array has one list for each translation
  // row.
  QMap<int, std::array<WordList, 3>> translationsOf;
  QStringList messages;
  HandMadeWords words{model};
  DictionarySession session{words};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

// Each command's state in four situations, one letter each: E enabled and
// visible, e enabled and hidden, d disabled and visible, - disabled and
// hidden.
//  1. English, nothing typed, no word, no search.
//  2. English, "hou" typed, three suggestions.
//  3. English, three entries shown with a translation (id > 0) selected,
//     the picture button shown, three suggestions, twelve search results on
//     the first page.
//  4. Serbian, one entry shown with a translation of id 0 selected, no
//     suggestions, twelve search results on the last page.
struct StateCase {
  const char *command;
  // Position 0 belongs to situation 1, so the string grows in the order in which the test records
  // the situations.
  const char *states;
};

// Rows are matched by name, so their order is free, but there must be one for each command in the
// table. For example, "--E-" for TransReverse means disabled and hidden except in situation 3, the
// only one with a selected translation whose id is above zero. "EEE-" for SetYugo means that it is
// hidden once Serbian is the active language.
const StateCase stateCases[] = {
    {"BkSp", "dEEE"},
    {"WordChange", "dddd"},
    {"WordDelete", "dddd"},
    {"WordNew", "EEEE"},
    {"NewYuTrans", "dddd"},
    {"Action1", "EEEE"},
    {"NewEnTrans", "dddd"},
    {"NewDeTrans", "dddd"},
    {"NewFrTrans", "dddd"},
    {"MaybeTranslations", "dddd"},
    {"TranslationUp", "EEEE"},
    {"TranslationDown", "EEEE"},
    {"TransReverse", "--E-"},
    {"PrevWord", "--EE"},
    {"NextWord", "--EE"},
    {"WordUp", "-EE-"},
    {"WordDown", "-EE-"},
    {"HelpContents", "EEEE"},
    {"Speak", "-EE-"},
    {"Maxi", "dddd"},
    {"SetYugo", "EEE-"},
    {"Action2", "EEE-"},
    {"SetEnglish", "---E"},
    {"SetGerman", "EEEE"},
    {"SetFrench", "EEEE"},
    {"aEsc", "EEEE"},
    {"Restore", "EEEE"},
    {"CloseProgram", "EEEE"},
    {"aMonitorClipboard", "EEEE"},
    {"aHideOnLostFocus", "EEEE"},
    {"KeepHistory", "dddd"}, // no history database here
    {"ClearHistory", "dddd"},
    {"WordListEntry", "dddd"},
    {"ShowHistory", "dddd"},
    {"ShowWordList", "dddd"},
    {"ExportAnki", "dddd"},
    {"SendToAnki", "dddd"},
    {"aSetPicture", "EEEE"},
    {"aClearPicture", "EEEE"},
    {"aCopyPicture", "EEEE"},
    {"aReplacePicture", "EEEE"},
    {"aPaste", "EEEE"},
    {"ClearCache", "EEEE"},
    {"RefreshWord", "EEEE"},
    {"SetSearch", "EEEE"},
    {"f1", "-EEE"},
    {"f2", "-EEE"},
    {"f3", "-EE-"},
    {"f4", "--E-"},
    {"f5", "--E-"},
    {"SearchUp", "EEEE"},
    {"SearchDown", "EEEE"},
    {"CrossTrans", "dddd"},
    {"ShowHidePicture", "--E-"},
    {"ActionCache", "EEEE"},
    {"FindTerm", "EEEE"},
    {"FindPgUp", "--dE"},
    {"FindPgDn", "--Ed"},
    {"FindClear", "--EE"},
    {"FindMatch", "EEEE"},
    {"ZoomIn", "EEEE"},
    {"ZoomOut", "dddd"}, // at the normal size, the smallest
    {"ZoomReset", "dddd"},
    {"ThemeSystem", "EEEE"},
    {"ThemeLight", "EEEE"},
    {"ThemeDark", "EEEE"},
    {"GlobalShortcuts", "EEEE"},
};

// No row above expects 'e', so an action that is hidden but still enabled shows up as a mismatch.
char stateLetter(const QAction *action) {
  if (action->isEnabled())
    return action->isVisible() ? 'E' : 'e';
  return action->isVisible() ? 'd' : '-';
}

TEST_F(CommandsTest, EveryCommandsStateInFourSituations) {
  // A command added to the table without a row here fails at once instead of going untested.
  ASSERT_EQ(std::size(stateCases), size_t(commandTable().size()));
  QMap<QString, QString> states;
  // Adds one letter to each command's string, so the four calls must follow the order of the
  // situations.
  const auto record = [&] {
    window.updateCommands();
    for (const StateCase &c : stateCases) {
      QAction *action = window.findChild<QAction *>(QLatin1String(c.command));
      // Inside the lambda this leaves only the lambda: the test goes on, and the strings not
      // reached stay one letter short.
      ASSERT_TRUE(action) << c.command;
      states[QLatin1String(c.command)] += QLatin1Char(stateLetter(action));
    }
  };

  record();

  QTest::keyClicks(window.keyReceiver(), QStringLiteral("hou"));
  // Set after the typing, because clearing the word through onClearWord empties this list.
  model.startingWords = {QStringLiteral("house"), QStringLiteral("household"), QStringLiteral("housing")};
  record();
  // Without search results the pick rows show the suggestions, so row 2 is the second of them.
  EXPECT_EQ(window.command(Command::PickRow2)->text(), "household");

  showThreeEntries();
  session.setTranslationSelection(0, 1);
  // Only the first value changes, to show the picture button; the other two are passed back as
  // they were.
  session.setPictureView({true, session.pictureView().modeChosen, session.pictureView().imageTag});
  // Set again, since showing the entries may have emptied the list.
  model.startingWords = {QStringLiteral("house"), QStringLiteral("household"), QStringLiteral("housing")};
  // On the first of three pages there is nothing before and something after, hence 'd' for
  // FindPgUp and 'E' for FindPgDn.
  searchResults(12, 0);
  record();
  EXPECT_EQ(window.command(Command::PickRow5)->text(), "term5") << "the results come before the suggestions";

  session.setActiveLanguage(Serbian);
  session.setTypedText(QStringLiteral("kuća"));
  model.entries = {Entry(QStringLiteral("kuća"))};
  // Replaces the lists left by showThreeEntries(). The id of 0 is what hides TransReverse in this
  // situation.
  translationsOf[0] = {WordList{Translation(QStringLiteral("house"), {}, u'n', {}, {}, 0)}, {}, {}};
  session.selectEntry(0);
  session.setTranslationSelection(0, 0);
  session.setPictureView({false, session.pictureView().modeChosen, session.pictureView().imageTag});
  searchResults(12, 2);
  record();
  // The last page starts at term11, so its second row is term12; with no third row, f3 to f5 are
  // hidden.
  EXPECT_EQ(window.command(Command::PickRow2)->text(), "term12");

  // Compared only after all four situations, so one run reports each command that differs, with
  // its whole string.
  for (const StateCase &c : stateCases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(states.value(QLatin1String(c.command)), QLatin1String(c.states));
  }
}

TEST_F(CommandsTest, ReverseTranslationNeedsAnIdAboveZero) {
  showThreeEntries();
  QAction *reverse = window.command(Command::ReverseTranslation);
  // In turn: nothing selected, "dom", "maison", the translation with id 0 and the one with id -3.
  // Zero and the negative id are both refused, so a test for "not zero" would not be enough.
  const struct {
    int entry, row, index;
    bool enabled;
  } cases[] = {{0, -1, -1, false}, {0, 0, 1, true}, {0, 2, 0, true}, {1, 0, 0, false}, {2, 0, 0, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.entry << " " << c.row << " " << c.index);
    session.selectEntry(c.entry);
    session.setTranslationSelection(c.row, c.index);
    window.updateCommands();
    EXPECT_EQ(reverse->isEnabled(), c.enabled);
    EXPECT_EQ(reverse->isVisible(), c.enabled);
  }

  // Ctrl+R: the translation becomes the typed text, in its own language.
  session.selectEntry(0);
  // The loop left the command disabled and updateCommands() is not called again, so the key has to
  // work without the test's help. Row 2 holds "maison", which is why French becomes the active
  // language.
  session.setTranslationSelection(2, 0);
  key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(session.activeLanguage(), French);
  EXPECT_EQ(session.typedText(), "maison");
  EXPECT_EQ(session.enteredWord(), "");
}

// Pressing a command's key runs the command exactly when it is enabled.
TEST_F(CommandsTest, EveryShortcutRunsItsCommandWhenEnabled) {
  for (const CommandSpec &spec : commandTable()) {
    if (spec.shortcut.isEmpty())
      continue;
    SCOPED_TRACE(spec.name);
    // A new model, session and window for each command, because a command may close the window,
    // change the language or alter the text, and the next one must not start from that.
    WordModel freshModel;
    HandMadeWords freshWords{freshModel};
    DictionarySession freshSession{freshWords};
    test::StubDesktop freshDesktop;
    MainWindow fresh{freshSession, freshDesktop};
    freshDesktop.setMessageBox([](const QString &) {});
    freshDesktop.setInformationSound([] {});
    fresh.initialize();
    freshSession.setActiveLanguage(English);
    freshSession.setTypedText(QStringLiteral("hou"));
    QAction *action = fresh.findChild<QAction *>(QLatin1String(spec.name));
    // Brings the actions up to date with "hou" and English before the enabled state is read; the
    // expected count depends on it.
    fresh.updateCommands();
    const bool enabled = action->isEnabled();
    QSignalSpy triggered(action, &QAction::triggered);
    // Only the first combination of the shortcut is pressed.
    const QKeyCombination combination = spec.shortcut[0];
    QTest::keyClick(fresh.keyReceiver(), combination.key(), combination.keyboardModifiers());
    EXPECT_EQ(triggered.count(), enabled ? 1 : 0);
    // "hou" has three characters. A command may shorten or clear the text, so the check is for at
    // most three: a fourth would mean that the key was also typed.
    EXPECT_LE(freshSession.typedText().size(), 3) << "a command's key is not typed";
  }
}

// Command names the table's rows in order, and each action carries its
// row's object name.
TEST_F(CommandsTest, EachCommandIsItsRowOfTheTable) {
  ASSERT_EQ(commandTable().size(), CommandCount);
  for (int row = 0; row < CommandCount; ++row) {
    const CommandSpec &spec = commandTable().at(row);
    EXPECT_EQ(int(spec.command), row) << spec.name;
    // Compares addresses, not contents: commandSpec() has to return the table's own row and not an
    // equal copy.
    EXPECT_EQ(&commandSpec(Command(row)), &spec) << spec.name;
    EXPECT_EQ(window.command(Command(row))->objectName(), QLatin1String(spec.name));
  }
}

// Caption and key are checked in pairs, so exchanging them between the two commands is noticed.
TEST_F(CommandsTest, PageCaptionsFollowTheirDirection) {
  EXPECT_EQ(window.command(Command::PreviousPage)->text(), "Previous page");
  EXPECT_EQ(window.command(Command::PreviousPage)->shortcut(), QKeySequence(Qt::Key_PageUp));
  EXPECT_EQ(window.command(Command::NextPage)->text(), "Next page");
  EXPECT_EQ(window.command(Command::NextPage)->shortcut(), QKeySequence(Qt::Key_PageDown));
}

// A menu as text: item names (or titles of submenus in brackets, "-" for a
// rule), each followed by "*" when it is hidden.
QStringList describe(const QMenu *menu) {
  QStringList items;
  for (const QAction *action : menu->actions()) {
    // The order of the tests decides the name: a rule and a submenu are recognised first, and the
    // text is used only for an action without an object name, such as the title line of the tray
    // menu.
    QString item = action->isSeparator()            ? QStringLiteral("-")
                   : action->menu()                 ? '[' + action->text() + ']'
                   : action->objectName().isEmpty() ? action->text()
                                                    : action->objectName();
    if (!action->isVisible())
      item += '*';
    items.append(item);
  }
  return items;
}

// Looks only at the menu's direct entries. When the title is missing it records a failure and
// returns the menu it was given, so callers can use the result without a null check.
const QMenu *submenu(const QMenu *menu, const QString &title) {
  for (const QAction *action : menu->actions())
    if (action->menu() && action->text() == title)
      return action->menu();
  ADD_FAILURE() << "no submenu " << title.toStdString();
  return menu;
}

TEST_F(CommandsTest, MainMenuAndTrayMenu) {
  showThreeEntries();
  session.setPictureView({true, session.pictureView().modeChosen, session.pictureView().imageTag});
  // Selecting "kuća" is what leaves TransReverse without a star below. No search has run and no
  // suggestions are set, so the result commands and f1 to f5 are starred.
  session.setTranslationSelection(0, 0);
  window.updateCommands();
  const QMenu *menu = window.mainMenu();
  EXPECT_EQ(describe(menu), QStringList({"[Administrator]*",
                                         "[Change active language]",
                                         "ShowHidePicture",
                                         "[Zoom]",
                                         "[Theme]",
                                         "[Navigate]",
                                         "Speak",
                                         "-",
                                         "FindTerm",
                                         "FindMatch",
                                         "FindPgUp*",
                                         "FindPgDn*",
                                         "FindClear*",
                                         "-",
                                         "ClearCache",
                                         "RefreshWord",
                                         "-",
                                         "aMonitorClipboard",
                                         "aHideOnLostFocus",
                                         "GlobalShortcuts",
                                         "-",
                                         "WordListEntry",
                                         "ShowHistory",
                                         "ShowWordList",
                                         "ExportAnki",
                                         "SendToAnki",
                                         "KeepHistory",
                                         "ClearHistory",
                                         "-",
                                         "HelpContents",
                                         "-",
                                         "aEsc",
                                         "f1*",
                                         "f2*",
                                         "f3*",
                                         "f4*",
                                         "f5*",
                                         "CloseProgram"}));
  EXPECT_EQ(describe(submenu(menu, "Change active language")),
            QStringList({"SetYugo", "SetEnglish*", "SetGerman", "SetFrench"}));
  EXPECT_EQ(describe(submenu(menu, "Zoom")), QStringList({"ZoomIn", "ZoomOut", "ZoomReset"}));
  EXPECT_EQ(describe(submenu(menu, "Theme")), QStringList({"ThemeSystem", "ThemeLight", "ThemeDark"}));
  EXPECT_EQ(describe(submenu(menu, "Navigate")),
            QStringList({"TranslationDown", "TranslationUp", "WordUp", "WordDown", "-", "NextWord",
                         "PrevWord", "-", "TransReverse"}));
  const QMenu *administrator = submenu(menu, "Administrator");
  // The submenu can also be found by its object name, and it is the same object, even though its
  // entry in the main menu is hidden.
  EXPECT_EQ(administrator, window.findChild<QMenu *>(QStringLiteral("Administrator")));
  EXPECT_EQ(describe(administrator), QStringList({"[Edits for active language]", "[Edits for translations]",
                                                  "[Picture]", "[Search]", "ActionCache"}));
  EXPECT_EQ(describe(submenu(administrator, "Edits for active language")),
            QStringList({"WordNew", "WordChange", "WordDelete"}));
  EXPECT_EQ(describe(submenu(administrator, "Edits for translations")),
            QStringList({"NewYuTrans", "NewEnTrans", "NewDeTrans", "NewFrTrans"}));
  EXPECT_EQ(describe(submenu(administrator, "Picture")),
            QStringList({"aSetPicture", "aClearPicture", "aReplacePicture", "-", "aCopyPicture", "aPaste"}));
  EXPECT_EQ(describe(submenu(administrator, "Search")), QStringList({"SetSearch", "SearchUp", "SearchDown"}));
  for (const char *name : {"SetYugo", "SetGerman", "ShowHidePicture"})
    EXPECT_FALSE(window.findChild<QAction *>(QLatin1String(name))->icon().isNull()) << name;

  EXPECT_EQ(describe(window.trayMenu()), QStringList({"Lumio by Brevant", "-", "aMonitorClipboard",
                                                      "aHideOnLostFocus", "Restore", "-", "CloseProgram"}));
  // The first line is only a title, so it must not be clickable.
  EXPECT_FALSE(window.trayMenu()->actions().first()->isEnabled());

  // The commands that no menu offers.
  QSet<QString> inMenus;
  // A std::function, because the lambda has to call itself for submenus. It does not look at
  // visibility, so commands in the hidden Administrator menu count as offered.
  const std::function<void(const QMenu *)> collect = [&](const QMenu *m) {
    for (const QAction *action : m->actions()) {
      if (action->menu())
        collect(action->menu());
      else if (!action->objectName().isEmpty())
        inMenus.insert(action->objectName());
    }
  };
  // Only the main menu is walked. That is why Restore is in the list below although the tray menu
  // has it.
  collect(menu);
  QStringList outside;
  for (const CommandSpec &spec : commandTable())
    if (!inMenus.contains(QLatin1String(spec.name)))
      outside.append(QLatin1String(spec.name));
  EXPECT_EQ(outside, QStringList({"BkSp", "Action1", "MaybeTranslations", "Maxi", "Action2", "Restore",
                                  "CrossTrans"}));
}

TEST_F(CommandsTest, ListPicturesAreInTheMainMenuWhenItShows) {
  // Sending the signal by hand stands for opening the menu, without a popup that would have to be
  // closed again.
  emit window.mainMenu()->aboutToShow();
  for (const char *name :
       {"f1", "f5", "PrevWord", "NextWord", "FindTerm", "FindMatch", "FindPgUp", "FindPgDn"})
    EXPECT_FALSE(window.findChild<QAction *>(QLatin1String(name))->icon().isNull()) << name;
}

TEST_F(CommandsTest, CommandsFollowTheWindowWhenIdleAndBeforeAMenuShows) {
  QAction *speek = window.command(Command::SpeakTypedText);
  window.updateCommands();
  EXPECT_FALSE(speek->isVisible());

  // This changes only the session. No event loop runs before the next check, so the action still
  // has its old state.
  session.typeCharacter(u'a');
  EXPECT_FALSE(speek->isVisible()) << "not updated yet";
  // The signal brings the actions up to date before the menu is seen, without a call to
  // updateCommands().
  emit window.mainMenu()->aboutToShow();
  EXPECT_TRUE(speek->isVisible());

  session.setTypedText(QString());
  // The window's idle update needs a running event loop; 20 milliseconds are allowed for it.
  // Nothing else in between would hide the command again.
  QEventLoop idle;
  QTimer::singleShot(20, &idle, &QEventLoop::quit);
  idle.exec();
  EXPECT_FALSE(speek->isVisible()) << "updated when the window was idle";
}

TEST_F(CommandsTest, HelpSwitchesAndClose) {
  QList<QUrl> opened;
  // Takes the place of the desktop's opener: the address is recorded and reported as opened, and
  // no browser starts.
  desktop.setUrlOpener([&](const QUrl &url) {
    opened.append(url);
    return true;
  });
  settings.siteUrl = QStringLiteral("http://127.0.0.1:8720");
  window.command(Command::OpenManual)->trigger();
  // The manual's path is added to siteUrl, so a change of the setting changes the address.
  EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:8720/lumio/man"))});

  QSignalSpy monitor(&session, &DictionarySession::monitorClipboardChanged);
  QAction *monitorClipboard = window.command(Command::MonitorClipboard);
  // Set directly in the settings, which the action learns of only through updateCommands().
  settings.monitorClipboard = true;
  window.updateCommands();
  EXPECT_TRUE(monitorClipboard->isChecked());
  // The setting was on, so running the command turns it off, and the session reports the new value
  // once.
  window.runCommand(monitorClipboard);
  EXPECT_FALSE(settings.monitorClipboard);
  window.updateCommands();
  EXPECT_FALSE(monitorClipboard->isChecked());
  ASSERT_EQ(monitor.count(), 1);
  EXPECT_EQ(monitor[0][0].toBool(), false);

  QAction *hideOnLostFocus = window.command(Command::HideOnLostFocus);
  window.runCommand(hideOnLostFocus);
  EXPECT_TRUE(settings.toTrayWithNoFocus);
  // Read without updateCommands() in between: after running the command its tick already agrees
  // with the setting.
  EXPECT_TRUE(hideOnLostFocus->isChecked());

  QSignalSpy closing(&window, &MainWindow::closing);
  // Shown first, so that the window being hidden after Alt+F4 is a result of closing it.
  window.show();
  key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(closing.count(), 1);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(CommandsTest, SpeakAndPictureCommandsAskTheirOwners) {
  // A speech service that is not there: the sound asked for is named in
  // the outcome of its failed fetch.
  ServiceTransport speechTransport;
  Pronunciation pronunciation(speechTransport, dir.path() + u'/',
                              SpeechService{QStringLiteral("http://127.0.0.1:1/Speak"), QString()});
  session.setPronunciation(&pronunciation);
  QStringList spoken;
  QObject::connect(&pronunciation, &Pronunciation::spoken, &pronunciation,
                   [&](const Pronunciation::Outcome &outcome) { spoken.append(outcome.fileName); });
  QSignalSpy picture(&session, &DictionarySession::pictureViewChanged);
  // Typed through the window, because the command speaks the session's typed text.
  QTest::keyClicks(window.keyReceiver(), QStringLiteral("hello"));
  key(Qt::Key_Q, Qt::ControlModifier);
  // The outcome arrives later from the failed request, so the test runs the event loop for up to
  // 20 seconds until it is there.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !spoken.isEmpty(); }, 20000));
  // The name is built from the folder, the active language and the typed text, so a match shows
  // that all three reached the speech service.
  EXPECT_EQ(spoken, QStringList{soundFile(dir.path() + u'/', English, u"hello")});
  // The session holds a pointer to a local object that is destroyed before the fixture's session,
  // so it is taken back here.
  session.setPronunciation(nullptr);
  key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_EQ(picture.count(), 0) << "no picture button";
  session.setPictureView({true, session.pictureView().modeChosen, session.pictureView().imageTag});
  // Any signal sent by setPictureView() itself is dropped, so the count of 1 belongs to the key
  // alone.
  picture.clear();
  key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_EQ(picture.count(), 1);
}

TEST_F(CommandsTest, MarkTranslationFramesTheStripsOfOneTranslation) {
  showThreeEntries();
  const QImage before = window.translateImage();
  window.markTranslation(0, 0);
  EXPECT_EQ(window.translateImage(), before) << "kind 0 marks nothing";

  window.markTranslation(1, 1);
  const QImage after = window.translateImage();
  // Zeroed, so that when no strip matches, left and right are both 0 and the assertion after the
  // loop fails.
  ClickStrip strip{};
  for (const ClickStrip &s : window.contentLayout().strips)
    if (s.kind == 1 && s.index == 1)
      strip = s;
  ASSERT_GT(strip.right, strip.left);
  // The frame is as wide as the strip and 16 pixels high. QRect's right() and bottom() are the
  // last pixels inside it, which the border test below relies on.
  const QRect frame(strip.left, strip.top, strip.right - strip.left, 16);
  int changed = 0;
  // Each pixel of the image is compared, not only those near the strip, so a mark drawn anywhere
  // else fails too.
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (after.pixel(x, y) == before.pixel(x, y))
        continue;
      ++changed;
      const bool onBorder =
          x == frame.left() || x == frame.right() || y == frame.top() || y == frame.bottom();
      EXPECT_TRUE(frame.contains(x, y) && onBorder) << x << "," << y;
      // The mask leaves out the alpha byte. White (0xffffff) has to become black (0x000000), and
      // since an inverted pixel always differs from the old one, each dot is counted.
      EXPECT_EQ(after.pixel(x, y) & 0xffffff, ~before.pixel(x, y) & 0xffffff) << "inverted";
    }
  }
  // Each corner lies on two sides, hence the 4 taken off. For a strip 40 wide: 2 * (40 + 16) - 4 =
  // 108 border pixels, half of them 54, so 50 to 58 changed pixels pass. The margin allows for
  // where the dots begin and end on each side.
  const int perimeter = 2 * (frame.width() + frame.height()) - 4;
  EXPECT_GE(changed, perimeter / 2 - 4) << "a dotted frame: every other pixel";
  EXPECT_LE(changed, perimeter / 2 + 4);

  // Inverting the same pixels again gives back the old ones, so the second call removes the frame
  // without a stored copy of the image.
  window.markTranslation(1, 1);
  EXPECT_EQ(window.translateImage(), before) << "drawn twice, the frame is gone";
}

// The history's commands are calls on the session, enabled while its
// database works; the word list's command is ticked for an entry on it.
TEST_F(CommandsTest, HistoryCommandsForwardToTheSession) {
  const QString file = dir.filePath(QStringLiteral("lumio.sqlite"));
  HistoryStore history(file);
  session.setHistory(&history);
  QSignalSpy read(&history, &HistoryStore::wordListRead);
  // The store reports its word list by a signal, so the test waits for it before it looks at
  // commands that need a working database.
  ASSERT_TRUE(read.wait(5000));
  QAction *keep = window.command(Command::KeepHistory);
  QAction *clear = window.command(Command::ClearHistory);
  QAction *onList = window.command(Command::ToggleOnWordList);
  window.updateCommands();
  EXPECT_TRUE(keep->isEnabled() && keep->isChecked());
  EXPECT_TRUE(clear->isEnabled());
  // The history works, but this command also needs an entry to act on; it is enabled below once
  // entries are shown.
  EXPECT_FALSE(onList->isEnabled()) << "no entry shown";
  EXPECT_EQ(onList->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_D));

  window.runCommand(keep);
  EXPECT_FALSE(session.keepHistory());
  window.updateCommands();
  EXPECT_FALSE(keep->isChecked());

  showThreeEntries();
  window.updateCommands();
  EXPECT_TRUE(onList->isEnabled());
  EXPECT_FALSE(onList->isChecked());
  // Puts the selected entry, "house", on the word list; the tick follows after updateCommands().
  window.runCommand(onList);
  window.updateCommands();
  EXPECT_TRUE(onList->isChecked());

  // Recorded on the store itself, as the session's history was switched off above.
  history.recordLookup(English, QStringLiteral("house"));
  window.runCommand(clear);
  // Finishes the store's pending work, so that the file is complete before it is opened a second
  // time.
  history.flush();
  // A second database object on the same file shows what was really written, not what the store
  // holds in memory.
  HistoryDatabase db;
  ASSERT_EQ(db.open(file), HistoryDatabase::OpenResult::Opened);
  EXPECT_TRUE(db.history().isEmpty());
  // Clearing the history leaves the word list alone: "house" is still on it.
  ASSERT_EQ(db.wordList().size(), 1);
  EXPECT_EQ(db.wordList().first().word, "house");
}

} // namespace
} // namespace lumio
