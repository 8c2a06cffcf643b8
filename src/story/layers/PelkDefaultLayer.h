#pragma once
// The base of the story layers and the mini-games' intro layers: a colour layer that keeps its
// touch arrows and the animation nodes whose files are unloaded when it leaves (unless the
// scene coming in uses the same file).

#include <vector>

#include "platform/animation/AnimationNode.h"
#include "platform/scene/Layer.h"

namespace mokt {

class PelkDefaultLayer : public Creatable<PelkDefaultLayer, ColorLayer> {
public:
    std::vector<Ref<AnimationNode>> touchBubbles;
    std::vector<Ref<AnimationNode>> savedAnimations;

    // A touch arrow, placed at the next "TouchArrow" entry of the scene group, playing "Idle1"
    // paused and hidden. Not yet on stage: the layer's scene takes it when it has been shown.
    AnimationNode* createTouchBubble(int id, AnimationNodeListener* listener);
    // The parent scene's next chapter (or next scene after the last), and the previous one.
    void onNext();
    void onPrev();
    void saveAnimationNodes(std::initializer_list<AnimationNode*> nodes);
    void unloadAnimations();

    void beforeLeaveScene() override;
    void leaveScene() override;
    // The level's own layers stay when the layer leaves; LevelWorldLayer says which they are.
    virtual bool isLevelLayer(const Node*) const { return false; }
};

}  // namespace mokt
