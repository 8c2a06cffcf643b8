/*
 * Builds a throwaway package and data folder for each test, then points the process-wide file,
 * font, settings and audio objects at them. The order matters: folders come first, then their
 * files, then the paths, then the resets, so that later loads look in the new folders. The
 * destructor detaches the log sink and the director before it restores the search paths and
 * deletes the folders.
 */
#pragma once
// A small book for the menus' tests: a package folder with the fonts (from Debian's font
// packages), the menu words of both languages, the parental gate's questions and the download
// list, a fresh writable folder with an empty key-value store, and a host recorder in place of
// the host. Sheets are absent: the dialogs build with empty pictures.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/text/FontCache.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"
#include "support/HostRecorder.h"
#include "support/Stage.h"

namespace mokt::test {

// Googletest makes a new fixture object for each test, so the folders, recorded calls and log
// lines start afresh every time.
class MenusFixture : public Stage {
protected:
    // The search paths are copied before the body replaces them, so the destructor can put them
    // back.
    MenusFixture() : savedPaths_(FileUtils::shared().searchPaths()) {
        namespace fs = std::filesystem;
        // The process id keeps test programs running side by side apart, and the counter keeps
        // tests of one process apart: process 4321 starts with "mokt_menus_4321_0", then
        // "mokt_menus_4321_1".
        root_ = fs::temp_directory_path() /
                ("mokt_menus_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        // Process ids come round again, so a folder left by a run that died could have this name;
        // its old files must not leak into the test.
        fs::remove_all(root_);
        package = (root_ / "package").string() + "/";
        // The closing slash matters for such folder strings: names like "fonts" are joined
        // straight onto package.
        writable = (root_ / "data").string() + "/";
        fs::create_directories(package + "fonts");
        fs::create_directories(package + "Menus");
        fs::create_directories(writable);
        const std::pair<const char*, const char*> fonts[] = {
            {"KacstPen.ttf", "/usr/share/fonts/truetype/kacst/KacstPen.ttf"},
            {"ae_Mashq.ttf", "/usr/share/fonts/truetype/fonts-arabeyes/ae_Mashq.ttf"},
            {"ae_Mashq-Bold.ttf", "/usr/share/fonts/truetype/fonts-arabeyes/ae_Mashq-Bold.ttf"},
            {"LinBiolinum_R.ttf", "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_R.otf"},
            {"LinBiolinum_RB.ttf", "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_RB.otf"},
            {"DroidSerif.ttf", "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf"},
        };
        for (auto [name, source] : fonts) {
            // With an error code a failed link does not throw. A link to a font that is not
            // installed is still made, but it leads nowhere.
            std::error_code ignored;
            fs::create_symlink(source, package + "fonts/" + name, ignored);
        }
        writeWords("en");
        writeWords("ar");
        writeQuestions(defaultQuestions());
        writeEpisodeList();

        FileUtils& files = FileUtils::shared();
        files.setPackageRoot(package);
        files.setSearchPaths({""});
        files.setWritablePath(writable);
        FontCache::shared().removeAll();
        UserDefault::purgeShared();
        SceneManager::sharedManager()->reset();
        // Set after reset(), so that this is the value the test starts with.
        SceneManager::sharedManager()->assetSetIndex = 2;
        AudioManager::sharedManager()->reset();
        // The sink gets only a view of the line, so a copy is kept. It captures this fixture and
        // must be detached before the fixture is gone.
        setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }

    ~MenusFixture() override {
        setLogSink(nullptr);
        Director::shared().reset();
        UserDefault::purgeShared();
        FileUtils::shared().setSearchPaths(savedPaths_);
        FontCache::shared().removeAll();
        // The error code keeps a failed removal from throwing out of the destructor. Links are
        // removed as links, so the system's fonts stay.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // Every key the dialogs ask for reads as its own name, so that a test sees which was shown.
    void writeWords(const std::string& code) {
        ValueMap sizes;
        for (int size = 7; size <= 30; ++size) {
            sizes[std::to_string(size)] = Value(size);
        }
        sizes["Bubble"] = Value(12);
        ValueMap text;
        // The texts do not carry the language code, so both language files hold the same words and
        // a test cannot tell the language from them.
        for (const char* key : {"Market_DownloadingMokt",
                                "Market_UpdatingMokt",
                                "Market_DownloadingMoktDesc",
                                "Market_PauseDownload",
                                "Market_ResumeDownload",
                                "Market_RetryDownload",
                                "Market_UnZipping",
                                "DownloadConnectioError",
                                "DownloadConnectioErrorDesc",
                                "InitilizeDownlading",
                                "ParentalGateWelcome",
                                "ParentalGateDesc",
                                "IncorrectParentalAnswer",
                                "IncorrectParentalAnswerText",
                                "ChooseLanguage",
                                "Or",
                                "Settings",
                                "Music",
                                "Effects",
                                "Narration",
                                "Notifications",
                                "NotificationsDesc"}) {
            text[key] = Value(std::string(key));
        }
        writePropertyList(package + "Menus/MenusWords_" + code + ".plist",
                          Value(ValueMap{{"Text", Value(text)}, {"FontSize", Value(sizes)}}));
    }

    // One question of four answers; `right` lists the choices (1 to 4) marked right.
    static Value question(std::initializer_list<int> right) {
        // question({2}) marks only choice02, "56", as correct; an empty list marks none, and
        // several numbers mark several.
        ValueMap entry{{"question", Value(ValueMap{{"text", Value("How much is 7 times 8?")}})}};
        const char* answers[] = {"54", "56", "58", "64"};
        for (int n = 1; n <= 4; ++n) {
            bool correct = false;
            for (int r : right) {
                correct = correct || r == n;
            }
            // Choices count from 1 and the array from 0, so choice04 takes answers[3], "64".
            entry["choice0" + std::to_string(n)] =
                Value(ValueMap{{"text", Value(answers[n - 1])}, {"isCorrect", Value(correct)}});
        }
        return Value(entry);
    }
    // With a single question in the list, a test knows which one is asked and that choice 2
    // answers it.
    static Value defaultQuestions() { return Value(ValueArray{question({2})}); }

    // Writes to the path the constructor filled, so a test that wants other questions must call
    // this before the gate reads them.
    void writeQuestions(const Value& list) {
        writePropertyList(package + "Menus/ParentalGateQuestions.plist", list);
    }

    void writeEpisodeList() {
        ValueArray entries;
        // The index does not enter the entries: all eight are alike, so a test gets the same pack
        // whichever episode it picks.
        for (int i = 0; i < 8; ++i) {
            entries.push_back(
                Value(ValueMap{{"url_sd", Value("packs/MoktAllEpisodes_sd.zip")},
                               {"url_hd", Value("packs/MoktAllEpisodes_hd.zip")},
                               {"url_ipadhd", Value("packs/MoktAllEpisodes_ipadhd.zip")},
                               {"fileName", Value("MoktAllEpisodes")},
                               {"version", Value(1.0)},
                               {"state", Value(2)}}));
        }
        writePropertyList(package + "Menus/EpisodesURL.plist", Value(entries));
    }

    // Host calls by name.
    size_t countCalls(const std::string& name) const {
        size_t count = 0;
        for (const auto& call : host.calls) {
            // The comparison adds 1 for an exact match of the name and 0 otherwise.
            count += call.name == name;
        }
        return count;
    }
    // The last call of the method, as "name arg arg"; "" when there was none.
    std::string lastCall(const std::string& name) const {
        const auto lines = host.lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            // The name must be followed by a space or be the whole line, so asking for "doRate"
            // does not find a longer name that begins with it.
            if (line->rfind(name + " ", 0) == 0 || *line == name) {
                return *line;
            }
        }
        return "";
    }
    // Finds the part anywhere in a line logged since the constructor set the sink.
    bool logged(const std::string& part) const {
        for (const auto& line : logLines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A tap at a world point, as the host reports one.
    void tap(Point at) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        // Began and ended share touch id 1 and the point, which makes them one touch that does not
        // move. No frame is run here; a test that needs one must step itself.
        touches.touchesBegan({{1, at}});
        touches.touchesEnded({{1, at}});
    }

    HostRecorder host;
    std::string package;
    std::string writable;
    std::vector<std::string> logLines;

private:
    // The static inside the function gives all tests of the process one count, with no definition
    // needed outside the header.
    static int& counter() {
        static int value = 0;
        return value;
    }
    std::filesystem::path root_;
    std::vector<std::string> savedPaths_;
};

}  // namespace mokt::test
