#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lumio {

// Readers of the replies that are used at once (the word replies are stored
// as files and read elsewhere). Each takes the reply's text and returns what
// the caller shows or keeps; error is empty when the reply read, and names
// what was wrong otherwise: text that is not JSON, or a member that is
// missing or of another kind.

// "authorize": accepted when "result" is exactly "ok"; "authorized" is read
// only then, and must be there.
struct LoginReply {
  QString error;
  bool accepted = false;
  bool authorized = false;
  bool ok() const { return error.isEmpty(); }
};
LoginReply readLoginReply(const QString &text);

// One usage-label glyph: its group, description and number (its row on the
// glyph sheet).
struct Glyph {
  QString grp;
  QString dsc;
  int idg = 0;
};

// "glyphs": listed when "result" is exactly "ok"; then the first "count"
// items of "glyphs", in reply order. A "count" that is negative or larger
// than the array is an error before anything is read. On an error within an
// item, glyphs keeps the items read before it, and lastIdg is the number of
// the last item read (0 when none was).
struct GlyphListReply {
  QString error;
  bool listed = false;
  std::vector<Glyph> glyphs;
  int lastIdg = 0;
  bool ok() const { return error.isEmpty(); }
};
GlyphListReply readGlyphListReply(const QString &text);

// "contains" and "fulltext": "count", and when it is greater than 0 that
// many strings of "word". "result" is not read. A "count" larger than the
// array is an error before anything is read; on an error within the array,
// words keeps the terms read before it.
struct SearchReply {
  QString error;
  QStringList words;
  bool ok() const { return error.isEmpty(); }
};
SearchReply readSearchReply(const QString &text);

} // namespace lumio
