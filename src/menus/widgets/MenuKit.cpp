/*
 * Builds sprites, labels and buttons for menus from frame names and font-size keys, with button()
 * drawing its pictures through frameSprite().
 */
#include "menus/widgets/MenuKit.h"

#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "story/settings/SceneManager.h"

namespace mokt::menukit {

Sprite* frameSprite(const std::string& frame) {
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(frame)) {
        return sprite;
    }
    log("error: the picture %s is missing", frame.c_str());
    // The empty sprite gives button() a node to use even when a frame is missing.
    return Sprite::create();
}

Label* label(const std::string& text, const std::string& font, const std::string& sizeKey, Size box,
             TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    const float size = float(SceneManager::sharedManager()->getFontSize(sizeKey));
    return Label::create(text, font, size, box, alignment, verticalAlignment);
}

MenuItemSprite* button(const std::string& normal, const std::string& pressed, MenuCallback callback,
                       const std::string& disabled) {
    // An empty name means no disabled picture, so it passes null and skips the lookup, which would
    // log an error.
    Node* disabledImage = disabled.empty() ? nullptr : frameSprite(disabled);
    return MenuItemSprite::create(frameSprite(normal), frameSprite(pressed), disabledImage,
                                  std::move(callback));
}

}  // namespace mokt::menukit
