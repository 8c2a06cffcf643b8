// Finding files through the search paths, bounded reads, and writes that are whole or absent.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "LogRecorder.h"
#include "TemporaryFolder.h"
#include "platform/files/FileUtils.h"

namespace mokt {
namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    FileUtilsTest() : saved_(FileUtils::shared()) {}
    ~FileUtilsTest() override { FileUtils::shared() = saved_; }

    FileUtils& files = FileUtils::shared();
    test::TemporaryFolder folder;
    test::LogRecorder log;

private:
    FileUtils saved_;
};

TEST_F(FileUtilsTest, TheFirstSearchPathThatHoldsTheFileWins) {
    folder.write("package/Menus/Both.plist", "package");
    folder.write("package/hd/Menus/Both.plist", "hd");
    folder.write("package/hd/Menus/OnlyHd.plist", "hd");
    folder.write("data/assets/hd/Menus/Downloaded.plist", "downloaded");
    files.setPackageRoot(folder / "package");
    files.setSearchPaths({"", "hd", folder / "data/assets/hd"});

    EXPECT_EQ(files.fullPathFor("Menus/Both.plist"), folder / "package/Menus/Both.plist");
    EXPECT_EQ(files.fullPathFor("Menus/OnlyHd.plist"), folder / "package/hd/Menus/OnlyHd.plist");
    EXPECT_EQ(files.fullPathFor("Menus/Downloaded.plist"),
              folder / "data/assets/hd/Menus/Downloaded.plist");
    EXPECT_EQ(files.fullPathFor("Menus/Missing.plist"), "");
    EXPECT_EQ(files.fullPathFor("Menus"), "") << "a folder is no file";
    EXPECT_EQ(files.fullPathFor(folder / "package/Menus/Both.plist"),
              folder / "package/Menus/Both.plist");
    EXPECT_EQ(files.fullPathFor(""), "");
}

// The launch appends its paths to the current ones; the package root must stay first.
TEST_F(FileUtilsTest, TheSearchPathsStartWithThePackageRoot) {
    folder.write("package/Menus/MenusWords_en.plist", "words");
    folder.write("data/assets/Downloaded.plist", "downloaded");
    FileUtils fresh;
    fresh.setPackageRoot(folder / "package");
    EXPECT_EQ(fresh.searchPaths(), std::vector<std::string>{""});
    std::vector<std::string> paths = fresh.searchPaths();
    paths.push_back(folder / "data/assets");
    fresh.setSearchPaths(paths);
    EXPECT_EQ(fresh.fullPathFor("Menus/MenusWords_en.plist"),
              folder / "package/Menus/MenusWords_en.plist");
    EXPECT_EQ(fresh.fullPathFor("Downloaded.plist"), folder / "data/assets/Downloaded.plist");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndRefusesOnesAboveTheLimit) {
    folder.write("small.txt", std::string(100, 'x'));
    EXPECT_EQ(files.readFile(folder / "small.txt"), std::string(100, 'x'));
    EXPECT_EQ(files.readFile(folder / "small.txt", 100), std::string(100, 'x'));
    EXPECT_FALSE(files.readFile(folder / "small.txt", 99));
    EXPECT_EQ(log.count("small.txt: larger than 99 bytes"), 1u);
    EXPECT_FALSE(files.readFile(folder / "missing.txt"));
    EXPECT_FALSE(files.readFile(folder.path())) << "a folder reads as nothing";
    // A device without a size is cut off at the limit, not read forever.
    EXPECT_FALSE(files.readFile("/dev/zero", 1 << 20));
}

TEST_F(FileUtilsTest, AnAtomicWriteReplacesTheFileWhole) {
    folder.write("store.plist", "old");
    EXPECT_TRUE(files.writeFileAtomically(folder / "store.plist", "new contents"));
    EXPECT_EQ(folder.read("store.plist"), "new contents");
    EXPECT_FALSE(folder.exists("store.plist.tmp"));
    EXPECT_TRUE(log.lines.empty());
}

// A write that cannot finish leaves the old file as it was, takes its temporary file away and
// says so, whichever step fails.
TEST_F(FileUtilsTest, AFailedWriteLeavesTheOldFileAndIsReported) {
    folder.write("store.plist", "old");

    // A full disk: the file size limit cuts the write short (with the signal ignored, the write
    // fails with EFBIG instead of ending the process).
    {
        rlimit saved;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        tiny.rlim_cur = 10;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
        const bool written =
            files.writeFileAtomically(folder / "store.plist", std::string(100000, 'n'));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(written);
        EXPECT_EQ(log.count("cannot write " + (folder / "store.plist") + " (write)"), 1u);
    }
    // The target is a folder that holds something: the rename fails.
    folder.write("folder.plist/inside", "x");
    EXPECT_FALSE(files.writeFileAtomically(folder / "folder.plist", "new"));
    EXPECT_EQ(log.count("(rename)"), 1u);
    EXPECT_EQ(folder.read("folder.plist/inside"), "x");
    // The folder of the target is missing.
    EXPECT_FALSE(files.writeFileAtomically(folder / "missing/store.plist", "new"));
    EXPECT_EQ(log.count("cannot write " + (folder / "missing/store.plist")), 1u);

    EXPECT_EQ(folder.read("store.plist"), "old");
    EXPECT_FALSE(folder.exists("store.plist.tmp"));
    EXPECT_FALSE(folder.exists("folder.plist.tmp"));
    EXPECT_EQ(log.lines.size(), 3u);
}

// A real full disk: a tiny memory file system, where this machine lets the test mount one.
TEST_F(FileUtilsTest, AFullDiskLeavesTheOldFile) {
    const std::string disk = folder / "disk";
    std::filesystem::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") != 0) {
        GTEST_SKIP() << "no file system can be mounted here";
    }
    const std::string store = disk + "/store.plist";
    const bool small = files.writeFileAtomically(store, "old");
    const bool large = files.writeFileAtomically(store, std::string(100000, 'n'));
    const std::string left = folder.read("disk/store.plist");
    const bool temporaryLeft = folder.exists("disk/store.plist.tmp");
    ::umount2(disk.c_str(), MNT_DETACH);

    EXPECT_TRUE(small);
    EXPECT_FALSE(large);
    EXPECT_EQ(left, "old");
    EXPECT_FALSE(temporaryLeft);
    EXPECT_EQ(log.count("cannot write " + store + " (write): No space left on device"), 1u);
}

}  // namespace
}  // namespace mokt
