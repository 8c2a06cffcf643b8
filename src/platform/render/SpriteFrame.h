#pragma once
// A named rectangle of a texture, from a sprite sheet, and the cache of frames by name. A frame
// holds its texture; the cache holds its frames, and drops those nothing else holds when asked.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/render/Texture.h"

namespace mokt {

class SpriteFrame : public Creatable<SpriteFrame, Object> {
public:
    // `rect` in texture pixels (y downward from the top), `offset` of the trimmed centre from
    // the untrimmed centre in pixels (y upward), `originalSize` the untrimmed size in pixels.
    bool setUpNode(Texture* texture, Rect rect, Point offset, Size originalSize);
    // The whole texture.
    bool setUpNode(Texture* texture);

    Texture* texture() const { return texture_; }
    Rect rectInPixels() const { return rect_; }
    Point offsetInPixels() const { return offset_; }
    Size originalSizeInPixels() const { return originalSize_; }
    // The untrimmed size in points.
    Size originalSize() const;
    // The trimmed rectangle's size and its offset, in points.
    Size rectSize() const;
    Point offset() const;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Point offset_;
    Size originalSize_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    // Loads a sheet (docs/formats.md) and its texture; frames it holds that were removed come
    // back. False, and one log line, when the sheet or its texture cannot be loaded.
    bool addSpriteFramesWithFile(const std::string& plist);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops the frames that nothing else holds.
    void removeUnusedSpriteFrames();
    void removeAll();
    size_t count() const { return frames_.size(); }

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> framesOfFile_;
};

}  // namespace mokt
