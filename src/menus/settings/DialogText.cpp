/*
 * Helpers with which the menus' dialogs make and place labels and pictures and open a message box.
 * They accept null nodes, so a dialog can chain them without checking each result: a label that
 * could not be made is simply not placed and measures zero.
 */
#include "menus/settings/DialogText.h"

#include "menus/dialogs/MessageBoxLayer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/widgets/MessageBox.h"
#include "story/settings/SceneManager.h"

namespace mokt {

Label* dialogLabel(const std::string& text, const std::string& font, const std::string& sizeKey,
                   Size area, TextAlignment alignment, VerticalTextAlignment vertical,
                   Color3B color) {
    const float size = float(SceneManager::sharedManager()->getFontSize(sizeKey));
    // A size of zero or less from the table falls back to 12 points.
    Label* label = Label::create(text, font, size > 0 ? size : 12, area, alignment, vertical);
    if (label) {
        label->setColor(color);
    }
    return label;
}

Node* placeChild(Node* parent, Node* child, Point position, int z) {
    // The child is returned even when it was not added, so a result that is not null does not
    // prove that it has a parent.
    if (parent && child) {
        child->setPosition(position);
        parent->addChild(child, z);
    }
    return child;
}

void setLabelText(Label* label, const std::string& text) {
    if (label) {
        label->setString(text);
    }
}

Size sizeOf(const Node* node) { return node ? node->contentSize() : Size{}; }

Sprite* framePicture(const std::string& frameName) {
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(frameName)) {
        return Sprite::create(frame);
    }
    // An empty sprite instead of null lets callers build menu items and read positions without a
    // check.
    return Sprite::create();
}

void openMessageBox(Node* scene, const std::string& title, const std::string& text,
                    PopupWithOverlayDelegate* delegate) {
    constexpr int kMessageBoxZ = 32;
    // Without a scene nothing is shown, not even the system's box.
    if (!scene) {
        return;
    }
    if (MessageBoxLayer* box = MessageBoxLayer::create(title, text)) {
        scene->addChild(box, kMessageBoxZ);
        box->delegate = delegate;
        box->showLayer();
        return;
    }
    // Without the box's art the system's own box still tells the child.
    showMessageBox(title, text);
}

}  // namespace mokt
