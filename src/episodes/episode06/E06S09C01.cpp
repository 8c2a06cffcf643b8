#include "episodes/episode06/E06S09C01.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

enum NodeId { Wendrik, Clouds };

constexpr const char* kSheet = "E06S09C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    // His whole animation is one pass, held on its first frame until the tilt is under way.
    {.id = Wendrik,
     .voiced = "E06S09C01_anim",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Clouds, .file = "Episode06/Scene09/E06S09C01_clouds.sam", .sheet = kSheet},
};

// The chapter starts this far below its place (a window height and a little more) and the
// tilt brings it back up by a little less.
constexpr double kStartDrop = 211.5;
constexpr double kTiltRise = 150.5;
constexpr float kTiltSeconds = 15;
constexpr float kTiltEasing = 3;
constexpr float kWendrikWait = 3;
constexpr float kNarrationWait = 3;

double windowHeight() { return Director::shared().winSize().height; }

}  // namespace

bool E06S09C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E06S09C01.plhs", "Episode06/Scene09", kNodes, 0);
}

void E06S09C01Layer::initAnimations() {
    node(Clouds).pause();
    node(Wendrik).pause();
}

void E06S09C01Layer::startAnimations() { node(Clouds).resume(); }

void E06S09C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        setPosition(position().x, float(double(position().y) - (windowHeight() + kStartDrop)));
    }
}

void E06S09C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        tiltDown();
    }
}

// Only the narration's wait ends with the chapter; the tilt and Wendrik run on.
void E06S09C01Layer::tiltDown() {
    runAction(easeInOut(moveTo(kTiltSeconds, {position().x, float(double(position().y) +
                                                                  windowHeight() + kTiltRise)}),
                        kTiltEasing));
    runAction(sequence(delay(kWendrikWait), call(this, &E06S09C01Layer::resumeWendrikAnim)));
    inChapter(this, sequence(delay(kNarrationWait), call(this, &E06S09C01Layer::runNarration)));
}

void E06S09C01Layer::resumeWendrikAnim() { node(Wendrik).resume(); }

void E06S09C01Layer::runNarration() { narrate(&E06S09C01Layer::onNext); }

}  // namespace mokt
