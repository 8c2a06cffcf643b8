#pragma once
// A layer of menu items that takes touches one at a time and swallows those it claims. It
// claims a touch that begins on an enabled, visible item: that item is selected, unselected
// again when the finger leaves it (another item under the finger is selected instead), and
// activated when the finger lifts on it. Disabled items and a disabled or hidden menu ignore
// touches.
//
// Like every layer, a menu stands by its lower-left corner; it starts at the centre of the
// window, so items at (0, 0) sit at the menu's position. The menu owns its items as children.

#include <vector>

#include "platform/scene/Layer.h"
#include "platform/widgets/MenuItem.h"

namespace mokt {

// Where menus are asked for touches unless their owner says otherwise: before scene content.
inline constexpr int kMenuTouchPriority = -128;

class Menu : public Creatable<Menu, Layer> {
public:
    bool setUpLayer();
    bool setUpLayer(const std::vector<MenuItem*>& items);

    template <class... Items>
    static Menu* createWithItems(Items*... items) {
        return create(std::vector<MenuItem*>{items...});
    }

    void addItem(MenuItem* item) { addChild(item); }
    void addItem(MenuItem* item, int z) { addChild(item, z); }

    bool isEnabled() const { return enabled_; }
    // A disabled menu claims no touches; a selected item is let go.
    void setEnabled(bool enabled);

    // Stacks the items about the menu's origin, first item on top (vertically) or on the left
    // (horizontally), with the given gap between neighbours.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    // The item being pressed, if any.
    MenuItem* selectedItem() const { return selected_.get(); }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void leaveScene() override;

private:
    static constexpr float kDefaultPadding = 5;

    std::vector<MenuItem*> items() const;
    MenuItem* itemAt(Point world) const;
    void letGo();

    bool enabled_ = true;
    Ref<MenuItem> selected_;
    int trackedTouch_ = -1;
};

}  // namespace mokt
