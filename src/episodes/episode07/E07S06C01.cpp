#include "episodes/episode07/E07S06C01.h"

#include "episodes/episode07/RoomMusicSpan.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"

namespace mokt {
namespace {

enum NodeId { Curtain, Man, Woman, Wood };

constexpr const char* kSheet = "E07S06C01_01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Curtain, .file = "Episode07/Scene06/E07S06C01_curtain.sam", .sheet = kSheet, .z = 5},
    {.id = Man, .file = "Episode07/Scene06/E07S06C01_man.sam", .sheet = kSheet, .z = 10},
    {.id = Woman, .file = "Episode07/Scene06/E07S06C01_woman.sam", .sheet = kSheet, .z = 10},
    {.id = Wood, .file = "Episode07/Scene06/E07S06C01_wood.sam", .sheet = kSheet, .z = 5},
};

// Below the star trail's 10, so that a tap on a figure reaches it and leaves no stars.
constexpr int kFigurePriority = 0;
// The foreground starts this far left of its level place and slides to x 0.
constexpr int kFrontStartOffset = -200;
constexpr float kZoomScale = 0.7f;

}  // namespace

bool E07S06C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S06C01.plhs", "Episode07/Scene06", kNodes, 0)) {
        return false;
    }
    front_ = loader->sprite("E07S06C01_front");
    if (!front_) {
        log("error: E07S06C01.plhs lacks the sprite E07S06C01_front");
        return false;
    }
    // The fraction is dropped, as it always was.
    frontX_ = int(front_->position().x);
    music_ = kRoomMusic.start();
    return true;
}

void E07S06C01Layer::registerTouches() {
    for (int id = Curtain; id <= Wood; ++id) {
        listenAgain(id);
    }
}

void E07S06C01Layer::listenAgain(int id) {
    switch (id) {
    case Curtain:
        listen(node(id), &E07S06C01Layer::onCurtainTouched, kFigurePriority, Swallow::Yes);
        break;
    case Man:
        listen(node(id), &E07S06C01Layer::onManTouched, kFigurePriority, Swallow::Yes);
        break;
    case Woman:
        listen(node(id), &E07S06C01Layer::onWomanTouched, kFigurePriority, Swallow::Yes);
        break;
    case Wood:
        listen(node(id), &E07S06C01Layer::onWoodTouched, kFigurePriority, Swallow::Yes);
        break;
    }
}

// The figures keep what they are doing: the scene has one chapter.
void E07S06C01Layer::initAnimations() {}

void E07S06C01Layer::startAnimations() {
    for (int id = Curtain; id <= Wood; ++id) {
        node(id).resume();
    }
}

void E07S06C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        front_->setPosition(float(frontX_ + kFrontStartOffset), front_->position().y);
    }
}

void E07S06C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        narrate(&E07S06C01Layer::onNext);
        enableStars(true);
        zoomOut();
    }
}

// English draws back in 15 s, every other language in 30 s. The foreground's slide is not the
// chapter's: it runs on until the scene leaves.
void E07S06C01Layer::zoomOut() {
    const float seconds = englishOr(15.0f, 30.0f);
    inChapter(this, scaleTo(seconds, kZoomScale));
    front_->runAction(moveTo(seconds, {0, front_->position().y}));
}

void E07S06C01Layer::answer(AnimationNode& n, const char* sound) {
    n.unregisterTouch();
    if (n.currentSection() == "Idle1") {
        react(n, "Active1", sound);
    }
}

void E07S06C01Layer::onCurtainTouched(AnimationNode& curtain) {
    answer(curtain, "E01S02C01_carpet");
}

void E07S06C01Layer::onManTouched(AnimationNode& man) { answer(man, nullptr); }

void E07S06C01Layer::onWomanTouched(AnimationNode& woman) { answer(woman, "E07S06C01_bag"); }

void E07S06C01Layer::onWoodTouched(AnimationNode& wood) { answer(wood, "E07S06C01_wood"); }

void E07S06C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (section == "Active1") {
        node(id).play("Idle1", Loop::Yes);
        listenAgain(id);
    }
}

void E07S06C01Layer::beforeLeaveScene() {
    kRoomMusic.stopOutside();
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
