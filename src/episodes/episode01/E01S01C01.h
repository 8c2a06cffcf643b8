#pragma once
// The frame story opens: the camera drops from the sky over the children's camp and zooms in,
// then Telo, Hesk and Sorn talk in turns. Eight chapters: the drop, then seven lines.

#include "episodes/common/Camp.h"
#include "episodes/common/CampBird.h"
#include "episodes/common/SceneLayer.h"

namespace mokt {

class ParallaxNode;
class Sprite;

class E01S01C01Layer : public Creatable<E01S01C01Layer, SceneLayer> {
public:
    E01S01C01Layer();
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void moveDown();
    void zoom();
    void startRayAnimation();
    void onTeloTurn();
    void onHeskTurn();
    void onSornTurn();
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void onHeskSmallBubbleTouched(AnimationNode& bubble);
    void onSornSmallBubbleTouched(AnimationNode& bubble);
    void onTeloTouched(AnimationNode& telo);
    void onHeskTouched(AnimationNode& hesk);
    void onSornTouched(AnimationNode& sorn);
    void onLudraTouched(AnimationNode& ludra);
    void onJaraTouched(AnimationNode& jar);
    void onBirdTouched(AnimationNode& bird);
    void showTeloText();
    void showHeskText();
    void showSornText();

    ParallaxNode* parallax_ = nullptr;
    // The two foreground pieces, put back where the level puts them at each chapter set-up.
    CampFronts fronts_;
    CampBird bird_;
};

class E01S01C01 : public Creatable<E01S01C01, StoryScene<E01S01C01Layer>> {};

}  // namespace mokt
