/*
 * Checks the frame cache before making or changing a sprite by frame name, and falls back to an
 * empty sprite, so the cells can place and add the result without testing it.
 */
#include "story/drawer/DrawerPieces.h"

#include "platform/render/SpriteFrame.h"
#include "story/settings/SceneManager.h"

namespace mokt {

Sprite* drawerSprite(const std::string& frame) {
    if (SpriteFrameCache::shared().spriteFrameByName(frame)) {
        if (Sprite* sprite = Sprite::createWithSpriteFrameName(frame)) {
            return sprite;
        }
    }
    return Sprite::create();
}

Sprite* drawerImage(const std::string& file) {
    Sprite* sprite = Sprite::createWithFile(file);
    return sprite ? sprite : Sprite::create();
}

void showFrameIfKnown(Sprite* sprite, const std::string& frame) {
    if (sprite && SpriteFrameCache::shared().spriteFrameByName(frame)) {
        sprite->setDisplayFrameWithName(frame);
    }
}

Label* drawerLabel(const std::string& text, const std::string& font, const std::string& sizeKey,
                   Size dimensions, TextAlignment alignment, VerticalTextAlignment vertical) {
    const float size = float(SceneManager::sharedManager()->getFontSize(sizeKey));
    // A size key that gives 0 or less is drawn at 10 points. A null label is passed on, so callers
    // have to test for it.
    Label* label = Label::create(text, font, size > 0 ? size : 10, dimensions, alignment, vertical);
    if (label) {
        label->setColor(kDrawerTextColor);
    }
    return label;
}

}  // namespace mokt
