#pragma once
// The flood, in five chapters. A verse panel fades in over the sky and is recited; the view
// then tilts down to the town and its sanctuary; the child taps the sanctuary and its curtain
// falls; a storm breaks with a flash over the whole screen; the town stands damaged in rain
// and flood water, and every tap on the black sky strikes a lightning where the finger is,
// big in the upper part of the screen and small below.
//
// The verse belongs to the first chapter: its fades and what follows them stop with it, and
// the sanctuary listens only in the chapter that asks for the tap.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class LevelSprite;
class ParallaxNode;
class Sprite;

class E03S05C01Layer : public Creatable<E03S05C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void endChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // The view tilts down from the sky to the town; its end moves the story on.
    void tiltDown();

private:
    void afterTiltDown();
    void readyToActive();
    void onTouchObject(LevelSprite& sanctuary, Point at);
    void playCartainAnimation();
    void showEffect();
    void showDestroied();
    void onBlackSkyTouched(LevelSprite& sky, Point at);
    // The town's sounds of a chapter, and its music unless it is already playing.
    void playAmbience();

    ParallaxNode* parallax_ = nullptr;
    LevelSprite* blackClouds_ = nullptr;
    LevelSprite* touchObject_ = nullptr;
};

class E03S05C01 : public Creatable<E03S05C01, StoryScene<E03S05C01Layer>> {
public:
    bool setUpScene();
    void endChapter() override;

    void showAya();
    void readAya();
    void hideAya(const std::string& id);
    void afterAyaHide();
    void hideAyaImediatlly();

    // The music that runs from the end of the verse to the storm.
    bool musicStarted = false;

private:
    // The chapter that shows the verse, while it does.
    bool isVerseChapter() const;
    void fadeAya(Action* fade);

    Ref<Sprite> aya_;
    Ref<Action> ayaFade_;
    uint64_t ayaSerial_ = 0;
};

}  // namespace mokt
