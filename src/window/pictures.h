#pragma once

#include <QImage>

namespace lumio {

// The window's small pictures, drawn by the program itself.

inline constexpr int FlagWidth = 18;
inline constexpr int FlagHeight = 12;

// The 18 x 12 flag of a language: Serbian, British English,
// German, French. A null image for any other index.
QImage languageFlag(int language);

// 16 x 16 pictures: the magnifier of the word jump indicator (jumpIndicator) and
// the picture button (pictureButton).
QImage searchPicture();
QImage illustrationPicture();

} // namespace lumio
