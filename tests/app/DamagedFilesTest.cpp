// Damaged copies of every kind of file the library reads from outside: the cases the fuzzers
// found and a few seeds, kept under tests/data/fuzz/<reader>/. Each is fed to its reader as the
// app would meet it; none may crash (the sanitizers watch), and each damaged one says so in the
// log. Cases named "ok-..." are sound files and read without an error line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "story/settings/SceneManager.h"
#include "support/FileReaders.h"
#include "support/TestData.h"

namespace mokt::test {
namespace {

namespace fs = std::filesystem;

fs::path casesFolder() { return fs::path(testData()) / "fuzz"; }

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

void PrintTo(const FileReader& reader, std::ostream* out) { *out << reader.name; }

namespace {

class DamagedFilesTest : public testing::TestWithParam<FileReader> {
protected:
    DamagedFilesTest() : savedPaths_(FileUtils::shared().searchPaths()) {
        const FileUtils& files = FileUtils::shared();
        savedRoot_ = files.packageRoot();
        savedWritable_ = files.writablePath();
        UserDefault::purgeShared();
        prepareFileReaders();
    }
    ~DamagedFilesTest() override {
        setLogSink(nullptr);
        UserDefault::purgeShared();
        FileUtils& files = FileUtils::shared();
        files.setPackageRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        files.setWritablePath(savedWritable_);
    }

private:
    std::vector<std::string> savedPaths_;
    std::string savedRoot_;
    std::string savedWritable_;
};

TEST_P(DamagedFilesTest, EveryKeptCaseReadsWithoutACrashAndDamageIsLogged) {
    const FileReader& reader = GetParam();
    const fs::path folder = casesFolder() / reader.name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder << " holds no cases";
    // Made before the cases are read, so that its own start-up lines are not counted.
    SceneManager::sharedManager();
    std::vector<fs::path> cases;
    for (const auto& entry : fs::directory_iterator(folder)) {
        cases.push_back(entry.path());
    }
    std::sort(cases.begin(), cases.end());
    ASSERT_FALSE(cases.empty());
    for (const fs::path& path : cases) {
        SCOPED_TRACE(path.filename().string());
        std::vector<std::string> lines;
        setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
        reader.feed(readWhole(path));
        setLogSink(nullptr);
        size_t errors = 0;
        for (const std::string& line : lines) {
            errors += line.find("error") != std::string::npos;
        }
        if (path.filename().string().rfind("ok-", 0) == 0) {
            EXPECT_EQ(errors, 0u) << (lines.empty() ? "" : lines.front());
        } else {
            EXPECT_GE(lines.size(), 1u) << "a damaged file read in silence";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, DamagedFilesTest, testing::ValuesIn(fileReaders()),
                         [](const testing::TestParamInfo<FileReader>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mokt::test
