/*
 * Gathers quads into batches and draws each batch with one GL call. Between beginFrame and
 * endFrame, drawQuad queues corners under a key of texture, blend, clip and mask, and flush sends
 * the queue when the key changes, the batch is full or the frame ends. Clips and masks are stacks
 * in framebuffer pixels whose top entry is copied into the key. GL objects are made at the first
 * frame that has a context and made anew after a context loss; without them quads are still queued
 * and counted, but nothing is drawn.
 */
#include "platform/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace mokt {

namespace {

// Indices are 16-bit, so one batch holds at most 65536 corners.
constexpr size_t kMaxQuads = 16384;

// Both programs bind their attributes to these same places, so flush describes the vertex layout
// once, whichever program is in use.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

// GL takes the place of an attribute in the bound vertex buffer as a pointer.
const void* attributeOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

const char* const kVertexShader = R"(
uniform mat4 u_projection;
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// The mask is placed by gl_FragCoord, so u_maskRect is in framebuffer pixels from the bottom left.
// f runs from 0 to 1 across that rectangle, and its y is flipped so that the top edge reads the
// origin of u_maskUV. Outside the rectangle the steps make m zero. With m = 0.5, u_useMask = 1
// halves only the alpha, as mix(1, m, 0) is 1; u_useMask = 2 halves colour and alpha alike.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform vec4 u_maskRect;
uniform vec4 u_maskUV;
uniform float u_useMask;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (u_useMask > 0.5) {
        vec2 f = (gl_FragCoord.xy - u_maskRect.xy) / u_maskRect.zw;
        vec2 uv = u_maskUV.xy + vec2(f.x, 1.0 - f.y) * u_maskUV.zw;
        float inside = step(0.0, f.x) * step(f.x, 1.0) * step(0.0, f.y) * step(f.y, 1.0);
        float m = texture2D(u_mask, uv).a * inside;
        // A premultiplied colour fades whole; a straight one only through its alpha.
        color = vec4(color.rgb * mix(1.0, m, u_useMask - 1.0), color.a * m);
    }
    gl_FragColor = color;
}
)";

// Most batches have no mask: their shader samples one texture and nothing else, which a
// software rasteriser (and a phone's GPU) runs much faster than the masked one with its branch.
const char* const kPlainFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Gives 0 after logging the compiler's message. The buffer starts zeroed and its last byte is
// never offered to GL, so the text stays terminated.
GLuint compileShader(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info - 1, nullptr, info);
        log("error: renderer: shader does not compile: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// A program of the one vertex shader and this fragment shader, its attributes in their places;
// 0 when a shader does not compile or the program does not link (each said in the log).
GLuint linkProgram(const char* fragmentSource) {
    // Both shaders are compiled before either result is looked at, so one run logs the errors of
    // both.
    const GLuint vertex = compileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Attribute places take effect at the next link, so they must be bound before
        // glLinkProgram.
        glBindAttribLocation(program, kPosition, "a_position");
        glBindAttribLocation(program, kTexCoord, "a_texCoord");
        glBindAttribLocation(program, kColor, "a_color");
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            log("error: renderer: shader does not link");
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A linked program keeps its attached shaders alive until it is deleted itself, and GL ignores
    // a delete of 0, so this is right on every path.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

}  // namespace

// Room for 256 quads up front; a larger batch grows the storage, which later batches reuse.
Renderer::Renderer() { vertices_.reserve(size_t{4} * 256); }

Renderer::~Renderer() {
    // GL calls need a current context; without one the names are simply dropped.
    if (gpuReady_ && hasCurrentGlContext()) {
        glDeleteProgram(program_);
        glDeleteProgram(plainProgram_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
        glDeleteTextures(1, &whiteTexture_);
    }
}

void Renderer::makeGpuResources() {
    // beginFrame calls this every frame. gpuFailed_ keeps a shader that does not compile from
    // being tried, and logged, each time; only forgetGpuResources clears it.
    if (gpuReady_ || gpuFailed_ || !hasCurrentGlContext()) {
        return;
    }
    program_ = linkProgram(kFragmentShader);
    if (!program_) {
        gpuFailed_ = true;
        return;
    }
    projectionUniform_ = glGetUniformLocation(program_, "u_projection");
    textureUniform_ = glGetUniformLocation(program_, "u_texture");
    maskUniform_ = glGetUniformLocation(program_, "u_mask");
    maskRectUniform_ = glGetUniformLocation(program_, "u_maskRect");
    maskUvUniform_ = glGetUniformLocation(program_, "u_maskUV");
    useMaskUniform_ = glGetUniformLocation(program_, "u_useMask");

    // Without it the masked shader draws everything, only more slowly.
    plainProgram_ = linkProgram(kPlainFragmentShader);
    if (plainProgram_) {
        plainProjectionUniform_ = glGetUniformLocation(plainProgram_, "u_projection");
        plainTextureUniform_ = glGetUniformLocation(plainProgram_, "u_texture");
    }

    // Every quad is two triangles over its four corners, so the indices never change.
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        const auto base = uint16_t(q * 4);
        // Corners come in drawQuad's order: bottom left, bottom right, top left, top right. Quad 1
        // has base 4 and gives 4, 5, 6 and 5, 7, 6. The last quad has base 65532, so its highest
        // index is 65535, the most 16 bits hold.
        for (uint16_t i : {0, 1, 2, 1, 3, 2}) {
            indices.push_back(uint16_t(base + i));
        }
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);

    // Flat colour is a white texel, so that coloured quads batch like any other.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    // GL's default minifying filter expects mipmaps; with only level 0 present the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Set last, so that the flag stands only when the buffers and the white texel exist.
    gpuReady_ = true;
}

void Renderer::forgetGpuResources() {
    // The names belonged to the lost context; deleting them now could hit new objects.
    program_ = 0;
    plainProgram_ = 0;
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
    whiteTexture_ = 0;
    gpuReady_ = false;
    gpuFailed_ = false;
}

void Renderer::contextLost() {
    // Queued corners belong to a batch of the old context and are dropped, not drawn. The names
    // must be forgotten before makeGpuResources, which returns at once while gpuReady_ is set.
    vertices_.clear();
    forgetGpuResources();
    TextureCache::shared().reloadAllTextures();
    makeGpuResources();
}

void Renderer::beginFrame(Size framePixels, float viewScale, Point visibleOrigin) {
    framePixels_ = framePixels;
    // The scale is a divisor below and in isOffScreen, so zero, a negative value or NaN becomes 1.
    viewScale_ = viewScale > 0 ? viewScale : 1;
    visibleOrigin_ = visibleOrigin;
    // A push left without its pop in the last frame does not reach into this one.
    clips_.clear();
    masks_.clear();
    vertices_.clear();
    drawCalls_ = 0;
    makeGpuResources();
    if (!gpuReady_) {
        return;
    }
    glViewport(0, 0, GLsizei(framePixels.width), GLsizei(framePixels.height));
    // The scissor also limits glClear, so it has to be off before the clear or only part of the
    // frame would be wiped.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);

    // Design points to clip space: the visible part of the design area fills the viewport.
    const float left = visibleOrigin.x;
    const float bottom = visibleOrigin.y;
    const float right = left + framePixels.width / viewScale_;
    const float top = bottom + framePixels.height / viewScale_;
    // Column by column, as GL reads it. A 960 x 640 frame at scale 2 with origin (0, 0) shows 480
    // x 320 points: x = 0 maps to -1, x = 240 to 0 and x = 480 to 1.
    const float projection[16] = {
        2 / (right - left),
        0,
        0,
        0,
        0,
        2 / (top - bottom),
        0,
        0,
        0,
        0,
        -1,
        0,
        -(right + left) / (right - left),
        -(top + bottom) / (top - bottom),
        0,
        1,
    };
    // Uniforms belong to a program and keep their values, so the projection is set once a frame in
    // each one. glUniform calls act on the program in use, hence the glUseProgram before each
    // group. The picture is read from texture unit 0 and the mask from unit 1, matching the binds
    // in flush.
    glUseProgram(program_);
    glUniformMatrix4fv(projectionUniform_, 1, GL_FALSE, projection);
    glUniform1i(textureUniform_, 0);
    glUniform1i(maskUniform_, 1);
    glUniform1f(useMaskUniform_, 0);
    if (plainProgram_) {
        glUseProgram(plainProgram_);
        glUniformMatrix4fv(plainProjectionUniform_, 1, GL_FALSE, projection);
        glUniform1i(plainTextureUniform_, 0);
    }
}

void Renderer::endFrame() {
    // The last batch has no later quad to push it out. It must be flushed before drawCalls_ is
    // copied, or it would be missing from the count.
    flush();
    if (gpuReady_) {
        glDisable(GL_SCISSOR_TEST);
    }
    clips_.clear();
    masks_.clear();
    lastDrawCalls_ = drawCalls_;
}

// Pixels count from the bottom left, as glScissor and gl_FragCoord do. With origin (10, 0) and
// scale 2, the point (60, 20) lands on (100, 40).
Point Renderer::worldToPixels(Point world) const { return (world - visibleOrigin_) * viewScale_; }

// Tests the box around the four corners, so a rotated or mirrored quad works too. A quad that only
// touches an edge counts as on screen.
bool Renderer::isOffScreen(const Quad& quad) const {
    const auto [minX, maxX] =
        std::minmax({quad.bottomLeft.x, quad.bottomRight.x, quad.topLeft.x, quad.topRight.x});
    const auto [minY, maxY] =
        std::minmax({quad.bottomLeft.y, quad.bottomRight.y, quad.topLeft.y, quad.topRight.y});
    return maxX < visibleOrigin_.x || maxY < visibleOrigin_.y ||
           minX > visibleOrigin_.x + framePixels_.width / viewScale_ ||
           minY > visibleOrigin_.y + framePixels_.height / viewScale_;
}

void Renderer::drawQuad(const Texture* texture, const Quad& quad, BlendFunc blend) {
    // What lies wholly outside the window (a closed drawer, a button parked off screen) costs
    // no vertices and, above all, breaks no batch.
    if (isOffScreen(quad)) {
        return;
    }
    // The key copies the clip and mask in force now. A later push or pop therefore cannot alter
    // quads already queued, and needs no flush of its own.
    BatchKey key{texture, blend, !clips_.empty(), clips_.empty() ? PixelRect{} : clips_.back(),
                 masks_.empty() ? Mask{} : masks_.back()};
    if (key.clipped && (key.clip.width <= 0 || key.clip.height <= 0)) {
        return;  // clipped away entirely
    }
    // A texture whose source failed after a lost context draws as nothing.
    if (gpuReady_ && texture && texture->prepareForDrawing() == 0) {
        return;
    }
    // The flush has to come before batchKey_ is overwritten, since it draws the old corners with
    // the old key. Only neighbouring quads with equal keys are joined, so the drawing order is
    // kept.
    if (!vertices_.empty() && (!(key == batchKey_) || vertices_.size() >= kMaxQuads * 4)) {
        flush();
    }
    batchKey_ = key;
    vertices_.push_back(quad.bottomLeft);
    vertices_.push_back(quad.bottomRight);
    vertices_.push_back(quad.topLeft);
    vertices_.push_back(quad.topRight);
}

// Rounds the edges and not the size, so that clips sharing an edge in points share it in pixels as
// well. An x range of 10.4 to 20.6 pixels becomes 10 to 21, width 11.
void Renderer::pushClip(const Rect& world) {
    const Point low = worldToPixels(world.origin);
    const Point high = worldToPixels(Point{world.maxX(), world.maxY()});
    PixelRect rect;
    rect.x = int(std::lround(std::min(low.x, high.x)));
    rect.y = int(std::lround(std::min(low.y, high.y)));
    int right = int(std::lround(std::max(low.x, high.x)));
    int top = int(std::lround(std::max(low.y, high.y)));
    // A nested clip can only narrow the one around it: 50 to 150 inside 0 to 100 leaves 50 to 100.
    // As the outer entry is already cut to its own parents, looking at the top one is enough.
    if (!clips_.empty()) {
        const PixelRect& outer = clips_.back();
        rect.x = std::max(rect.x, outer.x);
        rect.y = std::max(rect.y, outer.y);
        right = std::min(right, outer.x + outer.width);
        top = std::min(top, outer.y + outer.height);
    }
    // Rectangles that do not meet would give a negative size, which glScissor rejects; as zero,
    // drawQuad skips their quads.
    rect.width = std::max(0, right - rect.x);
    rect.height = std::max(0, top - rect.y);
    clips_.push_back(rect);
}

void Renderer::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

// Unlike clips, masks are not combined: the top entry alone applies. Its rectangle stays
// unrounded, because the shader divides by it.
void Renderer::pushMask(const Texture* mask, const Rect& world, const Rect& uv) {
    const Point low = worldToPixels(world.origin);
    const Point high = worldToPixels(Point{world.maxX(), world.maxY()});
    Mask m;
    m.texture = mask;
    m.x = std::min(low.x, high.x);
    m.y = std::min(low.y, high.y);
    m.width = std::abs(high.x - low.x);
    m.height = std::abs(high.y - low.y);
    m.u = uv.origin.x;
    m.v = uv.origin.y;
    m.uWidth = uv.size.width;
    m.vHeight = uv.size.height;
    // A mask without a picture or an area hides nothing: it is left out.
    if (!mask || m.width <= 0 || m.height <= 0) {
        // The empty entry is still pushed below, so that the matching popMask removes it and not
        // an outer mask.
        m = Mask{};
    }
    masks_.push_back(m);
}

void Renderer::popMask() {
    if (!masks_.empty()) {
        masks_.pop_back();
    }
}

void Renderer::flush() {
    if (vertices_.empty()) {
        return;
    }
    // Counted with or without a GPU, so the number tells of batches formed.
    ++drawCalls_;
    if (gpuReady_) {
        const BatchKey& key = batchKey_;
        if (key.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(key.clip.x, key.clip.y, key.clip.width, key.clip.height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBlendFunc(key.blend.source, key.blend.destination);
        // The name is 0 both for a batch without a mask and for a mask texture that cannot be
        // prepared; either way the batch is drawn unmasked.
        const GLuint maskName = key.mask.texture ? key.mask.texture->prepareForDrawing() : 0;
        if (maskName || !plainProgram_) {
            glUseProgram(program_);
            if (maskName) {
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, maskName);
                glUniform4f(maskRectUniform_, key.mask.x, key.mask.y, key.mask.width,
                            key.mask.height);
                glUniform4f(maskUvUniform_, key.mask.u, key.mask.v, key.mask.uWidth,
                            key.mask.vHeight);
            }
            // 0: no mask; 1: a mask under a straight-alpha blend; 2: under a premultiplied one.
            const float premultiplied = key.blend.source == GL_ONE ? 2.0f : 1.0f;
            glUniform1f(useMaskUniform_, maskName ? premultiplied : 0.0f);
        } else {
            glUseProgram(plainProgram_);
        }
        // Unit 1 may still be active from the mask, so unit 0 is chosen again before the picture
        // is bound; otherwise it would replace the mask.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, key.texture ? key.texture->glName() : whiteTexture_);

        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        // Gives the buffer new storage for each batch, so corners of an earlier draw are not
        // overwritten while the GPU may still read them.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(QuadVertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glEnableVertexAttribArray(kPosition);
        glEnableVertexAttribArray(kTexCoord);
        glEnableVertexAttribArray(kColor);
        const auto stride = GLsizei(sizeof(QuadVertex));
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                              attributeOffset(offsetof(QuadVertex, x)));
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                              attributeOffset(offsetof(QuadVertex, u)));
        // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              attributeOffset(offsetof(QuadVertex, r)));
        // Four corners make six indices: 3 quads are 12 corners and 18 indices. The null pointer
        // is an offset of 0 into the bound index buffer.
        glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    // Done without a GPU too, or the queue would keep growing; clear keeps the storage for the
    // next batch.
    vertices_.clear();
}

}  // namespace mokt
