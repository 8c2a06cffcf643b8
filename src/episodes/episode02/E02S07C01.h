#pragma once
// The bazaar: a dealer, a camel, a barrel, awnings and dust, where Ismold's two sons talk in
// turns after a narration, the child tapping the boy whose arrow shows. The barrel, the camel
// and the dealer answer a tap with a sound.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E02S07C01Layer : public Creatable<E02S07C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onBoy01Turn();
    void onBoy02Turn();
    void showBoy01Text();
    void showBoy02Text();
    void onBoy01Touched(AnimationNode& boy);
    void onBoy02Touched(AnimationNode& boy);
    void onBoy01SmallBubbleTouched(AnimationNode& bubble);
    void onBoy02SmallBubbleTouched(AnimationNode& bubble);
    void onBarmeelTouched(AnimationNode& barrel);
    void onCamelTouched(AnimationNode& camel);
    void onDealerTouched(AnimationNode& dealer);
};

class E02S07C01 : public Creatable<E02S07C01, StoryScene<E02S07C01Layer>> {};

}  // namespace mokt
