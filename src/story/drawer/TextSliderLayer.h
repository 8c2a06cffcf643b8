#pragma once
// The side drawer of the story scenes, the main menu and the tutorial: the transcript of the
// episode, the episode list, the auto-play switch and the tutorial, share and feedback
// buttons. The hosting scene is told of every opening and closing and pauses itself meanwhile.

#include "platform/scene/Layer.h"

namespace mokt {

// The drawer's variant, fixed when it is made.
enum SliderType { SliderTypeMainMenu = 0, SliderTypeStory = 1, SliderTypeTutorial = 2 };

// Told by the drawer; every operation has an empty default.
class MenuItem;

class SliderDelegate {
public:
    virtual ~SliderDelegate() = default;
    virtual void onSliderHide() {}
    virtual void onSliderAfterHide(int) {}
    virtual void onSliderShow() {}
    virtual void onSliderAfterShow() {}
    virtual void onSliderCellTouched() {}
    virtual void showBadge() {}
    virtual void onPopulateDialog() {}
};

class TextSliderLayer : public Creatable<TextSliderLayer, Layer> {
public:
    using Creatable::setUpLayer;
    bool setUpLayer(int sliderType);

    int sliderType = SliderTypeStory;
    // Why it last closed: 0 by the child's hand, 3 through its tutorial button.
    int closeReason = 0;
    WeakRef<SliderDelegate> delegate;

    void enableSliderButton(bool enabled);
    // The story scene's home button.
    void onHomeTouched(MenuItem* item);
};

}  // namespace mokt
