/*
 * Passes the turn between two figures: when a step ends, giveTurn offers a bubble to the next
 * speaker, and a tap on the bubble or on the figure ends in the same nextOrReact call. initChapter
 * sets the scale and background position a chapter begins from, and startChapter then starts its
 * motion or speech. When a section other than Idle1 ends, the figure goes back to rest with its
 * touch handler.
 */
#include "episodes/episode07/E07S09C01.h"

#include "episodes/episode07/DoorMusicSpan.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"

namespace mokt {
namespace {

enum NodeId { Dorvek, Miskel };
// The order differs from NodeId: Miskel is node 1 but bubble 0, so the two kinds of id cannot
// stand in for each other.
enum BubbleId { MiskelBubble, DorvekBubble };

constexpr const char* kSheet = "E07S09C01_01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E07S09C01_dorvek", .sheet = kSheet},
    {.id = Miskel, .voiced = "E07S09C01_miskel", .sheet = kSheet},
};

constexpr float kZoomSeconds = 10;
constexpr float kTalkScale = 0.75f;
// Where the background starts before it slides into place.
constexpr Point kBackgroundRaise{0, 15};

}  // namespace

bool E07S09C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S09C01.plhs", "Episode07/Scene09", kNodes, 2)) {
        return false;
    }
    background_ = loader->sprite("E07S09C01_bg1");
    if (!background_) {
        log("error: E07S09C01.plhs lacks E07S09C01_bg1");
        return false;
    }
    // Kept before a chapter moves the sprite, since initChapter and zooomOut both measure from
    // this point. The music starts last, after the checks that can still make the set-up fail.
    backgroundPosition_ = background_->position();
    music_ = door_music::start();
    return true;
}

void E07S09C01Layer::registerTouches() {
    listen(node(Dorvek), &E07S09C01Layer::onDorvekTouched);
    listen(node(Miskel), &E07S09C01Layer::onMiskelTouched);
}

void E07S09C01Layer::initAnimations() { settlePaused({Dorvek, Miskel}); }

void E07S09C01Layer::startAnimations() {
    node(Dorvek).resume();
    node(Miskel).resume();
}

void E07S09C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        setScale(1);
        background_->setPosition(backgroundPosition_ + kBackgroundRaise);
        break;
    case 1:
    case 2:
        // The state zooomOut ends in, set outright so that a speech chapter does not depend on the
        // zoom having run.
        setScale(kTalkScale);
        background_->setPosition(backgroundPosition_);
        break;
    }
}

void E07S09C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        zooomOut();  // no narration
        break;
    case 1:
        showMiskelText();
        break;
    case 2:
        showDorvekText();
        break;
    }
}

void E07S09C01Layer::zooomOut() {
    // Both moves last 10 s, so the background comes down its 15 units just as the scale reaches
    // 0.75. Miskel's turn follows the zoom in the sequence and cannot come before its end.
    inChapter(this, sequence({scaleTo(kZoomSeconds, kTalkScale),
                              call(this, &E07S09C01Layer::onMiskelTurn)}));
    inChapter(background_, moveTo(kZoomSeconds, backgroundPosition_));
}

void E07S09C01Layer::showMiskelText() {
    node(Miskel).unregisterTouch();
    if (chapter() == 1) {
        say(&E07S09C01Layer::onDorvekTurn);
        node(Miskel).play("Active1", Loop::No);
    }
}

void E07S09C01Layer::showDorvekText() {
    node(Dorvek).unregisterTouch();
    if (chapter() == 2) {
        say(&E07S09C01Layer::onNext);
        node(Dorvek).play("Active1", Loop::No);
    }
}

void E07S09C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E07S09C01Layer::onMiskelSmallBubbleTouched);
}

// Dorvek's arrow goes straight to his own handler; a tap on it counts as a tap on him.
void E07S09C01Layer::onDorvekTurn() { giveTurn(DorvekBubble, &E07S09C01Layer::onDorvekTouched); }

void E07S09C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E07S09C01Layer::onMiskelTouched(AnimationNode& miskel) {
    onSpeakerTouched(miskel, MiskelBubble);
}

// The node passed in may be Dorvek's bubble, so it is ignored and his own node is used.
void E07S09C01Layer::onDorvekTouched(AnimationNode&) {
    onSpeakerTouched(node(Dorvek), DorvekBubble);
}

void E07S09C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT");
}

void E07S09C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Active1 and NT lead back to rest; the end of the idle section itself needs no new start.
    if (section == "Idle1") {
        return;
    }
    switch (id) {
    case Dorvek:
        rest(node(Dorvek), &E07S09C01Layer::onDorvekTouched);
        break;
    case Miskel:
        rest(node(Miskel), &E07S09C01Layer::onMiskelTouched);
        break;
    }
}

void E07S09C01Layer::beforeLeaveScene() {
    SceneLayer::beforeLeaveScene();
    door_music::stopOutside(music_);
}

}  // namespace mokt
