#pragma once
// The frame that the closing camp scenes of the episodes share, on the first episode's closing
// level: the four children and the opening camp's bird, jar and tent, the dusk tint over the
// picture, the two dark fronds the camera starts behind, the black fade over the layer, the
// picture every chapter starts from, the bird and the jar answering taps, and the closing move
// of the last line, in which the camera draws back, the fronds come back to their places and
// colours and the picture fades to black. A closing scene names its children, speaks its lines
// and says how each child answers a tap; the layer owns the tint and the fade.

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "episodes/common/Camp.h"
#include "episodes/common/CampBird.h"
#include "episodes/common/SceneLayer.h"

namespace mokt {

class ColorLayer;
class ParallaxNode;

// The tint's place on the level layer in the closing camps of episodes 1 to 5.
inline constexpr int kCampTintZ = 10;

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

    // The camp's nodes by their ids in the scene's table.
    struct Cast {
        // The four children, in the order they wake at a chapter's start.
        std::array<int, 4> children;
        int bird;
        int jar;
        int tent;
        // How the bird's rest after its first startle plays (see CampBird).
        Loop birdRest = Loop::No;
    };

    ClosingCampLayer();

    // These and the bird's and the jar's steps below act on the cast that buildClosingCamp
    // was given; without one (a camp set up by setUpClosingCamp) they leave the nodes alone.
    //
    // The picture every chapter starts from: the layer at scale 1 and at the origin, the
    // children in "Idle1", the bird in "Idle0", the jar on its "Idle1" and the tent in
    // "idle1", all paused; the fade clear. The fronds stay where they are.
    void initAnimations() override;
    // The chapter's start: each child goes on in "Idle1" (restarted if it shows another
    // section), the tent and the bird go on; the jar stays still until it is tapped.
    void startAnimations() override;
    void leaveScene() override;

protected:
    // Loads the closing level "E01S11C01.plhs", builds `rows` and `arrows` touch arrows into
    // it, saves the nodes for unloading in id order and sets the camp up (setUpClosingCamp,
    // every node riding the parallax node). `folder` is where the voiced files lie.
    bool buildClosingCamp(const char* folder, std::span<const NodeRow> rows, int arrows,
                          const Cast& cast, int tintZ = kCampTintZ);
    // After the scene is built: rides `riders` on the level's parallax node at (0, 1), lays the
    // tint over the level layer at `tintZ`, puts the fronds out of the picture (`zoom`) and
    // lays the fade over the layer. False (logged) when the level lacks the parallax node or a
    // frond.
    bool setUpClosingCamp(std::initializer_list<int> riders, int tintZ);
    // One more node riding the parallax node, as the camp's nodes do.
    void rideAlong(Node& rider);
    // The start framing: close up behind the two dark fronds.
    void zoom();
    // The fade back to clear, for a chapter that starts again.
    void clearFade();
    // The fronds back out of the picture for a chapter played again, at the size and colour
    // they have.
    void placeFrontsOut();

    // The bird and the jar listen for taps, after the children.
    void listenToProps();
    // A section of the bird or the jar ended (the jar stands still again and listens); false
    // when `id` is neither.
    bool propSectionEnded(int id, const std::string& section);
    void onJaraTouched(AnimationNode& jar);
    void onBirdTouched(AnimationNode& bird);

    // The closing move; its actions end with the chapter, and `faded` runs when the picture
    // has faded to black.
    void closeCamp(const ClosingMove& move, Callback<> faded);
    // The closing move of episodes 1 to 4, then the end of the episode. A scene with other
    // numbers names its own `zoomOut` and calls closeCamp.
    void zoomOut();
    void afterZoomOut();

private:
    bool setUpCamp(std::span<const int> riders, int tintZ);
    CampBird birdWhoseRestPlays(Loop rest);

    std::optional<Cast> cast_;
    CampBird bird_;
    ParallaxNode* parallax_ = nullptr;
    CampFronts fronts_;
    Ref<ColorLayer> tint_;
    Ref<ColorLayer> fade_;
};

}  // namespace mokt
