#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace lumio {

// Splits a text into the pieces the content flows by. Runs of blanks and
// control characters (codes 1 to 32) separate pieces; leading and trailing
// ones give none. A part that begins with a double quote runs to its closing
// quote and becomes one piece without the quotes, two double quotes inside
// standing for one; a quote left open runs to the end of the text.
QStringList splitPieces(QStringView text);

// The codes of a glyph-code list: split like splitPieces, with commas
// separating codes as well. Empty codes are left out.
QStringList splitGlyphCodes(QStringView text);

} // namespace lumio
