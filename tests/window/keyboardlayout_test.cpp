// The keyboard layout recorded for the active language.
#include "window/keyboardlayout.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

TEST(KeyboardLayout, FollowsTheLanguageAndIgnoresOthers) {
  SelectKeyboardLayout(2);
  EXPECT_EQ(CurrentKeyboardLayout(), QLatin1String("00000407"));
  SelectKeyboardLayout(1);
  EXPECT_EQ(CurrentKeyboardLayout(), QLatin1String("00000409"));
  SelectKeyboardLayout(7);
  SelectKeyboardLayout(-1);
  EXPECT_EQ(CurrentKeyboardLayout(), QLatin1String("00000409"));
}

} // namespace
} // namespace lumio
