/*
 * Puts one object on the session bus, takes the program's name there and passes checked calls on
 * as Qt signals. registerOn must succeed before anything is announced; until then setWord and
 * setLanguage only store their values. Calls come in through the two adaptors, which hand the text
 * of a refusal back to refuse(). The free functions at the top settle beforehand whether there is
 * a bus to connect to.
 */
#include "applicationbus.h"

#include "desktop/applicationadaptors.h"
#include "desktop/applicationid.h"
#include "dictionary/languages.h"
#include "session/dictionarysession.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QFileInfo>

namespace lumio {

namespace {

// Under /dev/null no socket can ever be.
constexpr char NoSessionBusAddress[] = "unix:path=/dev/null/no-session-bus";

} // namespace

bool sessionBusConfigured() {
  // An address that is set decides alone, without a look at the socket; the one written by
  // keepOffAMissingSessionBus counts as none.
  if (const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS"); !address.isEmpty())
    return address != NoSessionBusAddress;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

void keepOffAMissingSessionBus() {
  if (!sessionBusConfigured())
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoSessionBusAddress);
}

ApplicationBus::ApplicationBus(QObject *parent) : QObject(parent) {
  // Both become children of this object, which deletes them, and ExportAdaptors finds them there
  // when registerOn exports it.
  new FreedesktopApplicationAdaptor(this);
  new DictionaryAdaptor(this);
}

ApplicationBus::~ApplicationBus() {
  // connection_ is replaced by a real connection only when registerOn succeeds.
  if (!registered_)
    return;
  connection_.unregisterObject(QLatin1String(ApplicationPath));
  connection_.unregisterService(QLatin1String(ApplicationId));
}

bool ApplicationBus::registerOn(QDBusConnection connection) {
  if (!connection.isConnected()) {
    error_ = QStringLiteral("no session bus: %1").arg(connection.lastError().message());
    return false;
  }
  // The object goes first, so whoever sees the name appear can already call it; if the name fails,
  // the object is taken off again.
  if (!connection.registerObject(QLatin1String(ApplicationPath), this, QDBusConnection::ExportAdaptors)) {
    error_ = QStringLiteral("the object %1 is taken").arg(QLatin1String(ApplicationPath));
    return false;
  }
  // Not queued behind another owner: a second copy must never wait for
  // the name while this one runs.
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
      connection.interface()->registerService(QLatin1String(ApplicationId),
                                              QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::DontAllowReplacement);
  if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
    error_ = QStringLiteral("the name %1 is taken").arg(QLatin1String(ApplicationId));
    connection.unregisterObject(QLatin1String(ApplicationPath));
    return false;
  }
  connection_ = connection;
  registered_ = true;
  return true;
}

QString ApplicationBus::languageCode() const {
  return isLanguage(language_) ? QString(LanguageCodes[size_t(language_)]) : QString();
}

void ApplicationBus::setWord(const QString &word) {
  if (word == word_)
    return;
  word_ = word;
  announce("Word", word_);
}

void ApplicationBus::setLanguage(int language) {
  if (language == language_)
    return;
  language_ = language;
  announce("Language", languageCode());
}

QString ApplicationBus::lookUp(const QString &languageCode, const QString &text) {
  // A negative index means the active language when the code is empty, but an unknown code when it
  // is not, hence the double test below.
  const int language = languageCode.isEmpty() ? -1 : languageIndexOf(languageCode);
  if (!languageCode.isEmpty() && language < 0)
    return QStringLiteral("Unknown language \"%1\": use YU, EN, DE, FR or \"\"").arg(languageCode);
  if (!DictionarySession::isWordText(text))
    return QStringLiteral("Not a word: 1 to %1 characters without control characters")
        .arg(DictionarySession::MaxTypedLength);
  emit lookupRequested(language, text);
  return QString();
}

void ApplicationBus::refuse(const QString &why) {
  // Outside a D-Bus call there is nobody to answer. Within one, the error replaces the slot's
  // normal reply.
  if (calledFromDBus())
    sendErrorReply(QDBusError::InvalidArgs, why);
}

void ApplicationBus::announce(const char *property, const QString &value) {
  if (!registered_)
    return;
  QDBusMessage changed = QDBusMessage::createSignal(QLatin1String(ApplicationPath),
                                                    QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("PropertiesChanged"));
  // The arguments are the interface, the changed values and the names of properties sent without a
  // value: setWord("Haus") sends {Word: "Haus"} and an empty list.
  changed << QString::fromLatin1(DictionaryInterface) << QVariantMap{{QLatin1String(property), value}}
          << QStringList();
  connection_.send(changed);
}

} // namespace lumio
