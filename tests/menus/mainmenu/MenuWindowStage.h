#pragma once
// A menu stage that draws for real with the book's "hd" pictures: each window it opens is a
// fresh offscreen context and a director at the window's size over the design size.

#include <memory>

#include "menus/mainmenu/MenuBookStage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "support/OffscreenGl.h"

namespace mokt::test {

class MenuWindowStage : public MenuBookStage {
protected:
    std::string assetSet() const override { return "hd"; }

    void TearDown() override {
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        gl_.reset();
        MenuBookStage::TearDown();
    }

    // A fresh context and director at the window's size; false where there is no context.
    bool openWindow(int width, int height) {
        Director& director = Director::shared();
        director.reset();
        director.setRenderer(nullptr);
        // Each window is a new context: nothing drawn in the last one may be reused.
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        gl_.reset();
        gl_ = std::make_unique<OffscreenGl>(width, height);
        if (!gl_->ok()) {
            return false;
        }
        director.setDesignResolution({615, 384});
        director.setFrameSize({float(width), float(height)});
        director.setContentScaleFactor(2);
        director.setRenderer(std::make_unique<Renderer>());
        return true;
    }

    std::unique_ptr<OffscreenGl> gl_;
};

}  // namespace mokt::test
