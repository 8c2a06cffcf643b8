#pragma once
// Two men talk at a door in a street; two more walk in behind them. The camera draws back in
// silence before they speak; a narration leads to a verse shown on a white backdrop; a white
// flash shows the two men meeting Oru in a second picture and brings the street back; a
// narration closes under a slow rise of the camera. Thirteen chapters, the star trail in
// every one, and a music that plays on into the next scene.

#include "episodes/common/SceneLayer.h"
#include "story/bubbles/TextBubbleLayer.h"

namespace mokt {

class Sprite;

class E07S08C01Layer : public Creatable<E07S08C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void beforeLeaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // The verse has been recited: the white backdrop and the verse fade away.
    void hideAya();

private:
    void zoomOut();
    void enterCharacters();
    void tiltUp();
    void showOruScene();
    void hideOruScene();
    void showAya();
    void onKafer1Turn();
    void onKafer2Turn();
    void showKafer1Text();
    void showKafer2Text();
    void showOruText();
    void onKafer1Touched(AnimationNode& kafer1);
    void onKafer2Touched(AnimationNode& kafer2);
    void onKaferTouched(AnimationNode& extra);
    void onKafer1SmallBubbleTouched(AnimationNode& bubble);
    void onKafer2SmallBubbleTouched(AnimationNode& bubble);
    // A tap on one of the two men: his turn goes on, otherwise he answers by his pose.
    void onManTouched(AnimationNode& man, int bubble);
    // The white node's flash has covered the picture: one picture gives way to the other.
    void swapPictures();
    // Back to a rest loop, listening again at the men's or the extras' priority.
    void restMan(AnimationNode& man, void (E07S08C01Layer::*handler)(AnimationNode&),
                 const char* section = "Idle1");
    void listenExtra(AnimationNode& extra);

    Sprite* frontLeft_ = nullptr;
    Sprite* frontRight_ = nullptr;
    Point frontLeftPosition_;
    Point frontRightPosition_;
    Sprite* bg2_ = nullptr;
    Ref<TextBubbleLayer> oruBubble_;
    bool oruBubbleShown_ = false;
    int music_ = -1;
};

class E07S08C01 : public Creatable<E07S08C01, StoryScene<E07S08C01Layer>> {
public:
    void readAya();
    void hideAya(const std::string& sound);

private:
    void afterAya();
};

}  // namespace mokt
