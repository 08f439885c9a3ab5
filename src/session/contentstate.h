#pragma once

#include <QString>

namespace lumio {

// What the content shows besides the word model: the selection and the word
// as looked up.
struct ContentState {
  int SelectWord = -1;       // selected entry, or -1
  int TranslationIndex = -1; // row of the selected translation, or -1
  int SelectTransWord = -1;  // its index in that row, or -1
  QString WordEntered;       // drawn as "~" inside the entries' words
  bool Working = false;      // a lookup runs: no translation rows
};

} // namespace lumio
