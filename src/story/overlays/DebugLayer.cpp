/*
 * Lays two text lines and two rows of controls over the stage to pause a story scene and adjust
 * the arrow of its current bubble. The handlers look the running scene up at every use instead of
 * keeping it, and the flip and arrow buttons act only while it is paused. setArrowFlip and
 * setArrowState change just what the overlay shows; the button handlers pass the edits to the
 * bubble. Saving collects the places of the bubble and the touch arrows in a dictionary for
 * saveBubble.
 */
#include "story/overlays/DebugLayer.h"

#include <cmath>
#include <cstdio>

#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/bubbles/TextBubbleLayer.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kLineSize = 20;
constexpr float kItemSize = 25;
constexpr int kArrowStates = 7;
constexpr Color3B kChosen{255, 200, 0};

// Rounds down, also below zero: 12.9 gives "12" and -0.5 gives "-1". The 16 characters hold the
// longest 32-bit integer, which takes 11 with its sign, and the closing zero.
std::string wholeNumber(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%i", clampedInteger<int>(std::floor(value)));
    return text;
}

Value placeOf(Point p) {
    return Value(ValueMap{{"x", Value(wholeNumber(p.x))}, {"y", Value(wholeNumber(p.y))}});
}

MenuItemLabel* textItem(const std::string& text, MenuCallback action, Ref<Label>* label) {
    Label* shown = overlayLabel(text, kItemSize);
    if (label) {
        *label = shown;
    }
    // Without a label there is no item; setUpLayer checks for that and fails.
    return shown ? MenuItemLabel::create(shown, std::move(action)) : nullptr;
}

}  // namespace

// Tries Arial first and falls back on the description font when that label cannot be made. The
// result may still be null, so callers check it.
Label* overlayLabel(const std::string& text, float size) {
    if (Label* label = Label::create(text, "Arial", size)) {
        return label;
    }
    return Label::create(text, SceneManager::sharedManager()->getDescFont(), size);
}

// Looks at the direct children only and returns the first overlay, or null when there is none or
// no scene.
DebugLayer* DebugLayer::of(Node* scene) {
    if (!scene) {
        return nullptr;
    }
    for (const auto& child : scene->children()) {
        if (auto* overlay = dynamic_cast<DebugLayer*>(child.get())) {
            return overlay;
        }
    }
    return nullptr;
}

bool DebugLayer::setUpLayer() {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    const Size win = director.winSize();

    firstLine_ = overlayLabel("0", kLineSize);
    secondLine_ = overlayLabel("0", kLineSize);
    if (!firstLine_ || !secondLine_) {
        return false;
    }
    firstLine_->setPosition(win.width / 2, win.height - origin.y - 20);
    secondLine_->setPosition(win.width / 2, win.height - origin.y - 44);
    addChild(firstLine_);
    addChild(secondLine_);

    std::vector<MenuItem*> arrows;
    for (int state = 0; state < kArrowStates; ++state) {
        MenuItem* item = textItem(std::to_string(state),
                                  MenuCallback(this, &DebugLayer::onArrowTouched), nullptr);
        if (!item) {
            return false;
        }
        // The tag carries the arrow state, 0 to 6: onArrowTouched hands it to the bubble, and
        // markArrow compares it to find the item to colour.
        item->setTag(state);
        arrowItems_.push_back(item);
        arrows.push_back(item);
    }
    arrowMenu_ = Menu::create(arrows);
    arrowMenu_->alignItemsHorizontallyWithPadding(12);
    arrowMenu_->setPosition(win.width / 2, origin.y + 70);
    addChild(arrowMenu_);

    flipItem_ = textItem("false", MenuCallback(this, &DebugLayer::onFlipTouched), &flipLabel_);
    pauseItem_ = textItem("Pause", MenuCallback(this, &DebugLayer::onPauseTouched), &pauseLabel_);
    saveItem_ = textItem("Save", MenuCallback(this, &DebugLayer::onSaveTouched), nullptr);
    if (!flipItem_ || !pauseItem_ || !saveItem_) {
        return false;
    }
    controlMenu_ = Menu::createWithItems(flipItem_.get(), pauseItem_.get(), saveItem_.get());
    controlMenu_->alignItemsHorizontallyWithPadding(20);
    controlMenu_->setPosition(win.width / 2, origin.y + 110);
    addChild(controlMenu_);
    // A new overlay starts with the "Pause" label and the arrow row hidden.
    showPaused(false);
    return true;
}

// Null when no scene runs or the running one is not a story scene; callers must allow for both.
PelkScene* DebugLayer::storyScene() const {
    return dynamic_cast<PelkScene*>(Director::shared().runningScene());
}

bool DebugLayer::scenePaused() const {
    const PelkScene* story = storyScene();
    return story && story->paused;
}

void DebugLayer::setFirstLine(const std::string& text) {
    if (firstLine_) {
        firstLine_->setString("First:" + text);
    }
}

void DebugLayer::setSecondLine(const std::string& text) {
    if (secondLine_) {
        secondLine_->setString("First:" + text);
    }
}

void DebugLayer::setArrowFlip(bool flipped) {
    flipped_ = flipped;
    if (flipLabel_) {
        flipLabel_->setString(flipped ? "true" : "false");
    }
}

void DebugLayer::setArrowState(int direction) { markArrow(direction); }

// Recolours the whole row, so the earlier choice turns white again. A direction outside 0 to 6
// leaves no item marked.
void DebugLayer::markArrow(int direction) {
    for (const auto& item : arrowItems_) {
        if (auto* labelItem = dynamic_cast<MenuItemLabel*>(item.get())) {
            labelItem->label()->setColor(item->tag() == direction ? kChosen : colors::kWhite);
        }
    }
}

void DebugLayer::showPaused(bool paused) {
    if (pauseLabel_) {
        pauseLabel_->setString(paused ? "Play" : "Pause");
    }
    if (arrowMenu_) {
        arrowMenu_->setVisible(paused);
    }
}

void DebugLayer::onPauseTouched(MenuItem*) {
    PelkScene* story = storyScene();
    if (!story) {
        return;
    }
    story->pauseScene(!story->paused);
    // Reads the flag again after pauseScene, so the label follows the scene's actual state and not
    // the request.
    showPaused(story->paused);
}

void DebugLayer::onFlipTouched(MenuItem*) {
    // A true result also means that a story scene is running, which is why storyScene() is used
    // below without a null check.
    if (!scenePaused()) {
        return;
    }
    setArrowFlip(!flipped_);
    if (TextBubbleLayer* bubble = storyScene()->currentBubble) {
        // flipped_ already holds the new value here, so the bubble and the label agree.
        bubble->setArrowFlip(flipped_);
    }
}

void DebugLayer::onArrowTouched(MenuItem* item) {
    if (!scenePaused()) {
        return;
    }
    if (TextBubbleLayer* bubble = storyScene()->currentBubble) {
        bubble->setArrowState(item->tag());
    }
    // Marked even when the scene has no current bubble.
    markArrow(item->tag());
}

Value DebugLayer::saveDictionary() const {
    ValueMap edits;
    const PelkScene* story = storyScene();
    if (story && story->currentBubble) {
        const TextBubbleLayer* bubble = story->currentBubble;
        // A bubble without an arrow is saved as not flipped, "0".
        const bool flipped = bubble->arrow() && bubble->arrow()->isFlipX();
        edits["bubble"] = Value(ValueMap{
            {"arrowDirection", Value(std::to_string(bubble->arrowState()))},
            {"arrowFlip", Value(std::string(flipped ? "1" : "0"))},
            {"position", placeOf(bubble->position())},
        });
    }
    // Filled in the order of touchBubbles, so an entry's index is that of its arrow. The list is
    // written even when empty, whereas the "bubble" entry is left out when there is no current
    // bubble.
    ValueArray arrows;
    if (story && story->mainLayer) {
        for (const auto& arrow : story->mainLayer->touchBubbles) {
            arrows.push_back(Value(ValueMap{{"position", placeOf(arrow->position())}}));
        }
    }
    edits["touchAnimations"] = Value(std::move(arrows));
    return Value(std::move(edits));
}

void DebugLayer::onSaveTouched(MenuItem*) { saveBubble(saveDictionary()); }

void DebugLayer::leaveScene() {
    arrowItems_.clear();
    ColorLayer::leaveScene();
}

}  // namespace mokt
