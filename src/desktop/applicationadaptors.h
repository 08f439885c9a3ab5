#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace lumio {

class ApplicationBus;

// org.freedesktop.Application, as desktops and `gapplication` call any
// application: Activate shows the window; ActivateAction knows "lookup"
// (a word), "lookup-selection", "show" and "toggle".
class FreedesktopApplicationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
  explicit FreedesktopApplicationAdaptor(ApplicationBus *bus);

public slots:
  void Activate(const QVariantMap &platformData);
  void Open(const QStringList &uris, const QVariantMap &platformData);
  void ActivateAction(const QString &action, const QVariantList &parameter, const QVariantMap &platformData);

private:
  ApplicationBus *bus_;
};

// io.github.brevant.lumio.Dictionary: the program's own requests and what
// it shows.
class DictionaryAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.brevant.lumio.Dictionary")
  Q_PROPERTY(QString Word READ word)
  Q_PROPERTY(QString Language READ language)

public:
  explicit DictionaryAdaptor(ApplicationBus *bus);

  QString word() const;
  QString language() const;

public slots:
  void Lookup(const QString &language, const QString &text);
  void LookupSelection();
  void Show();
  void Hide();
  void Toggle();

private:
  ApplicationBus *bus_;
};

} // namespace lumio
