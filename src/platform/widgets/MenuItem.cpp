/*
 * Keeps the enabled and selected flags of menu items and turns them into what is shown: another
 * picture, a scale or colour, or another sub-item. The derived kinds do their own part and leave
 * the flags and the callback to the base methods. Pictures, labels and sub-items are held by
 * reference as well as by the scene tree, so a node can leave the tree and be put back later.
 */
#include "platform/widgets/MenuItem.h"

namespace mokt {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    // Fading a button fades its pictures.
    setCascadesOpacity(true);
}

bool MenuItem::setUpNode(MenuCallback callback) {
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_) {
        return;
    }
    Ref<MenuItem> keep = this;
    // A copy: the callback may replace or clear the item's own.
    MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

bool MenuItem::hitTest(Point world) {
    // In the item's own space its position and scale are already accounted for, so a label zoomed
    // by a press can also be touched over its larger area.
    const Point local = convertToNodeSpace(world);
    return Rect{Point{}, contentSize()}.contains(local);
}

Rect MenuItem::worldRect() const {
    return nodeToWorldTransform().apply(Rect{Point{}, contentSize()});
}

// Sprite items.

bool MenuItemSprite::setUpNode(Node* normal, Node* selected, MenuCallback callback) {
    return setUpNode(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::setUpNode(Node* normal, Node* selected, Node* disabled,
                               MenuCallback callback) {
    // Checked before anything is changed: the normal picture gives the item its size and is the
    // fallback in updateImages().
    if (!normal) {
        return false;
    }
    MenuItem::setUpNode(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Puts a picture into one of the three slots, takes the old one out of the tree and refreshes what
// is shown. A null image just empties the slot.
void MenuItemSprite::replace(Ref<Node>& slot, Node* image) {
    if (slot.get() == image) {
        return;
    }
    if (slot) {
        slot->removeFromParent();
    }
    // Stored before the node leaves any other parent below, so the slot's reference keeps it alive
    // in between.
    slot = image;
    if (image) {
        // The pictures fill the item from its corner, whatever their own anchor was.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        // The node is already a child when it serves two slots, such as normal and selected, and
        // must not be added twice.
        if (image->parent() != this) {
            if (image->parent()) {
                image->removeFromParent(false);
            }
            addChild(image);
        }
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    // Null is ignored here, unlike in the other two setters, so the normal slot stays filled once
    // set up.
    if (!image) {
        return;
    }
    replace(normal_, image);
    setContentSize(image->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replace(selectedImage_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replace(disabled_, image); }

void MenuItemSprite::selected() {
    // The flag has to change first, because updateImages() chooses by it.
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

// Disabled wins over selected: a disabled item without a disabled picture shows the normal one,
// even if it is still marked selected.
void MenuItemSprite::updateImages() {
    Node* shown = normal_;
    if (!enabled_ && disabled_) {
        shown = disabled_;
    } else if (enabled_ && selected_ && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

// Label items.

namespace {
constexpr float kSelectedZoom = 1.2f;
}

bool MenuItemLabel::setUpNode(Node* label, MenuCallback callback) {
    if (!label) {
        return false;
    }
    MenuItem::setUpNode(std::move(callback));
    setCascadesOpacity(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (!label || label == label_.get()) {
        return;
    }
    if (label_) {
        label_->removeFromParent();
    }
    // Held before the label leaves an old parent below, which may have had the only other
    // reference.
    label_ = label;
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    if (label->parent()) {
        label->removeFromParent(false);
    }
    addChild(label);
    // The label's own colour is noted before the disabled colour goes on, so that enabling the
    // item can bring it back.
    colorBeforeDisabled_ = label->color();
    if (!enabled_) {
        label->setColor(disabledColor_);
    }
    syncSize();
}

void MenuItemLabel::setDisabledColor(Color3B color) {
    disabledColor_ = color;
    if (!enabled_ && label_) {
        label_->setColor(color);
    }
}

void MenuItemLabel::syncSize() {
    if (label_ && contentSize() != label_->contentSize()) {
        setContentSize(label_->contentSize());
    }
}

void MenuItemLabel::activate() {
    if (!enabled_) {
        return;
    }
    // The press zoom is undone before the callback runs, so code there finds the item at its
    // resting scale.
    setScale(originalScale_);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!enabled_) {
        return;
    }
    // The resting scale is read only on the first of repeated calls. Otherwise the zoom would pile
    // up: 1 becomes 1.2, then 1.44, and unselected() would return to 1.2.
    if (!selected_) {
        originalScale_ = scale();
    }
    MenuItem::selected();
    setScale(originalScale_ * kSelectedZoom);
}

void MenuItemLabel::unselected() {
    if (!enabled_) {
        return;
    }
    if (selected_) {
        setScale(originalScale_);
    }
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Needed for more than speed: disabling twice would save the disabled colour as the label's
    // own and lose the real one.
    if (enabled_ == enabled) {
        return;
    }
    if (label_) {
        if (!enabled) {
            colorBeforeDisabled_ = label_->color();
            label_->setColor(disabledColor_);
        } else {
            label_->setColor(colorBeforeDisabled_);
        }
    }
    MenuItem::setEnabled(enabled);
}

bool MenuItemLabel::hitTest(Point world) {
    // The text may have changed since the last visit(), so the size is brought up to date before
    // the test.
    syncSize();
    return MenuItem::hitTest(world);
}

void MenuItemLabel::visit(Renderer& renderer, const Transform& parentToWorld) {
    // The label's text (and so its size) may have changed since the last frame.
    syncSize();
    MenuItem::visit(renderer, parentToWorld);
}

// Toggle items.

bool MenuItemToggle::setUpNode(MenuCallback callback, const std::vector<MenuItem*>& items) {
    MenuItem::setUpNode(std::move(callback));
    for (MenuItem* item : items) {
        addSubItem(item);
    }
    return true;
}

// Only the first sub-item is shown on being added. Later ones wait in the list, outside the scene
// tree, until their index is chosen.
void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) {
        return;
    }
    items_.emplace_back(item);
    if (items_.size() == 1) {
        setSelectedIndex(0);
    }
}

MenuItem* MenuItemToggle::selectedItem() const {
    return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size()) {
        return;
    }
    // The old sub-item leaves the tree but stays alive through the list. Choosing the current
    // index again takes the same item out and puts it back, which also refreshes the toggle's
    // size.
    if (MenuItem* old = selectedItem(); old && old->parent() == this) {
        old->removeFromParent(false);
    }
    index_ = index;
    MenuItem* item = items_[index_];
    if (item->parent() && item->parent() != this) {
        item->removeFromParent(false);
    }
    if (!item->parent()) {
        addChild(item);
    }
    const Size size = item->contentSize();
    setContentSize(size);
    // Menu items are anchored at their centre, so the middle of the toggle makes the sub-item fill
    // it: one of 80 by 40 goes to (40, 20).
    item->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::activate() {
    if (!enabled_ || items_.empty()) {
        return;
    }
    // Steps on before the callback, which therefore reads the new index. With three sub-items,
    // index 2 goes to (2 + 1) % 3 = 0.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) {
        item->selected();
    }
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) {
        item->unselected();
    }
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Sub-items not shown are switched too, so each has the right look when its turn comes.
    for (auto& item : items_) {
        item->setEnabled(enabled);
    }
}

}  // namespace mokt
