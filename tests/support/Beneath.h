#pragma once
// Whatever lies under a dialog or a drawer and answers a touch before a scene's own content: a
// button, at the menus' priority, that counts the touches it takes.

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Menu.h"

namespace mokt::test {

struct Beneath : Creatable<Beneath, Node>, TouchHandler {
    int touched = 0;
    bool setUpNode() {
        Director::shared().touchDispatcher().addTargetedHandler(this, kMenuTouchPriority, true);
        return true;
    }
    bool touchBegan(Touch*) override {
        ++touched;
        return true;
    }
};

}  // namespace mokt::test
