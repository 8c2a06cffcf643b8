#pragma once
// The notice that asks for a newer version of the book. It cannot be dismissed: it has no
// close button and ignores touches outside; its update button opens the store and leaves it
// open. The running story scene is paused while it shows.

#include "platform/text/Label.h"
#include "story/layers/PopupWithOverlayLayer.h"

namespace mokt {

class ForceUpdateLayer : public Creatable<ForceUpdateLayer, PopupWithOverlayLayer> {
public:
    bool setUpLayer();

    Ref<Menu> updateMenu;
    Ref<MenuItem> updateItem;
    Ref<Label> titleLabel;
    Ref<Label> textLabel;
    // Set by whoever adds it to a scene without showing it (the host's should-update call):
    // the dialog then shows itself once it is on stage.
    bool showsWhenAdded = false;

    void onUpdateTouched(MenuItem* item);

    void afterShowLayer() override;
    void onAfterHideAction(Node*) override {}
    void onTouchBegan() override {}
    void afterSceneShown() override;

private:
    bool shown_ = false;
};

}  // namespace mokt
