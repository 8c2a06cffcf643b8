#pragma once
// The frame story opens: the camera drops from the sky over the children's camp and zooms in,
// then Telo, Hesk and Sorn talk in turns. Eight chapters: the drop, then seven lines.

#include "episodes/common/CampLayer.h"

namespace mokt {

class E01S01C01Layer : public Creatable<E01S01C01Layer, CampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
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
    void showTeloText();
    void showHeskText();
    void showSornText();
};

class E01S01C01 : public Creatable<E01S01C01, StoryScene<E01S01C01Layer>> {};

}  // namespace mokt
