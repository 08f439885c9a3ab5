// The keyboard layout recorded for the active language.
#include "window/keyboardlayout.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

TEST(KeyboardLayout, FollowsTheLanguageAndIgnoresOthers) {
  selectKeyboardLayout(2);
  EXPECT_EQ(currentKeyboardLayout(), QLatin1String("00000407"));
  selectKeyboardLayout(1);
  EXPECT_EQ(currentKeyboardLayout(), QLatin1String("00000409"));
  selectKeyboardLayout(7);
  selectKeyboardLayout(-1);
  EXPECT_EQ(currentKeyboardLayout(), QLatin1String("00000409"));
}

} // namespace
} // namespace lumio
