#include "menus/widgets/MenuKit.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "story/settings/SceneManager.h"

namespace mokt::menukit {

Sprite* frameSprite(const std::string& frame) {
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(frame)) {
        return sprite;
    }
    log("error: the picture %s is missing", frame.c_str());
    return Sprite::create();
}

Label* label(const std::string& text, const std::string& font, const std::string& sizeKey, Size box,
             TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    const float size = float(SceneManager::sharedManager()->getFontSize(sizeKey));
    return Label::create(text, font, size, box, alignment, verticalAlignment);
}

MenuItemSprite* button(const std::string& normal, const std::string& pressed, MenuCallback callback,
                       const std::string& disabled) {
    Node* disabledImage = disabled.empty() ? nullptr : frameSprite(disabled);
    return MenuItemSprite::create(frameSprite(normal), frameSprite(pressed), disabledImage,
                                  std::move(callback));
}

}  // namespace mokt::menukit

namespace mokt::menukit {
namespace {

constexpr int kSwitchZ = 15;
constexpr int kTickTag = 1;
constexpr int kCrossTag = 2;
constexpr int kSwitchTouchPriority = -128;

Sprite* switchPicture(const std::string& file) {
    if (Sprite* sprite = Sprite::createWithFile(file)) {
        return sprite;
    }
    log("error: the picture %s is missing", file.c_str());
    return Sprite::create();
}

}  // namespace

SwitchControl* switchControl(Point position, Callback<SwitchControl*, ControlEvent> onChange,
                             Node* parent) {
    Sprite* background = switchPicture("switchTest/settings_switchBg.png");
    background->setPosition(position);
    parent->addChild(background, kSwitchZ);
    Sprite* thumb = switchPicture("switchTest/settings_switchThumb.png");
    const Size thumbSize = thumb->contentSize();
    for (auto [file, tag] : {std::pair{"switchTest/settings_switchCorrect.png", kTickTag},
                             std::pair{"switchTest/settings_switchWrong.png", kCrossTag}}) {
        Sprite* mark = switchPicture(file);
        mark->setPosition(thumbSize.width / 2, thumbSize.height / 2);
        mark->setVisible(false);
        thumb->addChild(mark, 0, tag);
    }
    SwitchControl* control =
        SwitchControl::create(switchPicture("switchTest/settings_switchMask.png"),
                              switchPicture("switchTest/settings_switchOn.png"),
                              switchPicture("switchTest/settings_switchOn.png"), thumb);
    if (!control) {
        return nullptr;
    }
    control->setPosition(position);
    parent->addChild(control, kSwitchZ);
    control->setValueChangedCallback(std::move(onChange));
    control->setTouchPriority(kSwitchTouchPriority);
    control->setUserObject(background);
    return control;
}

void showSwitchState(SwitchControl* control) {
    if (!control || !control->thumb()) {
        return;
    }
    if (Node* tick = control->thumb()->childByTag(kTickTag)) {
        tick->setVisible(control->isOn());
    }
    if (Node* cross = control->thumb()->childByTag(kCrossTag)) {
        cross->setVisible(!control->isOn());
    }
}

namespace {

void fadeDescendants(Node* node) {
    for (const auto& child : node->children()) {
        child->runAction(easeInOut(fadeTo(0.3f, 0), 3));
        fadeDescendants(child);
    }
}

}  // namespace

void fadeOutAllChildren(Node* node, float seconds) {
    node->runAction(easeInOut(fadeTo(seconds, 0), 3));
    fadeDescendants(node);
}

}  // namespace mokt::menukit
