// Pictures in the real window: the picture button, picture mode with the
// window sized to the picture, and the downloads from a real web site on
// 127.0.0.1 into the picture cache.
#include "dictionary/languages.h"
#include "service/datafolders.h"
#include "service/picturedownload.h"
#include "service/servicetransport.h"
#include "session/dictionarysession.h"
#include "support/sitepeer.h"
#include "window/mainwindow.h"
#include "window/paintbox.h"
#include "window/windowtestsupport.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::Entry;
using test::HandMadeWords;
using test::SitePeer;
using test::Translation;
// The picture is written through an in-memory buffer, so the result is a complete file in the
// given format. The single fill colour is what the pixel checks later look for; a 40 by 30 PNG
// gives darkCyan at each of its points.
QByteArray encodedPicture(const char *format, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The entry is taken by value, so the caller's own entry keeps its picture fields as they were.
WordEntry withPicture(WordEntry entry, qint32 id, const QString &ext) {
  entry.pictureId = id;
  entry.pictureExtension = ext;
  return entry;
}

class WindowPicturesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(site.start());
    createStartupFolders(dataRoot);
    site.setReply(QStringLiteral("/images/picture/?id=7"),
                  {200, encodedPicture("PNG", {40, 30}), "image/png"});
    site.setReply(QStringLiteral("/images/picture/?id=9"), {200, "GIF89a and then nothing", "image/gif"});
    // From an earlier run.
    QFile cached(dataRoot + QStringLiteral("pict/8.jpg"));
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    cached.write(encodedPicture("JPEG", {60, 50}));
    cached.close();

    model.entries = {withPicture(Entry(QStringLiteral("house")), 7, QStringLiteral(".png")),
                     withPicture(Entry(QStringLiteral("house"), u'v'), 8, QStringLiteral(".jpg")),
                     Entry(QStringLiteral("housing")),
                     withPicture(Entry(QStringLiteral("housework")), 9, QStringLiteral(".gif"))};
    model.translationLanguages = {0, 2, 3};
    words.onLoadTranslations = ([this](int) {
      model.translations = {WordList{Translation(QStringLiteral("kuća"))}, WordList{}, WordList{}};
    });
    session.setPictureSource(&downloads, dataRoot, site.url());
    window.initialize();
    session.setActiveLanguageSilently(English);
    window.show();
  }

  void TearDown() override {
    site.releaseReplies(); // the downloads end before the window does
    window.hide();
  }

  void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.keyReceiver(), code, modifiers);
  }
  // The session has taken the next finished download.
  void waitForDownload() {
    QSignalSpy loaded(&downloads, &PictureDownloads::pictureLoaded);
    ASSERT_TRUE(loaded.wait(20000));
  }
  QSize shownPicture() const { return test::part<QLabel>(window, "pictureArea")->pixmap().size(); }
  bool buttonShown() const { return !test::part<PaintBox>(window, "pictureButton")->isHidden(); }

  QTemporaryDir dir;
  const QString dataRoot = dir.path() + '/';
  SitePeer site;
  ServiceTransport transport;
  PictureDownloads downloads{transport};
  WordModel model;
  HandMadeWords words{model};
  DictionarySession session{words};
  MainWindow window{session};
};

TEST_F(WindowPicturesTest, DownloadedOnceShownInPictureModeAndLeftWithoutAPicture) {
  site.holdReplies();
  session.selectEntry(0);
  EXPECT_TRUE(buttonShown());
  QCoreApplication::processEvents(); // the window lays out when the event loop turns
  const int contentHeight = window.height();
  EXPECT_GT(contentHeight, 42);
  // Picture mode before the picture has arrived: an empty picture area.
  EXPECT_TRUE(window.runCommand(window.command(Command::TogglePicture)));
  EXPECT_TRUE(session.pictureMode());
  QCoreApplication::processEvents(); // the window lays out when the event loop turns
  EXPECT_EQ(window.height(), 42);
  site.releaseReplies();
  waitForDownload();
  EXPECT_EQ(shownPicture(), QSize(40, 30));
  QCoreApplication::processEvents(); // the window lays out when the event loop turns
  EXPECT_EQ(window.height(), 42 + 30) << "the window takes the picture's height when it arrives";
  EXPECT_FALSE(test::part<QLabel>(window, "pictureArea")->isHidden());
  // The picture alone, on white.
  const QImage area = test::part<QWidget>(window, "contentScroller")->grab().toImage();
  EXPECT_EQ(QColor(area.pixel(20, 15)), QColor(Qt::darkCyan));
  EXPECT_EQ(QColor(area.pixel(200, 15)), QColor(Qt::white));
  EXPECT_TRUE(QFileInfo::exists(dataRoot + QStringLiteral("pict/7.png")));

  // Alt+Space and the button switch back and forth.
  key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_FALSE(session.pictureMode());
  EXPECT_EQ(window.height(), contentHeight);
  EXPECT_TRUE(test::part<QLabel>(window, "pictureArea")->isHidden());
  QTest::mouseClick(test::part<PaintBox>(window, "pictureButton"), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_TRUE(session.pictureMode());
  EXPECT_EQ(window.height(), 42 + 30);

  // Another entry with a picture, in picture mode: its picture, from the cache.
  session.selectEntry(1);
  EXPECT_TRUE(session.pictureMode());
  EXPECT_EQ(shownPicture(), QSize(60, 50));
  EXPECT_EQ(window.height(), 42 + 50);

  // An entry without a picture ends picture mode; Alt+Space then does nothing.
  session.selectEntry(2);
  EXPECT_FALSE(buttonShown());
  EXPECT_FALSE(session.pictureMode());
  EXPECT_EQ(session.pictureView().modeChosen, false);
  EXPECT_GT(window.height(), 42);
  const int plainHeight = window.height();
  key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_FALSE(session.pictureMode());
  EXPECT_EQ(window.height(), plainHeight);

  // The first picture again: from the cache, without a request.
  session.selectEntry(0);
  EXPECT_EQ(shownPicture(), QSize(40, 30));
  EXPECT_FALSE(session.pictureMode());
  EXPECT_EQ(site.targets(), QStringList{QStringLiteral("/images/picture/?id=7")});
}

TEST_F(WindowPicturesTest, APictureThatArrivesAfterAnotherWasSelectedIsNotShown) {
  site.holdReplies();
  session.selectEntry(0);
  // The selection moves on while the reply for picture 7 is still held, so that download ends for
  // an entry no longer shown.
  session.selectEntry(1);
  EXPECT_EQ(shownPicture(), QSize(60, 50));
  site.releaseReplies();
  waitForDownload();
  // The late picture is still stored, though it must not replace the one on show.
  EXPECT_TRUE(QFileInfo::exists(dataRoot + QStringLiteral("pict/7.png")));
  EXPECT_EQ(shownPicture(), QSize(60, 50));
  EXPECT_EQ(session.pictureView().imageTag, 8);
}

TEST_F(WindowPicturesTest, AFileThatDoesNotDecodeShowsNoPicture) {
  session.selectEntry(3);
  waitForDownload();
  EXPECT_TRUE(QFileInfo::exists(dataRoot + QStringLiteral("pict/9.gif")));
  EXPECT_TRUE(test::part<QLabel>(window, "pictureArea")->pixmap().isNull());
  key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_TRUE(session.pictureMode());
  EXPECT_EQ(window.height(), 42);
  key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_GT(window.height(), 42);
  // The window goes on working: another picture shows.
  session.selectEntry(1);
  EXPECT_EQ(shownPicture(), QSize(60, 50));
  EXPECT_EQ(site.requestCount(), 1);
}

} // namespace
} // namespace lumio
