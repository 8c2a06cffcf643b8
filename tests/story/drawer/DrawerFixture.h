/*
 * Each test owns one fixture object whose life brackets a temporary world on disk. The constructor
 * writes the book, points the process-wide file paths at it and only then resets the shared
 * managers, so what they load comes from the book; the destructor takes these steps back. In
 * between, a test stages a drawer, drives it with taps or toggles while letting time run, and
 * reads the outcome from the recording host, the host recorder and the shared position. Pictures
 * are flat colour, so frames differ by name and size, not by look.
 */
#pragma once
// A small book for the drawer's tests, written into a fresh folder that becomes the only
// search path and the writable path: the fonts (from Debian's packages), the menu words of
// both languages, the HUD sheet with every frame the drawer and its cells use, the avatar
// sheet of episode 1, the bubble and switch pictures, the episode list and its texts, and the
// drawer's episodes list. A fresh key-value store and a fresh host recorder come with it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/text/FontCache.h"
#include "story/drawer/TextSliderLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkEpisode.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"
#include "story/texts/TextManager.h"
#include "support/HostRecorder.h"
#include "support/OffscreenGl.h"
#include "support/Stage.h"

namespace mokt::test {

// Episode 1 of the fixture: two groups of one scene each.
class FixtureEpisode : public PelkEpisode {
public:
    // The 1 goes with Episode01, the one scene list writeBook() provides; EpisodeManager's
    // episodeIndex counts the same episode as 0.
    FixtureEpisode() { readScenes(1); }
    // With no scene to hand out, a jump is checked by the position it leaves in the managers.
    PelkScene* getEpisodeScene(int, int) override { return nullptr; }
};

// Records what the drawer tells its host.
class DrawerHost : public Creatable<DrawerHost, Node>, public SliderDelegate {
public:
    // One string per callback in order of arrival; a close by the user, for example, ends with
    // "hide", "afterHide -1".
    std::vector<std::string> calls;
    // Pauses the whole scene on opening, as a story scene does.
    bool pausesScene = false;

    void onSliderHide() override { calls.push_back("hide"); }
    void onSliderAfterHide(int reason) override {
        calls.push_back("afterHide " + std::to_string(reason));
    }
    // The call is recorded before the pause, and a host outside a scene pauses nothing. As the
    // drawer sits in the same scene, the walk pauses it too, and its slide has to get going in
    // spite of that.
    void onSliderShow() override {
        calls.push_back("show");
        if (pausesScene && scene()) {
            pauseAll(scene());
        }
    }
    void onSliderAfterShow() override { calls.push_back("afterShow"); }
    void onSliderCellTouched() override { calls.push_back("cell"); }
    void onPopulateDialog() override { calls.push_back("populate"); }

private:
    static void pauseAll(Node* node) {
        node->pauseSchedulerAndActions();
        for (const auto& child : node->children()) {
            pauseAll(child);
        }
    }
};

inline Value map(std::initializer_list<std::pair<const std::string, Value>> items) {
    return Value(ValueMap(items));
}

// One chapter entry of the texts.
inline Value line(const char* text, int chapter, const char* avatar = "", bool hidden = false,
                  bool fake = false) {
    // An empty avatar stands for the narrator. The chapter index also counts hidden and fake
    // lines, so it can run ahead of the row in the transcript.
    return map({{"text", text},
                {"chapterIndex", chapter},
                {"avatar", avatar},
                {"isHidden", hidden},
                {"isFake", fake}});
}

class DrawerFixture : public Stage {
protected:
    DrawerFixture() {
        // mkdtemp replaces the X's inside the string itself, so pattern holds the real folder name
        // afterwards. The slash is added because file names are appended to folder_ directly.
        std::string pattern = ::testing::TempDir() + "mokt_drawer_XXXXXX";
        folder_ = mkdtemp(pattern.data()) ? pattern + "/" : "";
        // Paths are process-wide, so the old ones are kept for the destructor to put back.
        savedPaths_ = FileUtils::shared().searchPaths();
        savedWritable_ = FileUtils::shared().writablePath();
        writeBook();
        FileUtils::shared().setSearchPaths({folder_});
        FileUtils::shared().setWritablePath(folder_);
        // Purged after the writable path has moved, so settings of an earlier test don't carry
        // over.
        UserDefault::purgeShared();
        clearCaches();
        SceneManager::sharedManager()->reset();
        // The language is set before the texts load, because they exist as one file per language.
        SceneManager::sharedManager()->setLanguage(PelkLanguageEnglish);
        // Whatever episode is asked for, the answer is a new episode with the same two groups.
        SceneDirectory::shared().episode = [](int) -> PelkEpisode* {
            return create<FixtureEpisode>();
        };
        // loadEpisode() takes no argument, so the position is put back to its start before the
        // texts are loaded.
        EpisodeManager::sharedManager()->reset();
        TextManager::sharedManager()->reset();
        TextManager::sharedManager()->loadEpisode();
    }
    // The stage is reset first, while the book and its paths are still in place, and the folder
    // goes last. The scene, host and drawer references are released only after this body has run.
    ~DrawerFixture() override {
        Director::shared().reset();
        SceneDirectory::shared().episode = nullptr;
        EpisodeManager::sharedManager()->reset();
        TextManager::sharedManager()->reset();
        UserDefault::purgeShared();
        clearCaches();
        FileUtils::shared().setSearchPaths(savedPaths_);
        FileUtils::shared().setWritablePath(savedWritable_);
        // With an error code, a failed removal doesn't throw, which in a destructor would end the
        // whole test run. remove_all deletes the font links themselves and leaves the installed
        // fonts alone.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Every fixture uses the same picture and font names in a different folder, so a leftover
    // entry would answer for a book that is gone.
    static void clearCaches() {
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        FontCache::shared().removeAll();
    }

    // A scene with the drawer of the type at z 30 and a recording host as its delegate.
    TextSliderLayer* stageDrawer(int type) {
        // A test may call this repeatedly: scene, host and drawer are replaced and the host's list
        // starts empty, but the recorder keeps its earlier lines until the test clears them.
        scene = show(Scene::create());
        host = DrawerHost::create();
        scene->addChild(host);
        drawer = TextSliderLayer::create(type);
        EXPECT_NE(drawer, nullptr);
        // Set before the drawer joins the scene, so the host is in place from its first frame.
        drawer->delegate = host.get();
        scene->addChild(drawer, 30);
        step();
        return drawer;
    }

    void tap(Point at) {
        // Both halves of the touch come without a frame between them, so two taps in a row reach
        // the drawer while it is still sliding from the first.
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{1, at}});
        touches.touchesEnded({{1, at}});
    }
    // The centre of a node on the screen.
    static Point centreOf(const Node* node) {
        // The point holds only for where the node is now; take it after the drawer has come to
        // rest.
        const Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // The call is a toggle: on an open drawer it would close it, and during a slide it is ignored.
    // Half a second lets the slide finish.
    void open() {
        drawer->showHideSlider();
        advance(0.5f);
    }
    void close() {
        drawer->showHideSlider();
        advance(0.5f);
    }
    // The space makes the name match as a whole word: "share" finds "share x" but not "shareMore
    // x". A line without arguments has no space and isn't found.
    std::vector<std::string> hostCalls(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& l : recorder.lines()) {
            if (l.rfind(name + " ", 0) == 0) {
                out.push_back(l);
            }
        }
        return out;
    }

    // Declared before the nodes, so it is destroyed after them.
    HostRecorder recorder;
    Ref<Scene> scene;
    Ref<DrawerHost> host;
    Ref<TextSliderLayer> drawer;

private:
    void write(const std::string& file, const Value& value) {
        std::filesystem::create_directories(std::filesystem::path(folder_ + file).parent_path());
        writePropertyList(folder_ + file, value);
    }
    // Four bytes per pixel, so 8 by 8 gives 256 bytes; with a single colour the row order doesn't
    // matter.
    void png(const std::string& file, int w, int h, Color4B colour) {
        std::filesystem::create_directories(std::filesystem::path(folder_ + file).parent_path());
        std::vector<uint8_t> rgba;
        for (int i = 0; i < w * h; ++i) {
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        }
        writePng(folder_ + file, w, h, rgba);
    }
    // A sheet whose frames are rectangles of one picture, each at its own size.
    void sheet(const std::string& name, const std::vector<std::pair<std::string, Size>>& frames) {
        ValueMap entries;
        for (const auto& [frame, size] : frames) {
            // All frames start at the same corner and overlap, so each must fit the 300 by 400
            // picture; the largest is 280 by 384.
            entries[frame] =
                map({{"rect", Value(ValueArray{0, 0, int(size.width), int(size.height)})}});
        }
        png(name + ".png", 300, 400, {230, 210, 170, 255});
        write(name + ".plist", map({{"texture", name + ".png"}, {"frames", Value(entries)}}));
    }

    void writeBook() {
        std::filesystem::create_directories(folder_ + "fonts");
        // The left name is the one under fonts/, the right one the installed file. They needn't
        // agree: one .ttf name leads to an .otf, and DroidSerif to Noto Serif.
        const std::pair<const char*, const char*> fonts[] = {
            {"KacstPen.ttf", "/usr/share/fonts/truetype/kacst/KacstPen.ttf"},
            {"ae_Mashq.ttf", "/usr/share/fonts/truetype/fonts-arabeyes/ae_Mashq.ttf"},
            {"ae_Mashq-Bold.ttf", "/usr/share/fonts/truetype/fonts-arabeyes/ae_Mashq-Bold.ttf"},
            {"LinBiolinum_R.ttf", "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_R.otf"},
            {"DroidSerif.ttf", "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf"},
        };
        for (const auto& [name, file] : fonts) {
            std::error_code ignored;
            // A link can be made to a file that doesn't exist, so a missing font package goes
            // unnoticed here.
            std::filesystem::create_symlink(file, folder_ + "fonts/" + name, ignored);
        }
        ValueMap sizes;
        // Each size maps to itself, "14" to 14, so a size expected in a test is the plain number.
        for (int i = 7; i <= 30; ++i) {
            sizes[std::to_string(i)] = i;
        }
        sizes["Bubble"] = 11;
        // Keys are looked up as spelled, "DialogTitile" included. Share_Episode takes the number
        // and the name and keeps its "%d": "Story 1: Story 1 %d".
        const ValueMap words = {
            {"AutoPlay", "Auto-play"},
            {"Episodes", "Episodes"},
            {"Share", "Share"},
            {"Feedback", "Write to us"},
            {"Tutorial", "How to play"},
            {"Dialog", "Story"},
            {"DialogTitile", "The story so far"},
            {"NewsTitile", "News"},
            {"EpisodesTitile", "The stories"},
            {"Start", "Start"},
            {"ShareMessage", "A book"},
            {"Share_Episode", "Story %s: %s %d"},
            {"Yes", "Yes"},
            {"No", "No"},
        };
        for (const char* code : {"en", "ar"}) {
            write(std::string("Menus/MenusWords_") + code + ".plist",
                  map({{"Text", Value(words)}, {"FontSize", Value(sizes)}}));
        }
        ValueArray episodes;
        // episodeIndexStr counts from 1, while the drawer's own "index" counts from 0, so the
        // seventh entry has "6". The "0" before n suits single digits only.
        for (int i = 1; i <= 7; ++i) {
            const std::string n = std::to_string(i);
            episodes.push_back(map({{"name", "Story " + n},
                                    {"description", "What happens in story " + n + "."},
                                    {"imageN", "Market_Episode0" + n + "N"},
                                    {"episodeIndexStr", n}}));
        }
        for (const char* code : {"en", "ar"}) {
            write(std::string("Menus/MarketEpisodes_") + code + ".plist",
                  map({{"Episdoes", Value(episodes)}}));
        }
        write(
            "Episodes/Episode01/episode01.plist",
            map({{"Scenes", Value(ValueArray{Value(ValueArray{"S1"}), Value(ValueArray{"S2"})})}}));
        // Nested as group, scene, lines, to match the scene list. Chapters 0, 2 and 4 become rows
        // 0, 1 and 2; hidden chapter 1 counts as row 1 and fake chapter 3 as row 2.
        const Value group0 = Value(ValueArray{Value(ValueArray{
            line("Hello from the camp.", 0, "E01_avA"),
            line("A hidden line.", 1, "E01_avA", true),
            line("The well is far.", 2, "E01_avB"),
            line("A fake line.", 3, "E01_avB", false, true),
            line("Then we walk.", 4, "E01_avA"),
        })});
        // Chapters start again at 0, so "Night falls." is row 3 of the transcript yet chapter 0 of
        // group 1.
        const Value group1 = Value(
            ValueArray{Value(ValueArray{line("Night falls.", 0), line("The stars come out.", 1),
                                        line("Everyone sleeps.", 2)})});
        for (const char* code : {"en", "ar"}) {
            write(std::string("Episodes/Episode01/episode01_") + code + ".plist",
                  map({{"Text", Value(ValueArray{group0, group1})}}));
        }

        std::vector<std::pair<std::string, Size>> hud = {
            {"hud_sliderBg", {280, 384}},
            {"EpisodeSelector_titile", {180, 30}},
            {"EpisodeSelector_border", {120, 70}},
            {"EpisodeSelector_spliter", {190, 2}},
            {"avatarBorder", {44, 44}},
            {"avatarNarration", {30, 30}},
        };
        for (const char* frame : {"hud_sliderBtnN",
                                  "hud_sliderBtnS",
                                  "hud_sliderBtnG",
                                  "hud_sliderArrow",
                                  "slider_loading",
                                  "slider_episodeN",
                                  "slider_episodeS",
                                  "slider_shareN",
                                  "slider_shareS",
                                  "slider_feedBackN",
                                  "slider_feedBackS",
                                  "slider_tutorialBtnN",
                                  "slider_tutorialBtnS",
                                  "slider_dialogueN",
                                  "slider_dialogueS",
                                  "EpisodeSelector_btnG",
                                  "EpisodeSelector_startS",
                                  "EpisodeSelector_playN",
                                  "slider_msgBtnN",
                                  "slider_msgBtnS",
                                  "hud_homeN",
                                  "hud_homeS",
                                  "hud_nextBtnN",
                                  "hud_nextBtnS",
                                  "hud_nextBtnD",
                                  "hud_prevBtnN",
                                  "hud_prevBtnS",
                                  "hud_prevBtnD"}) {
            // Any size would load, but a button needs an area for a tap on its centre to hit.
            hud.emplace_back(frame, Size{32, 32});
        }
        for (int i = 1; i <= 7; ++i) {
            // These names must equal the imageN values of the episode list.
            hud.emplace_back("Market_Episode0" + std::to_string(i) + "N", Size{110, 62});
        }
        sheet("Hud_sh01", hud);
        sheet("E01_avatars_sh01",
              {{"E01_avQuen", {40, 40}}, {"E01_avA", {40, 40}}, {"E01_avB", {40, 40}}});
        // These are loose files at their own paths, not frames of a sheet.
        png("Hud/TextBubble/slider_textBubbleLT.png", 8, 8, {255, 255, 255, 255});
        png("Hud/TextBubble/slider_textBubbleMid.png", 8, 8, {255, 255, 255, 255});
        png("Hud/TextBubble/slider_textBubbleArrow.png", 10, 12, {255, 255, 255, 255});
        png("switchTest/settings_switchBg.png", 64, 26, {120, 90, 60, 255});
        png("switchTest/settings_switchMask.png", 60, 24, {0, 0, 0, 255});
        png("switchTest/settings_switchOn.png", 96, 24, {90, 170, 90, 255});
        png("switchTest/settings_switchThumb.png", 24, 24, {250, 250, 250, 255});
        png("switchTest/settings_switchCorrect.png", 12, 12, {0, 160, 0, 255});
        png("switchTest/settings_switchWrong.png", 12, 12, {200, 0, 0, 255});
    }

    std::string folder_;
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
};

}  // namespace mokt::test
