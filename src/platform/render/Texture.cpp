#include "platform/render/Texture.h"

#include <GLES2/gl2.h>
#include <spng.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"

namespace mokt {

namespace {

// Never destroyed: the caches that hold textures may be torn down after it at exit.
std::vector<Texture*>& liveTextures() {
    static auto* textures = new std::vector<Texture*>;
    return *textures;
}

// Game thread only, as textures are.
size_t textureBytes = 0;
size_t textureBytesPeak = 0;

size_t bytesOf(int width, int height) { return size_t(width) * size_t(height) * 4; }

struct SpngDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// One pixel (R, G, B, A in memory order, read as a little-endian word) with each colour
// times its alpha, rounded exactly as (c * a + 127) / 255: red and blue are worked in the
// word's two 16-bit halves at once, green alone, without a division.
uint32_t premultiplied(uint32_t pixel) {
    const uint32_t a = pixel >> 24;
    uint32_t rb = (pixel & 0x00FF00FFu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = (pixel & 0x0000FF00u) * a + 0x00008000u;
    g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
    return rb | g | (a << 24);
}

// In blocks of eight pixels, a loop of fixed length that the compiler vectorises at -O2.
void premultiply(std::vector<uint8_t>& rgba) {
    static_assert(std::endian::native == std::endian::little);
    uint8_t* p = rgba.data();
    const size_t pixels = rgba.size() / 4;
    constexpr size_t kBlock = 8;
    size_t i = 0;
    for (; i + kBlock <= pixels; i += kBlock, p += 4 * kBlock) {
        uint32_t block[kBlock];
        std::memcpy(block, p, sizeof block);
        for (uint32_t& pixel : block) {
            pixel = premultiplied(pixel);
        }
        std::memcpy(p, block, sizeof block);
    }
    for (; i < pixels; ++i, p += 4) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, p, 4);
        pixel = premultiplied(pixel);
        std::memcpy(p, &pixel, 4);
    }
}

}  // namespace

bool hasCurrentGlContext() {
    // Without a current context the GL dispatch answers null.
    return glGetString(GL_VERSION) != nullptr;
}

std::optional<Image> decodePng(const std::string& bytes, std::string* reason) {
    auto fail = [&](const char* why) -> std::optional<Image> {
        if (reason) {
            *reason = why;
        }
        return std::nullopt;
    };
    // The chunks' CRCs are checked (below), and they cover the compressed data: the DEFLATE
    // stream's own checksum would only check it again, at a tenth of the decoding time.
    std::unique_ptr<spng_ctx, SpngDeleter> ctx(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!ctx) {
        return fail("out of memory");
    }
    // Ancillary chunks are skipped; what remains is bounded by the image limits below.
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_chunk_limits(ctx.get(), 1u << 20, 1u << 22);
    spng_set_image_limits(ctx.get(), kMaxImageSide, kMaxImageSide);
    if (int err = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size())) {
        return fail(spng_strerror(err));
    }
    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr)) {
        return fail(err == SPNG_EUSER_WIDTH || err == SPNG_EUSER_HEIGHT ? "image too large"
                                                                        : spng_strerror(err));
    }
    if (ihdr.width == 0 || ihdr.height == 0 || ihdr.width > uint32_t(kMaxImageSide) ||
        ihdr.height > uint32_t(kMaxImageSide)) {
        return fail("image too large");
    }
    size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size)) {
        return fail(spng_strerror(err));
    }
    Image image;
    image.width = int(ihdr.width);
    image.height = int(ihdr.height);
    image.rgba.resize(size);
    if (int err = spng_decode_image(ctx.get(), image.rgba.data(), size, SPNG_FMT_RGBA8,
                                    SPNG_DECODE_TRNS)) {
        return fail(spng_strerror(err));
    }
    premultiply(image.rgba);
    return image;
}

std::optional<Image> loadPng(const std::string& path) {
    const auto bytes = FileUtils::shared().readFile(path);
    if (!bytes) {
        log("error: image %s: cannot be read", path.c_str());
        return std::nullopt;
    }
    std::string reason;
    auto image = decodePng(*bytes, &reason);
    if (!image) {
        log("error: image %s: %s", path.c_str(), reason.c_str());
    }
    return image;
}

Texture::Texture() { liveTextures().push_back(this); }

Texture::~Texture() {
    textureBytes -= bytesOf(width_, height_);
    releaseGpu();
    auto& textures = liveTextures();
    textures.erase(std::remove(textures.begin(), textures.end(), this), textures.end());
}

const std::vector<Texture*>& Texture::allTextures() { return liveTextures(); }

size_t Texture::liveBytes() { return textureBytes; }

size_t Texture::peakBytes() { return textureBytesPeak; }

void Texture::resetPeakBytes() { textureBytesPeak = textureBytes; }

bool Texture::setUpNode(std::function<std::optional<Image>()> source) {
    source_ = std::move(source);
    return source_ && adopt(source_());
}

bool Texture::setUpNode(Image image) {
    // The kept copy is the source.
    keepImage_ = true;
    source_ = [this] { return std::optional<Image>(image_); };
    return adopt(std::move(image));
}

bool Texture::adopt(std::optional<Image> image) {
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() != size_t(image->width) * size_t(image->height) * 4) {
        return false;
    }
    textureBytes -= bytesOf(width_, height_);
    width_ = image->width;
    height_ = image->height;
    textureBytes += bytesOf(width_, height_);
    textureBytesPeak = std::max(textureBytesPeak, textureBytes);
    image_ = std::move(*image);
    pendingUpload_ = true;
    if (hasCurrentGlContext()) {
        upload();
    }
    return true;
}

void Texture::upload() const {
    if (glName_ == 0) {
        glGenTextures(1, &glName_);
    }
    glBindTexture(GL_TEXTURE_2D, glName_);
    // Sheets are not powers of two, which ES 2 allows only without mipmaps or repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.rgba.data());
    pendingUpload_ = false;
    if (!keepImage_) {
        image_ = Image{};
    }
}

uint32_t Texture::prepareForDrawing() const {
    if (pendingUpload_ && hasCurrentGlContext()) {
        upload();
    }
    return glName_;
}

Size Texture::contentSize() const {
    const float scale = Director::shared().contentScaleFactor();
    return Size{float(width_), float(height_)} / (scale > 0 ? scale : 1);
}

bool Texture::reload() {
    if (!source_) {
        return false;
    }
    auto image = source_();
    if (!image) {
        return false;
    }
    return adopt(std::move(image));
}

void Texture::releaseGpu() {
    if (glName_ != 0 && hasCurrentGlContext()) {
        glDeleteTextures(1, &glName_);
    }
    glName_ = 0;
}

void Texture::forgetGpu() { glName_ = 0; }

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& file) const {
    return FileUtils::shared().fullPathFor(file);
}

Texture* TextureCache::addImage(const std::string& file) {
    const std::string path = keyFor(file);
    if (path.empty()) {
        log("error: image %s: not found", file.c_str());
        return nullptr;
    }
    if (auto found = textures_.find(path); found != textures_.end()) {
        return found->second;
    }
    Texture* texture = Texture::create([path] { return loadPng(path); });
    if (texture) {
        textures_[path] = texture;
    }
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& file) const {
    const auto found = textures_.find(keyFor(file));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeAll() { textures_.clear(); }

void TextureCache::reloadAllTextures() {
    // Copied: a source function may make textures of its own.
    // Held while they reload: a source function may make or drop textures of its own.
    const std::vector<Ref<Texture>> textures(Texture::allTextures().begin(),
                                             Texture::allTextures().end());
    for (const auto& texture : textures) {
        texture->forgetGpu();
    }
    for (const auto& texture : textures) {
        texture->reload();
    }
}

}  // namespace mokt
