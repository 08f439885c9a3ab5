#pragma once

#include <QImage>

namespace lumio {

// The window's small pictures, drawn by the program itself.

inline constexpr int FlagWidth = 18;
inline constexpr int FlagHeight = 12;

// Each picture is drawn at a ratio of device pixels to logical ones (see
// makeSurface): its logical size stays the same at every ratio.

// The 18 x 12 flag of a language: Serbian, British English,
// German, French. A null image for any other index.
QImage languageFlag(int language, qreal ratio = 1);

// 16 x 16 pictures: the magnifier of the word jump indicator (jumpIndicator) and
// the picture button (pictureButton).
QImage searchPicture(qreal ratio = 1);
QImage illustrationPicture(qreal ratio = 1);

} // namespace lumio
