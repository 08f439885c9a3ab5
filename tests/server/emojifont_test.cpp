// The emoji pictures of the full import: the colour bitmaps of the installed
// Noto Color Emoji font (Debian's fonts-noto-color-emoji), read by EmojiFont
// and stored by "lumio-service import" beside the CLDR names.
#include "import/emojifont.h"
#include "store/sqlitedb.h"

#include "support/process.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace lumio::server {
namespace {

const QString Program = QStringLiteral(LUMIO_BINARY_DIR "/server/lumio-service");
const QString FontFolder = QStringLiteral("/usr/share/fonts/truetype/noto");
const QString FontFile = FontFolder + QStringLiteral("/NotoColorEmoji.ttf");

// The mean colour of the picture's opaque pixels.
struct MeanColour {
  double red = 0, green = 0, blue = 0;
  int opaque = 0;
};

MeanColour meanColour(const QImage &image) {
  MeanColour mean;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      if (qAlpha(pixel) < 255)
        continue;
      mean.red += qRed(pixel);
      mean.green += qGreen(pixel);
      mean.blue += qBlue(pixel);
      ++mean.opaque;
    }
  if (mean.opaque > 0) {
    mean.red /= mean.opaque;
    mean.green /= mean.opaque;
    mean.blue /= mean.opaque;
  }
  return mean;
}

// The picture as a PNG of the size it names, or a failure.
::testing::AssertionResult isPngOfItsSize(const PngPicture &png, QImage *decoded = nullptr) {
  if (!png.data.startsWith("\x89PNG\r\n\x1a\n"))
    return ::testing::AssertionFailure() << "no PNG signature";
  const QImage image = QImage::fromData(png.data, "PNG");
  if (image.isNull())
    return ::testing::AssertionFailure() << "the PNG does not decode";
  if (image.width() != png.width || image.height() != png.height)
    return ::testing::AssertionFailure() << "decodes to " << image.width() << "x" << image.height()
                                         << ", named " << png.width << "x" << png.height;
  if (decoded)
    *decoded = image;
  return ::testing::AssertionSuccess();
}

class EmojiFontTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(QFileInfo(FontFile).isFile())
        << FontFile.toStdString() << " is missing: install fonts-noto-color-emoji (scripts/install-deps.sh)";
    font.emplace(FontFile.toStdString());
  }
  std::optional<EmojiFont> font;
};

TEST_F(EmojiFontTest, PicturesAreTheFontsColourBitmaps) {
  // The colour of each picture tells the channels apart: an apple whose red
  // and blue were swapped would come out blue.
  struct Case {
    const char *name;
    QString emoji;
    bool red; // mostly red, else mostly blue
  };
  const Case cases[] = {
      {"red apple", QStringLiteral("\U0001F34E"), true},
      {"droplet", QStringLiteral("\U0001F4A7"), false},
      {"red heart", QStringLiteral("\u2764"), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PngPicture> png = font->picture(c.emoji);
    ASSERT_TRUE(png);
    QImage image;
    ASSERT_TRUE(isPngOfItsSize(*png, &image));
    // The font's one strike: bitmaps 136 pixels wide and 128 high.
    EXPECT_EQ(png->width, 136);
    EXPECT_EQ(png->height, 128);
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner around the emoji is transparent";
    const MeanColour mean = meanColour(image);
    ASSERT_GT(mean.opaque, png->width * png->height / 8) << "the picture is drawn";
    if (c.red) {
      EXPECT_GT(mean.red, mean.blue + 60) << mean.red << " " << mean.green << " " << mean.blue;
    } else {
      EXPECT_GT(mean.blue, mean.red + 60) << mean.red << " " << mean.green << " " << mean.blue;
    }
    // A variation selector after the character asks for the same picture.
    const std::optional<PngPicture> selected = font->picture(c.emoji + QChar(0xFE0F));
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->data, png->data);
  }
}

TEST_F(EmojiFontTest, NoPictureForSequencesAndMissingCharacters) {
  const std::pair<const char *, QString> cases[] = {
      {"nothing", QString()},
      {"skin tone sequence", QStringLiteral("\U0001F44D\U0001F3FD")},
      {"flag (two regional indicators)", QStringLiteral("\U0001F1F7\U0001F1F8")},
      {"three characters", QStringLiteral("\U0001F34E\uFE0F\U0001F34E")},
      {"a character the font lacks", QStringLiteral("\u4E00")},
      {"a brace", QStringLiteral("{")},
  };
  for (const auto &[name, text] : cases)
    EXPECT_FALSE(font->picture(text)) << name;
}

TEST_F(EmojiFontTest, TheFullImportStoresTheFontsPictures) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath(QStringLiteral("emoji.db"));
  // The committed CLDR excerpts and the installed font; no dictionaries.
  const auto run = test::runProgram(Program,
                                    {QStringLiteral("import"), QStringLiteral("--sources"),
                                     QStringLiteral(LUMIO_TEST_DATA_DIR "/cldr"), FontFolder,
                                     QStringLiteral("--out"), out},
                                    QProcessEnvironment::systemEnvironment(), 120000);
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  EXPECT_FALSE(run.out.contains("no emoji pictures")) << run.out.toStdString();

  Database db(out.toStdString(), Database::Mode::ReadOnly);
  Statement pictures = db.prepare("SELECT p.mime, p.ext, p.width, p.height, p.data, s.name FROM picture p "
                                  "JOIN source s ON s.id = p.source_id");
  int count = 0;
  while (pictures.step()) {
    SCOPED_TRACE(count);
    EXPECT_EQ(pictures.text(0), "image/png");
    EXPECT_EQ(pictures.text(1), ".png");
    EXPECT_EQ(pictures.text(5), "noto-color-emoji");
    const std::string data = pictures.text(4);
    const PngPicture png{QByteArray(data.data(), qsizetype(data.size())), int(pictures.integer(2)),
                         int(pictures.integer(3))};
    EXPECT_TRUE(isPngOfItsSize(png));
    EXPECT_EQ(png.width, 136);
    ++count;
  }
  // Every emoji of the excerpts but the brace, which the font has no picture of.
  EXPECT_EQ(count, 21);

  // The English "red apple" shows the font's apple, pixel for pixel.
  Statement apple = db.prepare("SELECT p.data FROM entry e JOIN picture p ON p.id = e.picture_id "
                               "WHERE e.lang = 1 AND e.word = 'red apple'");
  ASSERT_TRUE(apple.step()) << "no picture for the English \"red apple\"";
  const std::string stored = apple.text(0);
  const QImage shown = QImage::fromData(QByteArray(stored.data(), qsizetype(stored.size())), "PNG");
  const QImage drawn = QImage::fromData(font->picture(QStringLiteral("\U0001F34E"))->data, "PNG");
  ASSERT_FALSE(shown.isNull());
  EXPECT_TRUE(shown.convertToFormat(QImage::Format_ARGB32) == drawn.convertToFormat(QImage::Format_ARGB32))
      << "the stored picture is not the font's apple";
  // The brace is imported without a picture.
  Statement brace = db.prepare("SELECT count(*) FROM entry WHERE lang = 1 AND word = 'open curly bracket' "
                               "AND picture_id IS NULL");
  ASSERT_TRUE(brace.step());
  EXPECT_EQ(brace.integer(0), 1);
}

} // namespace
} // namespace lumio::server
