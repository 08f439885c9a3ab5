#pragma once

#include <QString>
#include <QStringList>

namespace lumio {

// What the program was asked for on its command line.
struct CommandLine {
  enum class Action {
    Start,           // no request: the program starts as it does from the desktop
    Lookup,          // a word, in a language or the active one
    LookupSelection, // the selected text (or the clipboard's)
    Show,
    Toggle,
    Help,
    Version,
    Invalid, // error says why
  };
  Action action = Action::Start;
  int language = -1; // with Lookup: 0..3, or -1 for the active language
  QString text;      // with Lookup: the words, joined by blanks
  QString error;
};

// Reads the arguments (without the program's name): WORD..., --lang CODE,
// --selection, --show, --toggle, --help, --version; "--" ends the options.
// Qt's own options (one dash, as -platform xcb) are left to Qt.
CommandLine parseCommandLine(const QStringList &arguments);

// The text --help prints.
QString commandLineHelp();

} // namespace lumio
