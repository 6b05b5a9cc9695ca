/*
 * Gives every test an isolated, empty XDG data and config home. The constructor creates both
 * folders, points the environment at them, and registers a listener that empties them before each
 * test.
 */
#include "PrivateHome.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace broadsider::testing {

namespace {

// The error_code overloads make a missing folder or an undeletable entry a silent skip. The folder
// itself stays; only its contents go.
void Empty(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

class EmptyHomeBeforeEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit EmptyHomeBeforeEachTest(const PrivateHome& home) : mHome(home) {}
    void OnTestStart(const ::testing::TestInfo& /*test*/) override {
        Empty(mHome.DataHome());
        Empty(mHome.ConfigHome());
    }

private:
    const PrivateHome& mHome;
};

}  // namespace

PrivateHome::PrivateHome() {
    // An empty path would make both homes relative paths.
    if (mFolder.Path().empty()) std::abort();  // no test may fall back on the real home
    std::filesystem::create_directories(DataHome());
    std::filesystem::create_directories(ConfigHome());
    ::setenv("XDG_DATA_HOME", DataHome().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyHomeBeforeEachTest(*this));
}

}  // namespace broadsider::testing
