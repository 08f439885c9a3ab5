#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

class QDBusMessage;

namespace lumio {

// The desktop's light or dark style, through the XDG desktop portal's
// settings (org.freedesktop.portal.Settings, org.freedesktop.appearance
// color-scheme). The value is read once, without waiting on the bus, and
// followed from then on through the portal's SettingChanged signal.
class AppearancePortal : public QObject {
  Q_OBJECT

public:
  // The portal's numbers.
  enum class ColorScheme { NoPreference = 0, Dark = 1, Light = 2 };

  explicit AppearancePortal(QDBusConnection connection, QObject *parent = nullptr);

  // Asks the portal (ReadOne; Read on portals without it) and follows its
  // changes. Without a bus or a portal the scheme stays NoPreference.
  void start();
  ColorScheme colorScheme() const { return scheme_; }
  // The portal answered, or it is known that none will.
  bool settled() const { return settled_; }

  // A portal's color-scheme value as it arrives: a number in one variant
  // (ReadOne, SettingChanged) or two (Read). Anything else, and numbers
  // the portal does not define, is NoPreference.
  static ColorScheme colorSchemeOf(const QVariant &value);

signals:
  // The scheme as first read, and every change after.
  void colorSchemeChanged(AppearancePortal::ColorScheme scheme);

private slots:
  void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
  void read(const QString &method);
  void answered(const QDBusMessage &reply, const QString &method);
  void settle(ColorScheme scheme);

  QDBusConnection connection_;
  ColorScheme scheme_ = ColorScheme::NoPreference;
  bool started_ = false;
  bool settled_ = false;
};

} // namespace lumio
