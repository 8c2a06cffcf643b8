#pragma once
// A walk: the child drags a finger to the right of a pair of feet; the feet walk and the two
// background pictures scroll left at four times the finger's speed, for at most 160 points of
// rightward travel. One silent chapter that does not move on by itself: the next button leads
// on, in auto-play too.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class LevelSprite;

class E04S02C01Layer : public Creatable<E04S02C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    void touchesBegan(const std::vector<Touch*>& touches) override;
    void touchesMoved(const std::vector<Touch*>& touches) override;
    void touchesEnded(const std::vector<Touch*>& touches) override;

    float walkedDistance() const { return walkedDistance_; }
    float scrolled() const { return scrolled_; }

private:
    // The touch's x in the feet's parent, where the feet stand.
    float xOf(const Touch* touch);
    bool isRightOfFeetBox(const Touch* touch);
    void scrollBackgrounds(float by);

    LevelSprite* bg01_ = nullptr;
    LevelSprite* bg02_ = nullptr;
    // The signed sum of the horizontal moves accepted so far, at most 160; never reset.
    float walkedDistance_ = 0;
    // How far the backgrounds have scrolled in all, so that rubbing back and forth cannot
    // scroll them off the screen.
    float scrolled_ = 0;
};

class E04S02C01 : public Creatable<E04S02C01, StoryScene<E04S02C01Layer>> {};

}  // namespace mokt
