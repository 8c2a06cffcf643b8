#pragma once
// The side drawer as the tutorial demonstrates it: the drawer of type 2, whose buttons do
// nothing, opened by the child while the tutorial points at its button. The tutorial asks it
// for a few of its parts (the opening button's glow, the first episode's Start glow, the
// pieces of the highlighted transcript line) to make them blink.
//
// The tutorial owns its TutorialDrawer; the drawer's node is a child of the tutorial layer.

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Layer.h"
#include "story/drawer/TextSliderLayer.h"

namespace mokt {

class TutorialDrawer {
public:
    virtual ~TutorialDrawer() = default;
    // The drawer's node, added by the tutorial at z 30.
    virtual Layer* layer() = 0;
    virtual void setDelegate(SliderDelegate* delegate) = 0;
    virtual void enableSliderButton(bool enabled) = 0;
    // Opens it when closed, closes it when open.
    virtual void showHideSlider() = 0;
    virtual void activeateEpisodeSelector() = 0;
    // The table stops scrolling in any direction.
    virtual void freezeTable() = 0;
    // The opening button's glow "hud_sliderBtnG"; null when it has none.
    virtual Node* sliderButtonGlow() = 0;
    // The first episode cell's Start glow "EpisodeSelector_btnG", or null.
    virtual Node* marketButtonGlow() = 0;
    // The highlighted transcript bubble's pieces and its label (empty and null without one).
    virtual std::vector<Node*> selectedPieces() = 0;
    virtual Node* selectedLabel() = 0;

    // Makes the drawer of the book; tests put a stand-in here.
    static std::function<std::unique_ptr<TutorialDrawer>()>& factory();
};

}  // namespace mokt
