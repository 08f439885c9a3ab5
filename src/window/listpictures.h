#pragma once

#include "window/theme.h"

#include <QImage>

namespace lumio {

// The small pictures of the list under the content and of the search and
// alphabet commands, drawn by the program itself at a ratio of device pixels
// to logical ones (see makeSurface), in a theme's picture colours (the
// menus' pictures in the light one).

inline constexpr int RowMarkSize = 12;
inline constexpr int PageArrowWidth = 16;
inline constexpr int PageArrowHeight = 10;

// r1 to r5: the 12 x 12 mark before list row 0 to 4, a key cap with the
// row's number, for the keys F1 to F5. A null image for any other row.
QImage rowMark(int row, qreal ratio = 1, const Theme &theme = Theme::light());

// imgPrev and imgNext: the 16 x 10 arrows of the list's header line.
QImage previousPageArrow(qreal ratio = 1, const Theme &theme = Theme::light());
QImage nextPageArrow(qreal ratio = 1, const Theme &theme = Theme::light());

// a1 and a2: 16 x 16, previous and next in the alphabet (shown by the word
// jump indicator while it runs).
QImage previousWordPicture(qreal ratio = 1, const Theme &theme = Theme::light());
QImage nextWordPicture(qreal ratio = 1, const Theme &theme = Theme::light());

// s1 and s2: 16 x 16, the searches for terms containing and matching the
// typed text.
QImage searchContainingPicture(qreal ratio = 1, const Theme &theme = Theme::light());
QImage searchMatchedPicture(qreal ratio = 1, const Theme &theme = Theme::light());

} // namespace lumio
