#pragma once
// Yavel with two ill, coughing men in a dusty place: the camera pulls in past two foreground
// figures, then the three speak in turns. Seven chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class LevelSprite;

class E01S05C01Layer : public Creatable<E01S05C01Layer, SceneLayer> {
public:
    ~E01S05C01Layer() override;
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomIn();
    void showMan01Text();
    void showMan02Text();
    void showYavelText();
    void onYavelTurn();
    void onMan01Turn();
    void onMan02Turn();
    void onYavelSmallBubbleTouch(AnimationNode& bubble);
    void onMan01SmallBubbleTouch(AnimationNode& bubble);
    void onMan02SmallBubbleTouch(AnimationNode& bubble);
    void onYavelTouch(AnimationNode& yavel);
    void onMan01Touch(AnimationNode& man);
    void onMan02Touch(AnimationNode& man);
    // A coughing man off his turn: a groan or his cough, by the coin.
    void cough(AnimationNode& man, const char* coughSound);

    Ref<LevelSprite> status01_;
    Ref<LevelSprite> status02_;
};

class E01S05C01 : public Creatable<E01S05C01, StoryScene<E01S05C01Layer>> {};

}  // namespace mokt
