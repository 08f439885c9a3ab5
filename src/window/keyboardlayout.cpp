/*
 * Records the chosen language index in an atomic and looks up its layout identifier on request.
 */
#include "keyboardlayout.h"

#include "dictionary/languages.h"

#include <atomic>

namespace lumio {

namespace {
std::atomic<int> selectedLayout{-1};
}

void selectKeyboardLayout(int language) {
  if (isLanguage(language))
    selectedLayout = language;
}

QLatin1String currentKeyboardLayout() {
  // Read once, so the index checked is the index used.
  const int language = selectedLayout;
  return isLanguage(language) ? Languages[language].keyboardLayout : QLatin1String();
}

} // namespace lumio
