/*
 * Makes a uniquely named folder under TMPDIR, or under /tmp if that is unset or empty, and deletes
 * it in the destructor. Names passed to the helpers are relative and are simply appended to the
 * folder's path.
 */
#pragma once
// A fresh folder for one test's real files, removed with everything in it when the test ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mokt::test {

class TemporaryFolder {
public:
    TemporaryFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/mokt-XXXXXX";
        // mkdtemp fills in the X characters in place, so it needs the string's own buffer; on
        // failure path_ stays empty.
        if (::mkdtemp(pattern.data())) {
            path_ = pattern + "/";
        }
        EXPECT_FALSE(path_.empty()) << "no temporary folder";
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // A test may have taken away rights on the folder, and without them its contents could not
        // be removed.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder while the original still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Ends with a slash.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

    void write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories(std::filesystem::path(path_ + name).parent_path());
        std::ofstream(path_ + name, std::ios::binary) << contents;
    }
    // A missing file reads as an empty string; exists() tells the two apart.
    std::string read(const std::string& name) const {
        std::ifstream in(path_ + name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ + name); }

private:
    std::string path_;
};

}  // namespace mokt::test
