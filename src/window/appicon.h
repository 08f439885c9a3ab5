#pragma once

#include <QIcon>
#include <QImage>

namespace lumio {

// The program's icon, drawn by the program itself at any size: a rounded
// square in the window's green gradient with a dark "L" and the blue full
// stop that ends every entry list. packaging/lumio.svg is the same picture.
QImage renderAppIcon(int size);

// The icon at the usual window and tray sizes, 16 to 64 pixels.
QIcon appIcon();

} // namespace lumio
