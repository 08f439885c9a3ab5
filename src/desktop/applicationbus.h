#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

namespace lumio {

// Whether this session has a session bus to reach: its address is set, or
// the user's runtime folder holds the bus's socket. Without one nothing is
// asked of the bus (which could otherwise start a bus of its own).
bool sessionBusConfigured();
// Without a session bus, points this process's D-Bus library at an address
// nothing serves, so that Qt's own users of the bus (the screen-reader
// bridge, the tray icon) fail at once as well, instead of starting a bus
// through X11 (dbus-launch --autolaunch): a bus daemon that outlives the
// program, started by a fork of a process that already runs threads.
// sessionBusConfigured() stays false. Call before QApplication is made.
void keepOffAMissingSessionBus();

// The running program on the session bus: it owns the name
// io.github.brevant.lumio and serves, at /io/github/brevant/lumio, the
// desktop's org.freedesktop.Application and the program's own
// io.github.brevant.lumio.Dictionary. It decides nothing: each call is
// checked and then reported as a request; whoever shows the dictionary
// carries it out. Its properties follow what it is told.
class ApplicationBus : public QObject, protected QDBusContext {
  Q_OBJECT

public:
  explicit ApplicationBus(QObject *parent = nullptr);
  ~ApplicationBus() override;

  // Serves the objects and takes the name. False, with the reason in
  // error(), when the bus cannot be reached or another process has the name.
  bool registerOn(QDBusConnection connection);
  QString error() const { return error_; }

  // The properties Word (the entered word) and Language (the active
  // language's code); a change is announced with PropertiesChanged.
  QString word() const { return word_; }
  QString languageCode() const;
  void setWord(const QString &word);
  void setLanguage(int language);

  // The requests of both interfaces, checked: an empty answer when the
  // request was taken, otherwise why it was refused (nothing is reported).
  QString lookUp(const QString &languageCode, const QString &text);
  void lookUpSelection() { emit selectionLookupRequested(); }
  void show() { emit showRequested(); }
  void hide() { emit hideRequested(); }
  void toggle() { emit toggleRequested(); }
  // Answers the call being served with an error (Qt gives the call's
  // context to the object, not to its adaptors).
  void refuse(const QString &why);

signals:
  // language: 0..3, or -1 for the active one.
  void lookupRequested(int language, const QString &text);
  void selectionLookupRequested();
  void showRequested();
  void hideRequested();
  void toggleRequested();

private:
  void announce(const char *property, const QString &value);

  QDBusConnection connection_{QString()};
  bool registered_ = false;
  QString error_;
  QString word_;
  int language_ = -1;
};

} // namespace lumio
