#pragma once
// Vestra and Orsel in the pasture: the camera slides in from a wide view over the narration,
// Vestra says one line when the child taps her, and a last narration leads on. The sheep, the
// grass and Orsel answer taps. Three chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class LevelSprite;

class E01S09C01Layer : public Creatable<E01S09C01Layer, SceneLayer> {
public:
    ~E01S09C01Layer() override;
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomIn();
    // Where the zoom-in ends; the front sprites keep whatever colour and size they have.
    void endFraming();
    void showVestraText();
    void onVestraTurn();
    void onVestraSmallBubbleTouched(AnimationNode& bubble);
    void onVestraTouched(AnimationNode& vestra);
    void onOrselTouched(AnimationNode& orsel);
    void onGrassTouched(AnimationNode& grass);
    void onSheepTouched(AnimationNode& sheep);

    Ref<LevelSprite> frontRight_;
    Ref<LevelSprite> frontLeft_;
    Point frontRightPosition_;
    Point frontLeftPosition_;
    Point treePosition_;
};

class E01S09C01 : public Creatable<E01S09C01, StoryScene<E01S09C01Layer>> {};

}  // namespace mokt
