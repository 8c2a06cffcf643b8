#pragma once
// What a section shows at a given frame, and where: each part's pose by its keys, and the
// rectangle it covers on the canvas. Pure arithmetic in canvas points (y up, origin at the
// canvas's lower-left corner), shared by drawing and touch hit testing.

#include <string>

#include "platform/animation/AnimationFile.h"
#include "platform/core/Geometry.h"
#include "platform/render/Renderer.h"

namespace mokt {

struct PartPose {
    bool shown = false;
    const std::string* frameName = nullptr;  // into the file; valid while the file lives
    Point position;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;  // degrees, clockwise
    float opacity = 255;
};

// The part at `frame`: shown from its first key's frame to its last key's, both included;
// numbers interpolated linearly between keys; the frame name switches at the key that names it.
PartPose evaluatePart(const AnimationPart& part, int frame);

// The corners a part's frame covers on the canvas. `frameSize` is the frame's drawn (trimmed)
// size in points and `frameOffset` where its centre stands from the untrimmed centre. With
// `flipX` the whole canvas is mirrored about its vertical centre line.
struct PartQuad {
    Point bottomLeft, bottomRight, topLeft, topRight;
};
PartQuad partQuad(const PartPose& pose, Size frameSize, Point frameOffset, bool flipX,
                  float canvasWidth);

// The quad the renderer draws for a part: corners from canvas points to world points (the
// canvas magnified by the content scale, then the node's transform), texture coordinates of
// the frame's rectangle in a texture of `textureSize` pixels (v from the top), and the tint
// premultiplied by `alpha` (0 to 1).
Quad worldQuad(const PartQuad& canvas, const Transform& nodeToWorld, float contentScale,
               Rect texturePixels, Size textureSize, Color3B tint, float alpha);

// Whether the point lies inside the quad (edges included); a quad squashed flat holds nothing.
bool quadContains(const PartQuad& quad, Point point);

}  // namespace mokt
