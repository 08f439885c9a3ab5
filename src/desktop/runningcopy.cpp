/*
 * Passes a command line's request as one D-Bus method call to the copy that owns the application's
 * bus name. The action is first turned into a method name and arguments, then awaitName polls
 * until the name is registered, and a blocking call delivers the request. Every failure comes back
 * as a text to show.
 */
#include "runningcopy.h"

#include "desktop/applicationid.h"
#include "dictionary/languages.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>

namespace lumio {

namespace {

// Asks at least once, even with no time to wait, then every 50 ms. A failed query counts as not
// registered yet and is repeated until the deadline.
bool awaitName(QDBusConnection &connection, std::chrono::milliseconds wait) {
  const QDeadlineTimer deadline(wait);
  const QString name = QString::fromLatin1(ApplicationId);
  for (;;) {
    const QDBusReply<bool> registered = connection.interface()->isServiceRegistered(name);
    if (registered.isValid() && registered.value())
      return true;
    if (deadline.hasExpired())
      return false;
    QThread::msleep(50);
  }
}

} // namespace

QString sendToRunningCopy(const CommandLine &command, QDBusConnection connection,
                          std::chrono::milliseconds nameWait) {
  if (!connection.isConnected())
    return QStringLiteral("Lumio runs already, and there is no session bus to reach it: %1")
        .arg(connection.lastError().message());
  QString method;
  QVariantList arguments;
  switch (command.action) {
  case CommandLine::Action::Lookup:
    method = QStringLiteral("Lookup");
    // isLanguage guards the index into LanguageCodes; without a valid language the first argument
    // is empty, so Lookup still gets two.
    arguments = {isLanguage(command.language) ? QString(LanguageCodes[size_t(command.language)]) : QString(),
                 command.text};
    break;
  case CommandLine::Action::LookupSelection: method = QStringLiteral("LookupSelection"); break;
  case CommandLine::Action::Show: method = QStringLiteral("Show"); break;
  case CommandLine::Action::Toggle: method = QStringLiteral("Toggle"); break;
  // Other actions send nothing and return the same empty text as a success, without waiting for
  // the name.
  default: return QString();
  }
  if (!awaitName(connection, nameWait))
    return QStringLiteral("Lumio runs already, but does not answer on the session bus");
  QDBusMessage call =
      QDBusMessage::createMethodCall(QLatin1String(ApplicationId), QLatin1String(ApplicationPath),
                                     QLatin1String(DictionaryInterface), method);
  call.setArguments(arguments);
  // Should the running copy quit after its name was seen, the call fails instead of having the bus
  // start a new one.
  call.setAutoStartService(false);
  // Blocks for at most 5 seconds; a time-out arrives as an error message too.
  const QDBusMessage reply = connection.call(call, QDBus::Block, 5000);
  if (reply.type() == QDBusMessage::ErrorMessage)
    return QStringLiteral("Lumio did not take the request: %1").arg(reply.errorMessage());
  return QString();
}

} // namespace lumio
