#pragma once
// A texture: RGBA pixels with premultiplied alpha, on the GPU when a GL context exists. A
// texture remembers its source (a file, or a function that makes its pixels again, for text),
// so that after a lost context it can be made again as it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace mokt {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // premultiplied, rows from the top
};

// Reads a PNG; nothing, and one log line naming the file and the reason, when it cannot.
std::optional<Image> loadPng(const std::string& path);

class Texture : public Creatable<Texture, Object> {
public:
    ~Texture() override;
    // `source` makes the pixels; it runs now and again after a lost context.
    bool setUpNode(std::function<std::optional<Image>()> source);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // The size in points: pixels divided by the content scale factor.
    Size contentSize() const;
    uint32_t glName() const { return glName_; }
    // CPU copy of the pixels, kept only where tests or hit tests need it.
    const Image* image() const { return keepImage_ ? &image_ : nullptr; }

    // Made again from the source; false when the source fails now.
    bool reload();
    void releaseGpu();

private:
    std::function<std::optional<Image>()> source_;
    int width_ = 0;
    int height_ = 0;
    uint32_t glName_ = 0;
    bool keepImage_ = false;
    Image image_;
};

// Textures by file name, so that each image loads once.
class TextureCache {
public:
    static TextureCache& shared();
    // Found through the search paths; null (and a log line) when it cannot be loaded.
    Texture* addImage(const std::string& file);
    Texture* textureForKey(const std::string& file) const;
    // Drops the textures that nothing else holds.
    void removeUnusedTextures();
    void removeAll();
    // After a lost context: every texture, cached or not, is made again.
    void reloadAllTextures();

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace mokt
