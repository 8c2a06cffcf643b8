/*
 * Runs a menu whose items are child nodes, driven by one finger at a time. A touch that begins on
 * an item selects it, moving shifts the selection, and lifting activates the item still under the
 * finger. The selected item and the tracked touch id carry this state between the handlers, and
 * disabling the menu or leaving the scene clears both.
 */
#include "platform/widgets/Menu.h"

#include "platform/scene/Director.h"

namespace mokt {

bool Menu::setUpLayer() { return setUpLayer({}); }

bool Menu::setUpLayer(const std::vector<MenuItem*>& items) {
    if (!Layer::setUpLayer()) {
        return false;
    }
    const Size win = Director::shared().winSize();
    setPosition(win.width / 2, win.height / 2);
    setCascadesOpacity(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        }
    }
    return true;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // Releases an item held at this moment; the finger's later end no longer matches the
        // tracked id and activates nothing.
        letGo();
    }
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> result;
    for (const auto& child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) {
            result.push_back(item);
        }
    }
    return result;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto list = items();
    // Starts one padding short because the loop adds one per item. Two items 40 high with padding
    // 10 give 90: the first is placed at 45 - 20 = 25, the second at -25.
    float height = -padding;
    for (MenuItem* item : list) {
        height += item->contentSize().height * item->scaleY() + padding;
    }
    float y = height / 2;
    for (MenuItem* item : list) {
        const float h = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto list = items();
    float width = -padding;
    for (MenuItem* item : list) {
        width += item->contentSize().width * item->scaleX() + padding;
    }
    // Runs left to right from the negative half: widths 60 and 20 with padding 10 total 90 and
    // land at -15 and 35.
    float x = -width / 2;
    for (MenuItem* item : list) {
        const float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

MenuItem* Menu::itemAt(Point world) const {
    auto list = items();
    // Children are kept in drawing order; the one drawn last lies on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        MenuItem* item = *it;
        // Hidden and disabled items are passed over, so one lying beneath them can still be hit.
        if (item->isVisible() && item->isEnabled() && item->hitTest(world)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::letGo() {
    if (Ref<MenuItem> item = std::move(selected_)) {
        item->unselected();
    }
    trackedTouch_ = -1;
}

bool Menu::touchBegan(Touch* touch) {
    if (!enabled_ || !isRunning() || !isVisibleOnStage()) {
        return false;
    }
    // itemAt takes the child order as drawing order, so pending sorting has to happen first.
    sortChildrenIfNeeded();
    MenuItem* item = itemAt(touch->location());
    if (!item) {
        return false;
    }
    // A new finger takes over from one still pressing (or one whose end never came).
    letGo();
    selected_ = item;
    trackedTouch_ = touch->id();
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch->id() != trackedTouch_ || !enabled_) {
        return;
    }
    MenuItem* item = itemAt(touch->location());
    if (item == selected_.get()) {
        return;
    }
    if (selected_) {
        selected_->unselected();
    }
    // May become null when the finger slides off; the touch stays tracked, so sliding onto an item
    // selects again.
    selected_ = item;
    if (item) {
        item->selected();
    }
}

void Menu::touchEnded(Touch* touch) {
    if (touch->id() != trackedTouch_) {
        return;
    }
    // The press is over before any item callback runs, so a callback that calls letGo finds no
    // tracked touch.
    trackedTouch_ = -1;
    Ref<MenuItem> item = std::move(selected_);
    if (!item) {
        return;
    }
    item->unselected();
    // The item must still be ours, enabled and under the finger.
    if (enabled_ && item->parent() == this && item->isEnabled() && item->isVisible() &&
        item->hitTest(touch->location())) {
        // Activation may drop the last other reference to this menu; keep holds it until the call
        // returns.
        Ref<Menu> keep = this;
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    if (touch->id() == trackedTouch_) {
        letGo();
    }
}

void Menu::leaveScene() {
    // An item still pressed is unselected now, since the end of its touch may not arrive after
    // leaving.
    letGo();
    Layer::leaveScene();
}

}  // namespace mokt
