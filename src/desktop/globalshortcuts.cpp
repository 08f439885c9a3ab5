/*
 * Registers two system-wide shortcuts with the desktop portal and reports when they are pressed.
 * start() asks for the interface's version, then a session is created, each step running in the
 * slot that receives the answer to the one before. Methods sent through call() answer twice: a
 * reply names a request object, whose Response signal brings the result to the slot set up by
 * awaitResponse(). state_ goes from Unknown, through Starting when the interface exists, to Ready
 * or Unavailable. Once Ready, either a waiting bind() is carried out or shortcuts the desktop kept
 * are bound again.
 */
#include "globalshortcuts.h"

#include "desktop/desktopportal.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>

namespace lumio {

namespace {

const QString ShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The handle is accepted as an object path or as plain text; a missing value gives an empty
// string, which sessionCreated takes as failure.
QString objectPathText(const QVariant &value) {
  if (value.canConvert<QDBusObjectPath>() && value.typeId() == qMetaTypeId<QDBusObjectPath>())
    return value.value<QDBusObjectPath>().path();
  return value.toString();
}

// Qt leaves the list as an unread QDBusArgument, since it does not unpack such structures by
// itself. A missing or different value counts as no shortcuts.
QList<PortalShortcut> shortcutsOf(const QVariantMap &results) {
  const QVariant list = results.value(QStringLiteral("shortcuts"));
  if (list.typeId() != qMetaTypeId<QDBusArgument>())
    return {};
  return qdbus_cast<QList<PortalShortcut>>(list.value<QDBusArgument>());
}

} // namespace

// Fields are written in the order operator>> reads them, the id and then the properties, so both
// must change together.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut) {
  argument.beginStructure();
  argument << shortcut.id << shortcut.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut) {
  argument.beginStructure();
  argument >> shortcut.id >> shortcut.properties;
  argument.endStructure();
  return argument;
}

GlobalShortcuts::GlobalShortcuts(QDBusConnection connection, QObject *parent)
    : QObject(parent), connection_(std::move(connection)) {
  // Without these the list in BindShortcuts could not be written to the bus.
  qDBusRegisterMetaType<PortalShortcut>();
  qDBusRegisterMetaType<QList<PortalShortcut>>();
}

QList<PortalShortcut> GlobalShortcuts::offered() {
  return {
      {QString::fromLatin1(LookupSelection),
       {{QStringLiteral("description"), tr("Look up selection")},
        {QStringLiteral("preferred_trigger"), QStringLiteral("CTRL+ALT+L")}}},
      {QString::fromLatin1(Toggle), {{QStringLiteral("description"), tr("Show or hide Lumio")}}},
  };
}

void GlobalShortcuts::start() {
  if (state_ != State::Unknown)
    return;
  if (!connection_.isConnected()) {
    state_ = State::Unavailable;
    emit availabilityKnown(false);
    return;
  }
  QDBusMessage get = QDBusMessage::createMethodCall(
      PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << ShortcutsInterface << QStringLiteral("version");
  auto *watcher = new QDBusPendingCallWatcher(connection_.asyncCall(get, PortalTimeout), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
    call->deleteLater();
    versionRead(call->reply());
  });
}

void GlobalShortcuts::versionRead(const QDBusMessage &reply) {
  // Get wraps the version in a variant. A value that does not convert to a number gives 0 and
  // counts as no interface, like an error reply.
  const bool hasInterface = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                            reply.arguments().first().value<QDBusVariant>().variant().toUInt() >= 1;
  if (!hasInterface) {
    state_ = State::Unavailable;
    emit availabilityKnown(false);
    return;
  }
  // Set before the signal, so that a handler calling bind() at once finds Starting and its request
  // is kept for later.
  state_ = State::Starting;
  emit availabilityKnown(true);
  QVariantMap options{{QStringLiteral("session_handle_token"), QStringLiteral("lumio%1").arg(++tokens_)}};
  // Comes before call() because it writes handle_token into options. If tokens_ was 0, the
  // session's token is lumio1 and this request's lumio2.
  const QString request = awaitResponse(SLOT(sessionCreated(uint, QVariantMap)), options);
  call(QStringLiteral("CreateSession"), {options}, request, SLOT(sessionCreated(uint, QVariantMap)));
}

QString GlobalShortcuts::awaitResponse(const char *slot, QVariantMap &options) {
  // The portal names the request object after the caller and a token of
  // its choosing: following it before the call misses no answer.
  const QString token = QStringLiteral("lumio%1").arg(++tokens_);
  options.insert(QStringLiteral("handle_token"), token);
  // A caller named ":1.42" with token "lumio2" gives a path ending in "1_42/lumio2": the colon is
  // cut off and dots become underscores, as an object path allows neither.
  QString sender = connection_.baseService().mid(1);
  sender.replace(u'.', u'_');
  const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
  followRequest(path, slot);
  return path;
}

void GlobalShortcuts::followRequest(const QString &requestPath, const char *slot) {
  stopAwaiting(slot);
  // Keyed by the slot's text, so each slot follows one request at a time, and SLOT() must be
  // spelled alike wherever it names the same slot.
  awaiting_.insert(QByteArray(slot), requestPath);
  connection_.connect(PortalService, requestPath, RequestInterface, QStringLiteral("Response"), this, slot);
}

void GlobalShortcuts::stopAwaiting(const char *slot) {
  const QString path = awaiting_.take(QByteArray(slot));
  if (!path.isEmpty())
    connection_.disconnect(PortalService, path, RequestInterface, QStringLiteral("Response"), this, slot);
}

// slot is kept as a bare pointer until the reply comes, so it must be a SLOT() literal, which
// lasts as long as the program. The slot must take a uint and a QVariantMap, as a failed call
// invokes it by name.
void GlobalShortcuts::call(const QString &method, const QVariantList &arguments, const QString &requestPath,
                           const char *slot) {
  QDBusMessage message =
      QDBusMessage::createMethodCall(PortalService, PortalPath, ShortcutsInterface, method);
  message.setArguments(arguments);
  auto *watcher = new QDBusPendingCallWatcher(connection_.asyncCall(message, PortalTimeout), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, requestPath, slot](QDBusPendingCallWatcher *pending) {
            pending->deleteLater();
            const QDBusMessage reply = pending->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
              // No answer will come: the request ends as a refused one.
              stopAwaiting(slot);
              // "1sessionCreated(uint, QVariantMap)" becomes "sessionCreated". The response handed
              // over is not 0, which the slots that look at it treat as failure.
              QByteArray name(slot + 1); // SLOT() puts a code before the name
              name.truncate(name.indexOf('('));
              QMetaObject::invokeMethod(this, name.constData(), Qt::DirectConnection, Q_ARG(uint, 2),
                                        Q_ARG(QVariantMap, QVariantMap()));
              return;
            }
            // An older portal may name the request otherwise.
            const QString handle = reply.arguments().first().value<QDBusObjectPath>().path();
            if (!handle.isEmpty() && handle != requestPath)
              followRequest(handle, slot);
          });
}

void GlobalShortcuts::sessionCreated(uint response, const QVariantMap &results) {
  stopAwaiting(SLOT(sessionCreated(uint, QVariantMap)));
  session_ = objectPathText(results.value(QStringLiteral("session_handle")));
  if (response != 0 || session_.isEmpty()) {
    state_ = State::Unavailable;
    // exchange clears the flag as it is read, so a waiting bind() is failed once.
    if (std::exchange(bindWhenReady_, false))
      emit bindingFailed();
    return;
  }
  state_ = State::Ready;
  connection_.connect(PortalService, PortalPath, ShortcutsInterface, QStringLiteral("Activated"), this,
                      SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
  if (std::exchange(bindWhenReady_, false)) {
    bindShortcuts(parentWindow_, SLOT(shortcutsBound(uint, QVariantMap)));
    return;
  }
  QVariantMap options;
  const QString request = awaitResponse(SLOT(shortcutsListed(uint, QVariantMap)), options);
  call(QStringLiteral("ListShortcuts"), {QVariant::fromValue(QDBusObjectPath(session_)), options}, request,
       SLOT(shortcutsListed(uint, QVariantMap)));
}

void GlobalShortcuts::shortcutsListed(uint response, const QVariantMap &results) {
  stopAwaiting(SLOT(shortcutsListed(uint, QVariantMap)));
  // Shortcuts the desktop keeps from an earlier run hold in this session
  // once bound again; the desktop asks nothing for keys it knows.
  if (response == 0 && !shortcutsOf(results).isEmpty())
    bindShortcuts(QString(), SLOT(shortcutsRebound(uint, QVariantMap)));
}

void GlobalShortcuts::bind(const QString &parentWindow) {
  if (state_ == State::Ready) {
    bindShortcuts(parentWindow, SLOT(shortcutsBound(uint, QVariantMap)));
  } else if (state_ == State::Starting) {
    // Kept until sessionCreated; a further call before then only replaces the window.
    bindWhenReady_ = true;
    parentWindow_ = parentWindow;
  } else {
    // Also reached while the version is still unknown, so a caller has to wait for
    // availabilityKnown(true) first.
    emit bindingFailed();
  }
}

// Serves both bind() and the rebinding after ListShortcuts; the slot decides whether the outcome
// is reported. session_ must be set, as its path is the first argument.
void GlobalShortcuts::bindShortcuts(const QString &parentWindow, const char *slot) {
  QVariantMap options;
  const QString request = awaitResponse(slot, options);
  call(
      QStringLiteral("BindShortcuts"),
      {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(offered()), parentWindow, options},
      request, slot);
}

void GlobalShortcuts::shortcutsBound(uint response, const QVariantMap &results) {
  stopAwaiting(SLOT(shortcutsBound(uint, QVariantMap)));
  if (response != 0) {
    emit bindingFailed();
    return;
  }
  // The description "Look up selection" with the trigger "Ctrl+Alt+L" gives "Look up selection:
  // Ctrl+Alt+L"; without a trigger the description stands alone.
  QStringList triggers;
  for (const PortalShortcut &shortcut : shortcutsOf(results)) {
    const QString trigger = shortcut.properties.value(QStringLiteral("trigger_description")).toString();
    const QString description = shortcut.properties.value(QStringLiteral("description")).toString();
    triggers.append(trigger.isEmpty() ? description : QStringLiteral("%1: %2").arg(description, trigger));
  }
  emit bound(triggers);
}

void GlobalShortcuts::shortcutsRebound(uint, const QVariantMap &) {
  // Either outcome ends here without a signal, since this binding was not asked for through
  // bind().
  stopAwaiting(SLOT(shortcutsRebound(uint, QVariantMap)));
}

void GlobalShortcuts::activated(const QDBusObjectPath &session, const QString &shortcut, qulonglong,
                                const QVariantMap &) {
  // The signal comes from the portal's shared object, so presses that belong to another session
  // are dropped.
  if (session.path() != session_)
    return;
  if (shortcut == QLatin1String(LookupSelection))
    emit lookupSelectionActivated();
  else if (shortcut == QLatin1String(Toggle))
    emit toggleActivated();
}

} // namespace lumio
