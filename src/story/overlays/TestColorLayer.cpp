/*
 * Lays out four coloured knobs in rows and turns a knob's place on its track into one channel of a
 * colour. touchBegan picks up a visible knob, touchMoved slides it and reports the colour, and
 * touchEnded lets it go. The row number ties the parts together: the knob, the label and the
 * channel at one index belong to each other, so their orders must stay in step.
 */
#include "story/overlays/TestColorLayer.h"

#include <algorithm>

#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/overlays/DebugLayer.h"

namespace mokt {
namespace {

constexpr float kLabelSize = 20;
constexpr float kRowGap = 30;
constexpr Color4B kKnobColours[] = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {128, 128, 128, 255}};

}  // namespace

bool TestColorLayer::setUpLayer() {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    trackLeft_ = origin.x + 10;
    const float top = director.winSize().height - origin.y - 40;
    for (size_t row = 0; row < std::size(kKnobColours); ++row) {
        ColorLayer* knob = ColorLayer::create(kKnobColours[row], kKnobSize, kKnobSize);
        Label* label = overlayLabel("TEST", kLabelSize);
        if (!knob || !label) {
            return false;
        }
        const float y = top - float(row) * kRowGap;
        knob->setPosition(trackLeft_, y);
        label->setPosition(trackLeft_ + kTrackLength + kKnobSize + 40, y + kKnobSize / 2);
        addChild(knob);
        addChild(label);
        knobs_.push_back(knob);
        labels_.push_back(label);
    }
    Label* showHide = overlayLabel("Show/Hide", kLabelSize);
    if (!showHide) {
        return false;
    }
    Menu* menu = Menu::createWithItems(
        MenuItemLabel::create(showHide, MenuCallback(this, &TestColorLayer::onShowHideTouched)));
    // The button takes a fifth row: with top at 280 the sliders sit at 280, 250, 220 and 190, and
    // the menu at 160.
    menu->setPosition(trackLeft_ + 60, top - 4 * kRowGap);
    addChild(menu);
    return true;
}

void TestColorLayer::onShowHideTouched(MenuItem*) {
    shown_ = !shown_;
    for (const auto& knob : knobs_) {
        knob->setVisible(shown_);
    }
    for (const auto& label : labels_) {
        label->setVisible(shown_);
    }
}

void TestColorLayer::afterSceneShown() {
    ColorLayer::afterSceneShown();
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

bool TestColorLayer::touchBegan(Touch* touch) {
    const Point at = convertToNodeSpace(touch->location());
    for (const auto& knob : knobs_) {
        if (knob->isVisible() && knob->boundingBox().contains(at)) {
            dragged_ = knob;
            return true;
        }
    }
    return false;
}

void TestColorLayer::touchMoved(Touch* touch) {
    if (!dragged_) {
        return;
    }
    // The clamp keeps x - trackLeft_ within 0 to 255, which the byte below needs. With trackLeft_
    // at 10, a knob at 110 gives 100, and a drag past 265 stays at 265 and gives 255.
    const float x = std::clamp(dragged_->position().x + touch->delta().x, trackLeft_,
                               trackLeft_ + kTrackLength);
    dragged_->setPosition(x, dragged_->position().y);
    // dragged_ was taken from knobs_, so the search finds it and the row is 0 to 3.
    const auto row = size_t(std::find(knobs_.begin(), knobs_.end(), dragged_) - knobs_.begin());
    const auto value = uint8_t(x - trackLeft_);
    uint8_t* channels[] = {&colour_.r, &colour_.g, &colour_.b, &colour_.a};
    *channels[row] = value;
    labels_[row]->setString(std::to_string(value));
    if (TestColorLayerDelegate* listener = delegate.get()) {
        listener->onValueChanged(colour_);
    }
}

void TestColorLayer::touchEnded(Touch*) { dragged_ = nullptr; }

}  // namespace mokt
