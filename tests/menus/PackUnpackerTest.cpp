// The pack unpacker: what a sound pack gives, and that every damaged or hostile pack fails as a
// whole, with nothing written outside the folder.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "menus/download/PackUnpacker.h"

namespace mokt::test {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string contents;  // unused for folders (names ending in "/")
};

// Writes a zip archive; entries are stored uncompressed, so that their bytes can be found.
void writeZip(const std::string& path, const std::vector<Entry>& entries) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0,
                                      nullptr, 0, Z_NO_COMPRESSION),
                  ZIP_OK);
        if (!entry.contents.empty()) {
            ASSERT_EQ(
                zipWriteInFileInZip(zip, entry.contents.data(), unsigned(entry.contents.size())),
                ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class PackUnpackerTest : public ::testing::Test {
protected:
    PackUnpackerTest() {
        root = fs::temp_directory_path() /
               ("mokt_unpack_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        archive = (root / "pack.zip").string();
        destination = (root / "data").string() + "/";
    }
    ~PackUnpackerTest() override { fs::remove_all(root); }

    int steps = 0;
    bool unpack() {
        return PackUnpacker::unpack(archive, destination, [this] { ++steps; });
    }

    fs::path root;
    std::string archive;
    std::string destination;
};

TEST_F(PackUnpackerTest, WritesEveryEntryAndMakesMissingFolders) {
    writeZip(archive, {{"assets/", ""},
                       {"assets/Episodes/", ""},
                       {"assets/Episodes/episode01.plist", "<plist/>"},
                       // No folder entries for these: the unpacker makes them.
                       {"assets/hd/deep/E01_sh01.png", std::string(20000, 'x')},
                       {"top.txt", "top"}});
    // An existing folder is fine and an existing file is replaced.
    fs::create_directories(destination + "assets/Episodes");
    std::ofstream(destination + "top.txt") << "old contents, longer than the new";

    EXPECT_TRUE(unpack());
    EXPECT_EQ(readAll(destination + "assets/Episodes/episode01.plist"), "<plist/>");
    EXPECT_EQ(readAll(destination + "assets/hd/deep/E01_sh01.png"), std::string(20000, 'x'));
    EXPECT_EQ(readAll(destination + "top.txt"), "top");
}

TEST_F(PackUnpackerTest, StepsAfterEveryTenthOfTheEntries) {
    const struct {
        int entries;
        int steps;
    } kCases[] = {{25, 12}, {10, 10}, {5, 5}, {1, 1}};
    for (const auto& c : kCases) {
        std::vector<Entry> entries;
        entries.reserve(size_t(c.entries));
        for (int i = 0; i < c.entries; ++i) {
            entries.push_back({"file" + std::to_string(i) + ".txt", "x"});
        }
        fs::remove(archive);
        writeZip(archive, entries);
        steps = 0;
        EXPECT_TRUE(unpack()) << c.entries;
        EXPECT_EQ(steps, c.steps) << c.entries << " entries";
    }
}

TEST_F(PackUnpackerTest, NamesThatLeaveTheFolderFailThePack) {
    const std::string outside = (root / "outside.txt").string();
    const std::string kNames[] = {
        outside,  // absolute
        "../outside.txt", "assets/../../outside.txt", "assets\\..\\..\\outside.txt",
        "C:/outside.txt", std::string(600, 'n'),  // longer than the name buffer
    };
    for (const std::string& name : kNames) {
        fs::remove(archive);
        writeZip(archive, {{"first.txt", "fine"}, {name, "escaped"}});
        EXPECT_FALSE(unpack()) << name.substr(0, 40);
        EXPECT_FALSE(fs::exists(outside)) << name.substr(0, 40);
    }
    EXPECT_FALSE(PackUnpacker::isSafeEntryName(""));
    EXPECT_TRUE(PackUnpacker::isSafeEntryName("assets/a..b/c.txt"));
    EXPECT_TRUE(PackUnpacker::isSafeEntryName("assets/..hidden"));
}

TEST_F(PackUnpackerTest, DamagedPacksFail) {
    const std::string payload(5000, 'p');
    writeZip(archive, {{"a.txt", payload}, {"b.txt", "second"}});
    const std::string whole = readAll(archive);

    // A checksum error: one byte of the stored contents changed.
    std::string damaged = whole;
    damaged[damaged.find(payload) + 100] = 'q';
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_FALSE(unpack());

    // Cut in the middle: the index at the end is gone.
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    EXPECT_FALSE(unpack());

    // Cut just before the end: the index is damaged.
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        << whole.substr(0, whole.size() - 10);
    EXPECT_FALSE(unpack());

    // No pack at all.
    fs::remove(archive);
    EXPECT_FALSE(unpack());
    EXPECT_EQ(steps, 0);
}

TEST_F(PackUnpackerTest, AFailedWriteFailsThePack) {
    writeZip(archive, {{"full.bin", std::string(100000, 'f')}});
    // Writing lands on a device that is always full.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    fs::create_symlink("/dev/full", destination + "full.bin");
    EXPECT_FALSE(unpack());

    // A folder in the way of a file.
    fs::remove(destination + "full.bin");
    fs::create_directories(destination + "full.bin");
    EXPECT_FALSE(unpack());
}

}  // namespace
}  // namespace mokt::test
