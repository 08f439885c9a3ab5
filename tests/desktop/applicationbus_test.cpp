// The program's name and interfaces on the session bus (each test runs on
// a bus of its own), called as other programs call them: gdbus and
// gapplication.
#include "desktop/applicationbus.h"

#include "desktop/applicationid.h"
#include "desktop/runningcopy.h"
#include "dictionary/languages.h"
#include "support/process.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using test::ProcessResult;
using test::runServing;

// The tests register an ApplicationBus on the session bus and call it from outside with gdbus and
// gapplication, then check which signal it emitted and with what values. The called object lives
// in the test process itself, so that process has to go on handling D-Bus messages while the child
// waits for its answer; runServing is used for these calls. Signal spies in the fixture collect
// the requests, and a listener on a second connection collects the property changes. The last test
// needs no ApplicationBus and works on the environment variables alone.
ProcessResult gdbusCall(const QString &method, const QStringList &arguments) {
  return runServing(QStringLiteral("gdbus"),
                    QStringList{"call", "--session", "--dest", ApplicationId, "--object-path",
                                ApplicationPath, "--method", method} +
                        arguments);
}

// Records the PropertiesChanged signals it receives.
class PropertyListener : public QObject {
  Q_OBJECT

public:
  // Filled in step with the list below: the same index in both belongs to the same signal.
  QStringList interfaces;
  QList<QVariantMap> changes;

public slots:
  // The parameters follow the D-Bus signal: the interface, the changed values, and the names of
  // invalidated properties, which are not recorded. It has to be a slot with exactly these types,
  // as it is connected by its signature as text.
  void changed(const QString &interface, const QVariantMap &properties, const QStringList &) {
    interfaces.append(interface);
    changes.append(properties);
  }
};

class ApplicationBusTest : public ::testing::Test {
protected:
  // An ASSERT that fails here keeps the test body from running. The address is checked first, so a
  // missing bus is reported with a hint on how to run the tests and not as a failed registration.
  void SetUp() override {
    ASSERT_TRUE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) << "run under dbus-run-session";
    ASSERT_TRUE(bus.registerOn(QDBusConnection::sessionBus())) << qPrintable(bus.error());
  }

  // Declared before the spies, which connect to its signals as they are built.
  ApplicationBus bus;
  QSignalSpy lookups{&bus, &ApplicationBus::lookupRequested};
  QSignalSpy selections{&bus, &ApplicationBus::selectionLookupRequested};
  QSignalSpy shows{&bus, &ApplicationBus::showRequested};
  QSignalSpy hides{&bus, &ApplicationBus::hideRequested};
  QSignalSpy toggles{&bus, &ApplicationBus::toggleRequested};
};

TEST_F(ApplicationBusTest, EveryMethodAndActionReportsItsRequest) {
  const QString dictionary = QString::fromLatin1(DictionaryInterface) + u'.';
  const QString application = QStringLiteral("org.freedesktop.Application.");
  // Each row names the spy that should record the call. Several rows share one: Show, Activate,
  // Open and the "show" action all end in showRequested.
  const struct {
    QString method;
    QStringList arguments;
    QSignalSpy *reported;
  } cases[] = {
      {dictionary + "Lookup", {"DE", "Haus"}, &lookups},
      {dictionary + "Lookup", {"", "house"}, &lookups},
      {dictionary + "LookupSelection", {}, &selections},
      {dictionary + "Show", {}, &shows},
      {dictionary + "Hide", {}, &hides},
      {dictionary + "Toggle", {}, &toggles},
      {application + "Activate", {"{}"}, &shows},
      {application + "Open", {"[]", "{}"}, &shows},
      {application + "ActivateAction", {"lookup", "[<'Katze'>]", "{}"}, &lookups},
      {application + "ActivateAction", {"lookup-selection", "[]", "{}"}, &selections},
      {application + "ActivateAction", {"show", "[]", "{}"}, &shows},
      {application + "ActivateAction", {"toggle", "[]", "{}"}, &toggles},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(qPrintable(c.method + u' ' + c.arguments.join(u' ')));
    // The spies go on counting over all rows, so the test compares with the count before the call
    // and not with 1.
    const qsizetype before = c.reported->count();
    const ProcessResult r = gdbusCall(c.method, c.arguments);
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(c.reported->count(), before + 1);
  }
  // The three lookups in the order of the table. An empty language code and the "lookup" action,
  // which carries no language, both arrive as -1.
  ASSERT_EQ(lookups.count(), 3);
  EXPECT_EQ(lookups[0], QVariantList({German, QStringLiteral("Haus")}));
  EXPECT_EQ(lookups[1], QVariantList({-1, QStringLiteral("house")}));
  EXPECT_EQ(lookups[2], QVariantList({-1, QStringLiteral("Katze")}));
}

TEST_F(ApplicationBusTest, GapplicationReachesTheActions) {
  // The inner quotes belong to the argument: gapplication reads it as a GVariant, in which a
  // string is written with quotes.
  ProcessResult r = runServing(QStringLiteral("gapplication"), {"action", ApplicationId, "lookup", "'Haus'"});
  EXPECT_EQ(r.exitCode, 0) << r.err.constData();
  ASSERT_EQ(lookups.count(), 1);
  EXPECT_EQ(lookups[0], QVariantList({-1, QStringLiteral("Haus")}));
  r = runServing(QStringLiteral("gapplication"), {"action", ApplicationId, "toggle"});
  EXPECT_EQ(r.exitCode, 0) << r.err.constData();
  EXPECT_EQ(toggles.count(), 1);
}

TEST_F(ApplicationBusTest, WhatIsNoWordIsRefusedAndChangesNothing) {
  const QString lookup = QString::fromLatin1(DictionaryInterface) + QStringLiteral(".Lookup");
  // An empty word, a blank one, one of 81 letters, one with a line break, and a good word with an
  // unknown language code.
  const QStringList refused[] = {
      {"DE", ""}, {"DE", "   "}, {"DE", QString(81, u'x')}, {"DE", "Haus\nrm -rf"}, {"XX", "Haus"},
  };
  for (const QStringList &arguments : refused) {
    SCOPED_TRACE(qPrintable(arguments.join(u' ')));
    const ProcessResult r = gdbusCall(lookup, arguments);
    EXPECT_NE(r.exitCode, 0);
    // The caller is told why: the D-Bus error's name says that the arguments are wrong.
    EXPECT_TRUE(r.err.contains("InvalidArgs")) << r.err.constData();
  }
  // The action's parameter is a variant and could hold any type. A number in place of the string
  // has to be refused as well.
  const ProcessResult r =
      gdbusCall(QStringLiteral("org.freedesktop.Application.ActivateAction"), {"lookup", "[<42>]", "{}"});
  EXPECT_NE(r.exitCode, 0);
  const ProcessResult unknown =
      gdbusCall(QStringLiteral("org.freedesktop.Application.ActivateAction"), {"format-disk", "[]", "{}"});
  EXPECT_NE(unknown.exitCode, 0);
  // One check for all the calls above: none of them may have emitted a lookup.
  EXPECT_EQ(lookups.count(), 0);
}

TEST_F(ApplicationBusTest, PropertiesFollowTheSessionAndAnnounceChanges) {
  // A connection of its own under its own name, so the signals travel over the bus as they would
  // to another program.
  QDBusConnection listener =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("listener"));
  PropertyListener changes;
  ASSERT_TRUE(listener.connect(
      ApplicationId, ApplicationPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("PropertiesChanged"), &changes, SLOT(changed(QString, QVariantMap, QStringList))));

  bus.setLanguage(German);
  bus.setWord(QStringLiteral("Haus"));
  bus.setWord(QStringLiteral("Haus")); // no change, nothing announced
  const ProcessResult word =
      gdbusCall(QStringLiteral("org.freedesktop.DBus.Properties.Get"), {DictionaryInterface, "Word"});
  // Get answers with a variant, which gdbus prints in angle brackets inside the tuple of results.
  EXPECT_EQ(word.out.trimmed(), "(<'Haus'>,)") << word.err.constData();
  const ProcessResult language =
      gdbusCall(QStringLiteral("org.freedesktop.DBus.Properties.Get"), {DictionaryInterface, "Language"});
  EXPECT_EQ(language.out.trimmed(), "(<'DE'>,)") << language.err.constData();

  // The signals arrive through the event loop, so the test has to wait for them. Three setter
  // calls give two signals, because the repeated word is not announced.
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes.changes.size() == 2; }, 5000));
  EXPECT_EQ(changes.interfaces, QStringList({DictionaryInterface, DictionaryInterface}));
  // Each signal carries just the property that changed, in the order of the setter calls.
  EXPECT_EQ(changes.changes[0], QVariantMap({{"Language", "DE"}}));
  EXPECT_EQ(changes.changes[1], QVariantMap({{"Word", "Haus"}}));
}

// A second copy finds the name taken; the command line's request reaches
// the copy that has it.
TEST_F(ApplicationBusTest, TheNameIsOnlyOnesAndRequestsReachIt) {
  // The fixture's connection owns the name already. Only another connection is a rival for it, as
  // a second process would be.
  QDBusConnection other =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second copy"));
  ApplicationBus second;
  EXPECT_FALSE(second.registerOn(other));
  EXPECT_TRUE(second.error().contains(QLatin1String("taken"))) << qPrintable(second.error());

  CommandLine command;
  command.action = CommandLine::Action::Lookup;
  command.language = French;
  command.text = QStringLiteral("maison");
  // The running copy answers on this thread: the request goes from another.
  std::future<QString> sent = std::async(std::launch::async, [command] {
    return sendToRunningCopy(
        command, QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("command line")));
  });
  // Between short waits of 10 ms this thread handles its events and so answers the request.
  // Calling get() straight away would block the thread that has to reply.
  while (sent.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents();
  // An empty string means that the request was delivered; otherwise it would hold the error.
  EXPECT_EQ(sent.get(), QString());
  ASSERT_EQ(lookups.count(), 1);
  EXPECT_EQ(lookups[0], QVariantList({French, QStringLiteral("maison")}));
}

// Without a session bus the D-Bus library is pointed at an address nothing
// serves: nothing the process does (Qt's screen-reader bridge, the tray)
// can start a bus of its own, and the program still knows it has none.
TEST(SessionBusTest, AMissingBusIsKeptOff) {
  // The environment belongs to the whole process, so both values are kept and set again at the end
  // for the tests that follow.
  const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  // Clearing the address is not enough: a bus can also be found through its socket in the runtime
  // directory. An empty directory rules that out.
  QTemporaryDir emptyRuntime;
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", emptyRuntime.path().toLocal8Bit());
  ASSERT_FALSE(sessionBusConfigured());
  // The address it sets lies below /dev/null, which is no directory, so no socket can ever exist
  // there.
  keepOffAMissingSessionBus();
  // (The D-Bus library keeps the address it first read, so whether a
  // connection now fails shows only in a new process: the start-up tests'.)
  EXPECT_TRUE(qgetenv("DBUS_SESSION_BUS_ADDRESS").startsWith("unix:path=/dev/null/"));
  // The variable is set now, yet the answer is still no: the placeholder address must not be taken
  // for a real bus.
  EXPECT_FALSE(sessionBusConfigured());

  // A bus that is there is left as it is.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
  keepOffAMissingSessionBus();
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");
  EXPECT_TRUE(sessionBusConfigured());

  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
  qputenv("XDG_RUNTIME_DIR", runtime);
}

} // namespace
} // namespace lumio

#include "applicationbus_test.moc"
