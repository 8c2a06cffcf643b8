#pragma once
// The bases of the menu screens, dialogs, prompt cards, the side drawer and the mini-games'
// result layers: a colour layer, and a scene, that let all their children go when they leave
// the stage.

#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace mokt {

class GuiBaseLayer : public Creatable<GuiBaseLayer, ColorLayer> {
public:
    void leaveScene() override;
};

// The scene of the end-of-episode screens: every sound stops as it starts to leave.
class GuiBaseScene : public Creatable<GuiBaseScene, Scene> {
public:
    void beforeLeaveScene() override;
    void leaveScene() override;
};

// The dimming layer under a dialog or the open drawer: a tap on it is reported.
class TouchLayerDelegate {
public:
    virtual ~TouchLayerDelegate() = default;
    virtual void onTouchBegan() = 0;
};

class TouchLayer : public Creatable<TouchLayer, ColorLayer> {
public:
    bool setUpLayer();

    WeakRef<TouchLayerDelegate> delegate;

    // Fades to opacity 150 and takes touches; hide fades out and lets them go.
    void show(float duration);
    void hide(float duration);

    bool touchBegan(Touch* touch) override;
};

}  // namespace mokt
