#include "appearanceportal.h"

#include "desktop/desktopportal.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace lumio {

namespace {

const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString ColorSchemeKey = QStringLiteral("color-scheme");

} // namespace

AppearancePortal::AppearancePortal(QDBusConnection connection, QObject *parent)
    : QObject(parent), connection_(std::move(connection)) {
  // The signal's value arrives as a QDBusVariant, a type the bus must know
  // before the signal can be followed.
  qRegisterMetaType<QDBusVariant>();
}

AppearancePortal::ColorScheme AppearancePortal::colorSchemeOf(const QVariant &value) {
  QVariant inner = value;
  // Read's answer is a variant in a variant; two levels are all a portal sends.
  for (int level = 0; level < 3 && inner.typeId() == qMetaTypeId<QDBusVariant>(); ++level)
    inner = inner.value<QDBusVariant>().variant();
  if (inner.typeId() != QMetaType::UInt)
    return ColorScheme::NoPreference;
  switch (inner.toUInt()) {
  case 1: return ColorScheme::Dark;
  case 2: return ColorScheme::Light;
  default: return ColorScheme::NoPreference;
  }
}

void AppearancePortal::start() {
  if (started_)
    return;
  started_ = true;
  if (!connection_.isConnected()) {
    settle(ColorScheme::NoPreference);
    return;
  }
  // Followed before the first read, so that no change falls between them.
  connection_.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                      SLOT(settingChanged(QString, QString, QDBusVariant)));
  read(QStringLiteral("ReadOne"));
}

void AppearancePortal::read(const QString &method) {
  QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, method);
  call << AppearanceGroup << ColorSchemeKey;
  auto *watcher = new QDBusPendingCallWatcher(connection_.asyncCall(call, PortalTimeout), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *done) {
    done->deleteLater();
    answered(done->reply(), method);
  });
}

void AppearancePortal::answered(const QDBusMessage &reply, const QString &method) {
  if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
    settle(colorSchemeOf(reply.arguments().first()));
    return;
  }
  // Portals before version 2 of the interface have only Read.
  if (method == QLatin1String("ReadOne") &&
      reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
    read(QStringLiteral("Read"));
    return;
  }
  settle(ColorScheme::NoPreference);
}

void AppearancePortal::settle(ColorScheme scheme) {
  if (settled_ && scheme == scheme_)
    return;
  settled_ = true;
  scheme_ = scheme;
  emit colorSchemeChanged(scheme);
}

void AppearancePortal::settingChanged(const QString &group, const QString &key, const QDBusVariant &value) {
  if (group != AppearanceGroup || key != ColorSchemeKey)
    return;
  settle(colorSchemeOf(value.variant()));
}

} // namespace lumio
