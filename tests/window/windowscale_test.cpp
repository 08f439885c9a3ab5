// The window at other scales: its own zoom and the screen's ratio. The
// layout stays in unzoomed pixels; the surfaces hold a pixel per device
// pixel, so what is drawn is sharp rather than a larger copy.
#include "session/dictionarysession.h"
#include "settings/settings.h"
#include "support/stubdesktop.h"
#include "window/buttonpanel.h"
#include "window/mainwindow.h"
#include "window/paintbox.h"
#include "window/windowscale.h"
#include "window/windowtestsupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::Entry;
using test::HandMadeWords;
using test::Translation;

// Checks zoom first in the functions that choose a step and size a surface, then in a whole
// window. The ScaledWindow fixture feeds a MainWindow from a model filled by hand; its tests
// change the zoom or the screen and compare layout, surfaces, clicks and drawn pixels with what
// the unzoomed layout gives. The last test follows the zoom from the keys through the settings
// file into a second window.
TEST(WindowScale, ZoomStepsStopAtTheEnds) {
  struct Case {
    int from, direction, to;
  };
  // A zoom between two steps goes to the nearest step in the direction asked for: 110 becomes 125
  // upwards and 100 downwards. One above the largest step, 250, comes down to 200. Direction 0
  // goes back to 100 from anywhere.
  const Case cases[] = {
      {100, +1, 125}, {125, +1, 150}, {175, +1, 200}, {200, +1, 200}, {100, -1, 100}, {125, -1, 100},
      {200, -1, 175}, {150, 0, 100},  {110, +1, 125}, {110, -1, 100}, {250, -1, 200},
  };
  for (const Case &c : cases)
    EXPECT_EQ(nextZoom(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

TEST(WindowScale, SurfacesCoverTheirLogicalSize) {
  struct Case {
    QSize logical;
    qreal ratio;
    QSize pixels;
  };
  // Sizes that don't come out whole are rounded up, so the surface covers the last part of a
  // pixel: 41 x 1.25 = 51.25 gives 52, and 18 x 1.25 = 22.5 gives 23.
  const Case cases[] = {
      {{300, 34}, 1, {300, 34}}, {{300, 41}, 1.25, {375, 52}}, {{264, 44}, 1.5, {396, 66}},
      {{300, 34}, 2, {600, 68}}, {{18, 12}, 1.25, {23, 15}},   {{300, 100}, 1.75, {525, 175}},
      {{16, 16}, 2.5, {40, 40}},
  };
  for (const Case &c : cases) {
    const QImage surface = makeSurface(c.logical, c.ratio, QImage::Format_RGB32);
    EXPECT_EQ(surface.size(), c.pixels) << c.ratio;
    EXPECT_EQ(surface.devicePixelRatio(), c.ratio);
    EXPECT_TRUE(surfaceFits(surface, c.logical, c.ratio));
    // A surface made for another ratio must not count as fitting, or it would be kept after a
    // change of zoom and drawn stretched.
    EXPECT_FALSE(surfaceFits(surface, c.logical, c.ratio + 0.25));
  }
}

// One placed thing, as the layout gives it.
using Placed = std::tuple<int, QString, int, int, int>;

// A window over a hand-filled model, at its normal zoom until a test changes it. The fixture
// doesn't show it; a test that needs it on a screen does that itself.
class ScaledWindow : public ::testing::Test {
protected:
  void SetUp() override {
    installFontSubstitutions();
    model.translationLanguages = {0, 2, 3};
    session.setActiveLanguageSilently(English);
    // Looked up when translations are loaded, so the map has to be filled before an entry is
    // selected.
    words.onLoadTranslations = [this](int entry) { model.translations = translationsOf.value(entry); };
    words.onClearWord = [this] {
      model.clearWord();
      model.startingWords.clear();
    };
    desktop.setMessageBox([](const QString &) {});
    window.initialize();
  }

  // Entries that wrap over lines, translations in every row, a long
  // explanation and the list of suggestions under it.
  void showWord() {
    // Typing comes before the model is filled: clearing the word empties the model and its
    // suggestions, so a clear after that would lose them.
    session.setTypedText(QStringLiteral("house"));
    model.entries = {Entry(QStringLiteral("house"), u'n',
                           QStringLiteral("a building for people to live in, usually one that is "
                                          "occupied by a single family or a small group of people")),
                     Entry(QStringLiteral("house"), u'v', {}, QStringLiteral("to give shelter")),
                     Entry(QStringLiteral("housing"), u'n'), Entry(QStringLiteral("household"), u'n')};
    // Only entry 0 has translations, and it is the one selected below.
    translationsOf[0] = {
        WordList{Translation(QStringLiteral("kuća")), Translation(QStringLiteral("dom")),
                 Translation(QStringLiteral("zgrada"))},
        WordList{Translation(QStringLiteral("Haus")), Translation(QStringLiteral("Gebäude"))},
        WordList{Translation(QStringLiteral("maison"))}};
    model.startingWords = {QStringLiteral("houseboat"), QStringLiteral("household")};
    session.selectEntry(0);
    QCoreApplication::processEvents(); // the window lays out when the event loop turns
  }

  // Gives copies in a form that compares with ==, so a list taken before a zoom stays as it was
  // when the window lays out again.
  QList<Placed> placed() {
    QList<Placed> all;
    for (const PlacedItem &item : window.contentLayout().items)
      all.append({int(item.kind), item.text, item.x, item.y, item.width});
    return all;
  }

  void key(int code, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, code, modifiers);
    QApplication::sendEvent(window.keyReceiver(), &event);
  }

  // Each member is built from ones above it and destroyed before them, so this order must stay.
  WordModel model;
  QMap<int, std::array<WordList, 3>> translationsOf;
  HandMadeWords words{model};
  DictionarySession session{words};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

TEST_F(ScaledWindow, LayoutIsTheSameAtEveryZoom) {
  showWord();
  const QList<Placed> atNormal = placed();
  const QList<ClickStrip> strips = window.contentLayout().strips;
  const int contentHeight = window.contentHeight();
  // Makes sure the text is long enough to be a real test: on a single line, a zoom that broke
  // lines elsewhere could go unnoticed.
  ASSERT_GT(window.contentLayout().explanationHeight, 16) << "the explanation wraps";
  // Measured rather than taken as 1, so that the test holds on any screen. Screen and zoom
  // multiply: a ratio of 2 at 125% gives surfaces of 2.5.
  const qreal screen = window.devicePixelRatioF();

  for (const int percent : ZoomSteps) {
    SCOPED_TRACE(percent);
    window.setZoom(percent);
    const qreal zoom = percent / 100.0;
    EXPECT_EQ(placed(), atNormal);
    EXPECT_EQ(window.contentLayout().strips, strips);
    EXPECT_EQ(window.contentHeight(), contentHeight);
    // The height is rounded once, as a whole, not header and content apart: a content height of
    // 100 at 125% gives 142 x 1.25 = 177.5, so 178.
    EXPECT_EQ(window.size(), QSize(qRound(300 * zoom), qRound((42 + contentHeight) * zoom)));
    EXPECT_EQ(window.surfaceRatio(), screen * zoom);
    for (const auto &[surface, logical] : {std::pair{window.translateImage(), QSize(300, contentHeight)},
                                           {window.headerImage(), QSize(264, 44)},
                                           {window.listImage(), QSize(300, 100)}})
      EXPECT_TRUE(surfaceFits(surface, logical, screen * zoom))
          << surface.size().width() << "x" << surface.size().height();
  }
}

TEST_F(ScaledWindow, ClicksHitWhatIsShownAtTheZoom) {
  showWord();
  window.setZoom(150);
  // A click lays the content out anew: the strips are copied first.
  const QList<ClickStrip> strips = window.contentLayout().strips;
  for (const ClickStrip &strip : strips) {
    // Kind 0 is no translation row. Kinds from 1 on stand for the rows from 0 on, hence the kind -
    // 1 below.
    if (strip.kind == 0)
      continue;
    // The strips are in unzoomed pixels and the event in zoomed ones. A strip from 20 to 60 with
    // its top at 50 is clicked at 40 x 1.5 = 60 across and 58 x 1.5 = 87 down.
    const QPointF at((strip.left + strip.right) / 2.0 * 1.5, (strip.top + 8) * 1.5);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.contentCanvas()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.contentCanvas(), &press);
    EXPECT_EQ(session.translationRow(), strip.kind - 1);
    EXPECT_EQ(session.translationIndex(), strip.index);
  }
}

TEST_F(ScaledWindow, AScreenOfAnotherRatioRedrawsTheWindow) {
  const QList<QScreen *> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
    GTEST_SKIP() << "needs two screens of different ratios";
  // Creates the native window; before that windowHandle() is null and there is nothing to move to
  // a screen.
  window.winId();
  window.windowHandle()->setScreen(screens[0]);
  window.setZoom(125);
  showWord();
  window.show();
  const QList<Placed> before = placed();

  window.windowHandle()->setScreen(screens[1]);
  // Paints at once instead of in a later turn of the event loop, so the surfaces read below are
  // already those for the new screen.
  window.repaint();
  const qreal ratio = screens[1]->devicePixelRatio() * 1.25;
  EXPECT_EQ(window.surfaceRatio(), ratio);
  EXPECT_TRUE(surfaceFits(window.headerImage(), QSize(264, 44), ratio));
  EXPECT_TRUE(surfaceFits(window.translateImage(), QSize(300, window.contentHeight()), ratio));
  // The indicator's pixmap follows the screen's ratio alone, without the 1.25 of the zoom that the
  // surfaces include.
  EXPECT_EQ(window.buttonPanel()->jumpIndicator()->pixmap().devicePixelRatio(),
            screens[1]->devicePixelRatio());
  EXPECT_EQ(placed(), before);
}

// The mean difference of two images of one size, per colour channel.
double meanDifference(const QImage &a, const QImage &b) {
  // Both images are brought to one format before their pixels are read. They must have the same
  // size, since the loops run over the first one's, and must not be empty, since the sum is
  // divided by the number of pixels.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row);
      const QRgb q = y.pixel(column, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  // From 0 for equal images to 255 for black against white. A single pixel that differs by 30 in
  // red alone gives 30 / 3 = 10.
  return sum / (3.0 * x.width() * x.height());
}

TEST_F(ScaledWindow, DoubleSizeIsDrawnAtItsPixelsNotEnlarged) {
  if (window.devicePixelRatioF() != 1)
    GTEST_SKIP() << "compares with the window at one device pixel per pixel";
  showWord();
  const QImage normal = window.grab().toImage();
  window.setZoom(200);
  QImage doubled = window.grab().toImage();
  doubled.setDevicePixelRatio(1);
  ASSERT_EQ(doubled.size(), normal.size() * 2);

  // Not a copy of the normal window made larger: text and lines have their
  // own pixels...
  const QImage enlarged = normal.scaled(normal.size() * 2);
  // The enlarged copy repeats each pixel as a 2 x 2 block, so a window that was merely stretched
  // would come out near 0 here.
  EXPECT_GT(meanDifference(doubled, enlarged), 2.0);
  // ...yet it is the same window: made smaller again, it is close to it.
  const QImage reduced = doubled.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Smooth scaling averages neighbouring pixels. The limit leaves room for text that is shaped
  // differently at double size, but not for another layout.
  EXPECT_LT(meanDifference(reduced, normal), 6.0);
}

TEST_F(ScaledWindow, ZoomKeysScaleTheWindowAndAreRemembered) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("lumio.conf"));
  Settings settings(file);
  settings.loadSettings();
  // The session needs the settings before the first key, so that each step can be stored.
  session.setSettings(&settings);
  ASSERT_EQ(window.zoom(), 100);

  struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    int zoom;
  };
  // Each row starts from the zoom the row before it left, so the order counts. The last one leaves
  // 125, which the second window below expects.
  const Step steps[] = {
      {Qt::Key_Plus, Qt::ControlModifier, 125},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 150}, // plus on a shifted key
      {Qt::Key_Equal, Qt::ControlModifier, 175},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 200},
      {Qt::Key_Plus, Qt::ControlModifier, 200}, // the largest step
      {Qt::Key_Minus, Qt::ControlModifier, 175},
      {Qt::Key_0, Qt::ControlModifier, 100},
      {Qt::Key_Minus, Qt::ControlModifier, 100}, // the smallest step
      {Qt::Key_Plus, Qt::ControlModifier, 125},
  };
  for (const Step &step : steps) {
    key(step.key, step.modifiers);
    EXPECT_EQ(window.zoom(), step.zoom);
    // The window is 300 wide at 100%, so the width is three times the percentage: 375 at 125.
    EXPECT_EQ(window.width(), 3 * step.zoom);
    // Read anew from the file after each key, which shows that the zoom is stored at once and not
    // just held in memory.
    Settings stored(file);
    stored.loadSettings();
    EXPECT_EQ(stored.zoomPercent, step.zoom);
  }
  EXPECT_TRUE(session.typedText().isEmpty()) << "zoom keys type nothing";

  // The next start takes the stored zoom.
  Settings next(file);
  next.loadSettings();
  // Set before the second window is built, since that window has the stored zoom as soon as it is
  // constructed.
  session.setSettings(&next);
  MainWindow started(session);
  EXPECT_EQ(started.zoom(), 125);
  // Without content the height is the 42 of the header alone: 42 x 1.25 = 52.5, rounded to 53.
  EXPECT_EQ(started.size(), QSize(375, qRound(42 * 1.25)));
}

} // namespace
} // namespace lumio
