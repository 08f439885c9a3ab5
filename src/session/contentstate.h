#pragma once

#include <QString>

namespace lumio {

// What the content shows besides the word model: the selection and the word
// as looked up.
struct ContentState {
  int selectedEntry = -1;    // selected entry, or -1
  int translationRow = -1;   // row of the selected translation, or -1
  int translationIndex = -1; // its index in that row, or -1
  QString enteredWord;       // drawn as "~" inside the entries' words
  bool working = false;      // a lookup runs: no translation rows
};

} // namespace lumio
