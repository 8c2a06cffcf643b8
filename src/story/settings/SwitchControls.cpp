// The on/off switch that the settings dialog and the drawer share, with its background and the
// tick and cross on its thumb.

#include "platform/render/Sprite.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr int kSwitchZ = 15;
constexpr int kSwitchPriority = -128;
// createSwitchControl() puts the marks on the thumb under these tags and switchOnChangeState()
// finds them by the same tags.
constexpr int kTickTag = 1;
constexpr int kCrossTag = 2;

// A missing picture leaves its place empty; the switch still works.
Sprite* picture(const char* file) {
    Sprite* sprite = Sprite::createWithFile(file);
    return sprite ? sprite : Sprite::create();
}

}  // namespace

// Returns null when there is no node to hold the switch or the control cannot be made. Nothing is
// added to the holder before both checks have passed, so a failed call leaves no lone background
// on screen.
SwitchControl* SceneManager::createSwitchControl(Point position, Node* target,
                                                 SwitchCallback callback, Node* parent) {
    Node* holder = parent ? parent : target;
    if (!holder) {
        return nullptr;
    }
    Sprite* background = picture("switchTest/settings_switchBg.png");
    background->setPosition(position);
    Sprite* thumb = picture("switchTest/settings_switchThumb.png");
    SwitchControl* control = SwitchControl::create(
        picture("switchTest/settings_switchMask.png"), picture("switchTest/settings_switchOn.png"),
        picture("switchTest/settings_switchOn.png"), thumb);
    if (!control) {
        return nullptr;
    }
    // The marks are children of the thumb and move with it, so their place is in its own
    // coordinates: a thumb of 40 by 30 puts them at (20, 15).
    const Point middle{thumb->contentSize().width / 2, thumb->contentSize().height / 2};
    for (auto [file, tag] : {std::pair{"switchTest/settings_switchCorrect.png", kTickTag},
                             std::pair{"switchTest/settings_switchWrong.png", kCrossTag}}) {
        Sprite* mark = picture(file);
        mark->setPosition(middle);
        // Both marks start hidden; one appears once switchOnChangeState() has run.
        mark->setVisible(false);
        thumb->addChild(mark, 0, tag);
    }
    holder->addChild(background, kSwitchZ);
    control->setPosition(position);
    holder->addChild(control, kSwitchZ);
    control->setValueChangedCallback(std::move(callback));
    control->setTouchPriority(kSwitchPriority);
    // Ties the background to its control, which is how switchSetPosition() finds it again; putting
    // another user object here would leave the background behind when the switch moves.
    control->setUserObject(background);
    return control;
}

void SceneManager::switchSetPosition(SwitchControl* control, Point position) {
    if (!control) {
        return;
    }
    control->setPosition(position);
    if (auto* background = dynamic_cast<Node*>(control->userObject())) {
        background->setPosition(position);
    }
}

void SceneManager::switchOnChangeState(SwitchControl* control) {
    if (!control || !control->thumb()) {
        return;
    }
    const bool on = control->isOn();
    if (Node* tick = control->thumb()->childByTag(kTickTag)) {
        tick->setVisible(on);
    }
    if (Node* cross = control->thumb()->childByTag(kCrossTag)) {
        cross->setVisible(!on);
    }
}

}  // namespace mokt
