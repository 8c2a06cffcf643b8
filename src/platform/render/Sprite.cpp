/*
 * Turns a sprite frame, a cached frame name, an image file or a texture into one textured quad for
 * the renderer. These ways of setting an image end in setDisplayFrame, which stores the frame and
 * takes over its size; a bare texture is first wrapped in a frame that covers it. At draw time the
 * quad's place comes from the frame's point sizes and its texture coordinates from the pixel
 * rectangle. The batch node only loads and holds its texture.
 */
#include "platform/render/Sprite.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace mokt {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Sprite::setUpNode() { return true; }

bool Sprite::setUpNode(SpriteFrame* frame) {
    if (!frame) {
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

bool Sprite::setUpNode(Texture* texture) {
    if (!texture) {
        return false;
    }
    setTexture(texture);
    return true;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("error: sprite frame %s: not found", name.c_str());
        return nullptr;
    }
    return create(frame);
}

Sprite* Sprite::createWithFile(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);  // logs its own failure
    return texture ? create(texture) : nullptr;
}

// Null clears the frame but leaves the content size at its last value, so layout that depends on
// the size does not jump.
void Sprite::setDisplayFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) {
        setContentSize(frame->originalSize());
    }
}

// An unknown name leaves the current frame showing.
bool Sprite::setDisplayFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("error: sprite frame %s: not found", name.c_str());
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    setDisplayFrame(texture ? SpriteFrame::create(texture) : nullptr);
}

Texture* Sprite::texture() const { return frame_ ? frame_->texture() : nullptr; }

void Sprite::draw(Renderer& renderer, const Transform& nodeToWorld) {
    Texture* texture = this->texture();
    // Besides an empty sprite, this stops a texture without pixels, whose size would be a zero
    // divisor below.
    if (!texture || texture->pixelsWide() <= 0 || texture->pixelsHigh() <= 0) {
        return;
    }
    const Size full = frame_->originalSize();
    const Size trimmed = frame_->rectSize();
    const Point offset = frame_->offset();
    // The trimmed rectangle inside the untrimmed frame, mirrored about its centre when flipped.
    float left = (full.width - trimmed.width) / 2 + offset.x;
    float bottom = (full.height - trimmed.height) / 2 + offset.y;
    if (flipX_) {
        // With a full width of 100, a trimmed width of 60 and an offset of 10, left is 20 + 10 =
        // 30; flipped it becomes 100 - 30 - 60 = 10, so the margins swap sides.
        left = full.width - left - trimmed.width;
    }
    if (flipY_) {
        bottom = full.height - bottom - trimmed.height;
    }
    const float right = left + trimmed.width;
    const float top = bottom + trimmed.height;

    // Pixels over pixels, so the content scale plays no part: x 64 and width 32 in a texture 256
    // wide give 0.25 to 0.375.
    const Rect pixels = frame_->rectInPixels();
    const float width = float(texture->pixelsWide());
    const float height = float(texture->pixelsHigh());
    float uLeft = pixels.minX() / width;
    float uRight = pixels.maxX() / width;
    // Texture rows run from the image's top.
    float vTop = pixels.minY() / height;
    float vBottom = pixels.maxY() / height;
    // Moving the rectangle only swapped the margins; exchanging the coordinates mirrors the
    // picture itself.
    if (flipX_) {
        std::swap(uLeft, uRight);
    }
    if (flipY_) {
        std::swap(vTop, vBottom);
    }

    const Color3B color = displayedColor();
    const unsigned alpha = displayedOpacity();
    // Premultiplied textures take a premultiplied colour; other blends read it as it is.
    const bool premultiply = blend_.source == BlendFunc::kOne;
    // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    auto channel = [&](uint8_t c) { return premultiply ? uint8_t((c * alpha + 127) / 255) : c; };
    const uint8_t r = channel(color.r), g = channel(color.g), b = channel(color.b);
    const auto a = uint8_t(alpha);
    auto corner = [&](float x, float y, float u, float v) {
        const Point p = nodeToWorld.apply(Point{x, y});
        return QuadVertex{p.x, p.y, u, v, r, g, b, a};
    };
    const Quad quad{corner(left, bottom, uLeft, vBottom), corner(right, bottom, uRight, vBottom),
                    corner(left, top, uLeft, vTop), corner(right, top, uRight, vTop)};
    renderer.drawQuad(texture, quad, blend_);
}

bool SpriteBatchNode::setUpNode(const std::string& imageFile) {
    // The reference held here keeps the image through TextureCache::removeUnusedTextures while the
    // node lives.
    texture_ = TextureCache::shared().addImage(imageFile);  // logs its own failure
    return texture_ != nullptr;
}

bool SpriteBatchNode::setUpNode(const std::string& imageFile, int) { return setUpNode(imageFile); }

}  // namespace mokt
