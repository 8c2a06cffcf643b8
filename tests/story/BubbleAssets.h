/*
 * Builds a small book package in a scratch folder, makes the library read and write there for one
 * test, and undoes this at the end. The constructor's order counts: it notes the old paths, writes
 * the files, switches the paths, and only then empties the caches and resets the managers, so that
 * whatever loads next comes from the new folder. Pictures are made from the Size constants, singly
 * or packed into a sheet with its plist, so a test can work out expected layouts from the same
 * constants. The destructor clears the stage and caches before it puts the old paths back.
 */
#pragma once
// A small package for the bubble and quiz tests, written into a fresh folder that becomes the
// only search path and the writable path: the book's real fonts (from the Debian font
// packages), bubble images and HUD frames of known sizes, the cross animation, the menu words
// and the two lists the bubbles read. Each test starts with fresh settings and caches.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/animation/AnimationNode.h"
#include "platform/animation/Fixtures.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/text/FontCache.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"
#include "support/Stage.h"

namespace mokt::test {

// Sizes of the fixture's pictures, in points.
inline constexpr Size kCorner{10, 10}, kMid{8, 8}, kArrow{12, 10}, kQuizArrow{14, 12};
// The pieces fit together: the top is as high as the corner (12) and the side as wide as the
// corner (12).
inline constexpr Size kRCorner{12, 12}, kRTop{8, 12}, kRSide{12, 8}, kRMid{8, 8};
// One size serves all states of a button, so a press does not change its extent.
inline constexpr Size kNarrator{40, 70}, kAvatar{30, 30}, kShareButton{30, 20}, kRateButton{60, 40},
    kCross{20, 20}, kHudButton{24, 24};

class BubbleStage : public Stage {
protected:
    BubbleStage()
        : savedPaths_(FileUtils::shared().searchPaths()),
          savedWritable_(FileUtils::shared().writablePath()) {
        // The sink holds this fixture's address, so the destructor has to take it out again.
        setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
        // Names are added to this string directly, so it must end with a separator.
        const std::string root = dir_.path("");
        namespace fs = std::filesystem;
        fs::create_directories(root + "fonts");
        fs::create_directories(root + "Hud/TextBubble");
        fs::create_directories(root + "Menus");
        fs::create_directories(root + "Episodes");
        // The link carries the name the book asks for and points at the installed font. It is
        // created even if that font is missing; the failure then shows only when the font is
        // opened. An existing link of this name would make the call throw, hence the fresh folder.
        fs::create_symlink("/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf",
                           root + "fonts/DroidSerif.ttf");
        fs::create_symlink("/usr/share/fonts/opentype/linux-libertine/LinBiolinum_R.otf",
                           root + "fonts/LinBiolinum_R.ttf");
        image("Hud/TextBubble/textBubbleLT.png", kCorner);
        image("Hud/TextBubble/textBubbleMid.png", kMid);
        image("Hud/TextBubble/textBubbleArrow.png", kArrow);
        image("Hud/TextBubble/questionBubbleArrow.png", kQuizArrow);
        image("Hud/TextBubble/rTextBubbleLT.png", kRCorner);
        image("Hud/TextBubble/rTextBubbleMT.png", kRTop);
        image("Hud/TextBubble/rTextBubbleLeft.png", kRSide);
        image("Hud/TextBubble/rTextBubbleMid.png", kRMid);
        // Side by side these frames are 432 points wide, and the tallest, the narrator, makes the
        // sheet 70 high.
        sheet("Hud_sh01", {{"avatarNarration", kNarrator},
                           {"msgBubble_shareN", kShareButton},
                           {"msgBubble_shareS", kShareButton},
                           {"msgBubble_rateN", kRateButton},
                           {"msgBubble_rateS", kRateButton},
                           {"hud_questionX", kCross},
                           {"hud_homeN", kHudButton},
                           {"hud_homeS", kHudButton},
                           {"hud_nextBtnN", kHudButton},
                           {"hud_nextBtnS", kHudButton},
                           {"hud_nextBtnD", kHudButton},
                           {"hud_prevBtnN", kHudButton},
                           {"hud_prevBtnS", kHudButton},
                           {"hud_prevBtnD", kHudButton}});
        sheet("E01_avatars_sh01", {{"E01_avTelo", kAvatar}});
        // The animation draws its part by frame name, so it needs hud_questionX from the Hud_sh01
        // sheet above.
        dir_.write("Hud/questionBubbleX.sam",
                   samFile({44, 44}, 24,
                           {samSection("Idle1", 6,
                                       {samPart("hud_questionX", {{0, 22, 22}, {5, 22, 22}})})}));
        // Sizes large enough that one line of text is taller than a frame's inset.
        dir_.write("Menus/MenusWords_en.plist",
                   plist("<dict><key>FontSize</key><dict><key>Bubble</key><string>22</string>"
                         "<key>12</key><string>22</string><key>16</key><string>16</string>"
                         "</dict><key>Text</key><dict><key>Yes</key><string>Yes</string>"
                         "<key>No</key><string>No</string></dict></dict>"));

        FileUtils::shared().setSearchPaths({root});
        FileUtils::shared().setWritablePath(root);
        // Comes after the change of the writable path, so that the next use of the settings does
        // not see those of the old folder.
        UserDefault::purgeShared();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        FontCache::shared().removeAll();
        // Last, because the reset reads the stored settings again and must find the new, empty
        // store.
        SceneManager::sharedManager()->reset();
        EpisodeManager::sharedManager()->reset();
        AudioManager::sharedManager()->reset();
    }
    ~BubbleStage() override {
        // The stage goes first, so that no scene is left using the frames, textures and fonts
        // dropped next.
        Director::shared().reset();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        FontCache::shared().removeAll();
        // Settings written while the fixture's folder is still the writable path go with it.
        SceneManager::sharedManager()->reset();
        FileUtils::shared().setSearchPaths(savedPaths_);
        FileUtils::shared().setWritablePath(savedWritable_);
        // Drops the test's settings once the old path is back, so the next user of the store
        // starts from that path.
        UserDefault::purgeShared();
        // logLines is destroyed after this body, and no log line may reach it then.
        setLogSink(nullptr);
    }

    // Every line logged since the fixture was set up, for tests that expect a warning or none.
    std::vector<std::string> logLines;

    // Adds a file to the package or replaces one. The name is relative to the package's folder.
    void write(const std::string& name, const std::string& text) const { dir_.write(name, text); }

    // An empty scene on stage, to hold bubbles.
    Scene* stageScene() { return show(Scene::create()); }

private:
    struct Frame {
        std::string name;
        Size size;
    };
    // Sizes are cut to whole pixels.
    void image(const std::string& name, Size size) const {
        dir_.write(name, pngImage(int(size.width), int(size.height)));
    }
    // The frames side by side in one image.
    void sheet(const std::string& name, const std::vector<Frame>& frames) const {
        // The width so far is also the x of the next frame. In the HUD sheet the narrator takes
        // 0..40, so the first share button starts at 40 and the second at 70; y is 0 for all.
        int width = 0, height = 0;
        std::string entries;
        for (const Frame& f : frames) {
            entries += "<key>" + f.name + "</key><dict><key>rect</key><array><integer>" +
                       std::to_string(width) + "</integer><integer>0</integer><integer>" +
                       std::to_string(int(f.size.width)) + "</integer><integer>" +
                       std::to_string(int(f.size.height)) + "</integer></array></dict>";
            // Grows only after the entry is written, since the entry needs the frame's left edge.
            width += int(f.size.width);
            height = std::max(height, int(f.size.height));
        }
        // Written after the loop, when the full width and the greatest height are known.
        dir_.write(name + ".png", pngImage(width, height));
        dir_.write(name + ".plist",
                   plist("<dict><key>texture</key><string>" + name +
                         ".png</string><key>frames</key><dict>" + entries + "</dict></dict>"));
    }

    // Declared before the saved paths and so destroyed after them; the folder object is still
    // there while the destructor's body resets the managers.
    ScratchDir dir_;
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
};

}  // namespace mokt::test
