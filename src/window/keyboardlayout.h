#pragma once

#include <QLatin1String>

namespace lumio {

// Makes the keyboard layout of a language (0..3) the program's layout; any
// other value changes nothing. X11 and Wayland offer no per-process layout,
// so the choice is only recorded: the lookup depends on the characters that
// arrive, whatever layout produced them.
void selectKeyboardLayout(int language);

// The identifier of the layout chosen last ("00000409" ...), empty before any.
QLatin1String currentKeyboardLayout();

} // namespace lumio
