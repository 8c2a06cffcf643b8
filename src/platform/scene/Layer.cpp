/*
 * Keeps a layer's touch and accelerometer registrations in step with its stage life. The setters
 * store the new value and go to the dispatchers only while the layer is running; enterScene
 * registers from the stored flags, and leaveScene undoes it. setUpTouchHandling reads the mode,
 * priority and swallowing, so a setter must store its value before calling it. ColorLayer adds a
 * colour to this and draws its content rectangle as one quad.
 */
#include "platform/scene/Layer.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace mokt {

Layer::Layer() {
    setIgnoresAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

Layer::~Layer() {
    Director& director = Director::shared();
    // Both removals run whatever the flags say, so nothing registered for this layer depends on
    // leaveScene having run.
    director.touchDispatcher().removeHandler(this);
    director.accelerometer().removeHandler(this);
}

bool Layer::setUpLayer() {
    setContentSize(Director::shared().winSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // An unchanged value stops here, so the layer is not registered twice.
    if (touchEnabled_ == enabled) {
        return;
    }
    touchEnabled_ = enabled;
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        setUpTouchHandling();
    } else {
        removeTouchHandling();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) {
        return;
    }
    touchMode_ = mode;
    // The mode picks the kind of registration, so the layer is taken out and added anew instead of
    // being changed in place.
    if (touchEnabled_ && isRunning()) {
        removeTouchHandling();
        setUpTouchHandling();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) {
        return;
    }
    touchPriority_ = priority;
    // In place, so that a touch the layer is following stays its own.
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    // An override of setUpTouchHandling may have registered something other than the layer, hence
    // the extra check.
    if (touchEnabled_ && isRunning() && dispatcher.isRegistered(this)) {
        dispatcher.setPriority(this, priority);
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) {
        return;
    }
    swallowsTouches_ = swallows;
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    if (touchEnabled_ && isRunning()) {
        dispatcher.setSwallows(this, swallows);
    }
}

void Layer::setUpTouchHandling() {
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    if (touchMode_ == TouchMode::OneByOne) {
        dispatcher.addTargetedHandler(this, touchPriority_, swallowsTouches_);
    } else {
        dispatcher.addStandardHandler(this, touchPriority_);
    }
}

void Layer::removeTouchHandling() { Director::shared().touchDispatcher().removeHandler(this); }

void Layer::setAccelerometerEnabled(bool enabled) {
    if (accelerometerEnabled_ == enabled) {
        return;
    }
    accelerometerEnabled_ = enabled;
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        Director::shared().accelerometer().addHandler(this);
    } else {
        Director::shared().accelerometer().removeHandler(this);
    }
}

void Layer::enterScene() {
    // Registers before Node::enterScene reaches the children, so on entry a layer comes ahead of
    // the layers inside it.
    if (touchEnabled_) {
        setUpTouchHandling();
    }
    Node::enterScene();
    if (accelerometerEnabled_) {
        Director::shared().accelerometer().addHandler(this);
    }
}

void Layer::afterSceneShown() { Node::afterSceneShown(); }

void Layer::leaveScene() {
    if (touchEnabled_) {
        removeTouchHandling();
    }
    if (accelerometerEnabled_) {
        Director::shared().accelerometer().removeHandler(this);
    }
    Node::leaveScene();
}

// False leaves the touch unclaimed; a one-by-one layer that wants touches overrides this.
bool Layer::touchBegan(Touch*) { return false; }

bool ColorLayer::setUpLayer(Color4B color) {
    const Size size = Director::shared().winSize();
    return setUpLayer(color, size.width, size.height);
}

bool ColorLayer::setUpLayer(Color4B color, float width, float height) {
    // The call must name Layer: this class's own setUpLayer() leads back here and would recurse
    // without end.
    if (!Layer::setUpLayer()) {
        return false;
    }
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    // Alpha is kept as the node's opacity, so draw picks up later fades through displayedOpacity.
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const Size size = contentSize();
    const Color3B c = displayedColor();
    const unsigned a = displayedOpacity();
    // The blend function decides how alpha is read: a source factor of one takes the colour
    // premultiplied, as textures are; any other gets it as it is.
    const bool premultiply = blendFunc().source == BlendFunc::kOne;
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
    // plain division would give 100.
    auto channel = [&](uint8_t v) { return premultiply ? uint8_t((v * a + 127) / 255) : v; };
    const uint8_t r = channel(c.r), g = channel(c.g), b = channel(c.b);
    auto corner = [&](float x, float y) {
        const Point p = nodeToWorld.apply(Point{x, y});
        return QuadVertex{p.x, p.y, 0, 0, r, g, b, uint8_t(a)};
    };
    const Quad quad{corner(0, 0), corner(size.width, 0), corner(0, size.height),
                    corner(size.width, size.height)};
    renderer.drawQuad(nullptr, quad, blendFunc());
}

}  // namespace mokt
