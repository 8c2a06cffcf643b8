/*
 * Carries the story from the man's turn through his line into a flight that needs no taps. The end
 * of the line starts the song and a timed move of the layer, that move's sequence starts the bird,
 * and the end of the bird's first section starts two more moves, the last of which calls onNext.
 * Control so passes between timed actions and section ends. Chapter setup puts the layer, the bird
 * and the second cloud where the chapter expects them, so a chapter can be replayed or entered
 * directly.
 */
#include "episodes/episode07/E07S13C01.h"

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Hesk, Cloud1, Cloud2, Durvan, Man, Pigon, Sun };
enum BubbleId { ManBubble };

constexpr const char* kSheet1 = "E07S13C01_sh01.plist";
constexpr const char* kSheet2 = "E07S13C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = Hesk, .file = "Episode07/Scene13/E07S13C01_hesk.sam", .sheet = kSheet1, .z = 10},
    {.id = Cloud1,
     .file = "Episode07/Scene13/E07S13C01_cloud1.sam",
     .sheet = kSheet1,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Cloud2,
     .file = "Episode07/Scene13/E07S13C01_cloud2.sam",
     .sheet = kSheet1,
     .section = "Active1",
     .loop = Loop::No,
     .z = 10},
    {.id = Durvan, .file = "Episode07/Scene13/E07S13C01_durvan.sam", .sheet = kSheet1, .z = 10},
    {.id = Man, .voiced = "E07S13C01_man", .sheet = kSheet1, .offset = {20, 0}},
    {.id = Pigon,
     .file = "Episode07/Scene13/E07S13C01_pigon.sam",
     .sheet = kSheet2,
     .section = "Active1",
     .loop = Loop::No,
     .z = 15},
    {.id = Sun, .file = "Episode07/Scene13/E07S13C01_sun.sam", .sheet = kSheet2},
};

constexpr int kSongChapter = 1;
constexpr int kLastChapter = 2;
// Used both as the end of moveTOSun and as the start of the last chapter. The two must agree, or
// the picture would jump when the flight hands over to the narration.
constexpr Point kOverTheSun{-560, 0};

constexpr float kRiseSeconds = 10;
constexpr Point kRiseTo{0, 750};
constexpr float kBeforeFlight = 3;
constexpr float kToCentreSeconds = 1.3f;
constexpr Point kScreenCentre{-340, 450};
constexpr float kToCentreRate = 1.5f;
constexpr float kToSunSeconds = 2;
constexpr float kToSunRate = 2.5f;

}  // namespace

bool E07S13C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E07S13C01.plhs", "Episode07/Scene13", kNodes, 1);
}

void E07S13C01Layer::registerTouches() {
    listen(node(Hesk), &E07S13C01Layer::onHeskTouched);
    listen(node(Durvan), &E07S13C01Layer::onDurvanTouched);
    listen(node(Man), &E07S13C01Layer::onManTouched);
}

void E07S13C01Layer::initAnimations() {
    settlePaused(node(Man));
    // A flight cut short by a chapter button would end later and move the camera and the
    // story on again: every chapter starts with the pigeon back on its first frame.
    node(Pigon).play("Active1", Loop::No);
    node(Pigon).pause();
}

void E07S13C01Layer::startAnimations() {
    for (int id : {Hesk, Durvan, Man, Sun}) {
        node(id).resume();
    }
    // A first cloud that is still drifting is left alone, so it does not jump back at a chapter
    // change. It starts afresh when found paused, as after the last chapter, which stops it below
    // and lets the second cloud move instead.
    if (node(Cloud1).isPaused()) {
        node(Cloud1).play("Active1", Loop::No);
    }
    if (chapter() == kLastChapter) {
        node(Cloud2).resume();
        node(Cloud1).pause();
    }
}

void E07S13C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
    case kSongChapter:
        // Going back silences the song.
        AudioManager::sharedManager()->stopMusic();
        node(Cloud2).play("Active1", Loop::No);
        // Held on its first frame until startPigonAnimation resumes it together with the bird.
        node(Cloud2).pause();
        setPosition(0, 0);
        break;
    case kLastChapter:
        // After a full flight the layer is already here; this line matters when the chapter is
        // entered without one.
        setPosition(kOverTheSun);
        break;
    }
}

void E07S13C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onManTurn();
        break;
    case kSongChapter:
        showManText();
        break;
    case kLastChapter:
        narrate(&E07S13C01Layer::onNext);
        break;
    }
}

void E07S13C01Layer::onManTurn() { giveTurn(ManBubble, &E07S13C01Layer::onManSmallBubbleTouched); }

void E07S13C01Layer::onManSmallBubbleTouched(AnimationNode&) { onManTouched(node(Man)); }

// No answer out of turn, and he keeps listening.
void E07S13C01Layer::onManTouched(AnimationNode&) {
    if (endTurn(ManBubble)) {
        onNext();
    }
}

// Answers from Idle1 alone, so a tap during Active1 does not restart the movement.
void E07S13C01Layer::onHeskTouched(AnimationNode& hesk) {
    if (hesk.currentSection() == "Idle1") {
        react(hesk, "Active1");
    }
}

void E07S13C01Layer::onDurvanTouched(AnimationNode& durvan) {
    if (durvan.currentSection() == "Idle1") {
        react(durvan, "Active1");
    }
}

// The man loses his touch for the line and for the flight after it: the end of Active1 plays his
// idle without passing a handler to rest.
void E07S13C01Layer::showManText() {
    if (chapter() == kSongChapter) {
        say(&E07S13C01Layer::tiltDown);
        node(Man).play("Active1", Loop::No);
    }
    node(Man).unregisterTouch();
}

// Runs when the man's line ends. The layer moves for 10 seconds and waits 3 more, so the bird sets
// off 13 seconds after the line.
void E07S13C01Layer::tiltDown() {
    song_ = AudioManager::sharedManager()->playMusic("E07S13C01_TalaElBadru", false);
    inChapter(this, sequence({moveTo(kRiseSeconds, kRiseTo), delay(kBeforeFlight),
                              call(this, &E07S13C01Layer::startPigonAnimation)}));
}

void E07S13C01Layer::startPigonAnimation() {
    node(Pigon).play("Active1", Loop::No);
    AudioManager::sharedManager()->playEffect("E07S13C01_birdFlying");
    node(Cloud2).resume();
}

// Called by the end of the bird's Active1, not by a timer. The layer goes from (0, 750), where
// tiltDown left it, to (-340, 450), and moveTOSun then takes it on to (-560, 0).
void E07S13C01Layer::moveToScreenCenter() {
    inChapter(this, sequence({easeIn(moveTo(kToCentreSeconds, kScreenCentre), kToCentreRate),
                              call(this, &E07S13C01Layer::moveTOSun)}));
}

// Its closing onNext is what ends the song chapter; no tap is needed.
void E07S13C01Layer::moveTOSun() {
    inChapter(this, sequence({easeInOut(moveTo(kToSunSeconds, kOverTheSun), kToSunRate),
                              call(this, &E07S13C01Layer::onNext)}));
}

void E07S13C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Hesk:
        if (section == "Active1") {
            rest(node(Hesk), &E07S13C01Layer::onHeskTouched);
        }
        break;
    case Durvan:
        if (section == "Active1") {
            rest(node(Durvan), &E07S13C01Layer::onDurvanTouched);
        }
        break;
    case Man:
        if (section == "Active1") {
            node(Man).play("Idle1", Loop::Yes);  // he listens again at the next chapter
        }
        break;
    case Pigon:
        if (section == "Active1") {
            // The moves and Active2 start together. The moves last 1.3 + 2 = 3.3 seconds, and the
            // story goes on after them whether or not the bird has finished. Nothing follows
            // Active3, which ends the bird's chain.
            moveToScreenCenter();
            node(Pigon).play("Active2", Loop::No);
        } else if (section == "Active2") {
            node(Pigon).play("Active3", Loop::No);
        }
        break;
    }
}

}  // namespace mokt
