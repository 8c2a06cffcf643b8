#pragma once
// The frame that the closing camp scenes of the episodes share, on the first episode's closing
// level: the dusk tint over the picture, the two dark fronds the camera starts behind, the
// black fade over the layer, and the closing move of the last line, in which the camera draws
// back, the fronds come back to their places and colours and the picture fades to black. A
// closing scene names its children, speaks its lines and gives the numbers of its move.

#include <initializer_list>

#include "episodes/common/Camp.h"
#include "episodes/common/SceneLayer.h"

namespace mokt {

class ColorLayer;
class ParallaxNode;

class ClosingCampLayer : public SceneLayer {
public:
    struct ClosingMove {
        float seconds;
        float scale;
        Point rise;
        // The fade starts this long after the move and lasts `fadeSeconds`.
        float fadeWait;
        float fadeSeconds;
    };

protected:
    // After the scene is built: rides `riders` on the level's parallax node at (0, 1), lays the
    // tint over the level layer at `tintZ`, puts the fronds out of the picture and lays the
    // fade over the layer. False (logged) when the level lacks the parallax node or a frond.
    bool setUpClosingCamp(std::initializer_list<int> riders, int tintZ);
    // The fade back to clear, for a chapter that starts again.
    void clearFade();
    // The closing move; its actions end with the chapter, and `faded` runs when the picture
    // has faded to black.
    void closeCamp(const ClosingMove& move, Callback<> faded);

private:
    ParallaxNode* parallax_ = nullptr;
    CampFronts fronts_;
    Ref<ColorLayer> fade_;
};

}  // namespace mokt
