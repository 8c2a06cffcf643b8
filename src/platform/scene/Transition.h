#pragma once
// The fade between two scenes: the screen darkens to a colour over the first half, the new
// scene replaces the old at the middle and the colour clears over the second half. Touches are
// off meanwhile. The old scene gets beforeLeaveScene at the start and leaveScene at the
// middle; the new one enterScene at the middle and afterSceneShown at the end.

#include "platform/scene/Scene.h"

namespace mokt {

class ColorLayer;

class TransitionFade : public Creatable<TransitionFade, Scene> {
public:
    using Creatable::setUpScene;
    bool setUpScene(float duration, Scene* incoming, Color3B color = colors::kBlack);

    Scene* incoming() const { return incoming_.get(); }
    Scene* outgoing() const { return outgoing_.get(); }

    // The director starts the fade with the scene it replaces (or none), and abandons it when
    // another scene replaces the fade itself.
    void begin(Scene* outgoing);
    void abandon();

    void leaveScene() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    void frame(float dt);

    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    Ref<ColorLayer> veil_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool swapped_ = false;
    bool finished_ = false;
};

}  // namespace mokt
