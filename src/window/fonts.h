#pragma once

#include <QFont>

namespace lumio {

// The window names its fonts "Verdana" and "Tahoma"; on this desktop they are
// drawn with DejaVu Sans and DejaVu Sans Condensed, which come close in
// metrics. Safe to call more than once; the first call installs them.
void installFontSubstitutions();

// The window's fonts. Sizes are points at 96 dots per inch, the resolution
// the window is laid out in, so a text takes the same pixels on every screen
// and in every surface.
int fontPixels(int points);
QFont verdanaFont(int points, bool bold = false);
QFont tahomaFont(int points);

} // namespace lumio
