#pragma once
// Draws what nodes submit, batching consecutive quads that share a texture, blend function and
// clip into one draw call. It also keeps the list of GPU resources, so that after a lost context
// everything can be made again from its source.
//
// The renderer draws into whatever framebuffer is bound when the frame begins, through OpenGL
// ES 2. Its own GPU resources (the shader, the buffers, a white texture for flat colour) are
// made at the first frame that finds a current context. Without a context it draws nothing but
// still batches and counts, so that scenes can be stepped in tests without a GPU.

#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/BlendFunc.h"

namespace mokt {

class Texture;

// One corner of a quad: position in world design points (the node's transform applied), texture
// coordinates (0..1, v downward from the image's top row), and a colour. With the premultiplied
// blend the colour is premultiplied too; with another blend it goes to the blend as it is.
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
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Sets the viewport (window pixels) and the projection from design points, and clears the
    // frame to black.
    void beginFrame(Size framePixels, float viewScale, Point visibleOrigin);
    void endFrame();

    // `texture` null draws a flat colour (the texture coordinates are then ignored). A quad
    // wholly outside the window is left out.
    void drawQuad(const Texture* texture, const Quad& quad, BlendFunc blend);
    // Everything drawn until the matching pop is cut to the rectangle (world points); nested
    // clips cut to the intersection.
    void pushClip(const Rect& world);
    void popClip();
    // Everything drawn until the matching pop is also multiplied by the alpha of `mask`, which
    // is laid over the rectangle (world points, axis-aligned) with the texture coordinates
    // `uv` (origin = top-left corner, size = extent, v downward); nothing shows outside the
    // rectangle. The innermost mask holds.
    void pushMask(const Texture* mask, const Rect& world, const Rect& uv);
    void popMask();

    // Draw calls issued by the last complete frame, and by the current frame so far.
    int drawCallsLastFrame() const { return lastDrawCalls_; }
    int drawCallsThisFrame() const { return drawCalls_; }
    // Whether frames reach the GPU (a context was current when one began).
    bool hasGpu() const { return gpuReady_; }

    // The GL context was lost and a new one is current: the shader, the buffers and every
    // texture are made again from their sources.
    void contextLost();

    // Window pixels (y up, from the lower-left corner) of a world point in the current frame.
    Point worldToPixels(Point world) const;

private:
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const PixelRect&) const = default;
    };
    struct Mask {
        const Texture* texture = nullptr;
        // Window pixels of the rectangle, and the texture's part laid over it.
        float x = 0, y = 0, width = 0, height = 0;
        float u = 0, v = 0, uWidth = 0, vHeight = 0;
        bool operator==(const Mask&) const = default;
    };
    struct BatchKey {
        const Texture* texture = nullptr;
        BlendFunc blend{};
        bool clipped = false;
        PixelRect clip;
        Mask mask;
        bool operator==(const BatchKey&) const = default;
    };

    // Whether the quad lies wholly outside the window, in world points.
    bool isOffScreen(const Quad& quad) const;
    void makeGpuResources();
    void forgetGpuResources();
    void flush();

    bool gpuReady_ = false;
    bool gpuFailed_ = false;
    uint32_t program_ = 0;
    int projectionUniform_ = -1;
    int textureUniform_ = -1;
    int maskUniform_ = -1;
    int maskRectUniform_ = -1;
    int maskUvUniform_ = -1;
    int useMaskUniform_ = -1;
    // The shader of batches without a mask; 0 when it could not be made (the masked one then
    // draws them).
    uint32_t plainProgram_ = 0;
    int plainProjectionUniform_ = -1;
    int plainTextureUniform_ = -1;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    uint32_t whiteTexture_ = 0;

    Size framePixels_;
    float viewScale_ = 1;
    Point visibleOrigin_;
    std::vector<PixelRect> clips_;
    std::vector<Mask> masks_;

    BatchKey batchKey_;
    std::vector<QuadVertex> vertices_;

    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace mokt
