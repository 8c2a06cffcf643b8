#include "episodes/episode06/E06S10C01.h"

#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId {
    Sea,  // the glitter on the open sea
    Flags,
    Trees,
    Waves,
    Dust,
    Gulls,       // gulls far over the water
    Background,  // the sand and the sky: a tap blows wind
    Water,       // the shallows: a tap splashes
    FirstSplash,
    FirstPuff = 16,
};

constexpr const char* kSheet = "E06S10C01_sh01.plist";
constexpr const char* kWaveSheet = "E06S10C01_02_sh02.plist";

// Sand and water lie under everything; the puffs and splashes over the waves.
constexpr int kBackgroundZ = -20;
constexpr int kWaterZ = 5;
constexpr int kWavesZ = 10;
constexpr int kSplashZ = 15;
constexpr int kDustZ = 30;
constexpr int kTreesZ = 80;

constexpr NodeRow splashRow(int k) {
    return {.id = FirstSplash + k,
            .file = "Episode06/Scene10/E06S10C01_splash.sam",
            .sheet = kSheet,
            .section = "",
            .z = kSplashZ,
            .paused = false};
}
constexpr NodeRow puffRow(int k) {
    return {.id = FirstPuff + k,
            .file = "Episode06/Scene10/E06S10C01_dust.sam",
            .sheet = kSheet,
            .section = "",
            .z = kDustZ,
            .paused = false};
}

constexpr NodeRow kNodes[] = {
    {.id = Sea, .file = "Episode06/Scene10/E06S10C01_sea.sam", .sheet = kWaveSheet, .z = kWaterZ},
    {.id = Flags, .file = "Episode06/Scene10/E06S10C01_flags.sam", .sheet = kSheet},
    {.id = Trees, .file = "Episode06/Scene10/E06S10C01_trees.sam", .sheet = kSheet, .z = kTreesZ},
    {.id = Waves,
     .file = "Episode06/Scene10/E06S10C01_waves.sam",
     .sheet = kWaveSheet,
     .z = kWavesZ},
    // Nothing plays on it: the puffs of the pool below are made from its file.
    {.id = Dust,
     .file = "Episode06/Scene10/E06S10C01_dust.sam",
     .sheet = kSheet,
     .section = "",
     .z = kDustZ,
     .paused = false},
    {.id = Gulls, .file = "Episode06/Scene10/E06S10C01_gulls.sam", .sheet = kSheet},
    {.id = Background,
     .file = "Episode06/Scene10/E06S10C01_bg.sam",
     .sheet = kWaveSheet,
     .z = kBackgroundZ},
    {.id = Water,
     .file = "Episode06/Scene10/E06S10C01_water.sam",
     .sheet = kWaveSheet,
     .z = kWaterZ},
    splashRow(0),
    splashRow(1),
    splashRow(2),
    splashRow(3),
    splashRow(4),
    splashRow(5),
    puffRow(0),
    puffRow(1),
    puffRow(2),
    puffRow(3),
    puffRow(4),
    puffRow(5),
};

// The sand and the water are offered a touch after the layer has kept its point.
constexpr int kGroundPriority = 10;
constexpr int kTouchPointPriority = kGroundPriority - 1;
// A splash rises a little left of the finger.
constexpr Point kSplashShift{-9, 0};

constexpr float kFarScale = 0.57f;
constexpr Point kFarShift{40, -75};
constexpr Point kZoomShift{65, -60};
constexpr float kMoveSeconds = 10;
constexpr float kMoveEasing = 2;

}  // namespace

bool E06S10C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S10C01.plhs", "Episode06/Scene10", kNodes, 0)) {
        return false;
    }
    for (int k = 0; k < kPoolSize; ++k) {
        waterPool_[size_t(k)] = &node(FirstSplash + k);
        windPool_[size_t(k)] = &node(FirstPuff + k);
    }
    // Every touch reaches the layer first, which keeps its point and lets it go on.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPointPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void E06S10C01Layer::registerTouches() {
    listen(node(Trees), &E06S10C01Layer::onTreeTouched);
    listen(node(Background), &E06S10C01Layer::onBgTouched, kGroundPriority);
    listen(node(Water), &E06S10C01Layer::onWaterTouched, kGroundPriority);
}

void E06S10C01Layer::startAnimations() {
    for (int id : {Sea, Flags, Waves, Trees, Gulls}) {
        node(id).resume();
    }
}

void E06S10C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        setScale(kFarScale);
        setPosition(position() + kFarShift);
    }
}

void E06S10C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        zoomIn();
        AudioManager::sharedManager()->playBgEffect("OceanBackground", true);
        narrate(&E06S10C01Layer::onNext);
    }
}

// The zoom and the wait for the drift end with the chapter; the drift itself does not.
void E06S10C01Layer::zoomIn() {
    const float seconds = englishOr(6.0f, 15.0f);
    inChapter(this, scaleTo(seconds, 1));
    inChapter(this, moveTo(seconds, position() + kZoomShift));
    inChapter(this,
              sequence(delay(englishOr(10.0f, 23.0f)), call(this, &E06S10C01Layer::moveCamera)));
}

void E06S10C01Layer::moveCamera() {
    runAction(easeInOut(moveTo(kMoveSeconds, {0, 0}), kMoveEasing));
}

bool E06S10C01Layer::touchBegan(Touch* touch) {
    touchPoint_ = convertToNodeSpace(touch->location());
    return true;
}

AnimationNode& E06S10C01Layer::nextOf(const std::array<AnimationNode*, kPoolSize>& pool,
                                      int& index) {
    if (index > kPoolSize - 1) {
        index = 0;
    }
    return *pool[size_t(index++)];
}

void E06S10C01Layer::onBgTouched(AnimationNode&) {
    AnimationNode& puff = nextOf(windPool_, windPoolIndex_);
    puff.setPosition(touchPoint_);
    puff.play("Active1", Loop::No);
    AudioManager::sharedManager()->playEffect("windEffect");
}

void E06S10C01Layer::onWaterTouched(AnimationNode&) {
    AnimationNode& splash = nextOf(waterPool_, waterPoolIndex_);
    splash.setPosition(touchPoint_ + kSplashShift);
    splash.play("Active1", Loop::No);
    AudioManager::sharedManager()->playEffect("waterEffect");
}

void E06S10C01Layer::onTreeTouched(AnimationNode& trees) {
    if (trees.currentSection() == "Idle1") {
        react(trees, "Active1", "E01S02C01_tree");
    }
}

void E06S10C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == Trees && section == "Active1") {
        rest(node(Trees), &E06S10C01Layer::onTreeTouched);
    }
}

void E06S10C01Layer::leaveScene() {
    removeTouchHandling();
    setTouchEnabled(false);
    SceneLayer::leaveScene();
}

}  // namespace mokt
