// Stand-ins for the sprite, sprite-frame and texture code until the drawing module provides it:
// just enough for the animation and level tests (frames by name, sizes, sheets read as lists).
// Each block drops out once the real source file exists, and every definition is weak, so the
// real one wins wherever both are linked.

#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"

// Weak definitions of texture, frame, frame cache and sprite members, each group compiled only
// while __has_include finds none of its real source files. Data runs from a sheet file through
// addSpriteFramesWithFile into the shared cache, and from there by name into a sprite, which takes
// its content size from the frame. Textures and frames store sizes in pixels and divide them by
// the director's content scale factor when asked. Nothing is drawn, and frames read from a sheet
// carry no texture.
#define MOKT_STAND_IN __attribute__((weak))

namespace mokt {

#if !__has_include("platform/render/Texture.cpp") && \
                   !__has_include("platform/render/TextureCache.cpp")
MOKT_STAND_IN Texture::~Texture() = default;
MOKT_STAND_IN bool Texture::setUpNode(std::function<std::optional<Image>()> source) {
    source_ = std::move(source);
    std::optional<Image> image = source_();
    if (!image) {
        return false;
    }
    width_ = image->width;
    height_ = image->height;
    return true;
}
MOKT_STAND_IN Size Texture::contentSize() const {
    // The counts become floats before the division, so an 81 pixel wide image at scale factor 2 is
    // 40.5 wide, not 40.
    return Size{float(width_), float(height_)} / Director::shared().contentScaleFactor();
}
#endif

#if !__has_include("platform/render/SpriteFrame.cpp") && \
                   !__has_include("platform/render/SpriteFrameCache.cpp")
MOKT_STAND_IN bool SpriteFrame::setUpNode(Texture* texture, Rect rect, Point offset,
                                          Size originalSize) {
    texture_ = texture;
    rect_ = rect;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}
MOKT_STAND_IN Size SpriteFrame::originalSize() const {
    return originalSize_ / Director::shared().contentScaleFactor();
}
MOKT_STAND_IN SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}
MOKT_STAND_IN bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const Value sheet = readPropertyList(plist);
    if (!sheet.isMap()) {
        return false;
    }
    for (const auto& [name, entry] : sheet["frames"].asMap()) {
        const Value& r = entry["rect"];
        const Rect rect{r[0].asFloat(), r[1].asFloat(), r[2].asFloat(), r[3].asFloat()};
        const Value& s = entry["size"];
        // An entry without a size array counts as untrimmed: a rect of 0, 0, 40, 20 then gives an
        // original size of 40 x 20.
        const Size size = s.isArray() ? Size{s[0].asFloat(), s[1].asFloat()} : rect.size;
        const Value& o = entry["offset"];
        addSpriteFrame(
            SpriteFrame::create(nullptr, rect, Point{o[0].asFloat(), o[1].asFloat()}, size), name);
        framesOfFile_[plist].push_back(name);
    }
    return true;
}
MOKT_STAND_IN SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    // An unknown name gives null without a log line; createWithSpriteFrameName adds the message.
    return found == frames_.end() ? nullptr : found->second.get();
}
MOKT_STAND_IN void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A name already in the map gets the new frame, so the sheet loaded last wins.
    frames_[name] = frame;
}
MOKT_STAND_IN void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}
MOKT_STAND_IN void SpriteFrameCache::removeAll() {
    frames_.clear();
    framesOfFile_.clear();
}
#endif

#if !__has_include("platform/render/Sprite.cpp")
// With the anchor in the middle, a 40 x 20 sprite placed at (100, 50) covers x 80 to 120 and y 40
// to 60.
MOKT_STAND_IN Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }
MOKT_STAND_IN bool Sprite::setUpNode() { return true; }
MOKT_STAND_IN bool Sprite::setUpNode(SpriteFrame* frame) {
    // Refusing null lets creation from a missing frame fail, while the overload without arguments
    // makes a sprite with no frame.
    if (!frame) {
        return false;
    }
    setDisplayFrame(frame);
    return true;
}
MOKT_STAND_IN void Sprite::setDisplayFrame(SpriteFrame* frame) {
    frame_ = frame;
    // The size is taken once, here: a scale factor changed later shows in originalSize() but not
    // in a sprite already set up.
    setContentSize(frame ? frame->originalSize() : Size{});
}
MOKT_STAND_IN Texture* Sprite::texture() const { return frame_ ? frame_->texture() : nullptr; }
MOKT_STAND_IN void Sprite::draw(Renderer&, const Transform&) {}
MOKT_STAND_IN Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("error: sprite frame %s: not in the frame cache", name.c_str());
        return nullptr;
    }
    return Sprite::create(frame);
}
#endif

}  // namespace mokt
