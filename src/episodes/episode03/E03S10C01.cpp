/*
 * Runs a two-chapter scene around one speaker and two props. Chapter 0 waits for a touch on
 * Fendral or his bubble, both of which end in onFendralTouched; chapter 1 plays his speech and
 * moves on when it is over. The props take no part in the story: they react to a touch, and
 * OnAnimSectionEnd hands them back to rest with the same handler.
 */
#include "episodes/episode03/E03S10C01.h"

namespace mokt {
namespace {

enum NodeId { Front, Lights, Vaz, Fendral, WinLight };
enum BubbleId { FendralBubble };

constexpr const char* kSheet = "E03S10C01_01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = WinLight, .file = "Episode03/Scene10/E03S10C01_winLight.sam", .sheet = kSheet},
    {.id = Vaz, .file = "Episode03/Scene10/E03S10C01_vaz.sam", .sheet = kSheet},
    {.id = Fendral, .voiced = "E03S10C01_fendral", .sheet = kSheet},
    {.id = Lights, .file = "Episode03/Scene10/E03S10C01_lights.sam", .sheet = kSheet},
    {.id = Front, .file = "Episode03/Scene10/E03S10C01_front.sam", .sheet = kSheet},
};

constexpr Point kFendralAt{260, 190};

}  // namespace

bool E03S10C01Layer::setUpLayer() {
    // The last argument, 1, matches the single entry of BubbleId.
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E03S10C01.plhs", "Episode03/Scene10", kNodes, 1)) {
        return false;
    }
    saveNodesInOrder({Front, Lights, Vaz, Fendral, WinLight});
    return true;
}

void E03S10C01Layer::registerTouches() {
    listen(node(Front), &E03S10C01Layer::onFrontTouched);
    listen(node(Vaz), &E03S10C01Layer::onVazTouched);
    listen(node(Fendral), &E03S10C01Layer::onFendralTouched);
}

// The nodes keep their state from chapter to chapter.
void E03S10C01Layer::startAnimations() {
    for (int id : {Front, Lights, Vaz, WinLight}) {
        node(id).resume();
    }
    settle(node(Fendral));
    node(Fendral).resume();
}

void E03S10C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onFendralTurn();
        break;
    case 1:
        showFendralBubble();
        break;
    }
}

void E03S10C01Layer::onFendralTurn() {
    giveTurn(FendralBubble, &E03S10C01Layer::onFendralSmallBubbleTouched);
}

void E03S10C01Layer::showFendralBubble() {
    // Dropped here as well as in onFendralTouched, so that a touch during the speech can't call
    // onNext before it is over.
    node(Fendral).unregisterTouch();
    say(&E03S10C01Layer::onNext, ArrowLeftEnd, kFendralAt);
    node(Fendral).play("Active1", Loop::No);
}

void E03S10C01Layer::onFendralSmallBubbleTouched(AnimationNode&) {
    onFendralTouched(node(Fendral));
}

// A touch on him moves on whether or not his arrow shows yet.
void E03S10C01Layer::onFendralTouched(AnimationNode& fendral) {
    // The arrow and the listener go before onNext, so that a second touch can't move the story on
    // again.
    endTurn(FendralBubble);
    fendral.unregisterTouch();
    onNext();
}

// The two props' sounds are each other's, as the sound files have them.
void E03S10C01Layer::onFrontTouched(AnimationNode& front) {
    react(front, "Active1", "E03S10C01_vase");
}

void E03S10C01Layer::onVazTouched(AnimationNode& vase) {
    react(vase, "Active1", "E03S10C01_PotsOnTable");
}

void E03S10C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Only Active1 has a follow-up. Without this test the end of Idle1 would start Fendral's Idle1
    // anew.
    if (section != "Active1") {
        return;
    }
    switch (id) {
    case Front:
        rest(node(Front), &E03S10C01Layer::onFrontTouched);
        break;
    case Vaz:
        rest(node(Vaz), &E03S10C01Layer::onVazTouched);
        break;
    case Fendral:
        // Unlike the props, he gets no touch handler back, so he idles without moving the story
        // on.
        node(Fendral).play("Idle1", Loop::Yes);
        break;
    }
}

}  // namespace mokt
