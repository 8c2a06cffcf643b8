#pragma once
// The base of every story layer: the chapter hooks that the scene calls, the touch arrows of
// the turns, the auto-play check, the list of chapter actions that stop when the chapter ends,
// and the trail of stars under the finger.

#include <vector>

#include "platform/actions/Action.h"
#include "story/layers/LevelWorldLayer.h"
#include "story/position/EpisodeManager.h"

namespace mokt {

class PelkLayer : public Creatable<PelkLayer, LevelWorldLayer>, public SceneManagerSceneDelegate {
public:
    ~PelkLayer() override;
    bool setUpLayer();

    std::vector<Ref<Action>> chapterActions;
    WeakRef<AnimationNode> touchedNode;
    bool starsEnabled = false;
    Point lastStarPoint;

    virtual void registerTouches() {}
    virtual void initAnimations() {}
    virtual void startAnimations() {}
    virtual void initChapter();
    virtual void startChapter();
    virtual void endChapter() {}
    virtual void initSceneLayer();
    void onChapterEnd() override;

    // With auto-play on, the next chapter at once (true); otherwise the touches again (false).
    bool checkIsAutoPlay();
    void enableStars(bool enabled);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;

private:
    void addStar(Point location);
    void fadeStarOut(Node* star);
};

}  // namespace mokt
