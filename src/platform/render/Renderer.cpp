#include "platform/render/Renderer.h"

namespace mokt {

// Counts draw calls only; the GL drawing lands with the render module.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;
void Renderer::beginFrame(Size, float, Point) { drawCalls_ = 0; }
void Renderer::endFrame() { lastDrawCalls_ = drawCalls_; }
void Renderer::drawQuad(const Texture*, const Quad&, BlendFunc) { ++drawCalls_; }
void Renderer::pushClip(const Rect&) {}
void Renderer::popClip() {}
void Renderer::contextLost() {}

}  // namespace mokt
