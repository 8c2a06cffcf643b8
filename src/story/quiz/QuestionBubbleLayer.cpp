/*
 * Builds a text bubble from frame pieces, a label and an arrow, and runs its life through actions
 * that end in calls to the delegate. setUpLayer leaves it at scale 0, showBubble makes it grow,
 * and a touch is passed on without judging the answer. The listener picks the way out:
 * hideQuestionBubble shrinks the bubble, while playXAnimation runs the cross, whose end is
 * reported so that hideBubble can follow. Both ways of hiding end in onAfterBubbleHide, so a
 * bubble that goes through both reports twice.
 */
#include "story/quiz/QuestionBubbleLayer.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/bubbles/BubbleFrame.h"
#include "story/bubbles/TextBubbleArrowDirection.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr Color3B kBubbleTextColor{107, 49, 49};
constexpr int kLabelZ = 2;
constexpr float kWidthLimit = 100, kInset = 20;
constexpr float kScaleTime = 0.3f;
constexpr float kFadeTime = 0.3f;

}  // namespace

bool QuestionBubbleLayer::setUpLayer(const std::string& text, int arrowDirection, bool arrowFlip,
                                     bool question) {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    isQuestion = question;
    SceneManager* settings = SceneManager::sharedManager();
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    label_ = Label::create(text, settings->getBubbleFont(), float(settings->getFontSize("Bubble")));
    if (!label_) {
        return false;
    }
    label_->setColor(kBubbleTextColor);
    // The width is settled before the frame is fitted, because fit works from the label's size at
    // that moment.
    if (label_->contentSize().width > kWidthLimit) {
        label_->setDimensions({kWidthLimit, 0});
    }
    const BubbleFrame frame =
        BubbleFrame::make("Hud/TextBubble/textBubbleLT.png", "Hud/TextBubble/textBubbleMid.png",
                          "Hud/TextBubble/textBubbleMid.png", "Hud/TextBubble/textBubbleMid.png");
    frame.addTo(this);
    arrow_ = bubblePiece(question ? "Hud/TextBubble/textBubbleArrow.png"
                                  : "Hud/TextBubble/questionBubbleArrow.png");
    addChild(arrow_);
    frame.fit(label_->contentSize(), kInset);

    // These sizes are read after fit. A centre of 100 by 40, a side 15 wide and a top 12 high put
    // the label at 65, 32, the middle of the 130 by 64 the layer gets below.
    const Size centre = boxOf(frame.centre), side = boxOf(frame.left), top = boxOf(frame.top);
    label_->setPosition(side.width + centre.width / 2, centre.height / 2 + top.height);
    addChild(label_, kLabelZ);
    frame.placeAround(label_->position());

    const Point b = frame.bottom->position();
    const Size bs = boxOf(frame.bottom), as = boxOf(arrow_);
    if (question) {
        arrow_->setPosition(b.x, b.y - bs.height / 2 - as.height / 2 + 2);
    } else {
        arrow_->setFlipX(arrowFlip);
        if (auto x = arrowX(arrowDirection, b, bs, as)) {
            if (arrowDirection == ArrowRightEnd && !arrowFlip) {
                *x += 8;
            }
            arrow_->setPosition(*x, b.y - bs.height / 2 - as.height / 2 + 9);
        }
    }
    const Size size{centre.width + 2 * side.width, centre.height + 2 * top.height};
    setColor(colors::kBlack);
    // The layer's own black fill stays unseen and only the pieces show, so hideBubble has to fade
    // the children.
    setOpacity(0);
    setContentSize(size);
    setScale(0);

    const float contentScale = Director::shared().contentScaleFactor();
    cross_ = AnimationNode::create("Hud/questionBubbleX.sam", kCrossId, this, "Hud_sh01.plist");
    if (cross_) {
        cross_->setScale(1 / contentScale);
        // Played here and paused a few lines on, so the figure stands still until playXAnimation
        // resumes it.
        cross_->play("Idle1", Loop::No);
        cross_->setPosition(size.width / (2 * contentScale), size.height / (2 * contentScale));
        addChild(cross_);
        cross_->pause();
    }
    return true;
}

void QuestionBubbleLayer::showBubble(float delaySeconds) {
    runAction(sequence(delay(delaySeconds), easeIn(scaleTo(kScaleTime, 1), 3),
                       call(this, &QuestionBubbleLayer::afterShow)));
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

void QuestionBubbleLayer::hideQuestionBubble(float delaySeconds) {
    runAction(sequence(delay(delaySeconds), easeOut(scaleTo(kScaleTime, 0), 3),
                       call(this, &QuestionBubbleLayer::afterHide)));
}

void QuestionBubbleLayer::hideBubble(float delaySeconds) {
    if (hidden_) {
        return;
    }
    hidden_ = true;
    // A faded bubble takes no touches, also when its answer came through its figure.
    setTouchEnabled(false);
    for (const auto& child : children()) {
        child->runAction(sequence(delay(delaySeconds), easeOut(fadeOut(kFadeTime), 3)));
    }
    // This waits as long as the fades take: with a delay of 0.6 the pieces fade from 0.6 to 0.9 s,
    // and afterHide comes at 0.9.
    runAction(
        sequence(delay(delaySeconds + kFadeTime), call(this, &QuestionBubbleLayer::afterHide)));
}

void QuestionBubbleLayer::playXAnimation() {
    // Marked before the cross runs, so the quiz refuses a second answer from this bubble in the
    // meantime.
    crossedOut_ = true;
    AudioManager::sharedManager()->playEffect("Bubble_CrossOut");
    if (cross_) {
        cross_->resume();
    }
}

void QuestionBubbleLayer::afterShow() {
    if (QuestionBubbleDelegate* listener = delegate.get()) {
        listener->onAfterBubbleShow(this);
    }
}

void QuestionBubbleLayer::afterHide() {
    if (QuestionBubbleDelegate* listener = delegate.get()) {
        listener->onAfterBubbleHide(this);
    }
}

bool QuestionBubbleLayer::touchBegan(Touch* touch) {
    // The bounding box is in the parent's coordinates, so the touch is converted there too.
    if (!parent() || !boundingBox().contains(parent()->convertToNodeSpace(touch->location()))) {
        return false;
    }
    // The listener may let go of the bubble, and setTouchEnabled still has to run on it.
    Ref<QuestionBubbleLayer> keep = this;
    if (QuestionBubbleDelegate* listener = delegate.get()) {
        listener->onBubbleTouched(this);
    }
    // The first touch that hits ends the bubble's touches, whether or not the listener took it as
    // an answer.
    setTouchEnabled(false);
    return true;
}

void QuestionBubbleLayer::OnAnimSectionEnd(int id, const std::string&) {
    if (id != kCrossId || !cross_) {
        return;
    }
    // cross_ is emptied first, so another section end stops at the check above; the local
    // reference keeps the node alive until it has been removed.
    Ref<AnimationNode> cross = std::exchange(cross_, nullptr);
    cross->pause();
    cross->removeFromParent();
    if (QuestionBubbleDelegate* listener = delegate.get()) {
        listener->onAnimationXEnded(this);
    }
}

void QuestionBubbleLayer::leaveScene() {
    removeAllChildren();
    ColorLayer::leaveScene();
}

}  // namespace mokt
