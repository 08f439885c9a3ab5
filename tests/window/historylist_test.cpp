// The history and the word list in the window's list under the header,
// offscreen: five to a page with F1-F5 and Page Up/Down, newest first,
// narrowed by what is typed, a row picked looked up in its language.
#include "session/dictionarysession.h"
#include "window/mainwindow.h"

#include "dictionary/languages.h"
#include "history/historydatabase.h"
#include "history/historystore.h"
#include "service/searchlist.h"
#include "service/servicetransport.h"
#include "session/ankiexport.h"
#include "settings/settings.h"
#include "support/closedport.h"
#include "support/stubdesktop.h"
#include "window/headerpainter.h"
#include "window/listpainter.h"
#include "window/paintbox.h"
#include "window/windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::Entry;
using test::HandMadeWords;

// Twelve words looked up, the newest last: German Haus is the newest.
const QList<HistoryEntry> LookedUp{
    {English, QStringLiteral("light"), 1, 1},  {English, QStringLiteral("house"), 2, 1},
    {French, QStringLiteral("maison"), 3, 2},  {Serbian, QStringLiteral("kuća"), 4, 1},
    {English, QStringLiteral("horse"), 5, 1},  {German, QStringLiteral("Pferd"), 6, 1},
    {English, QStringLiteral("shore"), 7, 1},  {French, QStringLiteral("cheval"), 8, 1},
    {English, QStringLiteral("dark"), 9, 1},   {German, QStringLiteral("Hose"), 10, 1},
    {English, QStringLiteral("ghost"), 11, 3}, {German, QStringLiteral("Haus"), 12, 1},
};

// The history of LookedUp and a word list of two entries.
bool seed(const QString &file) {
  HistoryDatabase db;
  if (db.open(file) != HistoryDatabase::OpenResult::Opened)
    return false;
  for (const HistoryEntry &entry : LookedUp)
    for (int i = 0; i < entry.lookups; ++i)
      if (!db.recordLookup(entry.language, entry.word, entry.lastLookup))
        return false;
  return db.addWord({German, QStringLiteral("Haus"), QStringLiteral("n."), {}, {}, {}, 1}) &&
         db.addWord({English, QStringLiteral("run"), QStringLiteral("v."), {}, {}, {}, 2});
}

class HistoryListWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(seeded_);
    words.onLookUp = [this](int language, const QString &word) {
      lookedUp.append(LanguageCodes[size_t(language)] + u':' + word);
      model.entries = {Entry(word)};
      return LookupOutcome{LookupOutcome::Entries::Read, {}};
    };
    words.onClearWord = [this] { model.clearWord(); };
    session.setClock([this] { return clock; });
    session.setHistory(&history);
    session.setSettings(&settings);
    desktop.setMessageBox([this](const QString &text) { messages.append(text); });
    window.initialize();
    session.setActiveLanguage(English);
  }

  void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.keyReceiver(), code, modifiers);
  }
  // Each character as a key press that carries it, as a keyboard of any
  // layout sends it.
  void type(const QString &text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(window.keyReceiver(), &press);
    }
  }

  // A word looked up in a language, as the desktop hands one over.
  void look(Language language, const QString &word) { session.lookUpText(language, word); }

  // Shows a list by its key and waits for its rows.
  void show(Qt::Key code, int rows) {
    key(code, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.historyList().total() == rows; }, 5000));
  }

  // The texts the list painter draws for the shown list, in order.
  QStringList drawnTexts(const QString &caption) {
    QImage surface(ListSurfaceWidth, ListSurfaceHeight, QImage::Format_RGB32);
    ListContent content;
    content.keptWords = &session.historyList();
    content.keptCaption = caption;
    content.listVisible = true;
    content.listHeight = 90;
    QStringList texts;
    for (const ListPiece &piece : drawList(surface, content))
      texts.append(piece.text);
    return texts;
  }

  // The rows as the menu's F1 to F5 read them ("" for a hidden one).
  QStringList picks() {
    window.updateCommands();
    QStringList shown;
    for (int row = 1; row <= 5; ++row) {
      QAction *pick = window.findChild<QAction *>(QStringLiteral("f%1").arg(row));
      shown.append(pick->isVisible() ? pick->text() : QString());
    }
    return shown;
  }

  QTemporaryDir folder_;
  const QString file_ = folder_.filePath(QStringLiteral("lumio.sqlite"));
  // Written before the store opens the file and reads its word list.
  const bool seeded_ = seed(file_);
  HistoryStore history{file_};
  Settings settings{folder_.filePath(QStringLiteral("lumio.conf"))};
  WordModel model;
  HandMadeWords words{model};
  DictionarySession session{words};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
  QStringList lookedUp;
  QStringList messages;
  quint32 clock = 1000;
};

TEST_F(HistoryListWindowTest, FiveToAPageNewestFirst) {
  session.setTypedText(QStringLiteral("light"));
  show(Qt::Key_H, 12);
  EXPECT_TRUE(session.typedText().isEmpty()) << "the list takes the word's place";
  EXPECT_TRUE(window.listVisible());
  EXPECT_EQ(window.contentHeight(), 90) << "the list right under the header, as search results are";
  EXPECT_TRUE(window.command(Command::ShowHistory)->isChecked());

  struct Page {
    QStringList rows;
    bool previous, next; // the page commands enabled
  };
  const Page pages[] = {
      {{"Haus", "ghost", "Hose", "dark", "cheval"}, false, true},
      {{"shore", "Pferd", "horse", "kuća", "maison"}, true, true},
      {{"house", "light", "", "", ""}, true, false},
  };
  QAction *previous = window.command(Command::PreviousPage);
  QAction *next = window.command(Command::NextPage);
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(picks(), pages[page].rows);
    EXPECT_TRUE(previous->isVisible() && next->isVisible());
    EXPECT_EQ(previous->isEnabled(), pages[page].previous);
    EXPECT_EQ(next->isEnabled(), pages[page].next);
    key(Qt::Key_PageDown);
  }
  EXPECT_EQ(session.historyList().page(), 2) << "no page after the last";
  key(Qt::Key_PageUp);
  EXPECT_EQ(picks(), pages[1].rows);

  // What the list draws: its name, its count, and each word with its flag.
  const QStringList texts = drawnTexts(QStringLiteral("History"));
  EXPECT_EQ(texts.mid(0, 2), (QStringList{"total 12, page 2 of 3", "History"}));
  EXPECT_TRUE(texts.contains(QStringLiteral("shore")) && texts.contains(QStringLiteral("kuća")));
}

TEST_F(HistoryListWindowTest, TypingNarrowsTheListAndLooksNothingUp) {
  show(Qt::Key_H, 12);
  type(QStringLiteral("ho"));
  EXPECT_EQ(picks(), (QStringList{"ghost", "Hose", "shore", "horse", "house"}));
  EXPECT_EQ(session.historyList().count(), 5);
  type(QStringLiteral("r"));
  EXPECT_EQ(picks(), (QStringList{"shore", "horse", "", "", ""}));
  // Each word is matched by the key of its own language: Serbian typed in
  // Cyrillic finds it in Latin.
  key(Qt::Key_Escape);
  EXPECT_TRUE(window.listVisible()) << "Escape first clears the typed text";
  type(QStringLiteral("кућа"));
  EXPECT_EQ(picks(), (QStringList{"kuća", "", "", "", ""}));
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);
  EXPECT_EQ(session.typedText(), QStringLiteral("к"));
  EXPECT_EQ(session.historyList().count(), 1) << "a wider text looks among all words again";
  key(Qt::Key_Backspace);
  EXPECT_EQ(session.historyList().count(), 12);

  // The typing rule rests while the list is shown.
  clock += 10000;
  session.onTypingTimer();
  EXPECT_TRUE(lookedUp.isEmpty()) << lookedUp.join(u' ').toStdString();
  EXPECT_TRUE(window.listVisible());
}

TEST_F(HistoryListWindowTest, APickedRowIsLookedUpInItsLanguage) {
  show(Qt::Key_H, 12);
  key(Qt::Key_F1);
  EXPECT_EQ(lookedUp, QStringList{"DE:Haus"});
  EXPECT_EQ(session.activeLanguage(), German);
  EXPECT_FALSE(window.listVisible()) << "the word takes the list's place";
  EXPECT_EQ(session.typedText(), QStringLiteral("Haus"));

  show(Qt::Key_H, 12);
  type(QStringLiteral("ligh"));
  key(Qt::Key_F1);
  EXPECT_EQ(lookedUp.last(), QStringLiteral("EN:light"));
  EXPECT_EQ(session.activeLanguage(), English);
}

// A word list's entry picked is shown as it was put there: the entry of its
// type is selected among the word's entries.
TEST_F(HistoryListWindowTest, AWordListEntryPickedSelectsItsType) {
  words.onLookUp = [this](int language, const QString &word) {
    lookedUp.append(LanguageCodes[size_t(language)] + u':' + word);
    model.entries = {Entry(word, u'n'), Entry(word, u'v')};
    return LookupOutcome{LookupOutcome::Entries::Read, {}};
  };
  show(Qt::Key_B, 2);
  key(Qt::Key_F1); // run v.
  EXPECT_EQ(lookedUp, QStringList{"EN:run"});
  EXPECT_EQ(session.selectedEntry(), 1);
  show(Qt::Key_B, 2);
  key(Qt::Key_F2); // Haus n.
  EXPECT_EQ(lookedUp.last(), QStringLiteral("DE:Haus"));
  EXPECT_EQ(session.selectedEntry(), 0);
  // A word looked up afterwards selects its first entry, as always.
  type(QStringLiteral("x"));
  key(Qt::Key_Return);
  EXPECT_EQ(session.selectedEntry(), 0);
}

// A picked entry whose word has no entries now leaves no type behind: a
// word that comes from elsewhere next selects its first entry.
TEST_F(HistoryListWindowTest, APickedWordWithoutEntriesLeavesNoTypeBehind) {
  words.onLookUp = [this](int language, const QString &word) {
    lookedUp.append(LanguageCodes[size_t(language)] + u':' + word);
    model.entries.clear();
    if (word != QLatin1String("run"))
      model.entries = {Entry(word, u'n'), Entry(word, u'v')};
    return LookupOutcome{LookupOutcome::Entries::Read, {}};
  };
  show(Qt::Key_B, 2);
  key(Qt::Key_F1); // run v., which finds nothing now
  EXPECT_EQ(lookedUp, QStringList{"EN:run"});
  look(English, QStringLiteral("walk"));
  EXPECT_EQ(lookedUp.last(), QStringLiteral("EN:walk"));
  EXPECT_EQ(session.selectedEntry(), 0);
}

TEST_F(HistoryListWindowTest, TheWordListShowsItsTypesAndClosesLikeTheHistory) {
  show(Qt::Key_B, 2);
  EXPECT_EQ(picks(), (QStringList{"run", "Haus", "", "", ""}));
  EXPECT_TRUE(window.command(Command::ShowWordList)->isChecked());
  const QStringList texts = drawnTexts(QStringLiteral("Word list"));
  EXPECT_EQ(texts, (QStringList{"total 2, page 1 of 1", "Word list", "run", "v.", "Haus", "n."}));

  // A search hides the list: its results take the list's place (here a
  // search with nowhere to ask, which ends at once).
  ServiceTransport transport;
  SearchList search(transport);
  session.setSearchList(&search);
  desktop.setInformationSound([] {});
  key(Qt::Key_F7);
  EXPECT_EQ(session.shownList(), DictionarySession::ShownList::None);
  session.setSearchList(nullptr);

  // The history's key switches from one list to the other; the same key,
  // or Escape with nothing typed, hides it.
  show(Qt::Key_H, 12);
  key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_FALSE(window.listVisible());
  show(Qt::Key_B, 2);
  key(Qt::Key_Escape);
  EXPECT_FALSE(window.listVisible());
  EXPECT_TRUE(window.isVisible() || !window.trayIconActive()) << "Escape hid the list, not the window";
  EXPECT_EQ(window.contentHeight(), 0);
}

TEST_F(HistoryListWindowTest, ClearedWhileShownTheHistoryShowsEmpty) {
  show(Qt::Key_H, 12);
  session.clearHistory();
  ASSERT_TRUE(QTest::qWaitFor([&] { return session.historyList().total() == 0; }, 5000));
  EXPECT_TRUE(window.listVisible());
  EXPECT_EQ(picks(), (QStringList{"", "", "", "", ""}));
}

// The header says whether the shown entry is on the word list: a star,
// put there and taken away by Ctrl+D, there again for a word already on it.
TEST_F(HistoryListWindowTest, TheHeaderShowsAnEntryOnTheWordList) {
  QSignalSpy read(&history, &HistoryStore::wordListRead);
  ASSERT_TRUE(read.wait(5000));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto star = [&] {
    test::part<PaintBox>(window, "headerCanvas")->repaint(); // the header is drawn when it is painted
    const qreal ratio = window.headerImage().devicePixelRatio();
    const QRect area(WordListMarkRect.topLeft() * ratio, WordListMarkRect.size() * ratio);
    return window.headerImage().copy(area);
  };
  type(QStringLiteral("house"));
  key(Qt::Key_Return);
  ASSERT_EQ(lookedUp, QStringList{"EN:house"});
  const QImage without = star();
  key(Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(session.selectedEntryIsOnWordList());
  const QImage with = star();
  EXPECT_NE(with, without);
  key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(star(), without) << "taken off, the star goes";

  // A word put on the list in an earlier run.
  look(German, QStringLiteral("Haus"));
  ASSERT_EQ(lookedUp.last(), QStringLiteral("DE:Haus"));
  EXPECT_EQ(star(), with);
}

// The Anki commands: the file the person chose gets the shown list (the
// history while it is shown), and a send with no Anki says so once; the
// window is never held meanwhile.
TEST_F(HistoryListWindowTest, AnkiCommandsEndInOneMessage) {
  AnkiExport anki(history);
  test::ClosedPort noAnki;
  anki.setConnectUrl(noAnki.url(QStringLiteral("/")));
  session.setAnkiExport(&anki);
  QStringList suggested;
  const QString chosen = folder_.filePath(QStringLiteral("cards.txt"));
  desktop.setSaveFileChooser([&](const QString &name) {
    suggested.append(name);
    return chosen;
  });
  show(Qt::Key_H, 12);
  ASSERT_TRUE(window.runCommand(window.command(Command::ExportForAnki)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 5000));
  EXPECT_TRUE(suggested.first().endsWith(QStringLiteral("lumio-history.txt")));
  EXPECT_EQ(messages.takeFirst(), QStringLiteral("12 note(s) for Anki written to %1.").arg(chosen));

  ASSERT_TRUE(window.runCommand(window.command(Command::SendToAnki)));
  window.updateCommands();
  EXPECT_FALSE(window.command(Command::SendToAnki)->isEnabled()) << "one send at a time";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 10000));
  EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Anki does not answer at")))
      << messages.first().toStdString();
  EXPECT_EQ(messages.size(), 1);
}

} // namespace
} // namespace lumio
