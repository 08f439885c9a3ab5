#include "glyphset.h"

#include "protocol/requests.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace lumio {

void GlyphSet::clear() {
  glyphs.clear();
  codes.clear();
  images.clear();
}

std::optional<int> GlyphSet::findGlyph(QStringView code) const {
  for (qsizetype i = 0; i < codes.size(); ++i) {
    if (QStringView(codes[i]).compare(code, Qt::CaseInsensitive) == 0)
      return int(i);
  }
  return std::nullopt;
}

int GlyphSet::glyphIndex(QStringView code) const {
  if (const std::optional<int> index = findGlyph(code))
    return *index;
  throw GlyphCodeError();
}

const QImage *GlyphSet::glyphImage(int index) const {
  if (index < 0 || index >= images.size() || images[index].isNull())
    return nullptr;
  return &images[index];
}

namespace {

// Numbers beyond this would make the sheet's picture needlessly large.
constexpr int MaxGlyphNumber = 1024;

bool usableNumber(int idg) { return idg >= 1 && idg <= MaxGlyphNumber; }

// The glyph in row idg of the sheet, white made transparent.
QImage cutGlyph(const QImage &sheet, int idg) {
  QImage glyph = sheet.copy(0, (idg - 1) * GlyphSet::GlyphSize, GlyphSet::GlyphSize, GlyphSet::GlyphSize)
                     .convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < glyph.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(glyph.scanLine(y));
    for (int x = 0; x < glyph.width(); ++x)
      if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == qRgb(255, 255, 255))
        line[x] = qRgba(255, 255, 255, 0);
  }
  return glyph;
}

// The status to report: a transfer that failed after a successful head
// (cut off, stalled, empty) reports none rather than its success status.
int reportedStatus(const TransferResult &transfer) {
  const bool successHead = transfer.status >= 200 && transfer.status < 300;
  return transfer.ok() || !successHead ? transfer.status : -1;
}

} // namespace

QString glyphSheetFile(const QString &dataRoot) { return dataRoot + QStringLiteral("glyphs.png"); }

QString glyphSheetUrl(const QString &siteUrl) { return siteUrl + QStringLiteral("/images/css/glyphs.png"); }

GlyphLoadResult loadGlyphSet(GlyphSet &set, Transport &transport, const GlyphSetSource &source,
                             const GlyphProgress &progress) {
  set.clear();
  GlyphLoadResult result;
  const auto fail = [&result](int lastIdg) {
    result.failed = true;
    result.lastIdg = lastIdg;
    return result;
  };

  const TextReply reply =
      transport.postForm(source.serviceUrl, glyphsRequest(source.loginUser, source.loginPassMd5));
  result.status = reportedStatus(reply);
  if (!reply.ok())
    return fail(0);
  const GlyphListReply list = readGlyphListReply(reply.text);
  if (!list.ok() && list.glyphs.empty())
    return fail(list.lastIdg);
  if (!list.listed)
    return result;

  std::vector<Glyph> glyphs;
  std::copy_if(list.glyphs.begin(), list.glyphs.end(), std::back_inserter(glyphs),
               [](const Glyph &glyph) { return usableNumber(glyph.idg); });

  const QString sheetFile = glyphSheetFile(source.dataRoot);
  if (!QFileInfo::exists(sheetFile)) {
    const TransferResult download = transport.getToFile(glyphSheetUrl(source.siteUrl), sheetFile);
    result.status = reportedStatus(download);
    if (!download.ok())
      return fail(0);
  }

  int rows = 0;
  for (const Glyph &glyph : glyphs)
    rows = std::max(rows, glyph.idg);
  // The sheet drawn on white, as many rows high as the largest number needs.
  QImage sheet;
  if (rows > 0) {
    // Named as PNG, the sheet is read by Qt's own PNG reader; sniffing its
    // type would load every image format plugin (and their libraries) on
    // the way to the first window. Any other type is still read.
    QImageReader png(sheetFile, "png");
    png.setAutoDetectImageFormat(false);
    QImage file = png.read();
    if (file.isNull())
      file.load(sheetFile);
    if (file.isNull()) {
      // An unreadable sheet would fail every later start: the next one
      // downloads it again.
      QFile::remove(sheetFile);
      return fail(0);
    }
    sheet = QImage(GlyphSet::GlyphSize, rows * GlyphSet::GlyphSize, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter(&sheet).drawImage(0, 0, file);
  }

  for (const Glyph &glyph : glyphs) {
    set.glyphs.push_back(glyph);
    const QImage picture = cutGlyph(sheet, glyph.idg);
    set.images.append(picture);
    set.codes.append(QString::number(glyph.idg));
    if (progress)
      progress(glyph.grp + QStringLiteral("->") + glyph.dsc, picture);
  }
  if (!list.ok())
    return fail(list.lastIdg);
  return result;
}

} // namespace lumio
