#pragma once

#include <QKeySequence>
#include <QList>

namespace lumio {

// The window's commands, in the order of the command table.
enum class Command {
  EraseLastCharacter,
  EditEntry,
  DeleteEntry,
  NewEntry,
  NewSerbianTranslation,
  IgnoreCtrlZ, // takes Ctrl+Z so that it is not typed; does nothing
  NewEnglishTranslation,
  NewGermanTranslation,
  NewFrenchTranslation,
  ProbableTranslations, // no handler
  NextTranslation,      // Up
  PreviousTranslation,  // Down
  ReverseTranslation,
  PreviousInAlphabet,
  NextInAlphabet,
  PreviousEntry, // Left
  NextEntry,     // Right
  OpenManual,
  SpeakTypedText,
  CloseList, // no handler
  SwitchToSerbian,
  SwitchToSerbianByAltZ, // Alt+Z, as Alt+Y
  SwitchToEnglish,
  SwitchToGerman,
  SwitchToFrench,
  EraseTextOrHide, // Escape
  ShowWindow,
  Quit,
  MonitorClipboard,
  HideOnLostFocus,
  KeepHistory,
  ClearHistory,
  ToggleOnWordList,
  ShowHistory,
  ShowWordList,
  ExportForAnki,
  SendToAnki,
  SetPicture,
  UnsetPicture,
  CopyPicture,
  ReplacePicture,
  PastePicture,
  ClearCache,
  RefreshWord,
  SetSearchCriteria,
  PickRow1,
  PickRow2,
  PickRow3,
  PickRow4,
  PickRow5,
  PreviousSearchedTerm,
  NextSearchedTerm,
  CrossTranslation, // no handler
  TogglePicture,
  ApplyPendingUpdates,
  SearchContaining,
  PreviousPage,
  NextPage,
  ClearSearchResults,
  SearchMatched,
  ZoomIn,
  ZoomOut,
  ZoomReset,
  ThemeAsDesktop,
  ThemeLight,
  ThemeDark,
  BindGlobalShortcuts,
};
inline constexpr int CommandCount = int(Command::BindGlobalShortcuts) + 1;

// How a command's enabled state is kept.
enum class CommandEnabling {
  Always,  // starts enabled; no update handler changes it
  Never,   // starts disabled; no update handler changes it
  Updated, // the update handler decides whenever the window is idle
};

// One command of the window: the command, its name (the action's object
// name, by which tests and the translations' checks find it), caption,
// keyboard shortcut (empty for none), tag and enabling. Whether the command
// is in a menu is decided by the menus themselves.
struct CommandSpec {
  Command command;
  const char *name;
  const char *caption;
  QKeySequence shortcut;
  int tag;
  CommandEnabling enabling;
};

// The translation context of the captions (QCoreApplication::translate).
inline constexpr char CommandCaptionContext[] = "Command";

// Every command of the window, in the order of Command.
const QList<CommandSpec> &commandTable();
const CommandSpec &commandSpec(Command command);

} // namespace lumio
