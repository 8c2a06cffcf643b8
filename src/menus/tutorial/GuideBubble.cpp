/*
 * Sizes a box around the text, stretches the middle picture to fill it and hangs the arrow below.
 * Showing and hiding are eased scale actions, each ending in a private step that calls the owner's
 * callback. Hiding also takes the bubble out of its parent before the owner is told.
 */
#include "menus/tutorial/GuideBubble.h"

#include "platform/actions/Actions.h"
#include "platform/render/Sprite.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr Color3B kBubbleTextColor{107, 49, 49};
constexpr float kPadding = 10;
constexpr float kEaseRate = 3;

// An empty sprite stands in for a picture that fails to load, so callers need no null test.
Sprite* piece(const std::string& file) {
    Sprite* sprite = Sprite::createWithFile(file);
    return sprite ? sprite : Sprite::create();
}

}  // namespace

bool GuideBubble::setUpLayer(const std::string& text, float maxWidth) {
    if (!ColorLayer::setUpLayer(Color4B{0, 0, 0, 0})) {
        return false;
    }
    SceneManager* settings = SceneManager::sharedManager();
    const float size = float(settings->getFontSize("12"));
    label = Label::create(text, settings->getBubbleFont(), size);
    if (!label) {
        return false;
    }
    // Only longer text is wrapped; a short line keeps its natural width. The size is read
    // afterwards, since wrapping changes it.
    if (label->contentSize().width > maxWidth) {
        label->setDimensions({maxWidth, 0});
    }
    label->setColor(kBubbleTextColor);
    const Size text_ = label->contentSize();
    // Text of 100 by 20 gives a box of 120 by 40.
    const Size box{text_.width + 2 * kPadding, text_.height + 2 * kPadding};
    setContentSize(box);

    // The middle piece stretched behind the text, the arrow under its left end.
    Sprite* middle = piece("Hud/TextBubble/textBubbleMid.png");
    const Size mid = middle->contentSize();
    if (mid.width > 0 && mid.height > 0) {
        middle->setScale(box.width / mid.width, box.height / mid.height);
    }
    middle->setPosition(box.width / 2, box.height / 2);
    addChild(middle);
    Sprite* arrow = piece("Hud/TextBubble/textBubbleArrow.png");
    // An arrow 20 high is centred at -6, so its top reaches 4 points into the box.
    arrow->setPosition(kPadding + arrow->contentSize().width / 2,
                       -arrow->contentSize().height / 2 + 4);
    addChild(arrow);
    label->setPosition(box.width / 2, box.height / 2);
    addChild(label, 2);
    setIgnoresAnchorForPosition(false);
    setAnchorPoint({0, 0});
    return true;
}

void GuideBubble::showBubble(float seconds) {
    runAction(
        sequence(easeInOut(scaleTo(seconds, 1), kEaseRate), call(this, &GuideBubble::afterShow)));
}

void GuideBubble::hideBubble(float seconds) {
    runAction(
        sequence(easeInOut(scaleTo(seconds, 0), kEaseRate), call(this, &GuideBubble::afterHide)));
}

void GuideBubble::afterShow() { onAfterShow(this); }

void GuideBubble::afterHide() {
    // Leaving the parent may drop the last other reference, so this one keeps the bubble alive
    // through the callback.
    Ref<GuideBubble> keep = this;
    Callback<GuideBubble*> told = onAfterHide;
    removeFromParent();
    told(this);
}

}  // namespace mokt
