#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace broadsider::testing {

// The screen of the private X server the tests run on.
inline constexpr int SmallScreenWidth = 800;
inline constexpr int SmallScreenHeight = 600;

// Why there is no X server to test on, or empty when there is one.
extern QString gNoXServer;

}  // namespace broadsider::testing

// Skips the test, saying why, when no X server could be started.
#define SKIP_WITHOUT_X_SERVER() \
    if (!::broadsider::testing::gNoXServer.isEmpty()) GTEST_SKIP() << ::broadsider::testing::gNoXServer.toStdString()
