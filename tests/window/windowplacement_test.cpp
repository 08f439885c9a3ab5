// Where the window opens: where it was left, inside a screen.
#include "window/windowplacement.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

// Runs a table of kept positions and screens through placeInside for a 300 x 42 window. A position
// moves just far enough for the whole window to fit: on the 1920 x 1050 screen, x 1800 becomes
// 1920 - 300 = 1620 and y 1040 becomes 1050 - 42 = 1008. Without screens it stays unchanged.
TEST(WindowPlacementTest, WhereItWasLeftInsideAScreen) {
  const QSize window(300, 42);
  const QRect primary(0, 0, 1920, 1050);   // a taskbar below
  // Begins where the primary ends, so x 2500 is kept only while this screen is listed.
  const QRect second(1920, 0, 1280, 1024); // to its right
  const struct {
    const char *what;
    QPoint kept;
    QList<QRect> screens;
    QPoint placed;
  } cases[] = {
      {"where it was", {500, 300}, {primary, second}, {500, 300}},
      {"on the second screen", {2500, 600}, {primary, second}, {2500, 600}},
      {"past the right edge of its screen", {1800, 300}, {primary}, {1620, 300}},
      {"below the available area", {500, 1040}, {primary}, {500, 1008}},
      {"its screen gone: on the primary", {2500, 600}, {primary}, {1620, 600}},
      {"left of every screen", {-400, -50}, {primary, second}, {0, 0}},
      {"a smaller screen now", {1500, 900}, {QRect(0, 0, 1024, 768)}, {724, 726}},
      {"no screens known", {10, 20}, {}, {10, 20}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placeInside(c.kept, window, c.screens), c.placed);
  }
}

} // namespace
} // namespace lumio
