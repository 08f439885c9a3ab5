#pragma once

#include <QString>

namespace lumio {

// An explanation tidied for display: lines split at CR, LF or CR LF, trimmed
// of characters up to U+0020, empty lines dropped, numbered "1. ", "2. " ...
// when more than one is left, each followed by CR LF, and one more CR LF at
// the end. An empty text stays empty.
QString formatExplanation(const QString &text);

} // namespace lumio
