/*
 * Runs an on/off switch whose thumb slides between two ends, with the on and off pictures moving
 * along with it behind a clip. The chosen state and the thumb's place are kept apart: a drag moves
 * only the thumb, and the state is settled when the finger lifts. slideTo() then takes the thumb
 * to the end that fits the state, at once or over several frames. The callback is run only for a
 * change made by touch, not for setOn().
 */
#include "platform/widgets/SwitchControl.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Menu.h"

namespace mokt {

SwitchControl::SwitchControl() {
    // With the anchor counted and set to the middle, the switch is placed by its centre rather
    // than its lower-left corner.
    setIgnoresAnchorForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
}

SwitchControl::~SwitchControl() = default;

bool SwitchControl::setUpLayer(Node* mask, Node* onImage, Node* offImage, Node* thumb,
                               Node* onLabel, Node* offLabel) {
    // The labels may be missing, but the four pictures may not: placeThumb() uses the thumb and
    // both images without checking them.
    if (!mask || !onImage || !offImage || !thumb || !Layer::setUpLayer()) {
        return false;
    }
    mask_ = mask;
    onImage_ = onImage;
    offImage_ = offImage;
    thumb_ = thumb;
    onLabel_ = onLabel;
    offLabel_ = offLabel;
    setContentSize(mask->contentSize());
    setCascadesOpacity(true);
    // The mask only shapes the switch: its rectangle is the clip.
    mask->setVisible(false);
    for (Node* node : {mask, onImage, offImage, onLabel, offLabel, thumb}) {
        if (node) {
            node->setAnchorPoint({0.5f, 0.5f});
            addChild(node);
        }
    }
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);
    mask->setPosition(contentSize().width / 2, contentSize().height / 2);
    // Comes after the size and the nodes are set, since both the ends and the pictures' places are
    // worked out from them.
    placeThumb(onX());
    return true;
}

// The ends are half a thumb inside the edges, so the thumb stays within the switch: at width 100
// with a thumb 30 wide, on is 85 and off is 15.
float SwitchControl::onX() const {
    return contentSize().width - (thumb_ ? thumb_->contentSize().width / 2 : 0);
}

float SwitchControl::offX() const { return thumb_ ? thumb_->contentSize().width / 2 : 0; }

void SwitchControl::placeThumb(float x) {
    thumbX_ = std::clamp(x, offX(), onX());
    const Size size = contentSize();
    const float y = size.height / 2;
    const float halfThumb = thumb_->contentSize().width / 2;
    const float track = size.width - 2 * halfThumb;
    thumb_->setPosition(thumbX_, y);
    // The on picture's right edge and the off picture's left edge meet at the thumb's centre, so
    // the seam stays under the thumb.
    onImage_->setPosition(thumbX_ - onImage_->contentSize().width / 2, y);
    offImage_->setPosition(thumbX_ + offImage_->contentSize().width / 2, y);
    // Each label stands in the middle of the part its side shows at its end.
    if (onLabel_) {
        // At width 100 with a thumb of 30 the track is 70. With the thumb at 85 the label sits at
        // 85 - 15 - 35 = 35, the middle of the open part; at 15 it sits at -35, outside the clip.
        onLabel_->setPosition(thumbX_ - halfThumb - track / 2, y);
    }
    if (offLabel_) {
        offLabel_->setPosition(thumbX_ + halfThumb + track / 2, y);
    }
}

void SwitchControl::setOn(bool on, bool animated) {
    on_ = on;
    slideTo(on, animated && isRunning());
}

// An animated slide is carried on by frameUpdate(), which aims by the stored state and not by this
// argument, so callers set the state first.
void SwitchControl::slideTo(bool on, bool animated) {
    const float target = on ? onX() : offX();
    if (!animated || thumbX_ == target) {
        sliding_ = false;
        unscheduleUpdate();
        placeThumb(target);
        return;
    }
    sliding_ = true;
    scheduleUpdate();
}

void SwitchControl::frameUpdate(float dt) {
    if (!sliding_) {
        unscheduleUpdate();
        return;
    }
    const float target = on_ ? onX() : offX();
    // The speed is set for the full way between the ends, so a thumb let go halfway arrives in
    // half the time. The floor of 1 keeps it above zero when both ends coincide.
    const float speed = std::max(onX() - offX(), 1.0f) / kSlideTime;
    const float stepX = speed * dt;
    // A remainder no longer than one step is closed exactly; stepping on would carry the thumb
    // past the end and back again.
    if (std::fabs(target - thumbX_) <= stepX) {
        slideTo(on_, false);
        return;
    }
    placeThumb(thumbX_ + (target > thumbX_ ? stepX : -stepX));
}

void SwitchControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling under a finger drops the touch and puts the thumb back at the current state,
    // without a callback. Later events of that finger no longer match the id.
    if (!enabled && touchId_ >= 0) {
        touchId_ = -1;
        slideTo(on_, false);
    }
}

bool SwitchControl::contains(Point world) const {
    return Rect{Point{}, contentSize()}.contains(convertToNodeSpace(world));
}

bool SwitchControl::touchBegan(Touch* touch) {
    if (!enabled_ || !isRunning() || !isVisibleOnStage() || !contains(touch->location())) {
        return false;
    }
    touchId_ = touch->id();
    touchStartX_ = convertToNodeSpace(touch->location()).x;
    // Holds a sliding thumb where it is; the next frame update sees the flag and unschedules
    // itself.
    sliding_ = false;
    thumbStartX_ = thumbX_;
    dragged_ = false;
    return true;
}

void SwitchControl::touchMoved(Touch* touch) {
    if (touch->id() != touchId_) {
        return;
    }
    const float dx = convertToNodeSpace(touch->location()).x - touchStartX_;
    // Stays set for the rest of the touch, so a drag that returns to its start isn't taken for a
    // tap.
    if (std::fabs(dx) > kDragSlop) {
        dragged_ = true;
    }
    if (dragged_) {
        // Counted from the start of the touch, so movement past an end doesn't add up: from 85, a
        // dx of 40 stays at 85, and a dx of -20 then gives 65.
        placeThumb(thumbStartX_ + dx);
    }
}

void SwitchControl::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) {
        return;
    }
    touchId_ = -1;
    const bool was = on_;
    // After a drag the nearer end wins, with the exact middle counting as on: between 15 and 85
    // the limit is 50. A tap flips the state wherever the thumb is.
    const bool now = dragged_ ? thumbX_ >= (onX() + offX()) / 2 : !on_;
    on_ = now;
    slideTo(now, isRunning());
    if (now != was) {
        // State and slide are settled before the call, and the switch and a copy of the callback
        // are held, since the callback may release or replace either.
        Ref<SwitchControl> keep = this;
        SwitchCallback callback = callback_;
        callback(this, ControlEvent::ValueChanged);
    }
}

void SwitchControl::touchCancelled(Touch* touch) {
    if (touch->id() != touchId_) {
        return;
    }
    touchId_ = -1;
    // The state was not touched during the drag, so the thumb simply returns to it and nothing is
    // reported.
    slideTo(on_, isRunning());
}

void SwitchControl::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Transform toWorld = parentToWorld * nodeToParentTransform();
    const Rect area = toWorld.apply(Rect{Point{}, contentSize()});
    renderer.pushClip(area);
    // A picture mask also rounds what the rectangle would cut square.
    auto* mask = dynamic_cast<Sprite*>(mask_.get());
    Texture* texture = mask ? mask->texture() : nullptr;
    // The size checks also protect the divisions below from zero. A mask that isn't a sprite
    // leaves just the rectangular clip.
    const bool masked =
        texture && mask->displayFrame() && texture->pixelsWide() > 0 && texture->pixelsHigh() > 0;
    if (masked) {
        const Rect pixels = mask->displayFrame()->rectInPixels();
        const float width = float(texture->pixelsWide());
        const float height = float(texture->pixelsHigh());
        // The frame's place in the texture is given as fractions: a frame from pixel 64 to 128 in
        // a texture 256 wide starts at 0.25 and is 0.25 wide.
        renderer.pushMask(texture, area,
                          Rect{Point{pixels.minX() / width, pixels.minY() / height},
                               Size{pixels.size.width / width, pixels.size.height / height}});
    }
    Layer::visit(renderer, parentToWorld);
    // Undone in reverse order, the mask before the clip, and only if it was pushed.
    if (masked) {
        renderer.popMask();
    }
    renderer.popClip();
}

}  // namespace mokt
