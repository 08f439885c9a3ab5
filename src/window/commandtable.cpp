/*
 * Holds the fixed description of the window's commands as one constant list, built on first use
 * and shared by every caller. A command's enum value doubles as its position in the list, so a
 * lookup is a plain index and the rows must stand in the order of the enum. The rows are data
 * only: they carry no handler, and captions are stored untranslated, so a change of language needs
 * no change here. Callers get references into the shared list, not copies of it.
 */
#include "commandtable.h"

namespace lumio {

namespace {

// The captions are translated where the actions are made, in the context
// CommandCaptionContext. "BkSp", "Action1", "Action2" and "f1" to "f5" are no
// texts: they are in no menu, or the menu shows a word in their place.
QList<CommandSpec> makeTable() {
  using E = CommandEnabling;
  using C = Command;
  // Lets one helper serve both forms of key in the rows: a plain key such as Qt::Key_Up converts
  // to a combination without modifiers, while alt with Qt::Key_Return already is one. Rows without
  // a shortcut pass empty braces instead, which make an empty QKeySequence.
  const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };
  // These are Qt's modifier values and not numbers, so joining them to a key with | gives the
  // QKeyCombination that the helper takes. Two modifiers join first: ctrl | shift | Qt::Key_Space
  // becomes Ctrl+Shift+Space.
  const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifier alt = Qt::AltModifier;
  const Qt::KeyboardModifier shift = Qt::ShiftModifier;
  // Each row must stand at its command's enum position, since commandSpec never compares the
  // command field. The tag has a meaning only within a group of related commands: 0 to 3 for the
  // languages, 0 to 4 for the picked rows, 0 to 2 for the themes. Elsewhere it is 0, so a tag
  // alone does not identify a command. No two rows share a key combination; keep it so, because Qt
  // triggers neither of two actions whose shortcuts clash in the same context. QT_TRANSLATE_NOOP
  // only marks a caption for extraction, and its literal context must stay equal to
  // CommandCaptionContext.
  return {
      {C::EraseLastCharacter, "BkSp", "BkSp", key(Qt::Key_Backspace), 0, E::Updated},
      {C::EditEntry, "WordChange", QT_TRANSLATE_NOOP("Command", "Edit entry"), key(alt | Qt::Key_Return), 0,
       E::Never},
      {C::DeleteEntry, "WordDelete", QT_TRANSLATE_NOOP("Command", "Delete entry"), key(alt | Qt::Key_Delete),
       0, E::Never},
      {C::NewEntry, "WordNew", QT_TRANSLATE_NOOP("Command", "New entry"), key(alt | Qt::Key_Insert), 0,
       E::Always},
      {C::NewSerbianTranslation, "NewYuTrans", QT_TRANSLATE_NOOP("Command", "New Yugoslav Translation"),
       key(ctrl | Qt::Key_Y), 0, E::Never},
      {C::IgnoreCtrlZ, "Action1", "Action1", key(ctrl | Qt::Key_Z), 0, E::Always},
      {C::NewEnglishTranslation, "NewEnTrans", QT_TRANSLATE_NOOP("Command", "New English Translation"),
       key(ctrl | Qt::Key_E), 1, E::Never},
      {C::NewGermanTranslation, "NewDeTrans", QT_TRANSLATE_NOOP("Command", "New German Translation"),
       key(ctrl | Qt::Key_G), 2, E::Never},
      {C::NewFrenchTranslation, "NewFrTrans", QT_TRANSLATE_NOOP("Command", "New French Translation"),
       key(ctrl | Qt::Key_F), 3, E::Never},
      {C::ProbableTranslations, "MaybeTranslations",
       QT_TRANSLATE_NOOP("Command", "Probable additional translations"), key(ctrl | Qt::Key_M), 0, E::Never},
      {C::NextTranslation, "TranslationUp", QT_TRANSLATE_NOOP("Command", "Translation up"), key(Qt::Key_Up),
       0, E::Always},
      {C::PreviousTranslation, "TranslationDown", QT_TRANSLATE_NOOP("Command", "Translation down"),
       key(Qt::Key_Down), 0, E::Always},
      {C::ReverseTranslation, "TransReverse", QT_TRANSLATE_NOOP("Command", "Reverse translation"),
       key(ctrl | Qt::Key_R), 0, E::Updated},
      {C::PreviousInAlphabet, "PrevWord", QT_TRANSLATE_NOOP("Command", "Previous in alphabet"),
       key(ctrl | Qt::Key_Left), 0, E::Updated},
      {C::NextInAlphabet, "NextWord", QT_TRANSLATE_NOOP("Command", "Next in alphabet"),
       key(ctrl | Qt::Key_Right), 0, E::Updated},
      {C::PreviousEntry, "WordUp", QT_TRANSLATE_NOOP("Command", "Term left"), key(Qt::Key_Left), 0,
       E::Updated},
      {C::NextEntry, "WordDown", QT_TRANSLATE_NOOP("Command", "Term right"), key(Qt::Key_Right), 0,
       E::Updated},
      {C::OpenManual, "HelpContents", QT_TRANSLATE_NOOP("Command", "Help on Net"), {}, 0, E::Always},
      {C::SpeakTypedText, "Speak", QT_TRANSLATE_NOOP("Command", "Speek"), key(ctrl | Qt::Key_Q), 0,
       E::Updated},
      {C::CloseList, "Maxi", QT_TRANSLATE_NOOP("Command", "Close list"), {}, 0, E::Never},
      {C::SwitchToSerbian, "SetYugo", QT_TRANSLATE_NOOP("Command", "Switch to Serbian"), key(alt | Qt::Key_Y),
       0, E::Updated},
      {C::SwitchToSerbianByAltZ, "Action2", "Action2", key(alt | Qt::Key_Z), 0, E::Updated},
      {C::SwitchToEnglish, "SetEnglish", QT_TRANSLATE_NOOP("Command", "Switch to English"),
       key(alt | Qt::Key_E), 1, E::Updated},
      {C::SwitchToGerman, "SetGerman", QT_TRANSLATE_NOOP("Command", "Switch to German"), key(alt | Qt::Key_G),
       2, E::Updated},
      {C::SwitchToFrench, "SetFrench", QT_TRANSLATE_NOOP("Command", "Switch to French"), key(alt | Qt::Key_F),
       3, E::Updated},
      {C::EraseTextOrHide, "aEsc", QT_TRANSLATE_NOOP("Command", "Minimize to tray"), key(Qt::Key_Escape), 0,
       E::Always},
      {C::ShowWindow, "Restore", QT_TRANSLATE_NOOP("Command", "Show (restore)"), {}, 0, E::Always},
      {C::Quit, "CloseProgram", QT_TRANSLATE_NOOP("Command", "Close Tessaro"), key(alt | Qt::Key_F4), 0,
       E::Always},
      {C::MonitorClipboard,
       "aMonitorClipboard",
       QT_TRANSLATE_NOOP("Command", "Monitor clipboard"),
       {},
       0,
       E::Updated},
      {C::HideOnLostFocus,
       "aHideOnLostFocus",
       QT_TRANSLATE_NOOP("Command", "Hide on lost focus"),
       {},
       0,
       E::Updated},
      // The history and the word list: enabled while the database works.
      {C::KeepHistory, "KeepHistory", QT_TRANSLATE_NOOP("Command", "Keep history"), {}, 0, E::Updated},
      {C::ClearHistory, "ClearHistory", QT_TRANSLATE_NOOP("Command", "Clear history"), {}, 0, E::Updated},
      {C::ToggleOnWordList, "WordListEntry", QT_TRANSLATE_NOOP("Command", "On the word list"),
       key(ctrl | Qt::Key_D), 0, E::Updated},
      // Shown in the list under the header; Ctrl+H and Ctrl+B as browsers
      // show their history and bookmarks.
      {C::ShowHistory, "ShowHistory", QT_TRANSLATE_NOOP("Command", "Show history"), key(ctrl | Qt::Key_H), 0,
       E::Updated},
      {C::ShowWordList, "ShowWordList", QT_TRANSLATE_NOOP("Command", "Show word list"), key(ctrl | Qt::Key_B),
       0, E::Updated},
      {C::ExportForAnki, "ExportAnki", QT_TRANSLATE_NOOP("Command", "Export for Anki..."), {}, 0, E::Updated},
      {C::SendToAnki, "SendToAnki", QT_TRANSLATE_NOOP("Command", "Send to Anki"), {}, 0, E::Updated},
      {C::SetPicture, "aSetPicture", QT_TRANSLATE_NOOP("Command", "Set picture"), key(ctrl | Qt::Key_F1), 0,
       E::Always},
      {C::UnsetPicture, "aClearPicture", QT_TRANSLATE_NOOP("Command", "Unset picture"),
       key(ctrl | Qt::Key_F4), 0, E::Always},
      {C::CopyPicture, "aCopyPicture", QT_TRANSLATE_NOOP("Command", "Copy picture"), key(ctrl | Qt::Key_C), 0,
       E::Always},
      {C::ReplacePicture, "aReplacePicture", QT_TRANSLATE_NOOP("Command", "Replace picture"),
       key(ctrl | Qt::Key_F2), 0, E::Always},
      {C::PastePicture, "aPaste", QT_TRANSLATE_NOOP("Command", "Paste picture"), key(ctrl | Qt::Key_V), 0,
       E::Always},
      {C::ClearCache, "ClearCache", QT_TRANSLATE_NOOP("Command", "Clear cash"), {}, 0, E::Always},
      {C::RefreshWord, "RefreshWord", QT_TRANSLATE_NOOP("Command", "Refresh word"),
       key(ctrl | shift | Qt::Key_Space), 0, E::Always},
      {C::SetSearchCriteria,
       "SetSearch",
       QT_TRANSLATE_NOOP("Command", "Set search criteria"),
       {},
       0,
       E::Always},
      {C::PickRow1, "f1", "f1", key(Qt::Key_F1), 0, E::Updated},
      {C::PickRow2, "f2", "f2", key(Qt::Key_F2), 1, E::Updated},
      {C::PickRow3, "f3", "f3", key(Qt::Key_F3), 2, E::Updated},
      {C::PickRow4, "f4", "f4", key(Qt::Key_F4), 3, E::Updated},
      {C::PickRow5, "f5", "f5", key(Qt::Key_F5), 4, E::Updated},
      {C::PreviousSearchedTerm, "SearchUp", QT_TRANSLATE_NOOP("Command", "Previous Searched Term"),
       key(ctrl | Qt::Key_Up), 0, E::Always},
      {C::NextSearchedTerm, "SearchDown", QT_TRANSLATE_NOOP("Command", "Next Searched Term"),
       key(ctrl | Qt::Key_Down), 0, E::Always},
      {C::CrossTranslation, "CrossTrans", QT_TRANSLATE_NOOP("Command", "Cross translation"),
       key(ctrl | Qt::Key_X), 0, E::Never},
      {C::TogglePicture, "ShowHidePicture", QT_TRANSLATE_NOOP("Command", "Show/Hide Picture"),
       key(alt | Qt::Key_Space), 0, E::Updated},
      {C::ApplyPendingUpdates, "ActionCache", QT_TRANSLATE_NOOP("Command", "Apply Pending Updates"),
       key(ctrl | Qt::Key_F10), 0, E::Always},
      {C::SearchContaining, "FindTerm", QT_TRANSLATE_NOOP("Command", "Search containing"), key(Qt::Key_F7), 0,
       E::Always},
      // Captioned after their direction: Page Up goes back a page.
      {C::PreviousPage, "FindPgUp", QT_TRANSLATE_NOOP("Command", "Previous page"), key(Qt::Key_PageUp), 0,
       E::Updated},
      {C::NextPage, "FindPgDn", QT_TRANSLATE_NOOP("Command", "Next page"), key(Qt::Key_PageDown), 0,
       E::Updated},
      {C::ClearSearchResults, "FindClear", QT_TRANSLATE_NOOP("Command", "Clear search results"),
       key(shift | Qt::Key_F7), 0, E::Updated},
      {C::SearchMatched, "FindMatch", QT_TRANSLATE_NOOP("Command", "Search matched"), key(Qt::Key_F8), 0,
       E::Always},
      // The whole window larger or smaller, on top of the screen's scale.
      {C::ZoomIn, "ZoomIn", QT_TRANSLATE_NOOP("Command", "Zoom in"), key(ctrl | Qt::Key_Plus), 0, E::Updated},
      {C::ZoomOut, "ZoomOut", QT_TRANSLATE_NOOP("Command", "Zoom out"), key(ctrl | Qt::Key_Minus), 0,
       E::Updated},
      {C::ZoomReset, "ZoomReset", QT_TRANSLATE_NOOP("Command", "Actual size"), key(ctrl | Qt::Key_0), 0,
       E::Updated},
      // The window's colours: the desktop's (tag 0), light (1) or dark (2),
      // as ThemeSetting numbers them.
      {C::ThemeAsDesktop, "ThemeSystem", QT_TRANSLATE_NOOP("Command", "As the desktop"), {}, 0, E::Updated},
      {C::ThemeLight, "ThemeLight", QT_TRANSLATE_NOOP("Command", "Light"), {}, 1, E::Updated},
      {C::ThemeDark, "ThemeDark", QT_TRANSLATE_NOOP("Command", "Dark"), {}, 2, E::Updated},
      // The desktop's keys for Lumio, bound wherever a program has focus.
      {C::BindGlobalShortcuts,
       "GlobalShortcuts",
       QT_TRANSLATE_NOOP("Command", "Keyboard shortcuts..."),
       {},
       0,
       E::Always},
  };
}

} // namespace

// Returns the same list on every call. Nothing changes it after it is built, so references to it
// and to its rows stay good until the statics are destroyed at program exit. The names and
// captions in the rows are pointers to string literals, so they need no owner and may be kept
// without copying the text.
const QList<CommandSpec> &commandTable() {
  // A local static is built by the first call and not at program start, and C++ guarantees that
  // this happens once even if several threads arrive together.
  static const QList<CommandSpec> table = makeTable();
  return table;
}

// Uses the enum value as the index: NewEntry is the fourth enumerator, value 3, and so reads the
// fourth row. A row added, removed or moved without the same change in the enum would shift the
// later lookups to a neighbour's caption and shortcut. The value must be a real enumerator, as
// at() requires an index inside the list. CommandCount is derived from BindGlobalShortcuts, so a
// new command goes before that one, or the count has to name the new last command.
const CommandSpec &commandSpec(Command command) { return commandTable().at(int(command)); }

} // namespace lumio
