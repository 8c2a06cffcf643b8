/*
 * Keeps sprite frames by name and fills that store from sheet files. Frames store pixels and
 * convert to points when asked. The cache has two maps: one owns the frames, the other remembers
 * which names each sheet supplied. Loading a sheet checks it whole before touching either map, and
 * the remembered names decide later whether a sheet must be read again. Removing a frame by name
 * or for lack of use leaves the remembered list alone, which is how a later load notices the gap.
 */
#include "platform/render/SpriteFrame.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "platform/scene/Director.h"

namespace mokt {

namespace {

// Pixels per point, used as a divisor below; a factor of zero or less counts as 1. It is read at
// each call, so frames follow a later change of the factor.
float contentScale() {
    const float scale = Director::shared().contentScaleFactor();
    return scale > 0 ? scale : 1;
}

// Reads an array of `count` numbers; false when it is missing or holds something else.
bool readNumbers(const Value& value, float* out, size_t count) {
    if (!value.isArray() || value.size() != count) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // NaN has to be stopped here: the range checks in the sheet loader are comparisons, which
        // are false for NaN and would let it through.
        if (!value[i].isNumber() || !std::isfinite(value[i].asDouble())) {
            return false;
        }
        out[i] = value[i].asFloat();
    }
    return true;
}

}  // namespace

// The values are stored as given, in pixels; only the texture is checked, so a caller with outside
// data must check the rectangle first, as the sheet loader does.
bool SpriteFrame::setUpNode(Texture* texture, Rect rect, Point offset, Size originalSize) {
    if (!texture) {
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

bool SpriteFrame::setUpNode(Texture* texture) {
    if (!texture) {
        return false;
    }
    // Taken in pixels rather than from contentSize, because the point getters divide by the scale
    // themselves and would otherwise do it twice.
    const Size size{float(texture->pixelsWide()), float(texture->pixelsHigh())};
    return setUpNode(texture, Rect{Point{}, size}, Point{}, size);
}

Size SpriteFrame::originalSize() const { return originalSize_ / contentScale(); }

Size SpriteFrame::rectSize() const { return rect_.size / contentScale(); }

Point SpriteFrame::offset() const { return offset_ / contentScale(); }

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // A sheet loaded before whose frames are all still here needs no second reading.
    if (auto loaded = framesOfFile_.find(plist); loaded != framesOfFile_.end()) {
        // One missing name is enough to read the sheet again.
        bool complete = true;
        for (const auto& name : loaded->second) {
            complete = complete && frames_.count(name) != 0;
        }
        if (complete) {
            return true;
        }
    }
    const Value sheet = readPropertyList(plist);  // logs its own failure
    if (sheet.isNull()) {
        return false;
    }
    auto bad = [&](const std::string& why) {
        log("error: sprite sheet %s: %s", plist.c_str(), why.c_str());
        return false;
    };
    const Value& frames = sheet["frames"];
    if (!sheet["texture"].isString() || sheet["texture"].asString().empty()) {
        return bad("no texture");
    }
    if (!frames.isMap()) {
        return bad("no frames");
    }
    // Found through the search paths, like any file.
    const std::string textureFile = sheet["texture"].asString();
    Texture* texture = TextureCache::shared().addImage(textureFile);  // logs its own failure
    if (!texture) {
        return false;
    }
    const float textureWidth = float(texture->pixelsWide());
    const float textureHeight = float(texture->pixelsHigh());

    // Every frame is checked before any goes in, so that a bad sheet adds nothing.
    std::vector<std::pair<std::string, Ref<SpriteFrame>>> parsed;
    for (const auto& [name, entry] : frames.asMap()) {
        float rect[4];
        if (!readNumbers(entry["rect"], rect, 4)) {
            return bad("frame " + name + " has no rect");
        }
        // Touching the edge is allowed: in a texture 256 wide, x 200 with width 56 ends at 256 and
        // passes, while width 57 is refused.
        if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 ||
            rect[0] + rect[2] > textureWidth || rect[1] + rect[3] > textureHeight) {
            return bad("frame " + name + " lies outside the texture");
        }
        // A missing offset means centred, but one that is present and malformed refuses the sheet.
        float offset[2] = {0, 0};
        if (entry.contains("offset") && !readNumbers(entry["offset"], offset, 2)) {
            return bad("frame " + name + " has a bad offset");
        }
        // Without a size of its own the frame counts as untrimmed, so its full size is that of its
        // rectangle.
        float size[2] = {rect[2], rect[3]};
        if (entry.contains("size") &&
            (!readNumbers(entry["size"], size, 2) || size[0] <= 0 || size[1] <= 0)) {
            return bad("frame " + name + " has a bad size");
        }
        Ref<SpriteFrame> frame =
            SpriteFrame::create(texture, Rect{rect[0], rect[1], rect[2], rect[3]},
                                Point{offset[0], offset[1]}, Size{size[0], size[1]});
        parsed.emplace_back(name, frame);
    }
    std::vector<std::string>& names = framesOfFile_[plist];
    // On a second reading the old list is replaced, so names do not pile up.
    names.clear();
    for (auto& [name, frame] : parsed) {
        names.push_back(name);
        // A frame still held keeps its object, so that sprites showing it stay as they are.
        frames_.try_emplace(name, frame);
    }
    return true;
}

// The pointer is borrowed from the cache; whoever keeps it past a removal needs a reference of
// their own.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

// Unlike loading a sheet, this replaces a frame already under the name. Sprites holding the old
// one go on showing it.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        frames_[name] = frame;
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto found = framesOfFile_.find(plist);
    if (found == framesOfFile_.end()) {
        return;
    }
    // Only the cache's references go; a sprite showing one of these frames still holds it.
    for (const auto& name : found->second) {
        frames_.erase(name);
    }
    // Erased last, since the loop reads the list through this iterator.
    framesOfFile_.erase(found);
}

// A count of 1 is the cache's own reference. Frames hold their textures, so this has to run before
// TextureCache::removeUnusedTextures for the textures of dropped frames to go too.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    framesOfFile_.clear();
}

}  // namespace mokt
