#include "episodes/episode06/E06S04C01.h"

#include "episodes/episode06/SadDarkSpan.h"
#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { FirstAnimation, SecondAnimation };

constexpr NodeRow kNodes[] = {
    {.id = FirstAnimation,
     .file = "Episode06/Scene04/E06S04C01_anim1.sam",
     .sheet = "E06S04C01_01_sh01.plist",
     .section = "Active1",
     .loop = Loop::No,
     .z = 5},
    {.id = SecondAnimation,
     .file = "Episode06/Scene04/E06S04C01_anim2.sam",
     .sheet = "E06S04C01_02_sh02.plist",
     .section = "Active1",
     .loop = Loop::No},
};

}  // namespace

bool E06S04C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S04C01.plhs", "Episode06/Scene04", kNodes, 0)) {
        return false;
    }
    music_ = kSadDark.start();
    return true;
}

void E06S04C01Layer::initAnimations() {
    node(FirstAnimation).pause();
    node(SecondAnimation).pause();
}

void E06S04C01Layer::startAnimations() {
    node(FirstAnimation).resume();
    node(SecondAnimation).resume();
}

void E06S04C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        AudioManager::sharedManager()->playEffect("E06S04C01_KabaScene");
    }
}

// The second animation leads: the end of its first part starts both second parts (the first
// animation's first part is not waited for), and the end of the first animation's second part
// ends the scene.
void E06S04C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == SecondAnimation && section == "Active1") {
        node(SecondAnimation).play("Active2", Loop::No);
        node(FirstAnimation).play("Active2", Loop::No);
    } else if (id == FirstAnimation && section == "Active2") {
        node(FirstAnimation).pause();
        moveToNextScene();
    }
}

void E06S04C01Layer::moveToNextScene() { inChapter(this, call(this, &E06S04C01Layer::onNext)); }

void E06S04C01Layer::beforeLeaveScene() {
    SceneLayer::beforeLeaveScene();
    kSadDark.stopOutside();
}

}  // namespace mokt
