#pragma once
// Orsel's night: a narration, her turn and her line, then a slow zoom-out that pulls a
// mirrored palm across the foreground and ends in black. Two chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class LevelSprite;
class ParallaxNode;

class E01S04C01Layer : public Creatable<E01S04C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void afterSceneShown() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void showOrselBubble();
    void activateOrsel();
    void zoomOut();
    void onOrselTurn();
    void onOrselSmallBubbleTouched(AnimationNode& bubble);
    void onOrselTouched(AnimationNode& orsel);
    void onCarpetTouched(AnimationNode& carpet);
    void onLighterTouched(AnimationNode& lighter);
    void onTreeTouched(LevelSprite& touchArea, Point where);
    void listenToTree();

    Ref<LevelSprite> front_;
    Ref<LevelSprite> treeTouch_;
    Point frontPosition_;
    // Made by the zoom-out, removed by the next chapter set-up.
    Ref<ColorLayer> black_;
};

class E01S04C01 : public Creatable<E01S04C01, StoryScene<E01S04C01Layer>> {};

}  // namespace mokt
