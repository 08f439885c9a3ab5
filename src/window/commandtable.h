#pragma once

#include <QKeySequence>
#include <QList>

namespace lumio {

// How a command's enabled state is kept.
enum class CommandEnabling {
  Always, // starts enabled; no update handler changes it
  Never,  // starts disabled; no update handler changes it
  update, // the update handler decides whenever the window is idle
};

// One command of the window: its name (the action's object name), caption,
// keyboard shortcut (empty for none), tag and enabling. Whether the command
// is in a menu is decided by the menus themselves.
struct CommandSpec {
  const char *name;
  const char *caption;
  QKeySequence shortcut;
  int tag;
  CommandEnabling enabling;
};

// The translation context of the captions (QCoreApplication::translate).
inline constexpr char CommandCaptionContext[] = "Command";

// Every command of the window, in the order of the action list.
const QList<CommandSpec> &commandTable();

} // namespace lumio
