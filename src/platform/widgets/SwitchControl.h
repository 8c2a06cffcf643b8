#pragma once
// An on/off switch: a thumb that slides between the "on" picture (left of it) and the "off"
// picture (right of it), cut to the mask: its rectangle, and the alpha of its picture when it
// is a sprite, so that a rounded mask gives rounded ends. A tap flips it; a drag moves the
// thumb, and where the thumb is let go (past the middle or not) decides. A change made by the
// finger calls the value-changed callback once; setOn from code is silent, so that owners can
// show a stored value without hearing it back.
//
// It stands by its centre. The switch owns its pictures as children; the thumb may carry
// children of its own (a tick and a cross, say). The user object is any engine object the
// owner wants kept with the switch.

#include "platform/core/Callback.h"
#include "platform/scene/Layer.h"

namespace mokt {

class SwitchControl;

enum class ControlEvent { ValueChanged };
using SwitchCallback = Callback<SwitchControl*, ControlEvent>;

class SwitchControl : public Creatable<SwitchControl, Layer> {
public:
    // Seconds the thumb takes from one end to the other when animated.
    static constexpr float kSlideTime = 0.2f;
    // How far a finger moves before a press counts as a drag.
    static constexpr float kDragSlop = 4;

    SwitchControl();
    ~SwitchControl() override;
    // The mask gives the switch its size; the labels are optional.
    bool setUpLayer(Node* mask, Node* onImage, Node* offImage, Node* thumb, Node* onLabel = nullptr,
                    Node* offLabel = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setValueChangedCallback(SwitchCallback callback) { callback_ = std::move(callback); }

    Node* maskImage() const { return mask_; }
    Node* onImage() const { return onImage_; }
    Node* offImage() const { return offImage_; }
    Node* thumb() const { return thumb_; }
    // The thumb's centre in the switch's own points.
    float thumbX() const { return thumbX_; }

    Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void frameUpdate(float dt) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    float onX() const;
    float offX() const;
    void placeThumb(float x);
    void slideTo(bool on, bool animated);
    bool contains(Point world) const;

    Ref<Node> mask_, onImage_, offImage_, thumb_, onLabel_, offLabel_;
    Ref<Object> userObject_;
    SwitchCallback callback_;
    bool on_ = true;
    bool enabled_ = true;
    float thumbX_ = 0;
    // Finger tracking.
    int touchId_ = -1;
    float touchStartX_ = 0;
    float thumbStartX_ = 0;
    bool dragged_ = false;
    // Animation towards the end of the current state.
    bool sliding_ = false;
};

}  // namespace mokt
