/*
 * Gives tests an OpenGL ES 2 context without a window, whose drawing lands in an RGBA texture and
 * can be read back with the top row first or saved as a PNG. The EGL library, display and
 * configuration are set up once and shared by all objects, while each object has its own context,
 * texture and framebuffer. The constructor builds these through make(), which leaves the reason in
 * failure_ when it fails. Drawing and reading act on whichever context is current, so with several
 * objects alive makeCurrent() has to come before either.
 */
#include "support/OffscreenGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <spng.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace mokt::test {

namespace {

// The EGL entry points, looked up once from the system's libEGL.
struct Egl {
    // decltype takes just the pointer types from the EGL header, so nothing here links against
    // libEGL and a system without it fails with a message instead of not starting.
    decltype(&eglGetProcAddress) getProcAddress = nullptr;
    decltype(&eglGetDisplay) getDisplay = nullptr;
    decltype(&eglInitialize) initialize = nullptr;
    decltype(&eglQueryString) queryString = nullptr;
    decltype(&eglBindAPI) bindAPI = nullptr;
    decltype(&eglChooseConfig) chooseConfig = nullptr;
    decltype(&eglCreateContext) createContext = nullptr;
    decltype(&eglDestroyContext) destroyContext = nullptr;
    decltype(&eglCreatePbufferSurface) createPbufferSurface = nullptr;
    decltype(&eglDestroySurface) destroySurface = nullptr;
    decltype(&eglMakeCurrent) makeCurrent = nullptr;
    decltype(&eglGetError) getError = nullptr;

    // Doubles as the sign of success: every failure in egl() leaves it at EGL_NO_DISPLAY with the
    // reason in failure, and make() tests nothing else.
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    // True when a context can be made current with no surface; otherwise make() creates a small
    // pbuffer for it.
    bool surfaceless = false;
    std::string failure;
};

// F is deduced from the field passed in, so the symbol is cast to that field's own type.
template <class F>
bool lookUp(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

// The set-up runs on the first call and its outcome is kept, a failure included, so later calls do
// not try again. The library stays open because the pointers into it are used until the process
// ends.
Egl& egl() {
    static Egl egl = [] {
        Egl e;
        void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            e.failure = "libEGL.so.1 cannot be opened";
            return e;
        }
        const bool found = lookUp(library, "eglGetProcAddress", e.getProcAddress) &&
                           lookUp(library, "eglGetDisplay", e.getDisplay) &&
                           lookUp(library, "eglInitialize", e.initialize) &&
                           lookUp(library, "eglQueryString", e.queryString) &&
                           lookUp(library, "eglBindAPI", e.bindAPI) &&
                           lookUp(library, "eglChooseConfig", e.chooseConfig) &&
                           lookUp(library, "eglCreateContext", e.createContext) &&
                           lookUp(library, "eglDestroyContext", e.destroyContext) &&
                           lookUp(library, "eglCreatePbufferSurface", e.createPbufferSurface) &&
                           lookUp(library, "eglDestroySurface", e.destroySurface) &&
                           lookUp(library, "eglMakeCurrent", e.makeCurrent) &&
                           lookUp(library, "eglGetError", e.getError);
        if (!found) {
            e.failure = "libEGL lacks an entry point";
            return e;
        }
        // Mesa's surfaceless platform needs no display server; the default display is the
        // fallback, drawn through a pbuffer.
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            e.getProcAddress("eglGetPlatformDisplayEXT"));
        // Asked without a display, EGL lists its client extensions, or returns null if it does not
        // support that query. The null test must therefore precede the std::string below.
        const char* clientExtensions = e.queryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (getPlatformDisplay && clientExtensions &&
            std::string(clientExtensions).find("EGL_MESA_platform_surfaceless") !=
                std::string::npos) {
            e.display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            e.surfaceless = e.display != EGL_NO_DISPLAY;
        }
        EGLint major = 0, minor = 0;
        // Reached with no surfaceless display or with one that will not initialise. Both fall back
        // to the default display, and surfaceless is cleared so that make() creates a pbuffer.
        if (e.display == EGL_NO_DISPLAY || !e.initialize(e.display, &major, &minor)) {
            e.surfaceless = false;
            e.display = e.getDisplay(EGL_DEFAULT_DISPLAY);
            if (e.display == EGL_NO_DISPLAY || !e.initialize(e.display, &major, &minor)) {
                e.failure = "no EGL display can be initialised";
                e.display = EGL_NO_DISPLAY;
                return e;
            }
        }
        const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES2_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_NONE};
        EGLint count = 0;
        // eglChooseConfig also succeeds when nothing matches, so the count has to be tested as
        // well.
        if (!e.chooseConfig(e.display, attributes, &e.config, 1, &count) || count == 0) {
            e.failure = "no EGL configuration for OpenGL ES 2 with a pbuffer";
            e.display = EGL_NO_DISPLAY;
            return e;
        }
        e.bindAPI(EGL_OPENGL_ES_API);
        return e;
    }();
    return egl;
}

}  // namespace

// make()'s result is dropped here, so a failure shows in failure_ and in the missing context.
OffscreenGl::OffscreenGl(int width, int height) : width_(width), height_(height) { make(); }

OffscreenGl::~OffscreenGl() { destroy(); }

bool OffscreenGl::make() {
    Egl& e = egl();
    if (e.display == EGL_NO_DISPLAY) {
        failure_ = e.failure;
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = e.createContext(e.display, e.config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        failure_ = "no OpenGL ES 2 context (EGL error " + std::to_string(e.getError()) + ")";
        return false;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    if (!e.surfaceless) {
        // One pixel is enough, as drawing goes to the framebuffer's texture and the pbuffer just
        // gives the context something to be current with.
        const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = e.createPbufferSurface(e.display, e.config, surfaceAttributes);
    }
    if (!e.makeCurrent(e.display, surface, surface, context)) {
        // The error is read before the clean-up, since each further EGL call replaces it.
        failure_ =
            "the context cannot be made current (EGL error " + std::to_string(e.getError()) + ")";
        if (surface != EGL_NO_SURFACE) {
            e.destroySurface(e.display, surface);
        }
        e.destroyContext(e.display, context);
        return false;
    }
    // Up to here the handles are locals that the failure paths free themselves. From here
    // destroy() frees them, so both fields must be set before the framebuffer check can call it.
    context_ = context;
    surface_ = surface;

    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    // The default minifying filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // This reserves storage without filling it: the pixels are undefined until something clears or
    // draws them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    // A width or height of 0 ends here. Colour is the sole attachment, so depth and stencil tests
    // have no effect on what is drawn.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        failure_ = "the framebuffer is incomplete";
        destroy();
        return false;
    }
    // The texture is unbound so that a draw does not sample its own target; the framebuffer stays
    // bound, so draws and reads go to it.
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void OffscreenGl::destroy() {
    if (!context_) {
        return;
    }
    Egl& e = egl();
    // A context that is still current would merely be marked for deletion. This releases whichever
    // context the thread has, so another object must call makeCurrent() before it is used again.
    e.makeCurrent(e.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) {
        e.destroySurface(e.display, surface_);
    }
    // The texture and framebuffer go with their context, so they need no deletion of their own;
    // their ids are zeroed below because they mean nothing in another context.
    e.destroyContext(e.display, context_);
    context_ = nullptr;
    surface_ = nullptr;
    framebuffer_ = 0;
    colorTexture_ = 0;
}

bool OffscreenGl::makeCurrent() {
    if (!context_) {
        return false;
    }
    Egl& e = egl();
    return e.makeCurrent(e.display, surface_, surface_, context_) == EGL_TRUE;
}

// The size is kept, but textures, programs and buffers made in the old context are gone and must
// be created again by the caller.
bool OffscreenGl::recreate() {
    destroy();
    return make();
}

std::vector<uint8_t> OffscreenGl::readPixels() const {
    std::vector<uint8_t> rows(size_t(width_) * size_t(height_) * 4);
    // Without a context the result is zeros at full size, so callers can index it either way.
    if (!context_) {
        return rows;
    }
    std::vector<uint8_t> bottomUp(rows.size());
    // Rows of four-byte pixels have no padding at this alignment: width 3 gives 12 bytes. Had a
    // caller left it at 8, rows would take 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t stride = size_t(width_) * 4;
    // OpenGL counts rows from the bottom, so with height 4 the output row 0 is copied from row 3.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(bottomUp.data() + size_t(height_ - 1 - y) * stride, stride,
                    rows.data() + size_t(y) * stride);
    }
    return rows;
}

// y counts from the top: with height 100, y 0 reads OpenGL's row 99. A place outside gives the
// same value as a fully transparent black pixel.
Color4B OffscreenGl::pixel(int x, int y) const {
    if (!context_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color4B{0, 0, 0, 0};
    }
    uint8_t p[4] = {};
    glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Color4B{p[0], p[1], p[2], p[3]};
}

bool OffscreenGl::savePng(const std::string& path) const {
    return writePng(path, width_, height_, readPixels());
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The buffer must fit exactly, four bytes a pixel: 2 by 2 needs 16.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        return false;
    }
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER),
                                                            spng_ctx_free);
    if (!ctx) {
        return false;
    }
    // Encoding goes to memory, so a failure there leaves a file already at the path untouched.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(width);
    ihdr.height = uint32_t(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx.get(), &ihdr);
    // SPNG_FMT_PNG says that the pixels are laid out as the header states, 8-bit RGBA; finalizing
    // adds the closing chunk.
    if (spng_encode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0) {
        return false;
    }
    size_t size = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(ctx.get(), &size, &error);
    if (!buffer || error) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file && std::fwrite(buffer, 1, size, file) == size;
    if (file) {
        // fclose stands first so that it runs even after a short write. It can itself fail while
        // flushing, on a full disk for instance, and that counts as not written.
        written = std::fclose(file) == 0 && written;
    }
    std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): the encoder's buffer is malloc'd
    return written;
}

}  // namespace mokt::test
