#pragma once
// Draws what nodes submit, batching consecutive quads that share a texture, blend function and
// clip into one draw call. It also keeps the list of GPU resources, so that after a lost context
// everything can be made again from its source.

#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/BlendFunc.h"

namespace mokt {

class Texture;

// One corner of a quad: position in world design points (the node's transform applied), texture
// coordinates, and a colour with premultiplied alpha.
struct QuadVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

struct Quad {
    QuadVertex bottomLeft, bottomRight, topLeft, topRight;
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Sets the viewport (window pixels) and the projection from design points.
    void beginFrame(Size framePixels, float viewScale, Point visibleOrigin);
    void endFrame();

    // `texture` null draws a flat colour.
    void drawQuad(const Texture* texture, const Quad& quad, BlendFunc blend);
    // Everything drawn until the matching pop is cut to the rectangle (world points).
    void pushClip(const Rect& world);
    void popClip();

    // Draw calls issued by the last complete frame.
    int drawCallsLastFrame() const { return lastDrawCalls_; }

    // The GL context was lost: every GPU resource is made again.
    void contextLost();

private:
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace mokt
