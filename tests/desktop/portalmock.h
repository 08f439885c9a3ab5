#pragma once

// A desktop portal stood in for by python3-dbusmock on the test's own
// session bus: started with a template or the interfaces it is to have,
// asked through the mock's own interface, ended with the test.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace lumio::test {

class PortalTest : public ::testing::Test {
protected:
  static inline const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
  static inline const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

  // Starts python3-dbusmock with these arguments and waits for its name.
  void startPortal(const QStringList &arguments) {
    portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal.setStandardOutputFile(QProcess::nullDevice());
    portal.start(QStringLiteral("/usr/bin/python3"), QStringList{"-m", "dbusmock", "--session"} + arguments);
    ASSERT_TRUE(portal.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(Portal).value(); }, 10000))
        << "the portal did not appear";
  }

  void TearDown() override {
    portal.terminate();
    portal.waitForFinished();
  }

  QVariantList mockCall(const QString &method, const QVariantList &arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(Portal, PortalPath,
                                                       QStringLiteral("org.freedesktop.DBus.Mock"), method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
    return reply.arguments();
  }

  QProcess portal;
};

} // namespace lumio::test
