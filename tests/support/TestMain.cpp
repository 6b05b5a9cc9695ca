// main() of the test programs without a QApplication: the tests run in a private home.
#include <gtest/gtest.h>

#include "PrivateHome.h"

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    const broadsider::testing::PrivateHome home;
    return RUN_ALL_TESTS();
}
