/*
 * Carries a five-chapter story forward on touches, narration ends and animation ends. initChapter
 * lays out the picture a chapter begins with, startChapter sets it moving and gives narrate the
 * step that follows, and OnAnimSectionEnd chains the sections of canvas, hands and stones. Chapter
 * 1 ends once the four hands have moved, chapter 2 on an upward swipe, the others with their
 * narration. setUpLayer must succeed first, since later methods use hands_ and the two fronts
 * without a null test.
 */
#include "episodes/episode03/E03S07C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/gesture/SwipeRecognizer.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"

namespace mokt {
namespace {

enum NodeId { Canvas, Hand1, Hand2, Hand3, Hand4, Stone1, Stone2 };

constexpr const char* kSheet02 = "E03S07C01_02_sh02.plist";
constexpr const char* kSheet03 = "E03S07C01_03_sh03.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Canvas,
     .file = "Episode03/Scene07/E03S07C01_canvas.sam",
     .sheet = kSheet02,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Hand4,
     .file = "Episode03/Scene07/E03S07C01_hand4.sam",
     .sheet = kSheet02,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Hand1,
     .file = "Episode03/Scene07/E03S07C01_hand1.sam",
     .sheet = kSheet02,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Hand2,
     .file = "Episode03/Scene07/E03S07C01_hand2.sam",
     .sheet = kSheet02,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Hand3,
     .file = "Episode03/Scene07/E03S07C01_hand3.sam",
     .sheet = kSheet02,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Stone1,
     .file = "Episode03/Scene07/E03S07C01_stone1.sam",
     .sheet = kSheet03,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Stone2,
     .file = "Episode03/Scene07/E03S07C01_stone2.sam",
     .sheet = kSheet03,
     .section = "Active1",
     .loop = Loop::No},
};

constexpr int kHands = 4;
constexpr Point kTiltUp{0, -202};
constexpr float kTiltSeconds = 2;
// The last chapter starts where the tilt ended, give or take.
constexpr Point kHighPosition{0, -200};

constexpr float kEaseRate = 3;
constexpr float kZoomOutDelay = 0.3f;
constexpr float kZoomOutSeconds = 6;
constexpr float kZoomOutScale = 0.5f;
constexpr Point kZoomOutMove{0, -50};
constexpr float kFrontInScale = 1.2f;
constexpr Color3B kFrontInColour{50, 50, 50};
constexpr Point kFront01Out{-200, 100};
constexpr Point kFront02Out{200, 100};

}  // namespace

bool E03S07C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E03S07C01.plhs", "Episode03/Scene07", kNodes, 0)) {
        return false;
    }
    saveNodesInOrder({Canvas, Hand1, Hand2, Hand3, Hand4, Stone1, Stone2});
    // The array runs from hand 1 to hand 4, unlike kNodes, where hand 4 is made first. Auto-play
    // uses handsCounter_ as an index into it, so the order here is the order in which the hands
    // then move.
    hands_ = {&node(Hand1), &node(Hand2), &node(Hand3), &node(Hand4)};
    front01_ = loader->sprite("E03S07C01_front01");
    front02_ = loader->sprite("E03S07C01_front02");
    if (!front01_ || !front02_) {
        log("error: E03S07C01.plhs lacks a front sprite");
        return false;
    }
    // The laid-out places are kept because zoomOut moves the fronts by an offset. Without them
    // initAnimations could not put the fronts back, and each replay would start 200 further out.
    front01Position_ = front01_->position();
    front02Position_ = front02_->position();
    return true;
}

// Every chapter starts from the first picture. The canvas and the stones are shown again too,
// so that stepping back from the stone's rise finds them where the scene began.
void E03S07C01Layer::initAnimations() {
    for (const NodeRow& row : kNodes) {
        AnimationNode& n = node(row.id);
        n.setPosition(origin());
        n.play("Active1", Loop::No);
        n.pause();
        n.setVisible(true);
    }
    front01_->setPosition(front01Position_);
    front02_->setPosition(front02Position_);
    for (Sprite* front : {front01_, front02_}) {
        front->setScale(1);
        front->setColor(colors::kWhite);
    }
    setPosition(0, 0);
    setScale(1);
    // Back to zero, so that four new touches are needed and auto-play begins with hands_[0] again.
    handsCounter_ = 0;
}

void E03S07C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 1:
        // Active1 belongs to chapter 0. From here on the canvas waits at the start of Active2, the
        // section that plays when the stone is lifted.
        node(Canvas).play("Active2", Loop::No);
        node(Canvas).pause();
        break;
    case 2:
        for (AnimationNode* hand : hands_) {
            hand->setVisible(false);
        }
        node(Stone1).play("Active1", Loop::No);
        node(Stone1).pause();
        node(Canvas).play("Active2", Loop::No);
        node(Canvas).pause();
        break;
    case 3:
        // Canvas and Stone1 have done their part once the stone is up. Stone2 stands alone in
        // Idle1, the rest that follows its Active1.
        node(Canvas).setVisible(false);
        node(Stone1).setVisible(false);
        node(Stone2).play("Idle1", Loop::Yes);
        break;
    case 4:
        setPosition(kHighPosition);
        node(Canvas).setVisible(false);
        node(Stone1).setVisible(false);
        node(Stone2).play("Idle2", Loop::No);
        break;
    }
}

void E03S07C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        node(Canvas).resume();
        narrate(&E03S07C01Layer::onNext);
        break;
    case 1:
        for (AnimationNode* hand : hands_) {
            hand->resume();
        }
        narrate(&E03S07C01Layer::activeateHands);
        break;
    case 2:
        node(Stone1).play("Active1", Loop::No);
        node(Canvas).play("Active2", Loop::No);
        narrate(&E03S07C01Layer::registerSwipe);
        break;
    case 3:
        afterSwipe();
        break;
    case 4:
        narrate(&E03S07C01Layer::onNext);
        zoomOut();
        break;
    }
}

void E03S07C01Layer::endChapter() {
    SceneLayer::endChapter();
    disarm();
}

void E03S07C01Layer::disarm() {
    for (AnimationNode* hand : hands_) {
        hand->unregisterTouch();
    }
    if (swipe_) {
        // swipe_ may already be empty here, since didSwipe drops it as well. clearTarget comes
        // before the removal, so that the recognizer can no longer call this layer.
        swipe_->clearTarget();
        swipe_->removeFromParent();
        swipe_ = nullptr;
    }
}

// In auto-play the hands move by themselves, hand 1 to hand 4; otherwise each waits for its
// touch.
void E03S07C01Layer::activeateHands() {
    if (SceneManager::sharedManager()->autoPlay) {
        onHandTouched(*hands_[size_t(handsCounter_)]);
        return;
    }
    for (AnimationNode* hand : hands_) {
        listen(*hand, &E03S07C01Layer::onHandTouched);
    }
}

void E03S07C01Layer::onHandTouched(AnimationNode& hand) {
    // The count goes up at the touch, not at the end of the move. As the hand also stops
    // listening, it can't be counted twice: touching hands 3, 1, 4, 2 gives 1, 2, 3, 4, and the
    // counter stops at kHands.
    ++handsCounter_;
    hand.play("Active2", Loop::No);
    hand.unregisterTouch();
}

void E03S07C01Layer::registerSwipe() {
    swipe_ = SwipeRecognizer::create(kSwipeUp, SwipeCallback(this, &E03S07C01Layer::didSwipe));
    addChild(swipe_);
    if (SceneManager::sharedManager()->autoPlay) {
        // Auto-play makes up an upward swipe and takes the same path as a real one. The recognizer
        // exists by then, so didSwipe takes it down as usual.
        didSwipe(Swipe{.direction = kSwipeUp, .recognizer = swipe_.get()});
    }
}

void E03S07C01Layer::didSwipe(const Swipe&) {
    // The recognizer goes before onNext, so that a second swipe can't move the story on twice.
    if (swipe_) {
        swipe_->clearTarget();
        swipe_->removeFromParent();
        swipe_ = nullptr;
    }
    onNext();
}

// The stone goes up to its place while the camera follows it.
void E03S07C01Layer::afterSwipe() {
    node(Stone2).play("Active2", Loop::No);
    narrate(&E03S07C01Layer::onNext);
    tiltUp();
}

void E03S07C01Layer::tiltUp() { inChapter(this, moveBy(kTiltSeconds, kTiltUp)); }

// The fronds come in close and dark, and the camera draws back while they pass out again.
void E03S07C01Layer::zoomOut() {
    for (Sprite* front : {front01_, front02_}) {
        front->setScale(kFrontInScale);
        front->setColor(kFrontInColour);
    }
    // Wraps an action in its own delayed sequence, so that all of them run side by side and end
    // 0.3 + 6 = 6.3 seconds after the call. The layer goes from scale 1 to 0.5 while it moves from
    // (0, -200) to (0, -250); the fronts spread, shrink from 1.2 to 1 and lighten to white.
    const auto later = [this](Node* target, ActionInterval* action) {
        inChapter(target, sequence(delay(kZoomOutDelay), action));
    };
    later(this, easeInOut(scaleTo(kZoomOutSeconds, kZoomOutScale), kEaseRate));
    later(this, easeInOut(moveBy(kZoomOutSeconds, kZoomOutMove), kEaseRate));
    later(front01_, easeInOut(moveBy(kZoomOutSeconds, kFront01Out), kEaseRate));
    later(front02_, easeInOut(moveBy(kZoomOutSeconds, kFront02Out), kEaseRate));
    for (Sprite* front : {front01_, front02_}) {
        later(front, scaleTo(kZoomOutSeconds, 1));
        later(front, tintTo(kZoomOutSeconds, colors::kWhite));
    }
}

void E03S07C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Canvas:
        if (section == "Active1" || section == "Active2") {
            node(Canvas).pause();
        }
        break;
    case Hand1:
    case Hand2:
    case Hand3:
    case Hand4:
        if (section == "Active1") {
            node(id).play("Idle1", Loop::Yes);
        } else if (section == "Active2") {
            node(id).pause();
            // In auto-play the counter is 1 after the first hand, so hands_[1] is next; at 4 the
            // lift begins. As touches are counted at once, after four quick ones the first Active2
            // to end starts the lift for all the hands.
            if (handsCounter_ < kHands) {
                if (SceneManager::sharedManager()->autoPlay) {
                    onHandTouched(*hands_[size_t(handsCounter_)]);
                }
            } else {
                // All four hold their corner: the stone goes up on its cloth.
                node(Stone1).play("Active1", Loop::No);
                node(Canvas).play("Active2", Loop::No);
                for (AnimationNode* hand : hands_) {
                    hand->play("Active3", Loop::No);
                }
                onNext();
            }
        }
        break;
    case Stone1:
        if (section == "Active1") {
            // Stone1 hands over to Stone2, which has waited at the start of its Active1 since
            // initAnimations.
            node(Stone1).pause();
            node(Stone2).resume();
        }
        break;
    case Stone2:
        if (section == "Active1") {
            node(Stone2).play("Idle1", Loop::Yes);
        } else if (section == "Active2") {
            node(Stone2).play("Active3", Loop::No);
        } else if (section == "Active3") {
            node(Stone2).play("Idle2", Loop::Yes);
        }
        break;
    }
}

}  // namespace mokt
