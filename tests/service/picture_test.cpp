// Pictures: cache names, decoding by extension, the picture step's rules and
// the background download against a real web site on 127.0.0.1.
#include "service/busyfiles.h"
#include "service/datafolders.h"
#include "service/picturedownload.h"
#include "service/picturefiles.h"
#include "service/picturestep.h"
#include "service/servicetransport.h"
#include "support/sitepeer.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace lumio;
using lumio::test::SitePeer;

namespace {
// A GIF of 1 x 1 pixel (Qt reads GIF but does not write it).
const QByteArray TinyGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");

// Covers pictures from cache name to screen: naming and decoding files, the pure rules that turn a
// selected entry into a step, and the downloads that carry a step out. The download tests play the
// window's part. A selection computes the step, stores the new view, then starts a download or
// loads the file; when the finished signal arrives, the picture is shown only if the view still
// waits for it. Pictures get different sizes, so the size of the shown image tells which one it
// is. The fixture's view and shown image are the state shared by these steps.
QByteArray encodedPicture(const char *format, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// ASSERT_TRUE needs a function returning void and leaves only this function, so after a failed
// open the calling test still runs on.
void writeFile(const QString &fileName, const QByteArray &bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
  file.write(bytes);
}

// Hidden and system entries are listed too, so a temporary file left beside the pictures makes the
// comparisons fail.
QStringList entriesOf(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Height and width are the same for every entry and need not match the bytes served; the tests
// measure the decoded image.
WordEntry entryWithPicture(qint32 id, const QString &ext) {
  WordEntry entry;
  entry.word.text = QStringLiteral("Haus");
  entry.pictureId = id;
  entry.pictureExtension = ext;
  entry.pictureHeight = 48;
  entry.pictureWidth = 64;
  return entry;
}

TEST(PictureFiles, CacheNameOnlyForAPictureIdAndASafeExtension) {
  const QString root = QStringLiteral("/data/lumio/");
  struct Case {
    qint32 id;
    const char *ext;
    const char *file; // empty: no picture
  };
  // A usable extension is a dot and one to five letters or digits: ".12345" passes, ".123456" does
  // not. Its case is kept, as "42.PNG" shows. Separators, spaces, a trailing line break and
  // non-ASCII letters are refused, so the name cannot lead out of the pict folder.
  const Case cases[] = {
      {1207, ".jpg", "/data/lumio/pict/1207.jpg"},
      {1, ".jpeg", "/data/lumio/pict/1.jpeg"},
      {42, ".PNG", "/data/lumio/pict/42.PNG"},
      {42, ".12345", "/data/lumio/pict/42.12345"},
      {0, ".jpg", ""},
      {-5, ".jpg", ""},
      {42, "", ""},
      {42, ".", ""},
      {42, "jpg", ""},
      {42, ".toolongext", ""},
      {42, ".123456", ""},
      {42, "../x", ""},
      {42, "/../../x", ""},
      {42, ".a/b", ""},
      {42, ".a\\b", ""},
      {42, ".j g", ""},
      {42, ".jpg\n", ""},
      {42, ".\u00e9t\u00e9", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " \"" + c.ext + "\"");
    EXPECT_EQ(pictureFile(root, c.id, QString::fromUtf8(c.ext)), QString::fromUtf8(c.file));
  }
  EXPECT_EQ(pictureUrl(QStringLiteral("http://dict.example:8720"), 1207),
            QStringLiteral("http://dict.example:8720/images/picture/?id=1207"));
}

TEST(PictureFiles, DecodesByExtensionAndGivesNullForWhatDoesNotDecode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char *name;
    QByteArray bytes;
    QSize size; // invalid: a null image
  };
  // The extension picks the decoder, so PNG bytes named .jpg give a null image, as does a .tif
  // name. The 40 bytes of "half.png" hold the signature (8) and the header chunk (25), so the size
  // can be read but there are no pixels.
  const Case cases[] = {
      {"a.jpg", encodedPicture("JPEG", {40, 30}), {40, 30}},
      {"b.JPEG", encodedPicture("JPEG", {41, 31}), {41, 31}},
      {"c.png", encodedPicture("PNG", {42, 32}), {42, 32}},
      {"d.bmp", encodedPicture("BMP", {43, 33}), {43, 33}},
      {"e.ico", encodedPicture("ICO", {32, 32}), {32, 32}},
      {"f.gif", TinyGif, {1, 1}},
      {"garbage.png", "this is no picture at all", {}},
      {"empty.jpg", "", {}},
      {"half.png", encodedPicture("PNG", {42, 32}).left(40), {}},
      {"html.gif", "<!DOCTYPE html><html><body>Not found</body></html>", {}},
      {"pngnamedjpg.jpg", encodedPicture("PNG", {42, 32}), {}},
      {"other.tif", encodedPicture("PNG", {42, 32}), {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = dir.filePath(QString::fromLatin1(c.name));
    writeFile(file, c.bytes);
    const QImage image = loadPictureFile(file);
    // A default QSize is invalid, which is how the rows with {} ask for a null image.
    EXPECT_EQ(image.isNull(), !c.size.isValid());
    if (c.size.isValid()) {
      EXPECT_EQ(image.size(), c.size);
    }
  }
  EXPECT_TRUE(loadPictureFile(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

TEST(PictureStepRules, ButtonModeAndTagsFollowTheSelectedEntry) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path() + u'/';
  createStartupFolders(root);
  // Only picture 8 is put in the cache; that alone makes entry 8 load and entry 7 download.
  writeFile(root + QStringLiteral("pict/8.png"), encodedPicture("PNG", {10, 10}));
  const QString site = QStringLiteral("http://site.test");

  const WordEntry uncached = entryWithPicture(7, QStringLiteral(".jpg"));
  const WordEntry cached = entryWithPicture(8, QStringLiteral(".png"));
  const WordEntry none = entryWithPicture(0, QString());
  const WordEntry badExt = entryWithPicture(9, QStringLiteral("../x"));

  struct Case {
    const char *name;
    PictureView before;
    const WordEntry *selected;
    PictureView after;
    bool clearImage;
    bool download;
    bool load;
  };
  // A view lists button visibility, picture mode (0 or 1) and the tag of the awaited picture. The
  // image is cleared only when the tag changes: going from 8 to 7 empties it, selecting 7 again
  // does not. Losing the picture resets the button and the mode but leaves the tag at 8.
  const Case cases[] = {
      {"no entry selected", {true, 1, 8}, nullptr, {false, 0, 8}, false, false, false},
      {"entry without a picture ends picture mode", {true, 1, 8}, &none, {false, 0, 8}, false, false, false},
      {"an unusable extension is no picture", {true, 1, 8}, &badExt, {false, 0, 8}, false, false, false},
      {"uncached picture: download, tag names it", {false, 0, 0}, &uncached, {true, 0, 7}, true, true, false},
      {"cached picture: loaded at once", {false, 0, 0}, &cached, {true, 0, 8}, true, false, true},
      {"same picture again: kept, not emptied", {true, 0, 8}, &cached, {true, 0, 8}, false, false, true},
      {"picture mode stays on for another picture", {true, 1, 8}, &uncached, {true, 1, 7}, true, true, false},
      {"a download still on its way is asked for again",
       {true, 0, 7},
       &uncached,
       {true, 0, 7},
       false,
       true,
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const PictureStep step = updatePictureStep(c.before, c.selected, root, site);
    EXPECT_EQ(step.view, c.after);
    EXPECT_EQ(step.clearImage, c.clearImage);
    EXPECT_EQ(!step.downloadUrl.isEmpty(), c.download);
    EXPECT_EQ(step.loadFile, c.load);
    if (c.download) {
      EXPECT_EQ(step.downloadUrl, QStringLiteral("http://site.test/images/picture/?id=7"));
    }
    // The table's null entry has neither a download nor a load, so the selected pointer is not
    // followed for it.
    if (c.download || c.load) {
      EXPECT_EQ(step.fileName,
                root + QStringLiteral("pict/%1").arg(c.selected->pictureId) + c.selected->pictureExtension);
    } else {
      EXPECT_TRUE(step.fileName.isEmpty());
    }
  }
}

TEST(PictureStepRules, ShowHideSwitchesTheModeOnlyWhileThereIsAPicture) {
  const PictureView hidden{false, 0, 5};
  EXPECT_FALSE(showHidePictureEnabled(hidden));
  // With the button hidden the step must hand the view back unchanged, or picture mode could start
  // with no picture to show.
  EXPECT_EQ(showHidePictureStep(hidden), hidden);

  const PictureView shown{true, 0, 5};
  EXPECT_TRUE(showHidePictureEnabled(shown));
  EXPECT_FALSE(shown.pictureMode());
  const PictureView on = showHidePictureStep(shown);
  EXPECT_TRUE(on.pictureMode());
  EXPECT_EQ(on.imageTag, 5);
  const PictureView off = showHidePictureStep(on); // clicking twice returns to the entries
  EXPECT_EQ(off, shown);
}

TEST(PictureStepRules, OnlyThePictureStillAwaitedIsShownWhenItArrives) {
  // The tag must match and the button must be visible. Picture mode plays no part, so a picture
  // arriving while the entries are shown is still taken in.
  EXPECT_TRUE(acceptLoadedPicture({true, 0, 7}, 7));
  EXPECT_TRUE(acceptLoadedPicture({true, 1, 7}, 7));
  EXPECT_FALSE(acceptLoadedPicture({true, 1, 8}, 7));  // another picture was selected meanwhile
  EXPECT_FALSE(acceptLoadedPicture({false, 0, 7}, 7)); // an entry without a picture was selected
}

// The window's part of the picture step, without widgets: runs the step,
// starts downloads, loads files and takes finished downloads in.
class PictureDownloadTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path() + u'/';
    createStartupFolders(root);
    ASSERT_TRUE(site.start());
  }

  QString pictFolder() const { return root + QStringLiteral("pict"); }

  // UpdatePicture: the step, then its download or load.
  PictureStep select(PictureDownloads &downloads, const WordEntry *entry) {
    PictureStep step = updatePictureStep(view, entry, root, site.url());
    // Stored before the download starts, because the new tag goes along with it and is later
    // compared with the view when the picture arrives.
    view = step.view;
    if (step.clearImage)
      shown = QImage();
    if (!step.downloadUrl.isEmpty())
      downloads.start(view.imageTag, step.downloadUrl, step.fileName);
    if (step.loadFile)
      shown = loadPictureFile(step.fileName);
    return step;
  }

  // ImageLoaded for the next finished download; its arguments.
  QList<QVariant> nextLoaded(PictureDownloads &downloads) {
    // The spy records only signals sent after it is made. One sent earlier is missed, and the wait
    // below then runs its full 20 seconds and returns an empty list, so check the list before
    // indexing it.
    QSignalSpy spy(&downloads, &PictureDownloads::pictureLoaded);
    if (!spy.wait(20000))
      return {};
    const QList<QVariant> args = spy.takeFirst();
    const qint32 id = args[0].toInt();
    // The arguments are picture id, file name and success. A failed download, or one for a picture
    // no longer awaited, leaves the shown image alone.
    if (args[2].toBool() && acceptLoadedPicture(view, id))
      shown = loadPictureFile(args[1].toString());
    return args;
  }

  QTemporaryDir dir;
  QString root;
  SitePeer site;
  // The downloads objects are locals of the test bodies, so they are destroyed before this
  // transport and the site they use.
  ServiceTransport transport;
  PictureView view;
  QImage shown; // pictureArea's picture
};

TEST_F(PictureDownloadTest, DownloadedOnceThenLoadedFromTheCache) {
  site.setReply(QStringLiteral("/images/picture/?id=7"),
                {200, encodedPicture("JPEG", {64, 48}), "image/jpeg"});
  const WordEntry entry = entryWithPicture(7, QStringLiteral(".jpg"));
  {
    PictureDownloads downloads(transport);
    const PictureStep first = select(downloads, &entry);
    EXPECT_TRUE(view.buttonVisible);
    EXPECT_FALSE(first.loadFile);
    EXPECT_TRUE(shown.isNull()); // picture mode before the end shows an empty area

    const QList<QVariant> loaded = nextLoaded(downloads);
    ASSERT_EQ(loaded.size(), 3);
    EXPECT_EQ(loaded[0].toInt(), 7);
    EXPECT_EQ(loaded[1].toString(), root + QStringLiteral("pict/7.jpg"));
    EXPECT_TRUE(loaded[2].toBool());
    EXPECT_EQ(shown.size(), QSize(64, 48));
    // Just the final name may be there: a finished download leaves no temporary file behind.
    EXPECT_EQ(entriesOf(pictFolder()), QStringList{QStringLiteral("7.jpg")});
    EXPECT_EQ(downloads.running(), 0);

    const PictureStep again = select(downloads, &entry);
    EXPECT_TRUE(again.loadFile);
    EXPECT_TRUE(again.downloadUrl.isEmpty());
    EXPECT_EQ(shown.size(), QSize(64, 48));
  }
  // A later run finds the file too.
  view = {};
  shown = {};
  // A new object knows nothing of the first download, so the picture can come only from the file.
  // The single request checked at the end confirms it.
  PictureDownloads later(transport);
  select(later, &entry);
  EXPECT_EQ(shown.size(), QSize(64, 48));
  EXPECT_EQ(site.targets(), QStringList{QStringLiteral("/images/picture/?id=7")});
}

TEST_F(PictureDownloadTest, AnotherEntryNoPictureAndALatePicture) {
  site.setReply(QStringLiteral("/images/picture/?id=7"), {200, encodedPicture("PNG", {20, 10}), "image/png"});
  writeFile(root + QStringLiteral("pict/8.gif"), TinyGif); // from an earlier run
  const WordEntry seven = entryWithPicture(7, QStringLiteral(".png"));
  const WordEntry eight = entryWithPicture(8, QStringLiteral(".gif"));
  const WordEntry plain = entryWithPicture(0, QString());
  PictureDownloads downloads(transport);

  // Picture mode on entry 7, then entry 8 is selected before 7 arrives.
  select(downloads, &seven);
  // Turns picture mode on while 7 is still loading, to check that the mode survives both the
  // switch to 8 and the late arrival.
  view = showHidePictureStep(view);
  select(downloads, &eight);
  EXPECT_TRUE(view.pictureMode());
  EXPECT_EQ(view.imageTag, 8);
  EXPECT_EQ(shown.size(), QSize(1, 1));
  const QList<QVariant> late = nextLoaded(downloads);
  ASSERT_FALSE(late.isEmpty());
  // Selecting another entry does not cancel the running download. Picture 7 is still written to
  // the cache, which is why going back to it below needs no second request.
  EXPECT_EQ(late[0].toInt(), 7);
  EXPECT_EQ(shown.size(), QSize(1, 1)); // 7's picture came late and was dropped
  EXPECT_EQ(entriesOf(pictFolder()), (QStringList{QStringLiteral("7.png"), QStringLiteral("8.gif")}));

  // Back to 7: from the cache, picture mode still on.
  select(downloads, &seven);
  EXPECT_EQ(shown.size(), QSize(20, 10));
  EXPECT_TRUE(view.pictureMode());

  // An entry without a picture ends picture mode.
  select(downloads, &plain);
  EXPECT_FALSE(view.buttonVisible);
  EXPECT_FALSE(view.pictureMode());
  EXPECT_FALSE(showHidePictureEnabled(view));
  EXPECT_EQ(site.requestCount(), 1);
}

TEST_F(PictureDownloadTest, UndecodablePictureShowsNothing) {
  site.setReply(QStringLiteral("/images/picture/?id=9"),
                {200, "GIF89a but then nothing sensible", "image/gif"});
  const WordEntry entry = entryWithPicture(9, QStringLiteral(".gif"));
  PictureDownloads downloads(transport);
  select(downloads, &entry);
  const QList<QVariant> loaded = nextLoaded(downloads);
  ASSERT_FALSE(loaded.isEmpty());
  EXPECT_TRUE(loaded[2].toBool()); // the download itself went well
  // The download succeeded and tag 9 is still awaited, so the file was loaded; it is the decoding
  // that gives the null image.
  EXPECT_TRUE(shown.isNull());
  view = showHidePictureStep(view); // picture mode shows an empty picture
  select(downloads, &entry);
  EXPECT_TRUE(shown.isNull());
  EXPECT_TRUE(view.pictureMode());
}

TEST_F(PictureDownloadTest, FailedDownloadLeavesNothingAndIsTriedAgain) {
  const WordEntry entry = entryWithPicture(7, QStringLiteral(".jpg"));
  struct Case {
    const char *name;
    SitePeer::Reply reply;
  };
  // An empty body counts as a failure even with status 200; otherwise an empty file would stay in
  // the cache and be found there from then on.
  const Case cases[] = {
      {"server error", {500, "Internal Server Error", "text/plain"}},
      {"not found", {404, "no picture 7", "text/plain"}},
      {"empty 200", {200, "", "image/jpeg"}},
  };
  // One object serves all the rounds, so a failed download must also give up its hold on the file,
  // or the next start would be refused.
  PictureDownloads downloads(transport);
  int requests = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    site.setReply(QStringLiteral("/images/picture/?id=7"), c.reply);
    view = {};
    shown = {};
    const PictureStep step = select(downloads, &entry);
    EXPECT_FALSE(step.downloadUrl.isEmpty());
    const QList<QVariant> loaded = nextLoaded(downloads);
    ASSERT_FALSE(loaded.isEmpty());
    EXPECT_FALSE(loaded[2].toBool());
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(entriesOf(pictFolder()).isEmpty());
    // Exactly one more request per round: each selection asks again, and nothing is retried by
    // itself in between.
    EXPECT_EQ(site.requestCount(), ++requests);
  }

  // The next selection asks again, and now the site answers.
  site.setReply(QStringLiteral("/images/picture/?id=7"),
                {200, encodedPicture("JPEG", {30, 20}), "image/jpeg"});
  view = {};
  select(downloads, &entry);
  nextLoaded(downloads);
  EXPECT_EQ(shown.size(), QSize(30, 20));
  EXPECT_EQ(site.requestCount(), requests + 1);
}

TEST_F(PictureDownloadTest, NoSiteLeavesNothing) {
  const QString url = site.url();
  site.stop();
  PictureDownloads downloads(transport);
  // Starting succeeds even though nobody answers; the failure is reported only through the signal.
  ASSERT_TRUE(
      downloads.start(7, url + QStringLiteral("/images/picture/?id=7"), root + QStringLiteral("pict/7.jpg")));
  const QList<QVariant> loaded = nextLoaded(downloads);
  ASSERT_FALSE(loaded.isEmpty());
  EXPECT_FALSE(loaded[2].toBool());
  EXPECT_TRUE(entriesOf(pictFolder()).isEmpty());
}

TEST_F(PictureDownloadTest, ClosingCancelsADownloadTheSiteNeverAnswers) {
  site.setReply(QStringLiteral("/images/picture/?id=7"), {200, encodedPicture("PNG", {5, 5}), "image/png"});
  site.holdReplies();
  QElapsedTimer closing;
  {
    PictureDownloads downloads(transport);
    ASSERT_TRUE(downloads.start(7, site.url() + QStringLiteral("/images/picture/?id=7"),
                                root + QStringLiteral("pict/7.png")));
    // Waits until the site has the request, so that the close below really interrupts a download
    // in progress and not one that has yet to be sent.
    const QDeadlineTimer asked(20000);
    while (site.requestCount() == 0 && !asked.hasExpired())
      QThread::msleep(5);
    ASSERT_EQ(site.requestCount(), 1);
    closing.start();
  } // the program closes with the download running
  // The timer was started as the last statement of the block, so this measures the destruction of
  // the downloads object. The replies are released only afterwards, since an answer before that
  // could end the download and hide a close that waits.
  const qint64 closeMs = closing.elapsed();
  site.releaseReplies();
  // Waiting the download out would take the 30 s stall time.
  EXPECT_LT(closeMs, 5000) << "the close waited for the site";
  EXPECT_TRUE(entriesOf(pictFolder()).isEmpty());
}

TEST_F(PictureDownloadTest, OneDownloadPerFileAtATime) {
  site.setReply(QStringLiteral("/images/picture/?id=7"), {200, encodedPicture("PNG", {5, 5}), "image/png"});
  const QString file = root + QStringLiteral("pict/7.png");
  PictureDownloads downloads(transport);
  {
    BusyFileClaim writer = BusyFileClaim::tryClaim(file); // another download writes it
    ASSERT_TRUE(writer.isHeld());
    // A start is refused while the file is claimed elsewhere. It returns false and leaves nothing
    // running, so no signal is to be expected.
    EXPECT_FALSE(downloads.start(7, site.url() + QStringLiteral("/images/picture/?id=7"), file));
    EXPECT_EQ(downloads.running(), 0);
  }
  // The claim ended with the block above, so the same call is now accepted.
  EXPECT_TRUE(downloads.start(7, site.url() + QStringLiteral("/images/picture/?id=7"), file));
  EXPECT_EQ(downloads.running(), 1);
  nextLoaded(downloads);
  EXPECT_FALSE(isFileClaimed(file));
  // The refused start must not have reached the site; only the accepted one did.
  EXPECT_EQ(site.requestCount(), 1);
}

} // namespace
