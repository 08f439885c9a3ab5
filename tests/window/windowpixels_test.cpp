// What the user sees, kept: the window's pixels for a fixed set of states,
// as hashes in tests/data/window-pixels.txt. A change meant to leave the
// window as it looks (a new structure, new names) must leave them all equal.
// The hashes hold for the fonts and rasteriser they were made with: where a
// reference text draws otherwise, the test says so and is skipped.
// Every state is kept in the light theme and in the dark one ("dark/...").
// LUMIO_UPDATE_WINDOW_PIXELS=1 writes the file anew from this build.
#include "session/dictionarysession.h"
#include "support/stubdesktop.h"
#include "window/mainwindow.h"

#include "window/fonts.h"
#include "window/paintbox.h"
#include "window/windowtestsupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace lumio {
namespace {

using test::Entry;
using test::HandMadeWords;
using test::Translation;

// Draws a real MainWindow in each state of the Cases table, in both themes, and hashes the
// picture. Each drawing gets a fresh WindowState, whose model and hand-made words feed a session
// that the window shows; the case then changes these, and grab lets the event loop turn before it
// takes the pixels. One test compares the hashes with the stored file, behind the check of the
// reference text, or rewrites the file. The other two compare drawings made in the same run, so
// they need no file and no particular fonts.
const QString PixelsFile = QStringLiteral(LUMIO_TEST_DATA_DIR "/window-pixels.txt");

// Equal pictures must hash alike whatever format they arrive in, so the conversion to ARGB32 comes
// first. The result is a SHA-256 in hex, which holds no space and so fits the two-part lines of
// the pixels file.
QString imageHash(const QImage &picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // The size goes in front of the pixels: a blank 2 x 8 picture and a blank 4 x 4 one have the
  // same bytes and would otherwise hash alike.
  hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
  // Row by row, with four bytes a pixel, so that just the pixels count and not bytes a row may
  // have after them.
  for (int y = 0; y < image.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
  return QString::fromLatin1(hash.result().toHex());
}

// A text in the window's fonts: it draws alike wherever the hashes hold.
QString fontHash() {
  // Has to come before the fonts are made, since this runs before the first WindowState installs
  // the substitutions for the window's own text.
  installFontSubstitutions();
  QImage image(300, 40, QImage::Format_ARGB32);
  // A new QImage holds whatever was in memory; without the fill the hash would change from run to
  // run.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(verdanaFont(8));
  painter.drawText(2, 14, QStringLiteral("Lumio kuća šećer Mädchen œil 0123"));
  painter.setFont(tahomaFont(7));
  painter.drawText(2, 32, QStringLiteral("Previous in alphabet (Ctrl+Up)"));
  // Painting must have ended before the image is read for its hash.
  painter.end();
  return imageHash(image);
}

// A file that can't be opened gives an empty map. The "fonts" entry is then missing too, so the
// comparing test is skipped rather than failed. A line counts only if it splits at single spaces
// into exactly two parts, so a state's name must not hold a space. If a name occurs twice, the
// later line wins.
QMap<QString, QString> readPixelsFile() {
  QMap<QString, QString> hashes;
  QFile file(PixelsFile);
  if (file.open(QIODevice::ReadOnly | QIODevice::Text))
    for (const QByteArray &line : file.readAll().split('\n'))
      if (const QList<QByteArray> parts = line.trimmed().split(' ');
          parts.size() == 2 && !line.startsWith('#'))
        hashes.insert(QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]));
  return hashes;
}

// One window with everything it shows, built anew for each drawing so that no state leaks into the
// next. The window is never shown on a screen; key events and grabs reach it directly.
class WindowState {
public:
  // The callbacks and the message box are set before the window is initialized, so that nothing it
  // starts can miss them.
  WindowState() {
    installFontSubstitutions();
    model.translationLanguages = {0, 2, 3};
    session.setActiveLanguageSilently(English);
    // An entry that has no translations in the map gets three empty lists.
    words.onLoadTranslations = ([this](int entry) { model.translations = translationsOf.value(entry); });
    words.onClearWord = ([this] {
      model.clearWord();
      model.startingWords.clear();
      model.translatedWord.clear();
    });
    // Messages are swallowed, so a state that reports a failure doesn't open a box and wait for an
    // answer.
    desktop.setMessageBox([](const QString &) {});
    window.initialize();
  }

  // The first entry leaves its middle row empty and the second fills all three, so moving between
  // them also changes which rows have words. The translations must be in the map before the entry
  // is selected, because the load callback reads them from there.
  void showEntries() {
    model.entries = {Entry(QStringLiteral("house"), u'n', QStringLiteral("a building for people to live in")),
                     Entry(QStringLiteral("house"), u'v', {}, QStringLiteral("to give shelter")),
                     Entry(QStringLiteral("housing"), u'n')};
    translationsOf[0] = {WordList{Translation(QStringLiteral("kuća")), Translation(QStringLiteral("dom"))},
                         WordList{}, WordList{Translation(QStringLiteral("maison"), QStringLiteral("NY"))}};
    translationsOf[1] = {WordList{Translation(QStringLiteral("smestiti"), QStringLiteral("YY"), u'v')},
                         WordList{Translation(QStringLiteral("unterbringen"), QStringLiteral("YN"), u'v')},
                         WordList{Translation(QStringLiteral("loger"), QStringLiteral("NN"), u'v')}};
    session.selectEntry(0);
  }

  // Sent straight to the receiver and handled before this returns, so the window needs neither
  // focus nor to be visible.
  void key(int code) {
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(window.keyReceiver(), &event);
  }

  QImage grab() {
    QCoreApplication::processEvents(); // the window lays out when the event loop turns
    return window.grab().toImage();
  }

  // The order of these members matters: each is built from ones above it, and they are destroyed
  // in reverse, so the window goes before the session and the session before the words.
  WordModel model;
  // By index of the entry, with one list for each of the three translation languages.
  QMap<int, std::array<WordList, 3>> translationsOf;
  HandMadeWords words{model};
  DictionarySession session{words};
  test::StubDesktop desktop;
  MainWindow window{session, desktop};
};

// The name is the key in the pixels file, so it must be unique and without spaces. The function
// runs on a window that is already initialized.
struct PixelCase {
  const char *name;
  std::function<void(WindowState &)> make;
};

// A case added here has no stored hash, so the comparison fails for it until the file is written
// anew.
const PixelCase Cases[] = {
    {"empty", [](WindowState &) {}},
    {"typed", [](WindowState &s) { s.session.setTypedText(QStringLiteral("hous")); }},
    {"entries", [](WindowState &s) { s.showEntries(); }},
    {"second-entry",
     [](WindowState &s) {
       s.showEntries();
       s.key(Qt::Key_Right);
     }},
    {"translation-row",
     [](WindowState &s) {
       s.showEntries();
       s.key(Qt::Key_Up);
     }},
    {"last-translation-row",
     [](WindowState &s) {
       s.showEntries();
       s.key(Qt::Key_Down);
     }},
    {"list",
     [](WindowState &s) {
       s.session.setTypedText(QStringLiteral("house"));
       s.model.startingWords = {QStringLiteral("houseboat"), QStringLiteral("household"),
                                QStringLiteral("houses")};
       // The suggestions were put into the model directly, past the session, so the window is
       // asked for a new layout by hand.
       s.window.updateLayout();
     }},
    {"entries-and-list",
     [](WindowState &s) {
       s.showEntries();
       s.model.startingWords = {QStringLiteral("houseboat"), QStringLiteral("household"),
                                QStringLiteral("houses"),    QStringLiteral("housewife"),
                                QStringLiteral("housework"), QStringLiteral("housing")};
       s.window.updateLayout();
     }},
    {"picture-mode",
     [](WindowState &s) {
       s.model.entries = {Entry(QStringLiteral("house"), u'n', {}, {}, {}, 12)};
       s.session.selectEntry(0);
       QPixmap picture(120, 80);
       picture.fill(Qt::darkGreen);
       // Handed to the window directly: no picture source is set here, so nothing is downloaded.
       s.window.setPicture(picture);
       s.session.setPictureView({true, 1, 0});
       s.window.updateLayout();
     }},
    {"picture-button",
     [](WindowState &s) {
       s.model.entries = {Entry(QStringLiteral("house"), u'n', {}, {}, {}, 12)};
       s.session.selectEntry(0);
       s.session.setPictureView({true, 0, 0});
       s.window.updateLayout();
     }},
    {"serbian",
     [](WindowState &s) {
       // The active language and the translation languages change before the entry is selected, so
       // the selection already works with the Serbian set.
       s.session.setActiveLanguageSilently(Serbian);
       s.model.translationLanguages = {1, 2, 3};
       s.model.entries = {Entry(QStringLiteral("kuća"), u'f', QStringLiteral("zgrada za stanovanje"))};
       s.translationsOf[0] = {WordList{Translation(QStringLiteral("house"))},
                              WordList{Translation(QStringLiteral("Haus"), QStringLiteral("YN"), u'n')},
                              WordList{Translation(QStringLiteral("maison"), QStringLiteral("YN"), u'f')}};
       s.session.selectEntry(0);
     }},
    {"lookup-failed",
     [](WindowState &s) {
       // The handler reports an error and leaves the entries as they were. It has to be in place
       // before the word is entered.
       s.words.onLookUp = [](int, const QString &) {
         return LookupOutcome{LookupOutcome::Entries::Unchanged, QStringLiteral("500")};
       };
       s.session.setTypedText(QStringLiteral("house"));
       s.session.enterWord(QStringLiteral("house"));
     }},
};

// The name of a state's hash in a theme.
QString pixelsName(const PixelCase &c, const Theme &theme) {
  // The state "list" is kept as "list" in the light theme and as "dark/list" in the dark one.
  const QString name = QString::fromLatin1(c.name);
  return theme.isDark() ? QStringLiteral("dark/") + name : name;
}

// A state made in a theme, as the window starts in it.
QImage grabIn(const PixelCase &c, const Theme &theme) {
  // The theme is set before the state is made. The test of a theme switch does it the other way
  // round and expects the same pixels.
  WindowState state;
  state.window.setTheme(theme);
  c.make(state);
  return state.grab();
}

TEST(WindowPixels, EveryStateLooksAsItDid) {
  // Just the value 1 asks for an update; an unset variable reads as 0.
  const bool update = qEnvironmentVariableIntValue("LUMIO_UPDATE_WINDOW_PIXELS") == 1;
  QMap<QString, QString> expected = readPixelsFile();
  const QString fonts = fontHash();
  if (!update && expected.value(QStringLiteral("fonts")) != fonts)
    GTEST_SKIP() << "text draws otherwise here than where " << PixelsFile.toStdString()
                 << " was made (other fonts or rasteriser): the window's pixels cannot be compared";

  // Starts with the hash of the reference text, so that an update stores it along with the states
  // it vouches for.
  QMap<QString, QString> actual{{QStringLiteral("fonts"), fonts}};
  for (const Theme *theme : {&Theme::light(), &Theme::dark()}) {
    for (const PixelCase &c : Cases) {
      const QString name = pixelsName(c, *theme);
      SCOPED_TRACE(name.toStdString());
      const QImage image = grabIn(c, *theme);
      actual.insert(name, imageHash(image));
      // A state without a stored hash compares with an empty string and fails. The failure doesn't
      // end the test, so one run reports every state that changed.
      if (!update && expected.value(name) != actual.value(name)) {
        // The slash of a dark state would name a folder, so "dark/list" is saved as
        // lumio-window-dark-list.png.
        const QString saved = QDir::temp().filePath(
            QStringLiteral("lumio-window-%1.png").arg(QString(name).replace(u'/', u'-')));
        image.save(saved);
        ADD_FAILURE() << "the window looks otherwise than it did; it is in " << saved.toStdString();
      }
    }
  }
  // Reached with all states drawn. The file is truncated, so hashes of cases that were removed go
  // away.
  if (update) {
    QFile file(PixelsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
    file.write("# Hashes of the window's pixels (tests/window/windowpixels_test.cpp); \"fonts\" is\n"
               "# the reference text they hold for. LUMIO_UPDATE_WINDOW_PIXELS=1 writes them anew.\n");
    // QMap runs in the order of its keys, so the lines keep their order from one update to the
    // next and a difference shows just the changed states.
    for (auto it = actual.cbegin(); it != actual.cend(); ++it)
      file.write((it.key() + ' ' + it.value() + '\n').toUtf8());
  }
}

TEST(WindowPixels, TheStatesDiffer) {
  // A set of states that all drew alike would keep nothing; nor would a
  // dark theme that drew any state as the light one does.
  QSet<QString> hashes;
  for (const Theme *theme : {&Theme::light(), &Theme::dark()})
    for (const PixelCase &c : Cases)
      hashes.insert(imageHash(grabIn(c, *theme)));
  // Twelve states in two themes must give 24 hashes; two that draw alike fall together in the set
  // and make it smaller.
  EXPECT_EQ(hashes.size(), qsizetype(2 * std::size(Cases)));
}

TEST(WindowPixels, ASwitchOfThemeDrawsWhatAStartInItDraws) {
  // The desktop turns dark, and back, while the window shows each state.
  for (const PixelCase &c : Cases) {
    SCOPED_TRACE(c.name);
    // The same window goes through both switches, and each result is compared with a new window.
    // The way back to light also shows that nothing dark stays behind.
    WindowState state;
    c.make(state);
    state.window.setTheme(Theme::dark());
    EXPECT_EQ(imageHash(state.grab()), imageHash(grabIn(c, Theme::dark())));
    state.window.setTheme(Theme::light());
    EXPECT_EQ(imageHash(state.grab()), imageHash(grabIn(c, Theme::light())));
  }
}

} // namespace
} // namespace lumio
