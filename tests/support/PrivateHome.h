#pragma once

#include <string>

namespace broadsider::testing {

// Points XDG_DATA_HOME and XDG_CONFIG_HOME at folders of a new temporary folder for as
// long as the object lives, so that no test reads or writes the player's own records or
// settings, and removes them afterwards. The programs a test starts inherit them. Each
// test starts with both folders empty: what one test keeps, the next never sees.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    std::string DataHome() const { return mFolder + "/data"; }
    std::string ConfigHome() const { return mFolder + "/config"; }

private:
    std::string mFolder;
};

}  // namespace broadsider::testing
