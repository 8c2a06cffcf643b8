/*
 * Zooms in on a flagpole for thirty seconds while the viewer raises and lowers two flags.
 * startChapter starts the flapping sound and the zoom, and a timer in zoomIn starts the narration,
 * whose end leads on. A flag goes round from Idle1 through its rising section to Idle2, and
 * through Active2 back down: onFlagTouched starts the movements and onFlagSectionEnd the rests.
 * Both flags share raisedFlags_, which decides between sound and silence.
 */
#include "episodes/episode05/E05S08C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelSprite.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Flag1, Flag2, Clouds, Grass, Trees, Pole };

constexpr const char* kSheet1 = "E05S08C01_01_sh01.plist";
constexpr const char* kSheet2 = "E05S08C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = Flag1,
     .file = "Episode05/Scene08/E05S08C01_flag1.sam",
     .sheet = kSheet1,
     .z = 6,
     .offset = {0, 35}},
    {.id = Flag2,
     .file = "Episode05/Scene08/E05S08C01_flag2.sam",
     .sheet = kSheet2,
     .z = 6,
     .offset = {0, 35}},
    {.id = Clouds,
     .file = "Episode05/Scene08/E05S08C01_clouds.sam",
     .sheet = kSheet1,
     .z = 2,
     .offset = {0, 60}},
    {.id = Grass,
     .file = "Episode05/Scene08/E05S08C01_grass.sam",
     .sheet = kSheet2,
     .z = 13,
     .offset = {0, -190}},
    {.id = Trees, .file = "Episode05/Scene08/E05S08C01_trees.sam", .sheet = kSheet2, .z = 10},
    {.id = Pole,
     .file = "Episode05/Scene08/E05S08C01_flagsPole.sam",
     .sheet = kSheet2,
     .z = 6,
     .offset = {0, 35}},
};

// The flags answer before the star trail (priority 10) and let it start as well.
constexpr int kFlagPriority = 1;
constexpr int kBothRaised = 2;

constexpr float kZoomSeconds = 30;
constexpr float kNarrationDelay = 7;
constexpr float kWideScale = 0.64f;
constexpr Point kWidePosition{-45, 70};
constexpr Point kZoomShift{45, -70};
// A second chapter, if the texts hold one, stands where the zoom would have ended from it.
constexpr Point kSecondPosition{45, -70};

}  // namespace

bool E05S08C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S08C01.plhs", "Episode05/Scene08", kNodes, 0)) {
        return false;
    }
    front2_ = loader->sprite("E05S08C01_front2_1501x1163");
    front1_ = loader->sprite("E05S08C01_front1_1905x639");
    if (!front2_ || !front1_) {
        log("error: E05S08C01.plhs lacks E05S08C01_front1_1905x639 or E05S08C01_front2_1501x1163");
        return false;
    }
    // Taken before the first zoom, which moves the three by relative steps. Without a return to
    // these places in initChapter a replay would push them further away.
    front2Position_ = front2_->position();
    front1Position_ = front1_->position();
    grassPosition_ = node(Grass).position();
    return true;
}

void E05S08C01Layer::registerTouches() {
    listen(node(Flag1), &E05S08C01Layer::onFlag1Touched, kFlagPriority);
    listen(node(Flag2), &E05S08C01Layer::onFlag2Touched, kFlagPriority);
}

// Both flags come down at every chapter set-up; the count of raised flags stays as it was.
void E05S08C01Layer::initAnimations() {
    for (int id : {Flag1, Flag2, Clouds, Grass, Trees, Pole}) {
        // Idle1 is also the section onFlagTouched reads as a lowered flag.
        node(id).play("Idle1", Loop::Yes);
        node(id).pause();
    }
}

void E05S08C01Layer::startAnimations() {
    for (int id : {Flag1, Flag2, Clouds, Grass, Trees, Pole}) {
        node(id).resume();
    }
}

void E05S08C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        setScale(kWideScale);
        setPosition(kWidePosition);
        // A replayed zoom starts from the same picture.
        front2_->setPosition(front2Position_);
        front1_->setPosition(front1Position_);
        node(Grass).setPosition(grassPosition_);
        break;
    case 1:
        setScale(1);
        setPosition(kSecondPosition);
        break;
    }
}

void E05S08C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        flagsSound_ = AudioManager::sharedManager()->playBgEffect("E05S08C01_flags", false);
        enableStars(true);
        zoomIn();
    }
}

// Thirty seconds in to the pole; the foreground pieces and the grass slide away meanwhile.
void E05S08C01Layer::zoomIn() {
    const Size win = Director::shared().winSize();
    const float c = Director::shared().contentScaleFactor();
    inChapter(this, scaleTo(kZoomSeconds, 1));
    // A relative move: from the wide position (-45, 70) it ends at (0, 0), which holds because
    // initChapter has set that position first.
    inChapter(this, moveBy(kZoomSeconds, kZoomShift));
    // With a window of 1024 by 768 this is (-286, -192) and the next one (-56, -192), so the two
    // pieces part by 230 points in width on the way.
    inChapter(front2_, moveBy(kZoomSeconds, {-win.width / 4 - 30, -win.height / 4}));
    inChapter(front1_, moveBy(kZoomSeconds, {200 - win.width / 4, -win.height / 4}));
    // The content scale factor divides the window size here: 1024 by 768 gives (512, -116) at
    // factor 1 and (256, -308) at factor 2.
    inChapter(&node(Grass),
              moveBy(kZoomSeconds, {win.width / (2 * c), win.height / (2 * c) - 500}));
    // The narration, not the zoom, sets the length of the chapter: onNext is called when the voice
    // ends, even if the 30 s are not over.
    inChapter(this, sequence(delay(kNarrationDelay), call(this, &E05S08C01Layer::startNarration)));
}

void E05S08C01Layer::startNarration() { narrate(&E05S08C01Layer::onNext); }

void E05S08C01Layer::onFlag1Touched(AnimationNode& flag) { onFlagTouched(flag, "Active1"); }

// The second flag's file spells its rise "ACtive1".
void E05S08C01Layer::onFlag2Touched(AnimationNode& flag) { onFlagTouched(flag, "ACtive1"); }

// Takes the rising section's name because the two files spell it differently; lowering is Active2
// in both. The count changes when a movement starts, so the sound stops as the second flag begins
// to rise. From 0, raising one flag gives 1 and a new flap, raising the other gives 2 and silence,
// and lowering either gives 1 and the flap again.
void E05S08C01Layer::onFlagTouched(AnimationNode& flag, const char* rising) {
    if (flag.currentSection() == "Idle1") {
        flag.play(rising, Loop::No);
        ++raisedFlags_;
    } else if (flag.currentSection() == "Idle2") {
        flag.play("Active2", Loop::No);
        --raisedFlags_;
    }
    // Two flags flying are quiet; anything else flaps anew.
    AudioManager* audio = AudioManager::sharedManager();
    if (raisedFlags_ == kBothRaised) {
        audio->stopBgEffect();
    } else {
        flagsSound_ = audio->playBgEffect("E05S08C01_flags", false);
    }
    // Taps stay off while the flag is moving; onFlagSectionEnd hands the handler back through
    // rest.
    flag.unregisterTouch();
}

// Goes by the flag's current section. After the rise the flag rests in Idle2, which the next tap
// reads as raised; after Active2 the call names no section and leaves the choice to rest's
// default.
void E05S08C01Layer::onFlagSectionEnd(AnimationNode& flag, const char* rising,
                                      void (E05S08C01Layer::*handler)(AnimationNode&)) {
    if (flag.currentSection() == rising) {
        rest(flag, handler, "Idle2");
    } else if (flag.currentSection() == "Active2") {
        rest(flag, handler);
    }
}

// The other four nodes loop in Idle1 and need no follow-up.
void E05S08C01Layer::OnAnimSectionEnd(int id, const std::string&) {
    switch (id) {
    case Flag1:
        onFlagSectionEnd(node(Flag1), "Active1", &E05S08C01Layer::onFlag1Touched);
        break;
    case Flag2:
        onFlagSectionEnd(node(Flag2), "ACtive1", &E05S08C01Layer::onFlag2Touched);
        break;
    }
}

}  // namespace mokt
