#pragma once
// Episode 5 opens at the children's camp: the camera drops from the sky and closes in on them,
// then Quen, Ludra and Telo talk in turns while a cat stalks the bird. Six chapters: the drop,
// then five lines.

#include "episodes/common/CampLayer.h"
#include "episodes/common/CatCampLayer.h"

namespace mokt {

class E05S01C01Layer : public Creatable<E05S01C01Layer, CatCampLayer<CampLayer>> {
public:
    E05S01C01Layer();
    ~E05S01C01Layer() override;
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onQuenTurn();
    void onLudraTurn();
    void onTeloTurn();
    void onQuenSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void onQuenTouched(AnimationNode& quen);
    void onLudraTouched(AnimationNode& ludra);
    void onTeloTouched(AnimationNode& telo);
    void onSornTouched(AnimationNode& sorn);
    void showQuenText();
    void showLudraText();
    void showTeloText();
    // A child's tap: on in the chapters of his or her turn while the arrow shows, otherwise
    // "not now" from rest.
    void onChildTouched(AnimationNode& child, int bubble, bool turnChapter);
};

class E05S01C01 : public Creatable<E05S01C01, StoryScene<E05S01C01Layer>> {};

}  // namespace mokt
