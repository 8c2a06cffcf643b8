#pragma once
// A title, a wrapped text and a close button over the dimmed screen: how the splash tells of a
// failed download and the parental gate of a wrong answer. A touch outside closes it too.

#include "platform/text/Label.h"
#include "story/layers/PopupWithOverlayLayer.h"

namespace mokt {

class MessageBoxLayer : public Creatable<MessageBoxLayer, PopupWithOverlayLayer> {
public:
    using Creatable::setUpLayer;
    bool setUpLayer(const std::string& title, const std::string& text);

    Ref<Label> titleLabel;
    Ref<Label> textLabel;

    void onAfterHideAction(Node*) override {}
};

}  // namespace mokt
