/*
 * Works out what one part shows at a frame and where its corners fall. evaluatePart makes a pose
 * from the keys and partQuad turns it into canvas corners; drawing passes these to worldQuad, hit
 * testing to quadContains, so both work from the same shape. Nothing is kept between calls.
 */
#include "platform/animation/Timeline.h"

#include <algorithm>
#include <cmath>

namespace mokt {

PartPose evaluatePart(const AnimationPart& part, int frame) {
    PartPose pose;
    const auto& keys = part.keys;
    // frameName stays null here, so callers test `shown` before following it.
    if (keys.empty() || frame < keys.front().frame || frame > keys.back().frame) {
        return pose;
    }
    pose.shown = true;
    pose.frameName = &part.frame;
    size_t at = 0;  // the last key at or before the frame
    // Walks from the first key because a name carries over until a later key replaces it.
    for (size_t i = 0; i < keys.size() && keys[i].frame <= frame; ++i) {
        at = i;
        if (!keys[i].frameName.empty()) {
            pose.frameName = &keys[i].frameName;
        }
    }
    const AnimationKey& from = keys[at];
    if (at + 1 == keys.size() || from.frame == frame) {
        pose.position = from.position;
        pose.scaleX = from.scaleX;
        pose.scaleY = from.scaleY;
        pose.rotation = from.rotation;
        pose.opacity = from.opacity;
        return pose;
    }
    const AnimationKey& to = keys[at + 1];
    // The divisor is not zero, as readPart admits strictly ascending keys only. Between keys at 10
    // and 20, frame 15 gives 0.5. Angles mix as plain numbers: 350 to 10 passes through 180, not
    // through 0.
    const float t = float(frame - from.frame) / float(to.frame - from.frame);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    pose.position = {mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)};
    pose.scaleX = mix(from.scaleX, to.scaleX);
    pose.scaleY = mix(from.scaleY, to.scaleY);
    pose.rotation = mix(from.rotation, to.rotation);
    pose.opacity = mix(from.opacity, to.opacity);
    return pose;
}

PartQuad partQuad(const PartPose& pose, Size frameSize, Point frameOffset, bool flipX,
                  float canvasWidth) {
    const float radians = degreesToRadians(pose.rotation);
    const float cosR = std::cos(radians), sinR = std::sin(radians);
    auto place = [&](float x, float y) {
        // Frame space -> scaled -> turned clockwise -> on the canvas -> mirrored.
        x = (x + frameOffset.x) * pose.scaleX;
        y = (y + frameOffset.y) * pose.scaleY;
        Point p{pose.position.x + x * cosR + y * sinR, pose.position.y - x * sinR + y * cosR};
        if (flipX) {
            p.x = canvasWidth - p.x;
        }
        return p;
    };
    const float w = frameSize.width / 2, h = frameSize.height / 2;
    // Corners are named in the frame's own space: after a flip an unturned part's bottomLeft lies
    // to the right, which mirrors the texture as well.
    return {place(-w, -h), place(w, -h), place(-w, h), place(w, h)};
}

Quad worldQuad(const PartQuad& canvas, const Transform& nodeToWorld, float contentScale,
               Rect texturePixels, Size textureSize, Color3B tint, float alpha) {
    const float u0 = texturePixels.minX() / textureSize.width;
    const float u1 = texturePixels.maxX() / textureSize.width;
    const float vTop = texturePixels.minY() / textureSize.height;
    const float vBottom = texturePixels.maxY() / textureSize.height;
    // Alpha stays within 0 to 1 so that a channel fits its byte: tint 200 at alpha 0.5 gives 100.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    auto channel = [alpha](uint8_t value) { return uint8_t(std::lround(value * alpha)); };
    const uint8_t a = channel(255);
    auto vertex = [&](Point at, float u, float v) {
        const Point world = nodeToWorld.apply(at * contentScale);
        return QuadVertex{world.x,         world.y,         u, v, channel(tint.r),
                          channel(tint.g), channel(tint.b), a};
    };
    return Quad{vertex(canvas.bottomLeft, u0, vBottom), vertex(canvas.bottomRight, u1, vBottom),
                vertex(canvas.topLeft, u0, vTop), vertex(canvas.topRight, u1, vTop)};
}

bool quadContains(const PartQuad& quad, Point point) {
    // The quad is a parallelogram: origin + s * u + t * v with s and t in [0, 1].
    const Point u = quad.bottomRight - quad.bottomLeft;
    const Point v = quad.topLeft - quad.bottomLeft;
    const Point d = point - quad.bottomLeft;
    // The signed area, negative for a quad mirrored once; dividing by it keeps s and t right
    // either way.
    const float det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-6f) {
        return false;
    }
    // For a 10 by 4 quad at the origin and point (5, 1), det is 40, s 0.5 and t 0.25.
    const float s = (d.x * v.y - d.y * v.x) / det;
    const float t = (u.x * d.y - u.y * d.x) / det;
    constexpr float kEdge = 1e-4f;
    return s >= -kEdge && s <= 1 + kEdge && t >= -kEdge && t <= 1 + kEdge;
}

}  // namespace mokt
