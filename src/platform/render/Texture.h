#pragma once
// A texture: RGBA pixels with premultiplied alpha, on the GPU when a GL context exists. A
// texture remembers its source (a file, or a function that makes its pixels again, for text),
// so that after a lost context it can be made again as it was.
//
// Every live texture is in one list (allTextures), which the renderer walks when the context
// is lost. A texture made while no context is current keeps its pixels and uploads them the
// first time it is drawn.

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

// The largest side we accept from a file: no texture of ours is larger, and it bounds what a
// damaged header can make us allocate.
inline constexpr int kMaxImageSide = 8192;

// Reads a PNG; nothing, and one log line naming the file and the reason, when it cannot.
std::optional<Image> loadPng(const std::string& path);
// Decodes PNG bytes; nothing with the reason in `reason` when they are no usable PNG.
std::optional<Image> decodePng(const std::string& bytes, std::string* reason);

// Whether a GL context is current on this thread; without one, GPU work waits.
bool hasCurrentGlContext();

class Texture : public Creatable<Texture, Object> {
public:
    Texture();
    ~Texture() override;
    // `source` makes the pixels; it runs now and again after a lost context. False when it
    // gives nothing now.
    bool setUpNode(std::function<std::optional<Image>()> source);
    // Pixels given once; they are kept, since there is nothing else to make them from.
    bool setUpNode(Image image);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // The size in points: pixels divided by the content scale factor.
    Size contentSize() const;
    // The GL texture as it stands; 0 before the first upload or without a context.
    uint32_t glName() const { return glName_; }
    // The GL texture for drawing: uploaded now when it was made before a context existed.
    uint32_t prepareForDrawing() const;
    // CPU copy of the pixels, kept only where tests or hit tests need it (and while the
    // upload waits for a context).
    const Image* image() const { return keepImage_ || pendingUpload_ ? &image_ : nullptr; }
    void setKeepsImage(bool keep) { keepImage_ = keep; }

    // Made again from the source; false when the source fails now (the texture then keeps
    // its size and draws as nothing).
    bool reload();
    // Frees the GL texture (when a context is current).
    void releaseGpu();
    // The context that held the GL texture is gone: the name is forgotten, not deleted.
    void forgetGpu();

    // Every texture alive, in the order they were made.
    static const std::vector<Texture*>& allTextures();
    // Pixel bytes (4 a pixel) of every live texture, now and at most since the last reset:
    // what the textures weigh on the GPU, or in memory while their upload waits.
    static size_t liveBytes();
    static size_t peakBytes();
    static void resetPeakBytes();

private:
    bool adopt(std::optional<Image> image);
    void upload() const;

    std::function<std::optional<Image>()> source_;
    int width_ = 0;
    int height_ = 0;
    // Drawing a const texture may upload it.
    mutable uint32_t glName_ = 0;
    mutable bool pendingUpload_ = false;
    mutable Image image_;
    bool keepImage_ = false;
};

// Textures by file, so that each image loads once. The cache holds a reference to each.
class TextureCache {
public:
    static TextureCache& shared();
    // Found through the search paths; null (and a log line) when it cannot be loaded.
    Texture* addImage(const std::string& file);
    Texture* textureForKey(const std::string& file) const;
    // Drops the textures that nothing else holds.
    void removeUnusedTextures();
    void removeTexture(Texture* texture);
    void removeAll();
    // After a lost context: every texture, cached or not, is made again.
    void reloadAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::string keyFor(const std::string& file) const;

    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace mokt
