/*
 * Plays a short exchange in three chapters: a camera pull-back, the man's line, then Miskel's
 * answer. Each step starts the next through a callback: the end of the pull-back gives the man the
 * turn, his line gives it to Miskel, and Miskel's line leads to onNext. A tap on a speaker and a
 * tap on that speaker's bubble end in the same handler. The methods with Quraishi in their names
 * act on the Man node.
 */
#include "episodes/episode06/E06S08C01.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

enum NodeId { Miskel, Man };
enum BubbleId { MiskelBubble, ManBubble };

constexpr const char* kSheet = "E06S08C01_sh01.plist";

// Added to the origin for the start of chapter 0 and taken off again by the walks, so a changed
// offset moves the start and leaves the end at the origin.
constexpr Point kMiskelOffset{30, 0};
constexpr Point kManOffset{-80, 0};

constexpr NodeRow kNodes[] = {
    {.id = Miskel, .voiced = "E06S08C01_miskel", .sheet = kSheet, .offset = kMiskelOffset},
    {.id = Man, .voiced = "E06S08C01_man", .sheet = kSheet, .offset = kManOffset},
};

// The first framing is close; the pull-back ends on the framing of the two lines.
constexpr float kCloseScale = 1.1f;
constexpr float kWideScale = 0.7f;
constexpr float kZoomSeconds = 7;
constexpr float kZoomEasing = 2;
// The man starts walking in a little after the camera.
constexpr float kEntranceWait = 3;
constexpr float kEntranceSeconds = 3;
constexpr float kEntranceEasing = 1.5f;

}  // namespace

bool E06S08C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E06S08C01.plhs", "Episode06/Scene08", kNodes, 2);
}

void E06S08C01Layer::registerTouches() {
    listen(node(Man), &E06S08C01Layer::onQuraishiTouched);
    listen(node(Miskel), &E06S08C01Layer::onMiskelTouched);
}

void E06S08C01Layer::initAnimations() { settlePaused({Man, Miskel}); }

void E06S08C01Layer::startAnimations() {
    node(Miskel).resume();
    node(Man).resume();
}

void E06S08C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        node(Man).setPosition(origin() + kManOffset);
        node(Miskel).setPosition(origin() + kMiskelOffset);
        setScale(kCloseScale);
        break;
    // Both line chapters set the end of the pull-back outright, so they look the same when entered
    // without it.
    case 1:
    case 2:
        setScale(kWideScale);
        node(Man).setPosition(origin());
        node(Miskel).setPosition(origin());
        break;
    }
}

void E06S08C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        zoomOut();
        break;
    case 1:
        showQuraishiText();
        break;
    case 2:
        showMiskelText();
        break;
    }
}

// Miskel steps into the middle with the camera; the man follows a little later.
void E06S08C01Layer::zoomOut() {
    inChapter(this, sequence(easeInOut(scaleTo(kZoomSeconds, kWideScale), kZoomEasing),
                             call(this, &E06S08C01Layer::onQuraishiTurn)));
    AnimationNode& miskel = node(Miskel);
    // The target is reckoned from the current x: origin + 30 - 30. initChapter must have placed
    // Miskel first, since a walk begun at the origin would end 30 too far left.
    inChapter(&miskel,
              easeInOut(moveTo(kZoomSeconds, {miskel.position().x - kMiskelOffset.x, origin().y}),
                        kZoomEasing));
    inChapter(this, sequence(delay(kEntranceWait), call(this, &E06S08C01Layer::enterCharacters)));
}

void E06S08C01Layer::enterCharacters() {
    // In later chapters the man already stands at the origin, and taking off -80 would carry him
    // 80 to the right.
    if (chapter() != 0) {
        return;
    }
    AnimationNode& man = node(Man);
    // Three seconds of waiting and three of walking bring him in at second six, one second before
    // the camera stops and his turn begins.
    inChapter(&man, easeOut(moveTo(kEntranceSeconds, {man.position().x - kManOffset.x, origin().y}),
                            kEntranceEasing));
}

void E06S08C01Layer::showQuraishiText() {
    if (chapter() == 1) {
        node(Man).play("Active1", Loop::No);
        say(&E06S08C01Layer::onMiskelTurn);
    }
    // The tap handler comes off here and is handed to rest when the section ends, in
    // OnAnimSectionEnd.
    node(Man).unregisterTouch();
}

void E06S08C01Layer::showMiskelText() {
    if (chapter() == 2) {
        node(Miskel).play("Active1", Loop::No);
        say(&E06S08C01Layer::onNext);
    }
    node(Miskel).unregisterTouch();
}

void E06S08C01Layer::onQuraishiTurn() {
    giveTurn(ManBubble, &E06S08C01Layer::onQuraishiSmallBubbleTouched);
}

void E06S08C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E06S08C01Layer::onMiskelSmallBubbleTouched);
}

void E06S08C01Layer::onQuraishiSmallBubbleTouched(AnimationNode&) { onQuraishiTouched(node(Man)); }

void E06S08C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E06S08C01Layer::onQuraishiTouched(AnimationNode& man) { nextOrReact(man, ManBubble, "NT"); }

void E06S08C01Layer::onMiskelTouched(AnimationNode& miskel) {
    nextOrReact(miskel, MiskelBubble, "NT1");
}

void E06S08C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (section == "Idle1") {
        return;
    }
    switch (id) {
    case Miskel:
        rest(node(Miskel), &E06S08C01Layer::onMiskelTouched);
        break;
    case Man:
        rest(node(Man), &E06S08C01Layer::onQuraishiTouched);
        break;
    }
}

}  // namespace mokt
