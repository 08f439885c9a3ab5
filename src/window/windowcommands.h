#pragma once

#include "window/commandtable.h"

#include <QHash>
#include <QObject>

#include <array>
#include <functional>

class QAction;
class QKeyEvent;
class QMenu;

namespace lumio {

class DesktopServices;
class DictionarySession;
class MainWindow;

// The window's commands, their keys and its menus: one action per command
// of the command table (a child of the window, named as the table names
// it), with an execute handler that asks the session (or the window, for
// what only the window does: hiding, closing, zooming) and an update
// handler that enables, shows or ticks it. The main menu drops down from
// the menu button; the notification area's menu belongs to the tray icon.
class WindowCommands : public QObject {
  Q_OBJECT

public:
  WindowCommands(MainWindow &window, DictionarySession &session, DesktopServices &desktop);

  QAction *command(Command name) const { return commands_[size_t(name)]; }
  // The command whose shortcut a key is, or nullptr.
  QAction *commandForKey(const QKeyEvent *event) const;
  // Runs a command as its shortcut does: its update handler first, then,
  // when it is enabled, its execute handler. Returns whether it ran.
  bool run(QAction *action);
  // Runs every update handler.
  void updateAll();

  QMenu *mainMenu() const { return mainMenu_; }
  QMenu *trayMenu() const { return trayMenu_; }

private:
  void createCommands();
  void createHistoryCommands();
  void createMenus();
  void addListPictures();
  void onCommand(Command name, std::function<void(QAction *)> execute,
                 std::function<void(QAction *)> update = {});

  void eraseTextOrHide();
  void openManual();
  void returnToLanguageOf(QAction *action);
  void updateLanguageCommand(QAction *action);
  void updateReverseTranslation(QAction *action);
  void jumpInAlphabet(bool next);
  void updateAlphabetJump(QAction *action);
  void pickRow(QAction *action);
  void updateRowPick(QAction *action);
  void searchTerms(bool match);
  void updatePageCommand(QAction *action, bool enabled);
  void toggleSwitch(bool monitorClipboard);
  void updateSwitch(QAction *action, bool monitorClipboard);
  void exportForAnki();
  void zoomBy(int direction);

  MainWindow &window_;
  DictionarySession &session_;
  DesktopServices &desktop_;
  std::array<QAction *, CommandCount> commands_{};
  QHash<int, QAction *> shortcuts_;
  QHash<QAction *, std::function<void(QAction *)>> updates_;
  QMenu *mainMenu_ = nullptr;
  QMenu *trayMenu_ = nullptr;
};

} // namespace lumio
