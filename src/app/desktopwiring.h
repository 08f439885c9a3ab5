#pragma once

#include "desktop/applicationbus.h"
#include "desktop/commandline.h"
#include "desktop/globalshortcuts.h"
#include "desktop/krunnerplugin.h"
#include "desktop/searchprovider.h"
#include "desktop/selectionreader.h"
#include "desktop/wordsummaries.h"

#include <QString>

namespace lumio {

class DictionarySession;
class MainWindow;

// Lumio on the desktop, wired to the window: the bus name with its
// interfaces, the desktop's search (GNOME Shell, KRunner), the portal's
// global shortcuts, the selection and the command line's request. Every way
// in ends where a copied text ends: the window comes forward and the text is
// looked up at once.
class DesktopWiring {
public:
  struct Service {
    QString url;
    QString user;
    QString passMd5;
  };

  DesktopWiring(MainWindow &window, DictionarySession &session, const Service &service);

  // Serves everything on the session bus and asks the portal for global
  // shortcuts. False, and why in error(), when there is no bus or another
  // process has the name.
  bool registerOnBus();
  QString error() const { return bus_.error(); }

  // A command line's request, carried out by this copy.
  void carryOut(const CommandLine &command);

private:
  MainWindow &window_;
  ApplicationBus bus_;
  WordSummaries summaries_;
  SearchProvider searchProvider_;
  KRunnerPlugin runner_;
  GlobalShortcuts shortcuts_;
  SelectionReader selection_;
};

} // namespace lumio
