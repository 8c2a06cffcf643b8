// 2,000 moving sprites of one sheet, drawn by the library's renderer and by SDL2's renderer
// (SDL_RenderCopy, through its GLES2 driver and its software driver) in the same run, at the
// same window size, with the same frames of the same sheet at the same places. A frame's time
// includes rasterising for both: the library's frames are finished with glFinish, SDL's with
// its present (and glFinish for its GL driver). Mesa's software GL rasterises for the library
// and for SDL's GLES2 driver alike; both filter textures linearly.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstdio>
#include <vector>

#include "Bench.h"
#include "Measures.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/OffscreenGl.h"

namespace mokt::bench {
namespace {

constexpr int kSprites = 2000;
constexpr int kFrames = 240;
constexpr int kWidth = 1229, kHeight = 768;
constexpr const char* kSheet = "Hud_sh01.plist";
constexpr std::array kFrameNames = {"hud_star", "hud_homeN", "hud_nextBtnN", "hud_prevBtnN"};

// Where every sprite stands in each frame, in window pixels from the top-left corner: they
// drift and bounce off the edges, the same for both renderers.
struct Mover {
    float x, y, dx, dy;
    int frame;
};

std::vector<Mover> movers() {
    std::vector<Mover> all;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
        all.push_back({next() * kWidth, next() * kHeight, (next() - 0.5f) * 8, (next() - 0.5f) * 8,
                       i % int(kFrameNames.size())});
    }
    return all;
}

void move(std::vector<Mover>& all) {
    for (Mover& m : all) {
        m.x += m.dx;
        m.y += m.dy;
        if (m.x < 0 || m.x > kWidth) {
            m.dx = -m.dx;
        }
        if (m.y < 0 || m.y > kHeight) {
            m.dy = -m.dy;
        }
    }
}

struct Figures {
    double median = 0;
    double p99 = 0;
};

Figures figures(const std::vector<double>& times) {
    return {median(times), percentile(times, 0.99)};
}

// The library: a scene with one batch node of the sheet and 2,000 sprites.
class Ours {
public:
    bool setUp() {
        if (!gl_.ok()) {
            std::fprintf(stderr, "bench: no offscreen GL: %s\n", gl_.failure().c_str());
            return false;
        }
        SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
        Scene* scene = Scene::create();
        auto* batch = SpriteBatchNode::create(std::string("Hud_sh01.png"));
        if (!scene || !batch) {
            return false;
        }
        scene->addChild(batch);
        for (const char* name : kFrameNames) {
            SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
            if (!frame) {
                std::fprintf(stderr, "bench: the sheet lacks %s\n", name);
                return false;
            }
            rects.push_back(frame->rectInPixels());
        }
        for (const Mover& m : movers_) {
            Sprite* s = Sprite::createWithSpriteFrameName(kFrameNames[size_t(m.frame)]);
            batch->addChild(s);
            sprites_.push_back(s);
        }
        Director::shared().runWithScene(scene);
        return true;
    }

    // One frame: its time with rasterising, and the library's own (up to the GL calls' return).
    void frame(std::vector<double>& whole, std::vector<double>& own) {
        gl_.makeCurrent();
        Director& director = Director::shared();
        const float scale = director.viewScale();
        const Point origin = director.visibleOrigin();
        move(movers_);
        const double start = nowMs();
        for (size_t i = 0; i < sprites_.size(); ++i) {
            sprites_[i]->setPosition(
                {origin.x + movers_[i].x / scale, origin.y + (kHeight - movers_[i].y) / scale});
        }
        director.mainLoop(1.0f / 60, true);
        const double submitted = nowMs();
        glFinish();
        own.push_back(submitted - start);
        whole.push_back(nowMs() - start);
    }

    int drawCalls() const { return Director::shared().renderer()->drawCallsLastFrame(); }

    std::vector<Rect> rects;

private:
    test::OffscreenGl gl_{kWidth, kHeight};
    BenchStage stage_;
    std::vector<Mover> movers_ = movers();
    std::vector<Sprite*> sprites_;
};

// SDL2's renderer with the named driver over the same sheet.
class Sdl {
public:
    ~Sdl() {
        if (texture_) {
            SDL_DestroyTexture(texture_);
        }
        if (renderer_) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_) {
            SDL_DestroyWindow(window_);
        }
    }

    bool setUp(const std::string& driver, const std::vector<Rect>& rects) {
        rects_ = rects;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
        // Filtered as the library filters its textures.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        gl_ = driver != "software";
        window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight,
                                   SDL_WINDOW_HIDDEN | (gl_ ? SDL_WINDOW_OPENGL : 0));
        if (!window_) {
            std::fprintf(stderr, "bench: SDL window (%s): %s\n", driver.c_str(), SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        SDL_RendererInfo info{};
        if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || driver != info.name) {
            std::fprintf(stderr, "bench: SDL renderer %s: %s\n", driver.c_str(),
                         renderer_ ? info.name : SDL_GetError());
            return false;
        }
        const std::optional<Image> image = loadPng(FileUtils::shared().fullPathFor("Hud_sh01.png"));
        if (image) {
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                         SDL_TEXTUREACCESS_STATIC, image->width, image->height);
        }
        if (!texture_) {
            std::fprintf(stderr, "bench: SDL texture: %s\n", SDL_GetError());
            return false;
        }
        SDL_UpdateTexture(texture_, nullptr, image->rgba.data(), image->width * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        return true;
    }

    void frame(std::vector<double>& whole) {
        if (gl_) {
            SDL_GL_MakeCurrent(window_, SDL_GL_GetCurrentContext());
        }
        move(movers_);
        const double start = nowMs();
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Mover& m : movers_) {
            const Rect& r = rects_[size_t(m.frame)];
            const SDL_Rect source{int(r.origin.x), int(r.origin.y), int(r.size.width),
                                  int(r.size.height)};
            const SDL_FRect target{m.x - r.size.width / 2, m.y - r.size.height / 2, r.size.width,
                                   r.size.height};
            SDL_RenderCopyF(renderer_, texture_, &source, &target);
        }
        SDL_RenderPresent(renderer_);
        if (gl_ && finish_) {
            finish_();
        }
        whole.push_back(nowMs() - start);
    }

private:
    std::vector<Rect> rects_;
    bool gl_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    void (*finish_)() = nullptr;
    std::vector<Mover> movers_ = movers();
};

}  // namespace

int measureSprites() {
    Ours ours;
    if (!ours.setUp()) {
        return 1;
    }
    // No display: SDL draws into its offscreen video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench: SDL: %s\n", SDL_GetError());
        return 1;
    }
    int result = 0;
    {
        Sdl gles2, software;
        const bool haveGles2 = gles2.setUp("opengles2", ours.rects);
        const bool haveSoftware = software.setUp("software", ours.rects);
        // The three take turns in short runs, so that the load of a shared machine falls on
        // all of them alike. The first run of each warms up and is not counted.
        std::vector<double> mine, mineOwn, theirs, theirsSoftware, warm;
        for (int round = 0; round <= 8; ++round) {
            for (int f = 0; f < 30; ++f) {
                ours.frame(round ? mine : warm, round ? mineOwn : warm);
            }
            for (int f = 0; f < 30 && haveGles2; ++f) {
                gles2.frame(round ? theirs : warm);
            }
            for (int f = 0; f < 30 && haveSoftware; ++f) {
                software.frame(round ? theirsSoftware : warm);
            }
        }
        if (ours.drawCalls() != 1) {
            std::fprintf(stderr, "bench: the sprites took %d draw calls\n", ours.drawCalls());
        }
        if (!haveGles2 && !haveSoftware) {
            result = 1;
        } else {
            const Figures a = figures(mine), own = figures(mineOwn);
            const Figures g = figures(theirs), sw = figures(theirsSoftware);
            // The comparison is with SDL's faster driver on this machine.
            const bool gles2Best = haveGles2 && (!haveSoftware || g.median <= sw.median);
            const Figures& best = gles2Best ? g : sw;
            row(format("2,000 sprites of one sheet, against SDL2 (%s driver)",
                       gles2Best ? "GLES2" : "software"),
                "no slower",
                format("%.2f ms against %.2f ms a frame (medians)", a.median, best.median),
                a.median <= best.median);
            note("2,000 sprites: library time alone (up to the GL calls), p50 / p99",
                 format("%.2f / %.2f ms", own.median, own.p99));
            if (haveGles2 && haveSoftware) {
                note("2,000 sprites: SDL2 GLES2 and software drivers, medians",
                     format("%.2f ms and %.2f ms", g.median, sw.median));
            }
        }
    }
    SDL_Quit();
    return result;
}

}  // namespace mokt::bench
