#pragma once
// An OpenGL ES 2 context without a window, for tests that look at real pixels: EGL on Mesa's
// surfaceless platform (or a pbuffer where that is missing), with a framebuffer of the asked
// size bound, so that the renderer draws into it. EGL is opened at run time, so that a machine
// without it only skips those tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace mokt::test {

class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    // Whether the context is current; otherwise why not.
    bool ok() const { return context_ != nullptr; }
    const std::string& failure() const { return failure_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Makes this context current again, after other code has made its own current.
    bool makeCurrent();

    // Destroys the context, with every GL object in it, and makes a fresh one current: what
    // a host does when its surface is lost.
    bool recreate();

    // The framebuffer's pixels, RGBA, rows from the top.
    std::vector<uint8_t> readPixels() const;
    // One pixel, y downward from the top (as window pixels are given).
    Color4B pixel(int x, int y) const;
    bool savePng(const std::string& path) const;

private:
    bool make();
    void destroy();

    int width_;
    int height_;
    std::string failure_;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    uint32_t framebuffer_ = 0;
    uint32_t colorTexture_ = 0;
};

// Writes 8-bit RGBA rows (from the top) as a PNG.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace mokt::test
