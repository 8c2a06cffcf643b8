/*
 * Pans a street across the window during one narrated chapter, while two groups, a jar and a
 * statue answer taps. initChapter puts the layer at its starting place, then startChapter sets off
 * the narration, the pan and the delayed voices together. A tap plays Active1 on the touched node,
 * and OnAnimSectionEnd returns it to rest with the handler it had before.
 */
#include "episodes/episode06/E06S05C01.h"

#include "episodes/episode06/SadDarkSpan.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { FirstCharacters, SecondCharacters, Jar, Statue };

constexpr const char* kSheet = "E06S05C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = FirstCharacters, .file = "Episode06/Scene05/E06S05C01_c1.sam", .sheet = kSheet},
    {.id = SecondCharacters, .file = "Episode06/Scene05/E06S05C01_c2.sam", .sheet = kSheet},
    {.id = Jar, .file = "Episode06/Scene05/E06S05C01_jar.sam", .sheet = kSheet},
    {.id = Statue, .file = "Episode06/Scene05/E06S05C01_statue.sam", .sheet = kSheet},
};

// The pan starts this far short of a whole window to the left.
constexpr float kPanStartInset = 55;
// Given to easeInOut as its rate, so the pan sets off and stops gently instead of keeping one
// speed.
constexpr float kPanRate = 3;
constexpr float kWomanDelay = 10;

}  // namespace

bool E06S05C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S05C01.plhs", "Episode06/Scene05", kNodes, 0)) {
        return false;
    }
    music_ = kSadDark.start();
    return true;
}

void E06S05C01Layer::registerTouches() {
    listen(node(FirstCharacters), &E06S05C01Layer::onFirstCharactersTouched);
    listen(node(SecondCharacters), &E06S05C01Layer::onSecondCharactersTouched);
    listen(node(Jar), &E06S05C01Layer::onJarTouched);
    listen(node(Statue), &E06S05C01Layer::onStatueTouched);
}

void E06S05C01Layer::initAnimations() {
    // The loops here and in startAnimations take FirstCharacters and Statue as the ends of the
    // range, so a new id belongs between them.
    for (int id = FirstCharacters; id <= Statue; ++id) {
        node(id).pause();
    }
}

void E06S05C01Layer::startAnimations() {
    for (int id = FirstCharacters; id <= Statue; ++id) {
        node(id).resume();
    }
}

void E06S05C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        // With a window 1024 wide the layer starts at 55 - 1024 = -969. It has to stand there
        // before panLeft runs, because the move starts from the current position.
        setPosition(kPanStartInset - Director::shared().winSize().width, 0);
    }
}

void E06S05C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        // The narration's end, not the pan's, moves the story on.
        narrate(&E06S05C01Layer::onNext);
        panLeft();
    }
}

// Arabic pans for 25 s, every other language for 15 s. The pan runs on if the chapter ends;
// the voices heard 10 s in belong to the chapter.
void E06S05C01Layer::panLeft() {
    // From -969 to 0 the layer averages about 65 units a second in 15 s, and about 39 in 25 s.
    runAction(easeInOut(moveTo(arabicOr(25.0f, 15.0f), {0, 0}), kPanRate));
    // If the chapter is left after 8 s, the voices are not heard at all.
    inChapter(this, sequence(delay(kWomanDelay), call(this, &E06S05C01Layer::playWomanEffect)));
}

void E06S05C01Layer::playWomanEffect() {
    AudioManager::sharedManager()->playEffect("E06S05C01_womanAndMan");
}

void E06S05C01Layer::onFirstCharactersTouched(AnimationNode& group) { react(group, "Active1"); }

void E06S05C01Layer::onSecondCharactersTouched(AnimationNode& group) { react(group, "Active1"); }

// The only one of the four that passes a sound; the two groups and the statue move silently.
void E06S05C01Layer::onJarTouched(AnimationNode& jar) { react(jar, "Active1", "E01S01C01_pot"); }

void E06S05C01Layer::onStatueTouched(AnimationNode& statue) { react(statue, "Active1"); }

void E06S05C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (section != "Active1") {
        return;
    }
    // Each node needs its own handler again, so a prop added to registerTouches needs a case here
    // as well, or it will not come back to rest after its first Active1.
    switch (id) {
    case FirstCharacters:
        rest(node(id), &E06S05C01Layer::onFirstCharactersTouched);
        break;
    case SecondCharacters:
        rest(node(id), &E06S05C01Layer::onSecondCharactersTouched);
        break;
    case Jar:
        rest(node(id), &E06S05C01Layer::onJarTouched);
        break;
    case Statue:
        rest(node(id), &E06S05C01Layer::onStatueTouched);
        break;
    }
}

void E06S05C01Layer::beforeLeaveScene() {
    kSadDark.stopOutside();
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
