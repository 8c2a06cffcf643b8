/*
 * Plays a cut scene as a chain driven by the ends of animation sections. setUpLayer builds the
 * four nodes, finds the two earth sprites and starts the music and the sound track;
 * startAnimations then lets the four nodes run. OnAnimSectionEnd steps the first node from Active1
 * to Active4 and shows or hides the earth at the seams, while moveEarth supplies the growing and
 * the shrinking. The narration from startChapter runs beside this chain, and its end, not that of
 * the animations, leads to onNext.
 */
#include "episodes/episode06/E06S13C01.h"

#include "episodes/common/MusicSpan.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { FirstAnim, SecondAnim, ThirdAnim, FourthAnim };

constexpr const char* kFirstSheet = "E06S13C01_01_sh01.plist";
constexpr const char* kSecondSheet = "E06S13C01_02_sh02.plist";

// Each plays its one pass once the chapter starts.
constexpr NodeRow kNodes[] = {
    {.id = FirstAnim,
     .voiced = "E06S13C01_anim01",
     .sheet = kFirstSheet,
     .section = "Active1",
     .loop = Loop::No,
     .z = 5},
    {.id = SecondAnim,
     .voiced = "E06S13C01_anim02",
     .sheet = kFirstSheet,
     .section = "Active1",
     .loop = Loop::No,
     .z = -15},
    {.id = ThirdAnim,
     .voiced = "E06S13C01_anim03",
     .sheet = kSecondSheet,
     .section = "Active1",
     .loop = Loop::No,
     .z = 15},
    {.id = FourthAnim,
     .voiced = "E06S13C01_anim04",
     .sheet = kSecondSheet,
     .section = "Active1",
     .loop = Loop::No,
     .z = -30},
};

constexpr const char* kMusic = "E06S13_14_MoktSad_Dark_DuddukFlute_Dark";

constexpr float kSmallEarth = 0.75f;
constexpr float kLargeEarth = 1;
// Angles for rotateTo, which are absolute: after the growing turn to 5 degrees, the shrinking turn
// ends at -5, a sweep of 10 degrees back.
constexpr float kGrowTurn = 5;
constexpr float kShrinkTurn = -5;

}  // namespace

bool E06S13C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S13C01.plhs", "Episode06/Scene13", kNodes, 0)) {
        return false;
    }
    // Both pointers must be set before initChapter, showEarth or moveEarth runs, since these use
    // them unchecked; so a level without either sprite fails the set-up.
    earth_ = loader->sprite("E06S13C01_earth");
    earthBg_ = loader->sprite("E06S13C01_earthbg");
    if (!earth_ || !earthBg_) {
        log("error: E06S13C01.plhs lacks E06S13C01_earth or E06S13C01_earthbg");
        return false;
    }
    AudioManager* audio = AudioManager::sharedManager();
    // The id is kept for beforeLeaveScene. E06S14C01.cpp asks for the same track name, so a change
    // of track belongs in both places.
    musicId_ = audio->playTransitionalMusic(kMusic, false);
    audio->playBgEffect(arabicOr("E06S13C01_soundEffects_ar", "E06S13C01_soundEffects_en"), false);
    return true;
}

void E06S13C01Layer::startAnimations() {
    for (int id : {FirstAnim, SecondAnim, ThirdAnim, FourthAnim}) {
        node(id).resume();
    }
}

void E06S13C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        showEarth(false);
        earth_->setScale(kSmallEarth);
    }
}

void E06S13C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        narrate(&E06S13C01Layer::onNext);
    }
}

void E06S13C01Layer::showEarth(bool shown) {
    earth_->setVisible(shown);
    earthBg_->setVisible(shown);
}

// The earth turns one way as it grows and back as it shrinks, slower in Arabic.
void E06S13C01Layer::moveEarth(bool grow) {
    const float seconds = arabicOr(4.0f, 2.0f);
    inChapter(earth_, rotateTo(seconds, grow ? kGrowTurn : kShrinkTurn));
    inChapter(earth_, scaleTo(seconds, grow ? kLargeEarth : kSmallEarth));
}

void E06S13C01Layer::OnAnimSectionEnd(int id, const std::string&) {
    if (id != FirstAnim) {
        if (id >= SecondAnim && id <= FourthAnim) {
            node(id).pause();  // held on its last frame
        }
        return;
    }
    // From here the earth is in view during Active2 and Active4 and hidden during Active3 and
    // after the chain ends.
    AnimationNode& first = node(FirstAnim);
    const std::string section = first.currentSection();
    if (section == "Active1") {
        showEarth(true);
        moveEarth(true);
        first.play("Active2", Loop::No);
    } else if (section == "Active2") {
        showEarth(false);
        first.play("Active3", Loop::No);
    } else if (section == "Active3") {
        showEarth(true);
        moveEarth(false);
        // The second node leaves the picture at this seam; the pause also stops it if its own pass
        // is still running.
        node(SecondAnim).setVisible(false);
        node(SecondAnim).pause();
        first.play("Active4", Loop::No);
    } else if (section == "Active4") {
        showEarth(false);
        first.pause();
        first.setVisible(false);
    }
}

void E06S13C01Layer::beforeLeaveScene() {
    stopTransitionalMusicOutside(5, {"E06Scene13", "E06Scene14"}, musicId_);
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
