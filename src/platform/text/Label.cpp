/*
 * Keeps a sprite's texture in step with the text settings. A setter stores a changed value and
 * calls relayout, which lays the text out in pixels and, only on success, replaces the layout, the
 * texture and the content size. The pixels come from a function handed to the texture, which calls
 * image to rasterize the current layout_. The shadow is a child sprite that is given the same
 * texture as the label.
 */
#include "platform/text/Label.h"

#include <utility>

#include "platform/scene/Director.h"
#include "platform/text/TextRaster.h"

namespace mokt {
namespace {

// Below the label's own drawing.
constexpr int kShadowZ = -1;

}  // namespace

bool Label::setUpNode(const std::string& text, const std::string& fontFile, float fontSize,
                      Size dimensions, TextAlignment alignment,
                      VerticalTextAlignment verticalAlignment) {
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    return relayout();
}

void Label::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    relayout();
}

bool Label::setFontFile(const std::string& fontFile) {
    if (fontFile == fontFile_) {
        return true;
    }
    // On failure relayout returns before it changes the layout or the texture, so putting the old
    // name back is enough to restore the label.
    const std::string previous = std::exchange(fontFile_, fontFile);
    if (!relayout()) {
        fontFile_ = previous;
        return false;
    }
    return true;
}

void Label::setFontSize(float points) {
    if (points != fontSize_) {
        fontSize_ = points;
        relayout();
    }
}

void Label::setDimensions(Size dimensions) {
    if (!(dimensions == dimensions_)) {
        dimensions_ = dimensions;
        relayout();
    }
}

void Label::setAlignment(TextAlignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        relayout();
    }
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment != verticalAlignment_) {
        verticalAlignment_ = alignment;
        relayout();
    }
}

bool Label::relayout() {
    const float scale = Director::shared().contentScaleFactor();
    LayoutRequest request;
    request.fontFile = fontFile_;
    // Layout works in pixels, the label in points: at scale 2 a 12 point font is laid out at 24
    // pixels, and a free width of 101 pixels becomes a content width of 50.5.
    request.pixelSize = fontSize_ * scale;
    request.box = dimensions_ * scale;
    request.alignment = alignment_;
    request.verticalAlignment = verticalAlignment_;
    auto layout = layoutText(text_, request);
    if (!layout) {
        return false;
    }
    layout_ = std::move(*layout);
    // A new texture for each new text: one that a lost context makes again asks the label,
    // as long as the label lives, for its text as it stands then.
    WeakRef<Label> self(this);
    // The function holds the label weakly, so a texture that outlives its label gets no image
    // instead of reaching a dead object.
    Texture* texture = Texture::create([self]() -> std::optional<Image> {
        if (Label* label = self.get()) {
            return label->image();
        }
        return std::nullopt;
    });
    setTexture(texture);  // none for an empty text: nothing to draw
    if (shadow_) {
        shadow_->setTexture(texture);
    }
    // A fixed dimension is kept exactly; a free one is the text's extent in whole pixels.
    setContentSize({dimensions_.width > 0 ? dimensions_.width : layout_.size.width / scale,
                    dimensions_.height > 0 ? dimensions_.height : layout_.size.height / scale});
    return true;
}

void Label::enableShadow(Point offset, uint8_t opacity) {
    if (!shadow_) {
        shadow_ = Sprite::create();
        shadow_->setAnchorPoint({0, 0});
        shadow_->setColor(colors::kBlack);
        // Takes the texture of the moment; relayout passes on the later ones.
        shadow_->setTexture(texture());
        addChild(shadow_, kShadowZ);
    }
    // Outside the branch, so that a repeated call adjusts the existing shadow instead of adding
    // another.
    shadow_->setPosition(offset);
    shadow_->setOpacity(opacity);
    setCascadesOpacity(true);
}

void Label::disableShadow() {
    if (shadow_) {
        shadow_->removeFromParent();
        // Clearing the reference stops relayout from updating the sprite and lets a later
        // enableShadow build a new one.
        shadow_ = nullptr;
        setCascadesOpacity(false);
    }
}

Image Label::image() const { return imageFromCoverage(rasterizeText(layout_)); }

}  // namespace mokt
