/*
 * Checks what a screen reader can read of the main window and which events it is sent. The fixture
 * joins a hand-written word model, a session and a real window; typed text and key presses change
 * the model through them, and the window's accessibility object hands its events to a sink that
 * stores them as plain values. The tests then compare the interface tree and the stored events
 * with exact texts. Reporting starts only once the window has been told that it is read, which one
 * fixture leaves out on purpose.
 */
#include "session/dictionarysession.h"
#include "window/buttonpanel.h"
#include "window/mainwindow.h"
#include "window/windowaccessibility.h"

#include "window/windowtestsupport.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::Entry;
using test::HandMadeWords;
using test::Translation;

// One event as assistive technology receives it: its type, and the role and
// name of what it is about (for text changes, the text inserted or removed).
struct Reported {
  QAccessible::Event type;
  QAccessible::Role role;
  QString text;

  // Lets whole lists of events be compared with EXPECT_EQ, so order and number count as well as
  // content.
  bool operator==(const Reported &) const = default;
};

// GoogleTest finds this by argument lookup and prints a failed comparison with it, the event type
// in hexadecimal.
void PrintTo(const Reported &r, std::ostream *os) {
  *os << "{" << std::hex << "0x" << int(r.type) << std::dec << ", role " << int(r.role) << ", \""
      << r.text.toStdString() << "\"}";
}

class AccessibilityTest : public ::testing::Test {
protected:
  // Copies what the tests need while the event is being delivered, so nothing stored refers to the
  // event or its interface later. Events without an interface are skipped. A text change is stored
  // with the changed characters instead of the name.
  void record(QAccessibleEvent *event) {
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
      return;
    QString text = iface->text(QAccessible::Name);
    if (event->type() == QAccessible::TextInserted)
      text = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
    else if (event->type() == QAccessible::TextRemoved)
      text = static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved();
    events.append({event->type(), iface->role(), text});
  }

  void SetUp() override {
    showWindow();
    // A failed ASSERT in showWindow returns only from that function, so accessibility may still be
    // null here.
    if (HasFatalFailure())
      return;
    // The offscreen platform has no screen reader: the window is told that
    // one reads it, as a reader's questions tell it.
    accessibility->setQueried();
  }

  // Sets the model, the session's language and the hooks before the window is initialized, then
  // finds the interface tree and attaches the sink. It leaves the window unread, so that SetUp
  // decides about that.
  void showWindow() {
    installFontSubstitutions();
    model.translationLanguages = {Serbian, German, French};
    session.setActiveLanguageSilently(English);
    // Entries without translations of their own, such as the third one of showHouse, get three
    // empty lists.
    words.onLoadTranslations = [this](int entry) { model.translations = translationsOf.value(entry); };
    words.onClearWord = [this] {
      model.clearWord();
      model.startingWords.clear();
    };
    window.initialize();
    window.show();
    QApplication::setActiveWindow(&window);
    window.keyReceiver()->setFocus();
    QCoreApplication::processEvents();
    tree = QAccessible::queryAccessibleInterface(&window);
    ASSERT_TRUE(tree);
    // The offscreen platform has no accessibility to report to: the
    // window's events are recorded where they leave it.
    accessibility = window.findChild<WindowAccessibility *>();
    ASSERT_TRUE(accessibility);
    accessibility->setEventSink([this](QAccessibleEvent *event) { record(event); });
  }

  // "house": three entries, the first with translations into Serbian and
  // French and an explanation.
  void showHouse() {
    model.entries = {Entry(QStringLiteral("house"), u'n',
                           QStringLiteral("1. a building\r\n2. a family\r\n\r\n"), QStringLiteral("[arch.]")),
                     Entry(QStringLiteral("house"), u'v'), Entry(QStringLiteral("housing"), u'n')};
    // The three lists follow the order of model.translationLanguages: Serbian, German, French. The
    // empty one in the middle means no German translation.
    translationsOf[0] = {WordList{Translation(QStringLiteral("kuća")), Translation(QStringLiteral("dom"))},
                         WordList{},
                         WordList{Translation(QStringLiteral("maison"), QStringLiteral("YN"), u'f')}};
    translationsOf[1] = {WordList{Translation(QStringLiteral("smestiti"), QStringLiteral("YN"), u'v')},
                         WordList{Translation(QStringLiteral("unterbringen"), QStringLiteral("YN"), u'v')},
                         WordList{}};
    // The capture copies the entries before the model is cleared below, so they come back only
    // through the lookup, as a reply would bring them.
    words.onLookUp = [this, entries = model.entries](int, const QString &) {
      model.entries = entries;
      return LookupOutcome{LookupOutcome::Entries::Read, {}};
    };
    model.entries.clear();
    session.setTypedText(QStringLiteral("house"));
    session.enterWord(QStringLiteral("house"));
  }

  // sendEvent delivers before it returns, so the effects of a key can be checked right after it.
  void key(int code) {
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(window.keyReceiver(), &event);
  }

  // The tests rely on this order of the window's children: 0 the typed text, 1 the entries, 2 the
  // translations, 3 the explanation, 4 the suggestions, 5 the parent of the menu button.
  QAccessibleInterface *part(int index) const { return tree->child(index); }
  QStringList childNames(QAccessibleInterface *list) const {
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
      names.append(list->child(i)->text(QAccessible::Name));
    return names;
  }
  QList<Reported> eventsOf(QAccessible::Event type) const {
    QList<Reported> found;
    for (const Reported &r : events)
      if (r.type == type)
        found.append(r);
    return found;
  }

  // The order of these members matters: words refers to model, session to words and window to
  // session, so each is built after what it uses and destroyed before it.
  WordModel model;
  QMap<int, std::array<WordList, 3>> translationsOf;
  HandMadeWords words{model};
  DictionarySession session{words};
  MainWindow window{session};
  // Neither pointer is owned here: Qt's accessibility cache keeps the interface, and the other
  // object belongs to the window.
  QAccessibleInterface *tree = nullptr;
  WindowAccessibility *accessibility = nullptr;
  QList<Reported> events;
};

// Qt asks for the window's interface itself when it shows the window; with
// no screen reader there, the window's changes are neither followed nor
// reported.
class UnreadWindowTest : public AccessibilityTest {
protected:
  void SetUp() override { showWindow(); }
};

// The sink is attached in this fixture too, so an empty list means that no event with an interface
// was sent, not that nobody listened.
TEST_F(UnreadWindowTest, NothingIsReportedWithoutAScreenReader) {
  showHouse();
  session.typeCharacter(u's');
  EXPECT_TRUE(events.isEmpty()) << events.size() << " events";
}

TEST_F(AccessibilityTest, TreeReadsTheTypedWordEntriesTranslationsAndExplanation) {
  ASSERT_TRUE(window.keyReceiver()->hasFocus());
  EXPECT_EQ(tree->role(), QAccessible::Window);
  EXPECT_FALSE(tree->text(QAccessible::Name).isEmpty());
  ASSERT_EQ(tree->childCount(), 6);
  for (int i = 0; i < tree->childCount(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(part(i));
    // Parent and index must agree with the child lookup, since a reader walks the tree in both
    // directions.
    EXPECT_EQ(part(i)->parent(), tree);
    EXPECT_EQ(tree->indexOfChild(part(i)), i);
  }
  QAccessibleInterface *menuButton =
      QAccessible::queryAccessibleInterface(window.buttonPanel()->menuButton());
  EXPECT_EQ(menuButton->text(QAccessible::Name), QStringLiteral("Menu"));
  EXPECT_EQ(menuButton->parent(), part(5));
  showHouse();

  QAccessibleInterface *typed = part(0);
  EXPECT_EQ(typed->role(), QAccessible::EditableText);
  EXPECT_EQ(typed->text(QAccessible::Value), QStringLiteral("house"));
  ASSERT_TRUE(typed->textInterface());
  EXPECT_EQ(typed->textInterface()->text(0, typed->textInterface()->characterCount()),
            QStringLiteral("house"));

  QAccessibleInterface *entries = part(1);
  EXPECT_EQ(entries->role(), QAccessible::List);
  EXPECT_TRUE(entries->text(QAccessible::Name).contains(QStringLiteral("house")));
  // Word, type and notes are joined with commas, and empty notes leave no trailing comma: the
  // second entry ends at "verb".
  EXPECT_EQ(childNames(entries),
            QStringList({QStringLiteral("house, noun, [arch.]"), QStringLiteral("house, verb"),
                         QStringLiteral("housing, noun")}));
  QAccessibleInterface *first = entries->child(0);
  EXPECT_EQ(first->role(), QAccessible::ListItem);
  EXPECT_EQ(first->parent(), entries);
  EXPECT_EQ(entries->indexOfChild(first), 0);
  // German is left out altogether, because its list for this entry is empty.
  EXPECT_EQ(first->text(QAccessible::Description), QStringLiteral("Serbian: kuća, dom; French: maison"));
  EXPECT_TRUE(first->state().selected);
  EXPECT_TRUE(first->state().focused) << "the selected entry holds the focus";
  EXPECT_FALSE(entries->child(1)->state().selected);
  EXPECT_EQ(tree->focusChild(), first);

  EXPECT_EQ(part(2)->role(), QAccessible::StaticText);
  EXPECT_EQ(part(2)->text(QAccessible::Name), QStringLiteral("Serbian: kuća, dom; French: maison"));
  // The source text has \r\n line ends and an empty line at its end; the name has plain \n and
  // stops after "family".
  EXPECT_EQ(part(3)->text(QAccessible::Name), QStringLiteral("1. a building\n2. a family"));

  // The interfaces fetched earlier are asked again, so they have to follow the model as it changes
  // and not keep a copy of it.
  session.eraseTypedText();
  EXPECT_EQ(entries->childCount(), 0);
  EXPECT_EQ(part(2)->text(QAccessible::Name), QString());
  EXPECT_EQ(tree->focusChild(), typed) << "without entries the typed text holds the focus";
}

TEST_F(AccessibilityTest, TypingSendsTextChanges) {
  session.typeCharacter(u'd');
  session.typeCharacter(u'o');
  session.eraseLastCharacter();
  // Each event carries only the character that changed: after "d" and "o" the insertion reads "o",
  // not "do".
  EXPECT_EQ(eventsOf(QAccessible::TextInserted),
            QList<Reported>({{QAccessible::TextInserted, QAccessible::EditableText, QStringLiteral("d")},
                             {QAccessible::TextInserted, QAccessible::EditableText, QStringLiteral("o")}}));
  EXPECT_EQ(eventsOf(QAccessible::TextRemoved),
            QList<Reported>({{QAccessible::TextRemoved, QAccessible::EditableText, QStringLiteral("o")}}));
  EXPECT_EQ(part(0)->text(QAccessible::Value), QStringLiteral("d"));
}

TEST_F(AccessibilityTest, ArrowKeysMoveTheFocusAndSelection) {
  showHouse();
  // Drops the events of the lookup, so that the lists below hold only what the key caused.
  events.clear();
  key(Qt::Key_Right);
  EXPECT_EQ(eventsOf(QAccessible::Selection), QList<Reported>({{QAccessible::Selection, QAccessible::ListItem,
                                                                QStringLiteral("house, verb")}}));
  EXPECT_EQ(eventsOf(QAccessible::Focus),
            QList<Reported>({{QAccessible::Focus, QAccessible::ListItem, QStringLiteral("house, verb")}}));
  // Moving to entry 1 loads its translations through the hook, from translationsOf[1], whose
  // French list is empty and so is not named.
  EXPECT_EQ(part(1)->child(1)->text(QAccessible::Description),
            QStringLiteral("Serbian: smestiti; German: unterbringen"));
  EXPECT_EQ(part(1)->child(0)->text(QAccessible::Description), QString()) << "only the selected entry's";
  EXPECT_TRUE(part(1)->child(1)->state().focused);
  EXPECT_FALSE(part(1)->child(0)->state().focused);

  // Up selects the first translation: the translations take the focus and
  // read it first.
  events.clear();
  key(Qt::Key_Up);
  // The selected translation with its type comes first, then the whole line as it reads without a
  // selection.
  const QString selectedFirst =
      QStringLiteral("Serbian: smestiti, verb. Serbian: smestiti; German: unterbringen");
  EXPECT_EQ(eventsOf(QAccessible::Focus),
            QList<Reported>({{QAccessible::Focus, QAccessible::StaticText, selectedFirst}}));
  events.clear();
  // The second Up goes on from the Serbian list to the German one; only the part before the full
  // stop changes.
  key(Qt::Key_Up);
  EXPECT_EQ(eventsOf(QAccessible::Focus),
            QList<Reported>(
                {{QAccessible::Focus, QAccessible::StaticText,
                  QStringLiteral("German: unterbringen, verb. Serbian: smestiti; German: unterbringen")}}));

  // Left: back to the first entry, which takes the focus again.
  events.clear();
  key(Qt::Key_Left);
  EXPECT_EQ(eventsOf(QAccessible::Focus), QList<Reported>({{QAccessible::Focus, QAccessible::ListItem,
                                                            QStringLiteral("house, noun, [arch.]")}}));
}

TEST_F(AccessibilityTest, SuggestionsAreAListWithTheirKeys) {
  session.setTypedText(QStringLiteral("hou"));
  model.startingWords = {QStringLiteral("house"), QStringLiteral("household"), QStringLiteral("housing")};
  // The suggestions were written straight into the model, past the session, so the window is told
  // to lay itself out again.
  window.updateLayout();
  QAccessibleInterface *list = part(4);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(childNames(list),
            QStringList({QStringLiteral("house"), QStringLiteral("household"), QStringLiteral("housing")}));
  // The keys count from one: the word at index 2 is described as F3.
  EXPECT_EQ(list->child(2)->text(QAccessible::Description), QStringLiteral("F3"));
}

} // namespace
} // namespace lumio
