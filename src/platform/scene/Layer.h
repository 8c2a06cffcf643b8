#pragma once
// A full-size node that can take touches and accelerometer samples. Placed by its lower-left
// corner, it scales and rotates about its centre.

#include "platform/input/Accelerometer.h"
#include "platform/input/Touch.h"
#include "platform/render/BlendFunc.h"
#include "platform/scene/Node.h"

namespace mokt {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Creatable<Layer, Node>,
              public TouchHandler,
              public TouchesHandler,
              public AccelerometerHandler {
public:
    Layer();
    ~Layer() override;
    bool setUpLayer();

    // Touches reach the layer while it is on stage and its touches are on.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode);
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    // One-at-a-time layers swallow the touches they claim unless told otherwise. Priority and
    // swallowing change in place while the layer is registered.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows);
    // Registers the layer with the touch dispatcher; runs once each time touches turn on or
    // the layer enters the stage with them on. Overrides may register differently.
    virtual void setUpTouchHandling();
    void removeTouchHandling();

    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerEnabled(bool enabled);

    void enterScene() override;
    void afterSceneShown() override;
    void leaveScene() override;

    bool touchBegan(Touch* touch) override;

private:
    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool accelerometerEnabled_ = false;
};

// A layer filled with one colour, drawn with a blend function of its own. Its opacity is its
// own: fading it leaves its children alone.
class ColorLayer : public Creatable<ColorLayer, Layer> {
public:
    bool setUpLayer() { return setUpLayer(Color4B{0, 0, 0, 0}); }
    bool setUpLayer(Color4B color);
    bool setUpLayer(Color4B color, float width, float height);

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    // A colour is not premultiplied, unlike textures.
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
};

}  // namespace mokt
