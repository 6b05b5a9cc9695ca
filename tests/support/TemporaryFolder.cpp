/*
 * Makes and removes a per-test folder, and reads or writes whole files in binary.
 */
#include "TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace broadsider::testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "broadsider-test-XXXXXX").string();
    // mkdtemp replaces the Xs in the buffer in place, so pattern then holds the created path.
    if (::mkdtemp(pattern.data()) != nullptr) mPath = pattern;  // empty when none could be made
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Error codes keep the destructor from throwing while the folder is removed.
    if (!mPath.empty()) std::filesystem::remove_all(mPath, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    // trunc replaces any earlier contents rather than appending.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

}  // namespace broadsider::testing
