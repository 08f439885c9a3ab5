#pragma once

#include "protocol/replies.h"
#include "protocol/transport.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lumio {

// Raised by glyphIndex for a code the set does not hold.
class GlyphCodeError : public std::runtime_error {
public:
  GlyphCodeError() : std::runtime_error("NOT EXISTING GLYPH CODE") {}
};

// The usage-label glyphs of the service: three parallel lists, index i of
// each describing glyph i (its glyph index). Built once at start-up and read
// by the painting for the rest of the run.
struct GlyphSet {
  static constexpr int GlyphSize = 16;

  std::vector<Glyph> glyphs;
  // Glyph i's code: its idg in decimal, the form glyph-code lists use.
  QStringList codes;
  // Glyph i's 16 x 16 picture; white is transparent. After a failed load
  // this list can be one shorter than GlyphCodes.
  QList<QImage> images;

  void clear();

  // The glyph index of a code: the first element of GlyphCodes equal to it,
  // letter case aside; nothing when the set does not hold the code.
  std::optional<int> findGlyph(QStringView code) const;
  // As findGlyph, failing with "NOT EXISTING GLYPH CODE".
  int glyphIndex(QStringView code) const;
  // Glyph index's picture, or null when the set has none for it.
  const QImage *glyphImage(int index) const;
};

// Where the glyph set comes from.
struct GlyphSetSource {
  QString serviceUrl;   // the endpoint that answers "glyphs"
  QString siteUrl;      // the service's web site, without a trailing "/"
  QString loginUser;    // the account of the login
  QString loginPassMd5; //
  QString dataRoot;     // ends with a separator; the sheet is cached there
};

// The sheet's cache file and its address on the web site.
QString glyphSheetFile(const QString &dataRoot);
QString glyphSheetUrl(const QString &siteUrl);

// Reports each glyph as it is added: its group and description as
// grp + "->" + dsc, and its picture.
using GlyphProgress = std::function<void(const QString &status, const QImage &glyph)>;

struct GlyphLoadResult {
  bool failed = false;
  int status = -1; // the HTTP status of the last request, -1 for none or a transfer that broke off
  int lastIdg = 0; // the number of the last glyph read, 0 for none
  // For the user when failed: the status and the last number, in decimal,
  // separated by a blank.
  QString message() const { return QStringLiteral("%1 %2").arg(status).arg(lastIdg); }
};

// Builds the set at start-up: asks the service for the list of glyphs,
// downloads the sheet into the data folder when it is not there yet, and
// cuts each glyph's picture from the row its number names. A reply whose
// "result" is not "ok" leaves the set empty. A glyph numbered outside
// 1..1024 is skipped. On a failure the set keeps what was built before it.
GlyphLoadResult loadGlyphSet(GlyphSet &set, Transport &transport, const GlyphSetSource &source,
                             const GlyphProgress &progress = {});

} // namespace lumio
