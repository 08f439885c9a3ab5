// The desktop's light or dark style through the portal's settings:
// python3-dbusmock stands in for the portal on this test's own session bus
// (settings_portal.py), as a portal with ReadOne, as Debian 12's with Read
// alone, without the Settings interface, or not at all.
#include "desktop/appearanceportal.h"

#include "desktop/portalmock.h"

#include <QDBusVariant>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using Scheme = AppearancePortal::ColorScheme;

class AppearancePortalTest : public test::PortalTest {
protected:
  void startSettingsPortal(int scheme, bool readOne) {
    startPortal({"--template", QStringLiteral(LUMIO_TEST_DATA_DIR "/portal/settings_portal.py"),
                 "--parameters",
                 QStringLiteral(R"({"color-scheme": %1, "read-one": %2})")
                     .arg(scheme)
                     .arg(readOne ? "true" : "false")});
  }

  // The portal's scheme once it answered.
  static Scheme settledScheme(AppearancePortal &appearance) {
    appearance.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.settled(); }, 5000));
    return appearance.colorScheme();
  }

  // Whether the scheme becomes this one within a few seconds.
  static bool becomes(const AppearancePortal &appearance, Scheme scheme) {
    return QTest::qWaitFor([&] { return appearance.colorScheme() == scheme; }, 5000);
  }
};

TEST_F(AppearancePortalTest, ReadsTheSchemeAndFollowsItsChanges) {
  startSettingsPortal(1, true);
  AppearancePortal appearance(QDBusConnection::sessionBus());
  QSignalSpy changed(&appearance, &AppearancePortal::colorSchemeChanged);
  EXPECT_EQ(settledScheme(appearance), Scheme::Dark);
  EXPECT_EQ(changed.count(), 1);

  // The desktop turns light: the portal signals, nothing is asked again.
  mockCall(QStringLiteral("SetColorScheme"), {2u});
  EXPECT_TRUE(becomes(appearance, Scheme::Light));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[1][0].value<Scheme>(), Scheme::Light);

  // Another setting's change is not the scheme's.
  mockCall(QStringLiteral("EmitSignal"),
           {QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"),
            QStringLiteral("ssv"),
            QVariantList{QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"),
                         QVariant::fromValue(QDBusVariant(1u))}});
  mockCall(QStringLiteral("SetColorScheme"), {1u});
  EXPECT_TRUE(becomes(appearance, Scheme::Dark));
  EXPECT_EQ(changed.count(), 3);
}

TEST_F(AppearancePortalTest, APortalWithReadAloneAnswersInTwoVariants) {
  startSettingsPortal(1, false);
  AppearancePortal appearance(QDBusConnection::sessionBus());
  EXPECT_EQ(settledScheme(appearance), Scheme::Dark);
}

TEST_F(AppearancePortalTest, NoPreferenceIsNone) {
  startSettingsPortal(0, true);
  AppearancePortal appearance(QDBusConnection::sessionBus());
  EXPECT_EQ(settledScheme(appearance), Scheme::NoPreference);
  mockCall(QStringLiteral("SetColorScheme"), {1u});
  EXPECT_TRUE(becomes(appearance, Scheme::Dark));
}

TEST_F(AppearancePortalTest, APortalWithoutSettingsStatesNone) {
  startPortal({Portal, PortalPath, QStringLiteral("org.freedesktop.portal.GlobalShortcuts")});
  AppearancePortal appearance(QDBusConnection::sessionBus());
  EXPECT_EQ(settledScheme(appearance), Scheme::NoPreference);
}

TEST(NoAppearancePortalTest, WithoutAPortalOrABusThereIsNoPreference) {
  AppearancePortal onBus(QDBusConnection::sessionBus());
  onBus.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return onBus.settled(); }, 5000));
  EXPECT_EQ(onBus.colorScheme(), Scheme::NoPreference);

  AppearancePortal withoutBus{QDBusConnection(QString())};
  withoutBus.start();
  EXPECT_TRUE(withoutBus.settled());
  EXPECT_EQ(withoutBus.colorScheme(), Scheme::NoPreference);
}

TEST(AppearancePortalValues, TheNumbersInTheirVariants) {
  const auto wrapped = [](const QVariant &value) { return QVariant::fromValue(QDBusVariant(value)); };
  const std::pair<QVariant, Scheme> cases[] = {
      {wrapped(1u), Scheme::Dark},
      {wrapped(2u), Scheme::Light},
      {wrapped(0u), Scheme::NoPreference},
      {wrapped(wrapped(1u)), Scheme::Dark}, // Read's answer
      {wrapped(3u), Scheme::NoPreference},  // not one of the portal's numbers
      {wrapped(1), Scheme::NoPreference},   // a signed number is no color-scheme
      {wrapped(QStringLiteral("dark")), Scheme::NoPreference},
      {QVariant(), Scheme::NoPreference},
  };
  for (const auto &[value, scheme] : cases)
    EXPECT_EQ(AppearancePortal::colorSchemeOf(value), scheme) << value.toString().toStdString();
}

} // namespace
} // namespace lumio
