#include "episodes/episode01/E01S10C01.h"

#include "platform/actions/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { First, Second, Third };

constexpr const char* kBackSheet = "E01S10C01_03_sh03.plist";
// The first picture's sheet also holds the verse panel.
constexpr const char* kFrontSheet = "E01S10C01_01_sh01.plist";
constexpr const char* kAyaFrame = "aya01";

// In the order they are made: the first picture is made last and lies on top.
constexpr NodeRow kNodes[] = {
    {.id = Third,
     .file = "Episode01/Scene10/E01S10C01_3.sam",
     .sheet = kBackSheet,
     .section = "Idle",
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = Second,
     .file = "Episode01/Scene10/E01S10C01_2.sam",
     .sheet = kBackSheet,
     .section = "Idle",
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = First,
     .file = "Episode01/Scene10/E01S10C01_1.sam",
     .sheet = kFrontSheet,
     .section = "Idle",
     .loop = Loop::No,
     .parent = Parent::Layer},
};

constexpr float kAyaWait = 2;
constexpr float kAyaFadeSeconds = 3;
// Above the scene layer and the bubbles.
constexpr int kAyaZ = 21;

}  // namespace

E01S10C01Layer::~E01S10C01Layer() {
    SpriteFrameCache::shared().removeSpriteFramesFromFile(kBackSheet);
    SpriteFrameCache::shared().removeSpriteFramesFromFile(kFrontSheet);
}

bool E01S10C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() || !buildScene("", "Episode01/Scene10", kNodes, 0)) {
        return false;
    }
    saveNodesInOrder({First, Second, Third});
    return true;
}

void E01S10C01Layer::startAnimations() {
    for (int id : {First, Second, Third}) {
        node(id).resume();
    }
}

// The narration runs over the pictures; it does not move the story on.
void E01S10C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        if (PelkScene* scene = storyScene()) {
            scene->addNarrationText(Callback<>());
        }
    }
}

void E01S10C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (section != "Idle") {
        return;
    }
    if (id == Second) {  // the glow
        AudioManager::sharedManager()->playEffect("E01S11C01_bgEffect_ZorathGlow");
        node(Second).play("active", Loop::No);
    } else if (id == First) {  // the picture freezes
        for (int n : {First, Second, Third}) {
            node(n).pause();
        }
        runAya();
    }
}

void E01S10C01Layer::runAya() {
    if (auto* scene = dynamic_cast<E01S10C01*>(parent())) {
        inChapter(this, sequence({delay(kAyaWait), call(scene, &E01S10C01::showAya)}));
    }
}

E01S10C01::~E01S10C01() { SpriteFrameCache::shared().removeSpriteFrameByName(kAyaFrame); }

void E01S10C01::showAya() {
    SpriteFrameCache::shared().addSpriteFramesWithFile(kFrontSheet);
    aya_ = Sprite::createWithSpriteFrameName(kAyaFrame);
    if (!aya_) {
        return;
    }
    const Size win = Director::shared().winSize();
    aya_->setPosition(win.width / 2, win.height / 2);
    aya_->setVisible(false);
    addChild(aya_, kAyaZ);
    aya_->setOpacity(0);
    aya_->setVisible(true);
    aya_->runAction(sequence({fadeIn(kAyaFadeSeconds), call(this, &E01S10C01::readAya)}));
}

// Every sound but the transitional music stops, and the recitation's end moves the story on.
void E01S10C01::readAya() {
    playAya("E01S10C01_Aya", Callback<const std::string&>(this, &E01S10C01::onAyaRead));
}

void E01S10C01::onAyaRead(const std::string&) { onNext(); }

}  // namespace mokt
