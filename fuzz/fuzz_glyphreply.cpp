// The reply to "glyphs": read on its own, then as the start-up builds the
// glyph set from it against a small sheet already in the cache. Whatever the
// numbers, the set's lists agree and hold only usable glyph numbers.
#include "cannedtransport.h"

#include "protocol/replies.h"
#include "service/glyphset.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lumio;

namespace {

void require(bool condition, const char *what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_glyphreply: %s\n", what);
    std::abort();
  }
}

struct Site {
  QTemporaryDir folder;
  GlyphSetSource source;
  CannedTransport transport;
  Site() {
    source = {QStringLiteral("http://127.0.0.1:9/lumio/json.php"), QStringLiteral("http://127.0.0.1:9"),
              QStringLiteral("guest@lumio.local"), QStringLiteral("06fcb407b8d7586c216857eaae12b504"),
              folder.path() + u'/'};
    // Four rows of glyphs; higher numbers are cut from the white below them.
    QImage sheet(GlyphSet::GlyphSize, 4 * GlyphSet::GlyphSize, QImage::Format_RGB32);
    sheet.fill(Qt::darkBlue);
    require(sheet.save(glyphSheetFile(source.dataRoot), "PNG"), "cannot write the glyph sheet");
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Site site;
  const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));

  const GlyphListReply reply = readGlyphListReply(QString::fromUtf8(body));
  require(reply.ok() || !reply.error.isEmpty(), "a failed reply without its reason");
  require(reply.glyphs.empty() || reply.listed, "glyphs from a reply that lists none");

  site.transport.setBody(body);
  GlyphSet set;
  const GlyphLoadResult loaded = loadGlyphSet(set, site.transport, site.source);
  require(set.glyphs.size() == size_t(set.codes.size()), "glyphs and codes differ");
  require(set.images.size() == set.codes.size(), "glyphs and pictures differ");
  for (size_t i = 0; i < set.glyphs.size(); ++i) {
    const Glyph &glyph = set.glyphs[i];
    require(glyph.idg >= 1 && glyph.idg <= 1024, "a glyph number outside 1..1024 was kept");
    require(set.images[qsizetype(i)].size() == QSize(GlyphSet::GlyphSize, GlyphSet::GlyphSize),
            "a glyph picture of the wrong size");
    require(set.findGlyph(set.codes[qsizetype(i)]).has_value(), "a glyph code that is not found");
  }
  (void)loaded.message();
  return 0;
}
