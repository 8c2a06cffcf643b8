// The key-value store: typed values that outlive the process, written only by a flush, and a
// damaged or unreadable store that costs the settings but neither the run nor the file.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LogRecorder.h"
#include "TemporaryFolder.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"

namespace mokt {
namespace {

// Runs the shared key-value store against a settings file in a temporary folder. The constructor
// drops any store left in the process and points the writable path at the folder, so the next
// shared() opens the file there, and restart() repeats the drop to read back what reached the
// disk. Tests plant or inspect the file through the folder and learn from the log recorder whether
// loading complained. The shared store and the writable path belong to the whole process, which is
// why the destructor resets both.
class UserDefaultTest : public ::testing::Test {
protected:
    UserDefaultTest() : savedWritablePath_(FileUtils::shared().writablePath()) {
        // Purging saves unsaved values, as OnlyAFlushWrites shows, so an older store is let go
        // before the path moves to this folder.
        UserDefault::purgeShared();
        FileUtils::shared().setWritablePath(folder.path());
    }
    ~UserDefaultTest() override {
        // Members are destroyed after this body, so the store is released while its folder still
        // exists.
        UserDefault::purgeShared();
        FileUtils::shared().setWritablePath(savedWritablePath_);
    }

    // As a new run of the app finds the store.
    UserDefault& restart() {
        // A reference taken before this call belongs to the released store, so callers go on with
        // the one returned here.
        UserDefault::purgeShared();
        return UserDefault::shared();
    }

    test::TemporaryFolder folder;
    test::LogRecorder log;

private:
    std::string savedWritablePath_;
};

TEST_F(UserDefaultTest, TypedValuesOutliveTheRun) {
    UserDefault& store = UserDefault::shared();
    EXPECT_EQ(store.path(), folder / "settings.plist");
    store.setBoolForKey("PelkAutoPlay", true);
    store.setIntegerForKey("episodeIndex", -3);
    // 1.1f has no exact binary form, so the equality below holds only if the file carries enough
    // digits to restore the same float.
    store.setFloatForKey("VERSION_EPISODE07", 1.1f);
    // Sixteen significant digits: the default six of printf or a stream would lose the seconds as
    // well as the fraction.
    store.setDoubleForKey("MessageLastReadDate", 1767000000.123456);
    store.setStringForKey("PelkMusic", "0");
    store.setStringForKey("PelkLanguage", "");
    // Markup characters must be escaped, and so must the carriage return, because an XML parser
    // turns a literal one into a line feed. The trailing blanks must not be trimmed.
    store.setStringForKey("Odd", "a <b> & \"c\"\r\n\t  ");
    ASSERT_TRUE(store.flush());

    UserDefault& again = restart();
    EXPECT_TRUE(again.getBoolForKey("PelkAutoPlay"));
    EXPECT_EQ(again.getIntegerForKey("episodeIndex"), -3);
    EXPECT_EQ(again.getFloatForKey("VERSION_EPISODE07", -1), 1.1f);
    EXPECT_EQ(again.getDoubleForKey("MessageLastReadDate"), 1767000000.123456);
    EXPECT_EQ(again.getStringForKey("PelkMusic"), "0");
    EXPECT_TRUE(again.hasKey("PelkLanguage"));
    // An empty string is a stored value, so the default "absent" must not replace it.
    EXPECT_EQ(again.getStringForKey("PelkLanguage", "absent"), "");
    EXPECT_EQ(again.getStringForKey("Odd"), "a <b> & \"c\"\r\n\t  ");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(UserDefaultTest, MissingKeysReadAsTheDefaultAndOtherTypesAsTheirConversion) {
    UserDefault& store = UserDefault::shared();
    EXPECT_FALSE(store.getBoolForKey("PelkIsTutorialShowed"));
    EXPECT_TRUE(store.getBoolForKey("PelkIsFirstRun", true));
    EXPECT_EQ(store.getIntegerForKey("EpisodeInfo07", -1), -1);
    EXPECT_EQ(store.getFloatForKey("VERSION_EPISODE07", -1), -1);
    EXPECT_EQ(store.getStringForKey("PelkVoice"), "");

    store.setStringForKey("PelkVoice", "1");
    store.setStringForKey("PelkCurrentEpisode", "4");
    store.setIntegerForKey("EpisodeInfo03", 5);
    store.setBoolForKey("UPDATE_EPISODE03", true);
    // Text converts when read: "1" gives true here and "4" gives 4 below, while the integer 5
    // reads as "5" and true as 1.
    EXPECT_TRUE(store.getBoolForKey("PelkVoice"));
    EXPECT_EQ(store.getIntegerForKey("PelkCurrentEpisode"), 4);
    EXPECT_EQ(store.getStringForKey("EpisodeInfo03"), "5");
    EXPECT_EQ(store.getIntegerForKey("UPDATE_EPISODE03"), 1);

    store.removeKey("PelkVoice");
    EXPECT_EQ(store.getStringForKey("PelkVoice", "gone"), "gone");
}

TEST_F(UserDefaultTest, OnlyAFlushWrites) {
    UserDefault& store = UserDefault::shared();
    store.setIntegerForKey("chapterIndex", 7);
    EXPECT_FALSE(folder.exists("settings.plist"));
    EXPECT_TRUE(store.hasUnsavedChanges());
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.hasUnsavedChanges());

    // A value set to what it already is changes nothing that needs writing.
    store.setIntegerForKey("chapterIndex", 7);
    EXPECT_FALSE(store.hasUnsavedChanges());

    // Releasing the shared store keeps what was set (the push service's cache reset does so).
    store.setIntegerForKey("chapterIndex", 8);
    // Without a flush() here, 8 can reach the second store only because the purge inside restart()
    // writes it; the last flush held 7.
    EXPECT_EQ(restart().getIntegerForKey("chapterIndex"), 8);
}

// Whatever is wrong with the file, the store starts empty with one line in the log, and the
// file stays as it was until a flush replaces it.
TEST_F(UserDefaultTest, ADamagedStoreStartsFromTheDefaultsAndIsKeptUntilTheNextFlush) {
    const struct {
        // A C string ends at its first NUL, so the PNG case puts only the eight bytes before it
        // into the file.
        const char* contents;
        const char* reason;
    } cases[] = {
        {"<plist><dict><key>PelkMusic</key><string>0</str", "not XML"},
        {"", "not XML"},
        {"\x89PNG\r\n\x1a\n\0\0", "not XML"},
        {"<plist><array><integer>1</integer></array></plist>", "no dictionary"},
        {"<plist><dict><key>episodeIndex</key><integer>x</integer></dict></plist>", "bad integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        log.lines.clear();
        // The purge in restart() comes after this write but does not replace it, since the
        // previous round's last store had nothing unsaved.
        folder.write("settings.plist", c.contents);
        UserDefault& store = restart();
        // The first case holds a complete PelkMusic entry ahead of the cut, yet the default comes
        // back: no part of a damaged file is used.
        EXPECT_EQ(store.getStringForKey("PelkMusic", "default"), "default");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(folder / "settings.plist"), std::string::npos);
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];

        // With no changes, flush() reports success without touching the file; the purge that
        // follows must leave the bytes alone too.
        EXPECT_TRUE(store.flush()) << "nothing to write";
        UserDefault::purgeShared();
        EXPECT_EQ(folder.read("settings.plist"), c.contents);

        UserDefault& fresh = UserDefault::shared();
        fresh.setStringForKey("PelkMusic", "1");
        ASSERT_TRUE(fresh.flush());
        EXPECT_EQ(restart().getStringForKey("PelkMusic"), "1");
    }
}

TEST_F(UserDefaultTest, AnUnreadableStoreStartsFromTheDefaults) {
    // As root no file mode keeps the store from being read; a folder in its place does.
    folder.write("settings.plist/inside", "x");
    UserDefault& store = UserDefault::shared();
    EXPECT_EQ(log.count("cannot be read"), 1u);
    EXPECT_FALSE(store.hasKey("PelkMusic"));
    store.setStringForKey("PelkMusic", "0");
    // The path is taken by a folder with a file in it, so the store cannot be put there and the
    // value stays pending.
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.hasUnsavedChanges()) << "kept for a later flush";
    EXPECT_EQ(folder.read("settings.plist/inside"), "x");
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheLastStoreAndTriesAgainLater) {
    UserDefault& store = UserDefault::shared();
    store.setStringForKey("PelkLanguage", "ar");
    ASSERT_TRUE(store.flush());
    const std::string flushed = folder.read("settings.plist");

    // Far above the 1000-byte limit set below, so the write must fail.
    store.setStringForKey("Large", std::string(100000, 'x'));
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ ends the process by default; once it is ignored, a write past the limit fails with
    // an error that flush() can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged process
    // can raise the soft one again.
    tiny.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The result is kept and checked after the limit is restored, because the limit would also hit
    // a log file the test run writes to.
    const bool written = store.flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(folder.read("settings.plist"), flushed);
    // The same store succeeds without the value being set again, so the failed flush lost nothing.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(restart().getStringForKey("Large").size(), 100000u);
}

// A locale that writes 2.5 as "2,5": one that is installed, or one made for the test.
const char* useCommaLocale(const test::TemporaryFolder& folder) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // For a locale that is not installed, setlocale returns null and changes nothing, so the
        // next name can be tried.
        if (std::setlocale(LC_ALL, name)) {
            return name;
        }
    }
    const std::string command =
        "localedef -i de_DE -f UTF-8 " + (folder / "de_DE.UTF-8") + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return nullptr;
    }
    ::setenv("LOCPATH", folder.path().c_str(), 1);
    // LOCPATH matters only while the locale is loaded, so it can be unset right after this call.
    const char* chosen = std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8" : nullptr;
    ::unsetenv("LOCPATH");
    return chosen;
}

TEST_F(UserDefaultTest, NumbersDoNotFollowTheProcessLocale) {
    // Copied, because a later setlocale call may overwrite the string it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    test::TemporaryFolder locales;
    const char* chosen = useCommaLocale(locales);
    if (!chosen) {
        GTEST_SKIP() << "no locale with a decimal comma can be had";
    }
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    // Without this check the rest could pass under a locale that uses a decimal point and prove
    // nothing.
    EXPECT_STREQ(printed, "2,5") << "the locale is in force";

    UserDefault& store = UserDefault::shared();
    store.setFloatForKey("VERSION_EPISODE07", 2.5f);
    store.setDoubleForKey("MessageLastReadDate", 0.125);
    // A parser that followed the locale would stop at the point and read 3 instead of 3.75.
    store.setStringForKey("Version", "3.75");
    const bool flushed = store.flush();
    const std::string text = folder.read("settings.plist");
    // Loading and conversion also run under the comma locale, so the results go into locals and
    // are checked after the old locale is back.
    UserDefault& again = restart();
    const float version = again.getFloatForKey("VERSION_EPISODE07");
    const double date = again.getDoubleForKey("MessageLastReadDate");
    const float fromText = again.getFloatForKey("Version");
    const std::string asText = again.getStringForKey("VERSION_EPISODE07");
    std::setlocale(LC_ALL, before.c_str());

    EXPECT_TRUE(flushed);
    EXPECT_NE(text.find("<real>2.5</real>"), std::string::npos) << text;
    EXPECT_EQ(version, 2.5f);
    EXPECT_EQ(date, 0.125);
    EXPECT_EQ(fromText, 3.75f);
    EXPECT_EQ(asText, "2.5");
}

}  // namespace
}  // namespace mokt
