#pragma once
// Vestra and Yavel talk by the camp fire, two jars beside them; their turns alternate, and the
// last chapter pulls the camera back into black. Eight chapters: her turn, six lines, the
// pull-back.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class ColorLayer;
class LevelSprite;
class ParallaxNode;

class E01S07C01Layer : public Creatable<E01S07C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomOut();
    void showVestraText();
    void showYavelText();
    void onVestraTurn();
    void onHusbandTurn();
    void onVestraSmallBubbleTouched(AnimationNode& bubble);
    void onYavelSmallBubbleTouched(AnimationNode& bubble);
    void onVestraTouched(AnimationNode& vestra);
    void onYavelTouched(AnimationNode& yavel);
    void onJaraTouched(AnimationNode& jar);
    void onFireTouched(LevelSprite& fire, Point at);

    Ref<ParallaxNode> parallax_;
    Ref<LevelSprite> front03_;
    Ref<LevelSprite> front04_;
    Ref<LevelSprite> fireTouch_;
    Ref<ColorLayer> black_;
    Point front03Position_;
    Point front04Position_;
};

class E01S07C01 : public Creatable<E01S07C01, StoryScene<E01S07C01Layer>> {};

}  // namespace mokt
