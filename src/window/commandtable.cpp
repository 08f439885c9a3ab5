#include "commandtable.h"

namespace lumio {

namespace {

// The captions are translated where the actions are made, in the context
// CommandCaptionContext. "BkSp", "Action1", "Action2" and "f1" to "f5" are no
// texts: they are in no menu, or the menu shows a word in their place.
QList<CommandSpec> makeTable() {
  using E = CommandEnabling;
  const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };
  const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifier alt = Qt::AltModifier;
  const Qt::KeyboardModifier shift = Qt::ShiftModifier;
  return {
      {"BkSp", "BkSp", key(Qt::Key_Backspace), 0, E::update},
      {"WordChange", QT_TRANSLATE_NOOP("Command", "Edit entry"), key(alt | Qt::Key_Return), 0, E::Never},
      {"WordDelete", QT_TRANSLATE_NOOP("Command", "Delete entry"), key(alt | Qt::Key_Delete), 0, E::Never},
      {"WordNew", QT_TRANSLATE_NOOP("Command", "New entry"), key(alt | Qt::Key_Insert), 0, E::Always},
      {"NewYuTrans", QT_TRANSLATE_NOOP("Command", "New Yugoslav Translation"), key(ctrl | Qt::Key_Y), 0,
       E::Never},
      {"Action1", "Action1", key(ctrl | Qt::Key_Z), 0, E::Always},
      {"NewEnTrans", QT_TRANSLATE_NOOP("Command", "New English Translation"), key(ctrl | Qt::Key_E), 1,
       E::Never},
      {"NewDeTrans", QT_TRANSLATE_NOOP("Command", "New German Translation"), key(ctrl | Qt::Key_G), 2,
       E::Never},
      {"NewFrTrans", QT_TRANSLATE_NOOP("Command", "New French Translation"), key(ctrl | Qt::Key_F), 3,
       E::Never},
      {"MaybeTranslations", QT_TRANSLATE_NOOP("Command", "Probable additional translations"),
       key(ctrl | Qt::Key_M), 0, E::Never},
      {"TranslationUp", QT_TRANSLATE_NOOP("Command", "Translation up"), key(Qt::Key_Up), 0, E::Always},
      {"TranslationDown", QT_TRANSLATE_NOOP("Command", "Translation down"), key(Qt::Key_Down), 0, E::Always},
      {"TransReverse", QT_TRANSLATE_NOOP("Command", "Reverse translation"), key(ctrl | Qt::Key_R), 0,
       E::update},
      {"PrevWord", QT_TRANSLATE_NOOP("Command", "Previous in alphabet"), key(ctrl | Qt::Key_Left), 0,
       E::update},
      {"NextWord", QT_TRANSLATE_NOOP("Command", "Next in alphabet"), key(ctrl | Qt::Key_Right), 0, E::update},
      {"WordUp", QT_TRANSLATE_NOOP("Command", "Term left"), key(Qt::Key_Left), 0, E::update},
      {"WordDown", QT_TRANSLATE_NOOP("Command", "Term right"), key(Qt::Key_Right), 0, E::update},
      {"HelpContents", QT_TRANSLATE_NOOP("Command", "Help on Net"), {}, 0, E::Always},
      {"Speak", QT_TRANSLATE_NOOP("Command", "Speek"), key(ctrl | Qt::Key_Q), 0, E::update},
      {"Maxi", QT_TRANSLATE_NOOP("Command", "Close list"), {}, 0, E::Never},
      {"SetYugo", QT_TRANSLATE_NOOP("Command", "Switch to Serbian"), key(alt | Qt::Key_Y), 0, E::update},
      {"Action2", "Action2", key(alt | Qt::Key_Z), 0, E::update},
      {"SetEnglish", QT_TRANSLATE_NOOP("Command", "Switch to English"), key(alt | Qt::Key_E), 1, E::update},
      {"SetGerman", QT_TRANSLATE_NOOP("Command", "Switch to German"), key(alt | Qt::Key_G), 2, E::update},
      {"SetFrench", QT_TRANSLATE_NOOP("Command", "Switch to French"), key(alt | Qt::Key_F), 3, E::update},
      {"aEsc", QT_TRANSLATE_NOOP("Command", "Minimize to tray"), key(Qt::Key_Escape), 0, E::Always},
      {"Restore", QT_TRANSLATE_NOOP("Command", "Show (restore)"), {}, 0, E::Always},
      {"CloseProgram", QT_TRANSLATE_NOOP("Command", "Close Tessaro"), key(alt | Qt::Key_F4), 0, E::Always},
      {"aMonitorClipboard", QT_TRANSLATE_NOOP("Command", "Monitor clipboard"), {}, 0, E::update},
      {"aHideOnLostFocus", QT_TRANSLATE_NOOP("Command", "Hide on lost focus"), {}, 0, E::update},
      // The history and the word list: enabled while the database works.
      {"KeepHistory", QT_TRANSLATE_NOOP("Command", "Keep history"), {}, 0, E::update},
      {"ClearHistory", QT_TRANSLATE_NOOP("Command", "Clear history"), {}, 0, E::update},
      {"WordListEntry", QT_TRANSLATE_NOOP("Command", "On the word list"), key(ctrl | Qt::Key_D), 0,
       E::update},
      // Shown in the list under the header; Ctrl+H and Ctrl+B as browsers
      // show their history and bookmarks.
      {"ShowHistory", QT_TRANSLATE_NOOP("Command", "Show history"), key(ctrl | Qt::Key_H), 0, E::update},
      {"ShowWordList", QT_TRANSLATE_NOOP("Command", "Show word list"), key(ctrl | Qt::Key_B), 0, E::update},
      {"ExportAnki", QT_TRANSLATE_NOOP("Command", "Export for Anki..."), {}, 0, E::update},
      {"SendToAnki", QT_TRANSLATE_NOOP("Command", "Send to Anki"), {}, 0, E::update},
      {"aSetPicture", QT_TRANSLATE_NOOP("Command", "Set picture"), key(ctrl | Qt::Key_F1), 0, E::Always},
      {"aClearPicture", QT_TRANSLATE_NOOP("Command", "Unset picture"), key(ctrl | Qt::Key_F4), 0, E::Always},
      {"aCopyPicture", QT_TRANSLATE_NOOP("Command", "Copy picture"), key(ctrl | Qt::Key_C), 0, E::Always},
      {"aReplacePicture", QT_TRANSLATE_NOOP("Command", "Replace picture"), key(ctrl | Qt::Key_F2), 0,
       E::Always},
      {"aPaste", QT_TRANSLATE_NOOP("Command", "Paste picture"), key(ctrl | Qt::Key_V), 0, E::Always},
      {"ClearCache", QT_TRANSLATE_NOOP("Command", "Clear cash"), {}, 0, E::Always},
      {"RefreshWord", QT_TRANSLATE_NOOP("Command", "Refresh word"), key(ctrl | shift | Qt::Key_Space), 0,
       E::Always},
      {"SetSearch", QT_TRANSLATE_NOOP("Command", "Set search criteria"), {}, 0, E::Always},
      {"f1", "f1", key(Qt::Key_F1), 0, E::update},
      {"f2", "f2", key(Qt::Key_F2), 1, E::update},
      {"f3", "f3", key(Qt::Key_F3), 2, E::update},
      {"f4", "f4", key(Qt::Key_F4), 3, E::update},
      {"f5", "f5", key(Qt::Key_F5), 4, E::update},
      {"SearchUp", QT_TRANSLATE_NOOP("Command", "Previous Searched Term"), key(ctrl | Qt::Key_Up), 0,
       E::Always},
      {"SearchDown", QT_TRANSLATE_NOOP("Command", "Next Searched Term"), key(ctrl | Qt::Key_Down), 0,
       E::Always},
      {"CrossTrans", QT_TRANSLATE_NOOP("Command", "Cross translation"), key(ctrl | Qt::Key_X), 0, E::Never},
      {"ShowHidePicture", QT_TRANSLATE_NOOP("Command", "Show/Hide Picture"), key(alt | Qt::Key_Space), 0,
       E::update},
      {"ActionCache", QT_TRANSLATE_NOOP("Command", "Apply Pending Updates"), key(ctrl | Qt::Key_F10), 0,
       E::Always},
      {"FindTerm", QT_TRANSLATE_NOOP("Command", "Search containing"), key(Qt::Key_F7), 0, E::Always},
      // Captioned after their direction: Page Up goes back a page.
      {"FindPgUp", QT_TRANSLATE_NOOP("Command", "Previous page"), key(Qt::Key_PageUp), 0, E::update},
      {"FindPgDn", QT_TRANSLATE_NOOP("Command", "Next page"), key(Qt::Key_PageDown), 0, E::update},
      {"FindClear", QT_TRANSLATE_NOOP("Command", "Clear search results"), key(shift | Qt::Key_F7), 0,
       E::update},
      {"FindMatch", QT_TRANSLATE_NOOP("Command", "Search matched"), key(Qt::Key_F8), 0, E::Always},
      // The whole window larger or smaller, on top of the screen's scale.
      {"ZoomIn", QT_TRANSLATE_NOOP("Command", "Zoom in"), key(ctrl | Qt::Key_Plus), 0, E::update},
      {"ZoomOut", QT_TRANSLATE_NOOP("Command", "Zoom out"), key(ctrl | Qt::Key_Minus), 0, E::update},
      {"ZoomReset", QT_TRANSLATE_NOOP("Command", "Actual size"), key(ctrl | Qt::Key_0), 0, E::update},
      // The window's colours: the desktop's (tag 0), light (1) or dark (2),
      // as ThemeSetting numbers them.
      {"ThemeSystem", QT_TRANSLATE_NOOP("Command", "As the desktop"), {}, 0, E::update},
      {"ThemeLight", QT_TRANSLATE_NOOP("Command", "Light"), {}, 1, E::update},
      {"ThemeDark", QT_TRANSLATE_NOOP("Command", "Dark"), {}, 2, E::update},
      // The desktop's keys for Lumio, bound wherever a program has focus.
      {"GlobalShortcuts", QT_TRANSLATE_NOOP("Command", "Keyboard shortcuts..."), {}, 0, E::Always},
  };
}

} // namespace

const QList<CommandSpec> &commandTable() {
  static const QList<CommandSpec> table = makeTable();
  return table;
}

} // namespace lumio
