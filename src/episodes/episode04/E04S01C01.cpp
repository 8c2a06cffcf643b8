/*
 * Runs two pictures side by side through two narrated chapters. initAnimations() gives both the
 * section of the chapter and holds them, and startAnimations() lets them go together. When chapter
 * 0's narration ends, enableBackgroundTouch() opens the layer to touch, and that touch calls
 * onNext(); chapter 1's narration calls onNext() at its own end.
 */
#include "episodes/episode04/E04S01C01.h"

namespace mokt {
namespace {

enum NodeId { Upper, Lower };

// The lower picture is made first and lies under the upper one.
constexpr NodeRow kNodes[] = {
    {.id = Lower,
     .voiced = "E04S01C01_down",
     .sheet = "E04S01C01_01_sh01.plist",
     .section = "Active1",
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = Upper,
     .voiced = "E04S01C01_up",
     .sheet = "E04S01C01_02_sh02.plist",
     .section = "Active1",
     .loop = Loop::No,
     .z = 10,
     .parent = Parent::Layer},
};

}  // namespace

bool E04S01C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() || !buildScene("", "Episode04/Scene01", kNodes, 0)) {
        return false;
    }
    saveNodesInOrder({Upper, Lower});
    return true;
}

void E04S01C01Layer::initAnimations() {
    for (int id : {Upper, Lower}) {
        switch (chapter()) {
        case 0:
            node(id).play("Active1", Loop::No);
            break;
        case 1:
            node(id).play("Active2", Loop::No);
            break;
        }
        // Held on the section just chosen, so that neither picture gets ahead of the other before
        // startAnimations() resumes both.
        node(id).pause();
    }
}

void E04S01C01Layer::startAnimations() {
    node(Upper).resume();
    node(Lower).resume();
}

// The touch anywhere only listens once the first narration has ended.
void E04S01C01Layer::initChapter() {
    SceneLayer::initChapter();
    setTouchEnabled(false);
}

void E04S01C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E04S01C01Layer::enableBackgroundTouch);
        break;
    case 1:
        narrate(&E04S01C01Layer::onNext);
        break;
    }
}

void E04S01C01Layer::enableBackgroundTouch() {
    if (!checkIsAutoPlay()) {
        setTouchEnabled(true);
    }
}

// Off before the story moves on, so that a second finger moves nothing.
void E04S01C01Layer::touchesBegan(const std::vector<Touch*>&) {
    setTouchEnabled(false);
    onNext();
}

void E04S01C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id != Upper && id != Lower) {
        return;
    }
    // "Active1" passes into a loop because the wait for the child's touch has no set length;
    // "Active2" has no section after it and holds where it ended.
    if (section == "Active1") {
        node(id).play("Idle1", Loop::Yes);
    } else if (section == "Active2") {
        node(id).pause();
    }
}

}  // namespace mokt
