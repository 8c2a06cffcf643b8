#pragma once
// The buttons of a Menu. An item is a node whose content rectangle is where it can be touched;
// the menu selects it while a finger is on it and activates it when the finger lifts inside.
// Activation calls the item's callback (a target and a member taking the item) once per tap.
//
// Pictures are nodes of any kind (sprites, labels): an item owns the nodes it is given as
// children and shows the one that fits its state.

#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Node.h"

namespace mokt {

class MenuItem;
using MenuCallback = Callback<MenuItem*>;

class MenuItem : public Creatable<MenuItem, Node> {
public:
    MenuItem();
    bool setUpNode() { return true; }
    bool setUpNode(MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    const MenuCallback& callback() const { return callback_; }

    // Calls the callback when the item is enabled; the item and the target stay alive for the
    // length of the call, even when it removes the whole menu.
    virtual void activate();
    // The finger came onto the item, or left it.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // True when the world point lies in the item's content rectangle.
    virtual bool hitTest(Point world);
    // The content rectangle in world points.
    Rect worldRect() const;

protected:
    bool selected_ = false;
    bool enabled_ = true;

private:
    MenuCallback callback_;
};

// An item of three pictures: normal, selected (pressed) and disabled. The selected and
// disabled ones may be missing; the normal picture stands in for them. The item takes the
// normal picture's size.
class MenuItemSprite : public Creatable<MenuItemSprite, MenuItem> {
public:
    using Creatable::setUpNode;
    bool setUpNode(Node* normal, Node* selected, MenuCallback callback = nullptr);
    bool setUpNode(Node* normal, Node* selected, Node* disabled, MenuCallback callback = nullptr);

    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selectedImage_; }
    Node* disabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replace(Ref<Node>& slot, Node* image);
    void updateImages();

    Ref<Node> normal_;
    Ref<Node> selectedImage_;
    Ref<Node> disabled_;
};

// Images are nodes here, so an image item is a sprite item.
using MenuItemImage = MenuItemSprite;

// An item around a text label (or any node). Selected, it grows to 1.2 times its scale;
// disabled, the label takes the disabled colour. Its size follows the label's.
class MenuItemLabel : public Creatable<MenuItemLabel, MenuItem> {
public:
    using Creatable::setUpNode;
    bool setUpNode(Node* label, MenuCallback callback = nullptr);

    Node* label() const { return label_; }
    void setLabel(Node* label);
    Color3B disabledColor() const { return disabledColor_; }
    void setDisabledColor(Color3B color);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    bool hitTest(Point world) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    void syncSize();

    Ref<Node> label_;
    Color3B colorBeforeDisabled_;
    Color3B disabledColor_{126, 126, 126};
    float originalScale_ = 1;
};

// An item that steps through sub-items, one shown at a time: each activation shows the next
// (wrapping round) and then calls the callback, which reads selectedIndex().
class MenuItemToggle : public Creatable<MenuItemToggle, MenuItem> {
public:
    using Creatable::setUpNode;
    bool setUpNode(MenuCallback callback, const std::vector<MenuItem*>& items);

    template <class... Items>
    static MenuItemToggle* createWithItems(MenuCallback callback, Items*... items) {
        return create(std::move(callback), std::vector<MenuItem*>{items...});
    }

    void addSubItem(MenuItem* item);
    const std::vector<Ref<MenuItem>>& subItems() const { return items_; }
    size_t selectedIndex() const { return index_; }
    // Shows the sub-item at the index; out-of-range indices are ignored.
    void setSelectedIndex(size_t index);
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<Ref<MenuItem>> items_;
    size_t index_ = 0;
};

}  // namespace mokt
