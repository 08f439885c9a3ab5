#include "commandtable.h"

namespace lumio {

namespace {

QList<CommandSpec> makeTable() {
  using E = CommandEnabling;
  const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };
  const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifier alt = Qt::AltModifier;
  const Qt::KeyboardModifier shift = Qt::ShiftModifier;
  return {
      {"BkSp", "BkSp", key(Qt::Key_Backspace), 0, E::update},
      {"WordChange", "Edit entry", key(alt | Qt::Key_Return), 0, E::Never},
      {"WordDelete", "Delete entry", key(alt | Qt::Key_Delete), 0, E::Never},
      {"WordNew", "New entry", key(alt | Qt::Key_Insert), 0, E::Always},
      {"NewYuTrans", "New Yugoslav Translation", key(ctrl | Qt::Key_Y), 0, E::Never},
      {"Action1", "Action1", key(ctrl | Qt::Key_Z), 0, E::Always},
      {"NewEnTrans", "New English Translation", key(ctrl | Qt::Key_E), 1, E::Never},
      {"NewDeTrans", "New German Translation", key(ctrl | Qt::Key_G), 2, E::Never},
      {"NewFrTrans", "New French Translation", key(ctrl | Qt::Key_F), 3, E::Never},
      {"MaybeTranslations", "Probable additional translations", key(ctrl | Qt::Key_M), 0, E::Never},
      {"TranslationUp", "Translation up", key(Qt::Key_Up), 0, E::Always},
      {"TranslationDown", "Translation down", key(Qt::Key_Down), 0, E::Always},
      {"TransReverse", "Reverse translation", key(ctrl | Qt::Key_R), 0, E::update},
      {"PrevWord", "Previous in alphabet", key(ctrl | Qt::Key_Left), 0, E::update},
      {"NextWord", "Next in alphabet", key(ctrl | Qt::Key_Right), 0, E::update},
      {"WordUp", "Term left", key(Qt::Key_Left), 0, E::update},
      {"WordDown", "Term right", key(Qt::Key_Right), 0, E::update},
      {"HelpContents", "Help on Net", {}, 0, E::Always},
      {"Speak", "Speek", key(ctrl | Qt::Key_Q), 0, E::update},
      {"Maxi", "Close list", {}, 0, E::Never},
      {"SetYugo", "Switch to Serbian", key(alt | Qt::Key_Y), 0, E::update},
      {"Action2", "Action2", key(alt | Qt::Key_Z), 0, E::update},
      {"SetEnglish", "Switch to English", key(alt | Qt::Key_E), 1, E::update},
      {"SetGerman", "Switch to German", key(alt | Qt::Key_G), 2, E::update},
      {"SetFrench", "Switch to French", key(alt | Qt::Key_F), 3, E::update},
      {"aEsc", "Minimize to tray", key(Qt::Key_Escape), 0, E::Always},
      {"Restore", "Show (restore)", {}, 0, E::Always},
      {"CloseProgram", "Close Tessaro", key(alt | Qt::Key_F4), 0, E::Always},
      {"aMonitorClipboard", "Monitor clipboard", {}, 0, E::update},
      {"aHideOnLostFocus", "Hide on lost focus", {}, 0, E::update},
      {"aSetPicture", "Set picture", key(ctrl | Qt::Key_F1), 0, E::Always},
      {"aClearPicture", "Unset picture", key(ctrl | Qt::Key_F4), 0, E::Always},
      {"aCopyPicture", "Copy picture", key(ctrl | Qt::Key_C), 0, E::Always},
      {"aReplacePicture", "Replace picture", key(ctrl | Qt::Key_F2), 0, E::Always},
      {"aPaste", "Paste picture", key(ctrl | Qt::Key_V), 0, E::Always},
      {"ClearCache", "Clear cash", {}, 0, E::Always},
      {"RefreshWord", "Refresh word", key(ctrl | shift | Qt::Key_Space), 0, E::Always},
      {"SetSearch", "Set search criteria", {}, 0, E::Always},
      {"f1", "f1", key(Qt::Key_F1), 0, E::update},
      {"f2", "f2", key(Qt::Key_F2), 1, E::update},
      {"f3", "f3", key(Qt::Key_F3), 2, E::update},
      {"f4", "f4", key(Qt::Key_F4), 3, E::update},
      {"f5", "f5", key(Qt::Key_F5), 4, E::update},
      {"SearchUp", "Previous Searched Term", key(ctrl | Qt::Key_Up), 0, E::Always},
      {"SearchDown", "Next Searched Term", key(ctrl | Qt::Key_Down), 0, E::Always},
      {"CrossTrans", "Cross translation", key(ctrl | Qt::Key_X), 0, E::Never},
      {"ShowHidePicture", "Show/Hide Picture", key(alt | Qt::Key_Space), 0, E::update},
      {"ActionCache", "Apply Pending Updates", key(ctrl | Qt::Key_F10), 0, E::Always},
      {"FindTerm", "Search containing", key(Qt::Key_F7), 0, E::Always},
      // Captioned after their direction: Page Up goes back a page.
      {"FindPgUp", "Previous page", key(Qt::Key_PageUp), 0, E::update},
      {"FindPgDn", "Next page", key(Qt::Key_PageDown), 0, E::update},
      {"FindClear", "Clear search results", key(shift | Qt::Key_F7), 0, E::update},
      {"FindMatch", "Search matched", key(Qt::Key_F8), 0, E::Always},
      // The whole window larger or smaller, on top of the screen's scale.
      {"ZoomIn", "Zoom in", key(ctrl | Qt::Key_Plus), 0, E::update},
      {"ZoomOut", "Zoom out", key(ctrl | Qt::Key_Minus), 0, E::update},
      {"ZoomReset", "Actual size", key(ctrl | Qt::Key_0), 0, E::update},
  };
}

} // namespace

const QList<CommandSpec> &commandTable() {
  static const QList<CommandSpec> table = makeTable();
  return table;
}

const CommandSpec *findCommandSpec(QLatin1String name) {
  for (const CommandSpec &spec : commandTable())
    if (name == QLatin1String(spec.name))
      return &spec;
  return nullptr;
}

} // namespace lumio
