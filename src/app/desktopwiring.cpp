#include "desktopwiring.h"

#include "service/servicetransport.h"
#include "session/dictionarysession.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>

namespace lumio {

namespace {

// The desktop's search waits for its providers: each request may take at
// most this long before the provider answers without it.
TransportOptions desktopSearchLimits() {
  TransportOptions options;
  options.connectTimeout = std::chrono::milliseconds(1000);
  options.stallTimeout = std::chrono::milliseconds(1000);
  return options;
}

} // namespace

DesktopWiring::DesktopWiring(MainWindow &window, DictionarySession &session, const Service &service)
    : window_(window), summaries_(std::make_unique<ServiceTransport>(desktopSearchLimits())),
      searchProvider_(summaries_), runner_(summaries_),
      shortcuts_(sessionBusConfigured() ? QDBusConnection::sessionBus() : QDBusConnection(QString())),
      selection_(QApplication::clipboard()) {
  summaries_.setService(service.url, service.user, service.passMd5);

  const auto lookUp = [this](int language, const QString &text) {
    window_.lookUpText(Language(language), text);
  };
  QObject::connect(&bus_, &ApplicationBus::lookupRequested, &window, lookUp);
  QObject::connect(&searchProvider_, &SearchProvider::lookupRequested, &window, lookUp);
  QObject::connect(&runner_, &KRunnerPlugin::lookupRequested, &window, lookUp);
  QObject::connect(&bus_, &ApplicationBus::selectionLookupRequested, &selection_, &SelectionReader::read);
  QObject::connect(&shortcuts_, &GlobalShortcuts::lookupSelectionActivated, &selection_,
                   &SelectionReader::read);
  QObject::connect(&bus_, &ApplicationBus::showRequested, &window, &MainWindow::bringForward);
  QObject::connect(&bus_, &ApplicationBus::hideRequested, &window, &MainWindow::hideFromDesktop);
  QObject::connect(&bus_, &ApplicationBus::toggleRequested, &window, &MainWindow::toggleShown);
  QObject::connect(&shortcuts_, &GlobalShortcuts::toggleActivated, &window, &MainWindow::toggleShown);

  QObject::connect(&selection_, &SelectionReader::textRead, &window,
                   [this](const QString &text) { window_.lookUpText(NoLanguage, text); });
  // Nothing selected or copied: the window comes forward to be typed into.
  QObject::connect(&selection_, &SelectionReader::nothingRead, &window, &MainWindow::bringForward);

  QObject::connect(&window, &MainWindow::globalShortcutsRequested, &window, [this] {
    if (!shortcuts_.available()) {
      window_.showGlobalShortcutsHelp();
      return;
    }
    // The desktop's dialog goes over the window where the desktop can tell.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    shortcuts_.bind(x11 ? QStringLiteral("x11:%1").arg(window_.winId(), 0, 16) : QString());
  });
  QObject::connect(&shortcuts_, &GlobalShortcuts::bound, &window, &MainWindow::showGlobalShortcutsBound);
  QObject::connect(&shortcuts_, &GlobalShortcuts::bindingFailed, &window,
                   &MainWindow::showGlobalShortcutsHelp);

  // What the bus and the desktop's search read of the session.
  QObject::connect(&session, &DictionarySession::enteredWordChanged, &bus_, &ApplicationBus::setWord);
  const auto languageChanged = [this](int language) {
    bus_.setLanguage(language);
    searchProvider_.setActiveLanguage(language);
    runner_.setActiveLanguage(language);
  };
  QObject::connect(&session, &DictionarySession::activeLanguageChanged, &window, languageChanged);
  languageChanged(session.activeLanguage());
  bus_.setWord(session.enteredWord());
}

bool DesktopWiring::registerOnBus() {
  if (!sessionBusConfigured())
    return bus_.registerOn(QDBusConnection(QString()));
  QDBusConnection connection = QDBusConnection::sessionBus();
  // The objects first, the name last: a call that the name brings finds
  // every object in place.
  searchProvider_.registerOn(connection);
  runner_.registerOn(connection);
  const bool registered = bus_.registerOn(connection);
  shortcuts_.start();
  return registered;
}

void DesktopWiring::carryOut(const CommandLine &command) {
  switch (command.action) {
  case CommandLine::Action::Lookup: window_.lookUpText(Language(command.language), command.text); break;
  case CommandLine::Action::LookupSelection: selection_.read(); break;
  case CommandLine::Action::Show:
  case CommandLine::Action::Toggle: // a window just started is shown
    window_.bringForward();
    break;
  default: break;
  }
}

} // namespace lumio
