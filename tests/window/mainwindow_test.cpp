/*
 * Drives a real main window through a session over a hand-made word model, and paints the header
 * onto bare images. The fixture answers two session callbacks: selecting an entry notes its number
 * and copies prepared translations into the model, and a changed caption empties the model. Tests
 * write to the session or send synthetic key and mouse events to the window's widgets, then read
 * back geometry, surfaces, cursors and the session's selection. Changes made directly in the model
 * do not announce themselves, so tests that need them laid out call updateLayout afterwards. The
 * pixel numbers build on a header 42 high, with the content and then the word list stacked under
 * it.
 */
#include "session/dictionarysession.h"
#include "window/mainwindow.h"

#include "window/busyindicator.h"
#include "window/buttonpanel.h"
#include "window/headerpainter.h"
#include "window/paintbox.h"
#include "window/pictures.h"
#include "window/windowscale.h"
#include "window/windowtestsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolButton>

#include <QScreen>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::Entry;
using test::HandMadeWords;
using test::Translation;

// Delivers the event synchronously, so the widget has handled it when this returns, and the window
// need not be shown. A null global point, which QPoint(0, 0) also is, is replaced by the mapped
// local one; tests that move the window pass their own global points, since mapped ones would
// shift along with it.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint global = {}) {
  // Follows Qt's convention: a release no longer counts its own button as held, and a move has no
  // changed button but reports the held one. With the default argument a move is therefore sent
  // with the left button down; pass Qt::NoButton for a bare hover.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), QPointF(global.isNull() ? widget->mapToGlobal(at) : global),
                    type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

// Press and release land on the same point, so whatever state the press starts is ended before the
// next step of the test.
void press(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  sendMouse(widget, QEvent::MouseButtonPress, at, button, modifiers);
  sendMouse(widget, QEvent::MouseButtonRelease, at, button, modifiers);
}

// The members refer to one another in order: words holds the model, session holds words, window
// holds session. Their declaration order keeps each one alive until its user is destroyed, so it
// must not be changed.
class MainFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    installFontSubstitutions();
    // The language numbers of the three translation rows, with 1 left out.
    model.translationLanguages = {0, 2, 3};
    // A caption written without an active language is dropped, as CaptionWriteRule shows, so the
    // tests need a language before they write any text.
    session.setActiveLanguageSilently(English);
    // Stands in for loading from a dictionary. QMap::value gives three empty rows for an entry
    // that was not prepared and does not insert it, so entries 1 and 2 simply have no
    // translations.
    words.onLoadTranslations = ([this](int entry) {
      loads.append(entry);
      model.translations = translationsOf.value(entry);
    });
    // Empties the starting words and the translated word too, so a test must set up its words
    // after it writes a caption, not before.
    words.onClearWord = ([this] {
      ++clears;
      model.clearWord();
      model.startingWords.clear();
      model.translatedWord.clear();
    });
    // Comes last, so that the language and both callbacks are in place for whatever the window
    // does while it starts.
    window.initialize();
  }

  // Three entries; entry 0 has translations in rows 0 and 2, entry 1 none.
  void showThreeEntries() {
    // The first two entries share a spelling and differ in part of speech, so a test that confuses
    // them by text instead of index fails.
    model.entries = {Entry(QStringLiteral("house"), u'n', QStringLiteral("a building")),
                     Entry(QStringLiteral("house"), u'v'), Entry(QStringLiteral("housing"), u'n')};
    // Must be filled before the selection below, because the load callback copies the rows at that
    // moment. The empty row 1 makes the arrow keys prove that they skip rows without words.
    translationsOf[0] = {WordList{Translation(QStringLiteral("kuća")), Translation(QStringLiteral("dom"))},
                         WordList{}, WordList{Translation(QStringLiteral("maison"))}};
    // Runs the load callback, so loads holds {0} once this helper returns.
    session.selectEntry(0);
  }

  // Finds the middle of a strip, 8 pixels below its top. Kind 0 is an entry and a higher kind k is
  // a word of translation row k - 1: stripPoint(0, 2) lies on "housing", stripPoint(1, 1) on "dom"
  // in row 0, and stripPoint(3, 0) on "maison" in row 2.
  QPoint stripPoint(int t, int i) {
    for (const ClickStrip &strip : window.contentLayout().strips)
      if (strip.kind == t && strip.index == i)
        return {(strip.left + strip.right) / 2, strip.top + 8};
    // The ASSERT macros cannot be used in a function that returns a value. This marks the test as
    // failed and lets it go on with the point (0, 0).
    ADD_FAILURE() << "no strip " << t << "/" << i;
    return {};
  }

  WordModel model;
  // Keyed by entry index; the array has one word list for each translation row.
  QMap<int, std::array<WordList, 3>> translationsOf;
  // Entry numbers in the order they were loaded, repeats included, so a needless reload shows up
  // as an extra element.
  QList<int> loads;
  // Counts runs of the clear callback, which tells a caption write that changed something from one
  // that did not.
  int clears = 0;
  HandMadeWords words{model};
  DictionarySession session{words};
  MainWindow window{session};
};

// Fixes the geometry of a window without any word, which the other tests take as their base height
// of 42.
TEST_F(MainFormTest, EmptyWindowIsTheHeaderBand) {
  EXPECT_EQ(window.size(), QSize(300, 42));
  // Two pixels taller than the window, so the lowest two rows of the canvas lie outside it; the
  // button panel likewise overlaps the canvas by one column and runs past the right edge.
  EXPECT_EQ(test::part<PaintBox>(window, "headerCanvas")->geometry(), QRect(0, 0, 264, 44));
  EXPECT_EQ(window.buttonPanel()->geometry(), QRect(263, 0, 42, 42));
  EXPECT_EQ(window.buttonPanel()->menuButton()->geometry(), QRect(1, 2, 39, 19));
  EXPECT_EQ(window.buttonPanel()->busyIndicator()->geometry(), QRect(21, 24, 16, 16));
  EXPECT_EQ(window.buttonPanel()->jumpIndicator()->geometry(), QRect(3, 24, 16, 16));
  EXPECT_EQ(test::part<PaintBox>(window, "pictureButton")->geometry(), QRect(246, 24, 16, 16));
  EXPECT_TRUE(test::part<PaintBox>(window, "pictureButton")->isHidden());
  EXPECT_EQ(test::part<PaintBox>(window, "pictureButton")->toolTip(), "Show/Hide Illustration (Alt+Space)");
  EXPECT_EQ(test::part<QWidget>(window, "contentScroller")->geometry(), QRect(0, 42, 300, 0));
  // The widget that takes the keys has no size and lies below the empty window, so it can receive
  // key events without being seen.
  EXPECT_EQ(window.keyReceiver()->geometry(), QRect(32, 56, 0, 0));
  // The surfaces, in layout pixels at the screen's ratio.
  EXPECT_TRUE(surfaceFits(window.headerImage(), QSize(264, 44), window.surfaceRatio()));
  // The list surface has its full size even while no list is shown.
  EXPECT_TRUE(surfaceFits(window.listImage(), QSize(300, 100), window.surfaceRatio()));
  for (int language = 0; language < 4; ++language)
    EXPECT_EQ(window.flag(language).size(), QSize(18, 12));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Checks what a caption write does in three situations: with no active language, with a different
// text, and with the same text again.
TEST_F(MainFormTest, CaptionWriteRule) {
  // Without an active language the write only picks the first language.
  session.setActiveLanguageSilently(NoLanguage);
  // This write is used up by choosing the language: the text stays empty and the clear callback
  // does not run.
  session.setTypedText(QStringLiteral("house"));
  EXPECT_EQ(session.typedText(), "");
  EXPECT_EQ(session.activeLanguage(), 0);
  EXPECT_EQ(clears, 0);

  session.setActiveLanguageSilently(English);
  showThreeEntries();
  QCoreApplication::processEvents(); // the window lays out when the event loop turns
  ASSERT_GT(window.height(), 42);
  // A changed caption drops the word, and with it both selections. The height is back at 42 when
  // the write returns, without another turn of the event loop.
  session.setTypedText(QStringLiteral("hous"));
  EXPECT_EQ(session.typedText(), "hous");
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(window.height(), 42);
  EXPECT_EQ(session.selectedEntry(), -1);
  EXPECT_EQ(session.translationRow(), -1);

  session.setTypedText(QStringLiteral("hous"));
  EXPECT_EQ(clears, 1) << "the same caption clears nothing";
  session.setTypedText(QStringLiteral("Hous"));
  EXPECT_EQ(clears, 2) << "the comparison is case-sensitive";
}

// One row of the list table: what the list could show, and the visibility and height expected from
// it.
struct ListCase {
  // Becomes part of the test's name, so it may hold only letters and digits.
  const char *name;
  QStringList startingWords;
  // Handed to the window through the result count callback, so no real search is needed.
  int searchResults;
  bool visible;
  int listHeight;
};

// Joins the window fixture with a parameter, so that the table runs against a freshly built window
// for each case.
class ListLayoutTest : public MainFormTest, public ::testing::WithParamInterface<ListCase> {};

// The caption has to be written first: the write runs the clear callback, which would empty
// starting words set earlier. The words then go straight into the model, so updateLayout is what
// makes the window take notice of them.
TEST_P(ListLayoutTest, ListUnderTheContent) {
  const ListCase &c = GetParam();
  int listPaints = 0;
  window.setSearchResultCount([&] { return c.searchResults; });
  // Replaces the list's drawing with a flat colour, which makes it countable and easy to find
  // again on the canvas.
  window.setListPainter([&](QImage &list) {
    ++listPaints;
    list.fill(Qt::magenta);
  });
  session.setTypedText(QStringLiteral("house"));
  model.startingWords = c.startingWords;
  window.updateLayout();
  EXPECT_EQ(window.listVisible(), c.visible);
  EXPECT_EQ(window.listHeight(), c.listHeight);
  // No entry is selected: the area holds only the list.
  EXPECT_EQ(window.height(), 42 + c.listHeight);
  // One layout paints a visible list exactly once and leaves a hidden one unpainted.
  EXPECT_EQ(listPaints, c.visible ? 1 : 0);
  if (c.visible) {
    // Goes from the list's surface to what the canvas really shows. The point is in the list's
    // last row at ratio 1; a grab at a higher ratio has more pixels, so the same point falls
    // further up but still inside the list.
    const QImage shown = window.contentCanvas()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(150, c.listHeight - 1)), QColor(Qt::magenta));
  }
}

// Up to five words take 16 pixels each plus 10: one word gives 26, and seven are cut to 5 x 16 +
// 10 = 90. Search results take the full 90 whatever their number, even when starting words exist
// as well. "House" equals the typed "house" apart from case, and such a word on its own shows no
// list.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListLayoutTest,
    ::testing::Values(ListCase{"NoWords", {}, 0, false, 0},
                      ListCase{"OnlyTheCaptionItself", {"House"}, 0, false, 0},
                      ListCase{"OneOtherWord", {"houses"}, 0, true, 26},
                      ListCase{"SevenWordsShowFive", {"a", "b", "c", "d", "e", "f", "g"}, 0, true, 90},
                      ListCase{"SearchResultsWithoutWords", {}, 3, true, 90},
                      ListCase{"SearchResultsOverWords", {"houses", "housing"}, 1, true, 90}),
    [](const auto &p) { return std::string(p.param.name); });

// Adds the parts up one at a time: the header alone is 42, an entry without translations makes it
// 76, and the list below brings it to 118.
TEST_F(MainFormTest, WindowFollowsTheContent) {
  model.entries = {Entry(QStringLiteral("house"))};
  session.selectEntry(0);
  EXPECT_EQ(loads, QList<int>({0}));
  EXPECT_EQ(window.contentHeight(), 34) << "one line, the lines and the explanation's empty line";
  EXPECT_EQ(window.height(), 42 + 34);
  EXPECT_EQ(test::part<QWidget>(window, "contentScroller")->geometry(), QRect(0, 42, 300, 34));
  EXPECT_EQ(window.contentCanvas()->geometry(), QRect(0, 0, 300, 34));
  EXPECT_TRUE(surfaceFits(window.translateImage(), QSize(300, 34), window.surfaceRatio()));

  // The list goes under the content: two words take 2 x 16 + 10.
  model.startingWords = {QStringLiteral("houseboat"), QStringLiteral("household")};
  // The words were put into the model without the session knowing, so the layout has to be asked
  // for. The content and the list share one surface, which grows from 34 to 76.
  window.updateLayout();
  EXPECT_EQ(window.height(), 42 + 34 + 42);
  EXPECT_TRUE(surfaceFits(window.translateImage(), QSize(300, 34 + 42), window.surfaceRatio()));
}

// In picture mode the picture replaces the entries, so the height is 42 + 80 and not 42 + 34 + 80,
// and the content surface shrinks to nothing.
TEST_F(MainFormTest, PictureModeShowsOnlyThePicture) {
  model.entries = {Entry(QStringLiteral("house"), u'n', {}, {}, {}, 12)};
  session.selectEntry(0);
  QPixmap picture(120, 80);
  picture.fill(Qt::darkGreen);
  window.setPicture(picture);
  // A write replaces the whole picture view, so the fields that should stay are read back and
  // passed in again. The first write shows the button, the second chooses the picture.
  session.setPictureView({true, session.pictureView().modeChosen, session.pictureView().imageTag});
  session.setPictureView({session.pictureView().buttonVisible, 1, session.pictureView().imageTag});
  ASSERT_TRUE(session.pictureMode());
  window.updateLayout();
  EXPECT_EQ(window.height(), 42 + 80);
  EXPECT_EQ(window.translateImage().height(), 0);
  EXPECT_FALSE(test::part<QLabel>(window, "pictureArea")->isHidden());
  // The picture keeps its own size in the left corner and is not stretched to the window's 300
  // pixels.
  EXPECT_EQ(test::part<QLabel>(window, "pictureArea")->geometry(), QRect(0, 0, 120, 80));

  // The button stays visible and only the mode goes back, which must bring the one-line entry back
  // with its old height.
  session.setPictureView({session.pictureView().buttonVisible, 0, session.pictureView().imageTag});
  window.updateLayout();
  EXPECT_EQ(window.height(), 42 + 34);
  EXPECT_TRUE(test::part<QLabel>(window, "pictureArea")->isHidden());
}

// Hit tests read the strips of the current layout, so they work before any paint and must stop
// matching once a picture hides those strips.
TEST_F(MainFormTest, HitTestsFollowTheLayoutNotADrawing) {
  showThreeEntries();
  // Laid out, never drawn: the entries are there to hit.
  const HitResult first = window.hitTest(5, 5);
  EXPECT_TRUE(first.found);
  EXPECT_EQ(first.kind, 0);
  EXPECT_EQ(first.index, 0);
  // The picture covers the content: nothing under it is hit.
  model.entries[0].pictureId = 12;
  QPixmap picture(120, 80);
  picture.fill(Qt::darkGreen);
  window.setPicture(picture);
  session.setPictureView({true, session.pictureView().modeChosen, session.pictureView().imageTag});
  session.setPictureView({session.pictureView().buttonVisible, 1, session.pictureView().imageTag});
  window.updateLayout();
  EXPECT_FALSE(window.hitTest(5, 5).found);
  session.setPictureView({session.pictureView().buttonVisible, 0, session.pictureView().imageTag});
  window.updateLayout();
  // Compares the whole result, so the way back from the picture has to restore the same strip, not
  // just any hit.
  EXPECT_EQ(window.hitTest(5, 5), first);
}

// Separates three kinds of selection writes: those that are ignored, -1 which drops the selection,
// and another valid entry which loads.
TEST_F(MainFormTest, SelectWordWritesThatChangeNothing) {
  showThreeEntries();
  ASSERT_EQ(loads, QList<int>({0}));
  // Gives the ignored writes something to destroy: had any of them gone through as a new
  // selection, row 0 and index 1 would be lost.
  session.setTranslationSelection(0, 1);
  window.updateLayout();
  // QImage shares its pixels until one side is written to, so this copy keeps the present picture
  // even if the window draws again.
  const QImage drawn = window.translateImage();

  // Entry 0 is already selected, so no second load may follow. With three entries the valid
  // indexes are 0 to 2, and -1 is the one value outside them that has a meaning.
  session.selectEntry(0);
  session.selectEntry(3);  // past the entries
  session.selectEntry(-2); // not an entry
  EXPECT_EQ(loads, QList<int>({0}));
  EXPECT_EQ(session.selectedEntry(), 0);
  EXPECT_EQ(session.translationRow(), 0) << "the translation selection stays";
  EXPECT_EQ(session.translationIndex(), 1);

  // -1 drops the selection without loading or drawing anything.
  session.selectEntry(-1);
  EXPECT_EQ(session.selectedEntry(), -1);
  EXPECT_EQ(loads, QList<int>({0}));
  EXPECT_EQ(window.translateImage(), drawn);

  // Another entry resets the translation selection.
  session.selectEntry(2);
  // Entry 2 has no prepared rows, yet it is loaded and recorded like any other.
  EXPECT_EQ(loads, QList<int>({0, 2}));
  EXPECT_EQ(session.translationRow(), -1);
  EXPECT_EQ(session.translationIndex(), -1);
}

// Up walks forward through all the words: "kuća", "dom", then "maison" in row 2, then round to
// "kuća" again; Down goes the other way. Left and Right walk the entries and wrap at both ends.
TEST_F(MainFormTest, ArrowKeysMoveTheSelection) {
  showThreeEntries();
  const auto key = [&](int code) {
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(window.keyReceiver(), &event); // the focused control: keys reach the window first
  };
  key(Qt::Key_Up);
  EXPECT_EQ(session.translationRow(), 0);
  EXPECT_EQ(session.translationIndex(), 0);
  // The first of these two presses moves to "dom", still in row 0; the second leaves the row and
  // passes over the empty one.
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  EXPECT_EQ(session.translationRow(), 2) << "row 1 is empty";
  key(Qt::Key_Up);
  EXPECT_EQ(session.translationRow(), 0);
  EXPECT_EQ(session.translationIndex(), 0);
  // From the first word Down wraps backwards to the last, which is in row 2.
  key(Qt::Key_Down);
  EXPECT_EQ(session.translationRow(), 2);

  key(Qt::Key_Left);
  EXPECT_EQ(session.selectedEntry(), 2) << "from the first entry to the last";
  key(Qt::Key_Right);
  EXPECT_EQ(session.selectedEntry(), 0);
  key(Qt::Key_Right);
  EXPECT_EQ(session.selectedEntry(), 1);
  // Moving to another entry has dropped the translation chosen before.
  EXPECT_EQ(session.translationRow(), -1);
}

// Whether the commands are enabled and whether they do anything are separate rules: a list of two
// words enables them, but moving needs two entries.
TEST_F(MainFormTest, TermCommandsNeedTwoEntriesOrAShownList) {
  model.entries = {Entry(QStringLiteral("house"))};
  session.selectEntry(0);
  // The changed caption also drops the selection, so selecting entry 0 again is a real change and
  // loads a second time. That is where the {0, 0} at the end comes from.
  session.setTypedText(QStringLiteral("x")); // clears the word
  model.entries = {Entry(QStringLiteral("house"))};
  session.selectEntry(0);
  EXPECT_FALSE(window.entryCommandsEnabled());
  // No layout is requested here: the enabled state has to follow the words in the model as they
  // are now.
  model.startingWords = {QStringLiteral("houseboat"), QStringLiteral("household")};
  EXPECT_TRUE(window.entryCommandsEnabled()) << "two words in the shown list";
  // Enabled by the list, the commands still need two entries to act.
  session.selectNextEntry();
  session.selectPreviousEntry();
  EXPECT_EQ(session.selectedEntry(), 0);
  EXPECT_EQ(loads, QList<int>({0, 0}));
}

// Uses a different mouse button for each hit, since a press selects with any of the three.
TEST_F(MainFormTest, MousePressesSelect) {
  showThreeEntries();
  PaintBox *canvas = window.contentCanvas();

  press(canvas, stripPoint(1, 1), Qt::RightButton);
  EXPECT_EQ(session.translationRow(), 0);
  EXPECT_EQ(session.translationIndex(), 1);

  press(canvas, stripPoint(3, 0), Qt::MiddleButton);
  EXPECT_EQ(session.translationRow(), 2);
  EXPECT_EQ(session.translationIndex(), 0);

  // Right of the strips, so the press finds nothing and both selections must survive it.
  press(canvas, QPoint(295, 10)); // no strip there
  EXPECT_EQ(session.selectedEntry(), 0);
  EXPECT_EQ(session.translationRow(), 2);

  press(canvas, stripPoint(0, 1));
  EXPECT_EQ(session.selectedEntry(), 1);
  EXPECT_EQ(session.translationRow(), -1) << "another entry drops the translation";
}

// The pointer tells what a press would reach: an entry, a translation or nothing. These moves
// carry the left button, but no Alt press came before them, so no drag shapes appear.
TEST_F(MainFormTest, PointerShapes) {
  showThreeEntries();
  PaintBox *canvas = window.contentCanvas();
  sendMouse(canvas, QEvent::MouseMove, stripPoint(0, 1));
  EXPECT_EQ(canvas->cursor().shape(), Qt::WhatsThisCursor);
  sendMouse(canvas, QEvent::MouseMove, stripPoint(1, 0));
  EXPECT_EQ(canvas->cursor().shape(), Qt::PointingHandCursor);
  sendMouse(canvas, QEvent::MouseMove, QPoint(295, 10));
  EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

// The double click is sent without a press before it, so handling this one event has to select the
// word as well as reverse it.
TEST_F(MainFormTest, DoubleClickOnATranslationReversesIt) {
  showThreeEntries();
  QSignalSpy reversed(&window, &MainWindow::reverseTranslationRequested);
  PaintBox *canvas = window.contentCanvas();
  // The count is checked after the entry as well, so the single signal at the end can come from
  // the translation alone.
  sendMouse(canvas, QEvent::MouseButtonDblClick, stripPoint(0, 0));
  EXPECT_EQ(reversed.count(), 0) << "an entry";
  sendMouse(canvas, QEvent::MouseButtonDblClick, stripPoint(1, 1));
  EXPECT_EQ(reversed.count(), 1);
  // The second press selected "dom", which the reverse translation then
  // puts into the header in its own language.
  EXPECT_EQ(session.activeLanguage(), Serbian);
  EXPECT_EQ(session.typedText(), "dom");
}

// An Alt press starts a drag on a translation only, and a drop is allowed on an entry other than
// the selected one.
TEST_F(MainFormTest, AltPressDragsATranslationOverOtherEntries) {
  showThreeEntries();
  PaintBox *canvas = window.contentCanvas();

  sendMouse(canvas, QEvent::MouseButtonPress, stripPoint(0, 1), Qt::LeftButton, Qt::AltModifier);
  EXPECT_FALSE(window.draggingTranslation()) << "an entry is not dragged";
  EXPECT_EQ(session.selectedEntry(), 1);
  sendMouse(canvas, QEvent::MouseButtonRelease, stripPoint(0, 1));
  // The Alt press selected entry 1, which has no translations. Without going back to entry 0 there
  // would be no strip for "dom" to press on.
  session.selectEntry(0);

  const QPoint translation = stripPoint(1, 1);
  sendMouse(canvas, QEvent::MouseButtonPress, translation, Qt::LeftButton, Qt::AltModifier);
  EXPECT_TRUE(window.draggingTranslation());
  EXPECT_EQ(session.translationRow(), 0);
  EXPECT_EQ(session.translationIndex(), 1);

  // The point must be over an entry, that entry must not be the selected one, and the drag must
  // come from the content canvas. Each check below breaks one of these conditions.
  EXPECT_TRUE(window.canDropTranslation(canvas, stripPoint(0, 2)));
  EXPECT_FALSE(window.canDropTranslation(canvas, stripPoint(0, 0))) << "the selected entry";
  EXPECT_FALSE(window.canDropTranslation(canvas, stripPoint(3, 0))) << "a translation";
  EXPECT_FALSE(window.canDropTranslation(canvas, QPoint(295, 10))) << "nothing";
  EXPECT_FALSE(window.canDropTranslation(test::part<PaintBox>(window, "headerCanvas"), stripPoint(0, 2)))
      << "another source";

  // During a drag the pointer shows the same answer as canDropTranslation, in place of the usual
  // shapes for entries and translations.
  sendMouse(canvas, QEvent::MouseMove, stripPoint(0, 2), Qt::LeftButton);
  EXPECT_EQ(canvas->cursor().shape(), Qt::DragMoveCursor);
  sendMouse(canvas, QEvent::MouseMove, stripPoint(0, 0), Qt::LeftButton);
  EXPECT_EQ(canvas->cursor().shape(), Qt::ForbiddenCursor);
  // The release is over entry 2, where a drop is allowed, and still does no more than end the
  // drag.
  sendMouse(canvas, QEvent::MouseButtonRelease, stripPoint(0, 2));
  EXPECT_FALSE(window.draggingTranslation());
  EXPECT_EQ(session.selectedEntry(), 0) << "a drop changes nothing";
  EXPECT_EQ(session.translationIndex(), 1);
}

// Work that can wait for the window (the clipboard's first reading) hangs on
// firstPainted: once, after the header's first paint has been handed over,
// never before the window is shown.
TEST_F(MainFormTest, FirstPaintedOnceAfterTheHeaderIsPainted) {
  // Watches from before the window is shown, so a signal sent too early would be counted.
  QSignalSpy painted(&window, &MainWindow::firstPainted);
  QApplication::processEvents();
  EXPECT_EQ(painted.count(), 0) << "not shown yet";
  window.show();
  // The signal may already have come during show, and QSignalSpy::wait only reports signals that
  // arrive while it waits. The count is therefore looked at first.
  ASSERT_TRUE(painted.count() == 1 || painted.wait(1000));
  test::part<PaintBox>(window, "headerCanvas")->repaint();
  test::part<PaintBox>(window, "headerCanvas")->repaint();
  // Lets anything queued by the two repaints arrive before the count is read.
  QApplication::processEvents();
  EXPECT_EQ(painted.count(), 1);
}

// Checks that the window follows the pointer by its global movement, stops at the release, and
// ignores presses that belong to the button panel.
TEST_F(MainFormTest, PressOnTheHeaderMovesTheWindow) {
  window.show();
  window.move(100, 100);
  // Read back instead of assumed to be (100, 100), so the expected positions hold if the platform
  // places the window elsewhere.
  const QPoint start = window.pos();
  QWidget *header = test::part<PaintBox>(window, "headerCanvas");
  // Without a window manager the system move is refused and the window
  // follows the pointer itself.
  sendMouse(header, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::NoModifier,
            QPoint(500, 500));
  // The pointer goes from (500, 500) to (530, 520) on the screen, so the window must move by (30,
  // 20).
  sendMouse(header, QEvent::MouseMove, QPoint(40, 30), Qt::LeftButton, Qt::NoModifier, QPoint(530, 520));
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));
  sendMouse(header, QEvent::MouseButtonRelease, QPoint(40, 30), Qt::LeftButton, Qt::NoModifier,
            QPoint(530, 520));
  sendMouse(header, QEvent::MouseMove, QPoint(60, 30), Qt::NoButton, Qt::NoModifier, QPoint(550, 520));
  EXPECT_EQ(window.pos(), start + QPoint(30, 20)) << "the move ends with the release";

  // A press on the button panel is the panel's, not the window's background.
  QWidget *panel = window.buttonPanel();
  // Qt passes a mouse event that a widget ignores on to its parent. The panel has to accept the
  // press, or the window would take it as the start of a move.
  sendMouse(panel, QEvent::MouseButtonPress, QPoint(5, 35), Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
  sendMouse(panel, QEvent::MouseMove, QPoint(25, 45), Qt::LeftButton, Qt::NoModifier, QPoint(520, 510));
  sendMouse(panel, QEvent::MouseButtonRelease, QPoint(25, 45), Qt::LeftButton, Qt::NoModifier,
            QPoint(520, 510));
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));
  window.hide();
}

// Nothing in the window scrolls: a window left near the bottom of its
// screen moves up while its content is tall and back down when it is short,
// and the person's place is what is kept.
TEST_F(MainFormTest, AGrowingWindowStaysOnItsScreen) {
  window.show();
  const QRect area = window.screen()->availableGeometry();
  // QRect::bottom is the last row inside the rectangle, so one is added to reach the edge. The
  // window's top is 120 pixels above it, which leaves room for the short entry's 76.
  const QPoint left(100, area.bottom() + 1 - 120);
  window.placeAt(left);
  model.entries = {Entry(QStringLiteral("house"))};
  session.selectEntry(0);
  ASSERT_LE(window.height(), 120);
  EXPECT_EQ(window.pos(), left);

  model.entries = {
      Entry(QStringLiteral("house"), u'n', QStringLiteral("a building to live in ").repeated(30))};
  session.selectEntry(0);
  // Entry 0 was already selected and only its text changed in the model, so selecting it again
  // cannot be relied on to lay the window out.
  window.updateLayout();
  ASSERT_GT(window.height(), 120);
  EXPECT_EQ(window.geometry().bottom(), area.bottom()) << "moved up just enough";
  EXPECT_EQ(window.x(), left.x());
  // The window is now higher than the place it was given. That shift is its own doing and must not
  // overwrite the kept place, or there would be no way back.
  EXPECT_EQ(window.keptPlace(), left);

  model.entries = {Entry(QStringLiteral("house"))};
  session.selectEntry(0);
  window.updateLayout();
  EXPECT_EQ(window.pos(), left) << "back where it was left";

  // A move of the person's own is the new place.
  window.move(150, 60);
  EXPECT_EQ(window.keptPlace(), QPoint(150, 60));
  window.hide();
}

// The indicator is hidden whenever the window is not busy, and the menu button carries the flag of
// the language it was given.
TEST_F(MainFormTest, BusyIndicatorAndMenuButton) {
  BusyIndicator *busyIndicator = window.buttonPanel()->busyIndicator();
  EXPECT_TRUE(busyIndicator->isHidden());
  window.setBusy(true);
  EXPECT_FALSE(busyIndicator->isHidden());
  EXPECT_TRUE(busyIndicator->busy());
  window.setBusy(false);
  EXPECT_TRUE(busyIndicator->isHidden());

  window.showLanguageOnMenuButton(German);
  const QImage shown = window.buttonPanel()->menuButton()->icon().pixmap(QSize(18, 12)).toImage();
  // Both images are brought to one format, because QImage's comparison could otherwise fail on the
  // format although the colours agree.
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
            languageFlag(German, window.surfaceRatio()).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(window.buttonPanel()->menuButton()->menu(), window.mainMenu());
}

// The darkest pixel of the header's first text line, inside the frame.
int darkestInFirstLine(const QImage &header) {
  // Starts at white, so a band without any text yields the grey of its background.
  int darkest = 255;
  // Rows 2 to 14 and columns 2 to 261 leave out the silver frame, which is darker than an empty
  // background and would otherwise decide the result.
  for (int y = 2; y < 15; ++y)
    for (int x = 2; x < 262; ++x)
      darkest = std::min(darkest, qGray(header.pixel(x, y)));
  return darkest;
}

// The same measure over rows 17 to 41, where the hint is drawn, or the further lines of a long
// caption.
int darkestInHintArea(const QImage &header) {
  int darkest = 255;
  for (int y = 17; y < 42; ++y)
    for (int x = 2; x < 262; ++x)
      darkest = std::min(darkest, qGray(header.pixel(x, y)));
  return darkest;
}

// One header text with the brightness expected of it, so the test needs neither exact glyphs nor a
// reference picture.
struct HeaderCase {
  const char *name;
  HeaderText text;
  // Bounds for the darkest grey: 0 to 60 means black text, 100 to 160 grey text, and 190 to 255 no
  // text.
  int darkestMin, darkestMax; // of the first line
  // Expected when something darker than 190 appears below the first line.
  bool hint;
};

// Needs no window or session, because paintHeader works on a plain image.
class HeaderPaintTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderPaintTest, CaptionTitleAndHint) {
  installFontSubstitutions();
  const HeaderCase &c = GetParam();
  // QImage leaves new pixels uninitialised, so the painter has to cover the whole surface for
  // these readings to mean anything.
  QImage header(HeaderRect.size(), QImage::Format_RGB32);
  paintHeader(header, c.text, Theme::light());
  const int darkest = darkestInFirstLine(header);
  EXPECT_GE(darkest, c.darkestMin);
  EXPECT_LE(darkest, c.darkestMax);
  EXPECT_EQ(darkestInHintArea(header) < 190, c.hint);
  // The silver frame is drawn last, all round.
  for (const QPoint frame : {QPoint(0, 0), QPoint(263, 20), QPoint(130, 43), QPoint(0, 43)})
    EXPECT_EQ(QColor(header.pixel(frame)), QColor(192, 192, 192));
}

// The hint appears only in the case with no caption and no entries. With entries shown, a caption
// equal to the selected word is black and a different one grey; without a selection not even a
// matching caption is drawn.
INSTANTIATE_TEST_SUITE_P(
    Header, HeaderPaintTest,
    ::testing::Values(
        HeaderCase{"TitleAndHint", {"", "", false, false}, 100, 160, true},
        HeaderCase{"TypedCaptionIsBlack", {"hous", "", false, false}, 0, 60, false},
        HeaderCase{"CaptionOfTheShownWordIsBlack", {"house", "house", true, true}, 0, 60, false},
        HeaderCase{"CaptionOfOtherEntriesIsGray", {"house", "home", true, true}, 100, 160, false},
        HeaderCase{"EntriesWithoutSelectionShowNoText", {"house", "house", true, false}, 190, 255, false}),
    [](const auto &p) { return std::string(p.param.name); });

// Two hundred characters cannot fit on one line. Below 60 means black caption text in the lower
// area, as the grey texts of the other cases do not get that dark, and the bottom row must still
// be frame all the way across.
TEST(HeaderPaint, LongCaptionIsCutAtTheBottomInsideTheFrame) {
  installFontSubstitutions();
  QImage header(HeaderRect.size(), QImage::Format_RGB32);
  paintHeader(header, {QStringLiteral("word ").repeated(40), {}, false, false}, Theme::light());
  EXPECT_LT(darkestInHintArea(header), 60) << "the caption wraps onto the lines below";
  for (int x = 0; x < 264; ++x)
    ASSERT_EQ(QColor(header.pixel(x, 43)), QColor(192, 192, 192)) << x;
}

} // namespace
} // namespace lumio
