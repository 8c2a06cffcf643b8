#pragma once
// A card with a title, a text and a close button, kept for screens that want a plain notice.
// Its show and hide operations do nothing: a creator that uses it animates it itself.

#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "story/layers/GuiBaseLayer.h"

namespace mokt {

class CustomPopupLayer : public Creatable<CustomPopupLayer, GuiBaseLayer> {
public:
    using Creatable::setUpLayer;
    bool setUpLayer(const std::string& title, const std::string& text);

    Ref<Node> background;
    Ref<Label> titleLabel;
    Ref<Label> textLabel;
    Ref<Menu> closeMenu;
    Ref<MenuItem> closeItem;

    virtual void showLayer() {}
    virtual void afterShowLayer() {}
    virtual void hideLayer() {}
    virtual void afterHideLayer() {}
    virtual void onCloseTouched(MenuItem*) {}
};

}  // namespace mokt
