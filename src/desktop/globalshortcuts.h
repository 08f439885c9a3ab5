#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace lumio {

// A shortcut as the portal lists it: (sa{sv}).
struct PortalShortcut {
  QString id;
  QVariantMap properties; // description, preferred_trigger; trigger_description in answers
};

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut);
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut);

// The desktop's global shortcuts through the XDG desktop portal
// (org.freedesktop.portal.GlobalShortcuts): Lumio offers "Look up selection"
// and "Show or hide Lumio"; the desktop binds them to keys in its own dialog
// when the user asks, and reports each press. Every question to the portal
// is asynchronous: its answers come as Response signals of request objects.
class GlobalShortcuts : public QObject {
  Q_OBJECT

public:
  static constexpr char LookupSelection[] = "lookup-selection";
  static constexpr char Toggle[] = "toggle";

  enum class State { Unknown, Unavailable, Starting, Ready };

  explicit GlobalShortcuts(QDBusConnection connection, QObject *parent = nullptr);

  // Asks whether the portal has the interface and, when it has, opens a
  // session; shortcuts the desktop already keeps for Lumio are bound again.
  void start();
  State state() const { return state_; }
  // The portal's session, once it is made.
  QString sessionHandle() const { return session_; }
  // Whether the desktop offers global shortcuts (known once started).
  bool available() const { return state_ == State::Starting || state_ == State::Ready; }

  // The desktop's dialog to bind the shortcuts, over the given window
  // ("x11:<id>", or empty).
  void bind(const QString &parentWindow);

  // The shortcuts offered, with their descriptions.
  static QList<PortalShortcut> offered();

signals:
  void availabilityKnown(bool available);
  // The shortcuts are bound: their keys as the desktop describes them.
  void bound(const QStringList &triggers);
  void bindingFailed();
  void lookupSelectionActivated();
  void toggleActivated();

private slots:
  void versionRead(const QDBusMessage &reply);
  void sessionCreated(uint response, const QVariantMap &results);
  void shortcutsListed(uint response, const QVariantMap &results);
  void shortcutsBound(uint response, const QVariantMap &results);
  void shortcutsRebound(uint response, const QVariantMap &results);
  void activated(const QDBusObjectPath &session, const QString &shortcut, qulonglong timestamp,
                 const QVariantMap &options);

private:
  // The request object whose Response answers a call with this token;
  // slot gets the Response. The handle the call returns is followed too.
  QString awaitResponse(const char *slot, QVariantMap &options);
  void followRequest(const QString &requestPath, const char *slot);
  void stopAwaiting(const char *slot);
  void call(const QString &method, const QVariantList &arguments, const QString &requestPath,
            const char *slot);
  void bindShortcuts(const QString &parentWindow, const char *slot);

  QDBusConnection connection_;
  State state_ = State::Unknown;
  QString session_;
  bool bindWhenReady_ = false;
  QString parentWindow_;
  int tokens_ = 0;
  QHash<QByteArray, QString> awaiting_; // request object followed, by the slot its Response goes to
};

} // namespace lumio

Q_DECLARE_METATYPE(lumio::PortalShortcut)
