#pragma once
// A poor man and a rich man argue in the market place, by a camel, a bird and jars. After a
// short zoom the poor man waits for the child's tap; then the two speak in turn, the child
// tapping the one whose turn it is, six lines each (the rich man answers the fifth line
// without waiting). Thirteen chapters: the zoom, then one line each.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E03S03C01Layer : public Creatable<E03S03C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomIn();
    void afterZoomIn();
    void onPoorTurn();
    void onRichTurn();
    void showPoorBubble();
    void showRichBubble();
    void playRichAnimation();
    void onBirdTouched(AnimationNode& bird);
    void onCamelTouched(AnimationNode& camel);
    void onRichTouched(AnimationNode& rich);
    void onJarsTouched(AnimationNode& jars);
    void onPoorTouched(AnimationNode& poor);
    void onPoorSmallBubbleTouched(AnimationNode& bubble);
    void onRichSmallBubbleTouched(AnimationNode& bubble);
};

class E03S03C01 : public Creatable<E03S03C01, StoryScene<E03S03C01Layer>> {};

}  // namespace mokt
