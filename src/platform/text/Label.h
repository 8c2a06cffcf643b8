#pragma once
// A text label: a string set in a TrueType font at a size in points, optionally wrapped at a
// width and placed in a box, drawn as a sprite of one texture. The texture is white with the
// text's coverage as alpha, at the content scale; the node's colour and opacity tint it when it
// is drawn, so changing them costs no new texture. The texture makes its pixels again from the
// label after a lost context.
//
// The label stands by its centre (anchor 0.5, 0.5); its content size is the box: the given
// dimensions, or the laid-out text's own extent where a dimension is 0.

#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/text/TextLayout.h"

namespace mokt {

class Label : public Creatable<Label, Sprite> {
public:
    // Null (with one log line naming the file and the reason) when the font cannot be loaded.
    // A dimension of 0 is free: width 0 does not wrap, height 0 grows with the lines.
    bool setUpNode(const std::string& text, const std::string& fontFile, float fontSize,
                   Size dimensions = {}, TextAlignment alignment = TextAlignment::Center,
                   VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Center);

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    const std::string& fontFile() const { return fontFile_; }
    // False, and the label unchanged, when the font cannot be loaded.
    bool setFontFile(const std::string& fontFile);
    float fontSize() const { return fontSize_; }
    void setFontSize(float points);
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);
    VerticalTextAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);

    // A black copy of the text under it, `offset` points away (y up), at `opacity`. The label
    // then passes its opacity on, so that the shadow fades with it.
    void enableShadow(Point offset = {1, -1}, uint8_t opacity = 128);
    void disableShadow();
    Sprite* shadow() const { return shadow_; }

    // The layout in pixels at the content scale, and the image drawn from it (made anew on
    // each call; the texture holds the pixels that are drawn).
    const TextLayout& layout() const { return layout_; }
    Image image() const;
    size_t lineCount() const { return layout_.lines.size(); }

private:
    bool relayout();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Center;
    TextLayout layout_;
    Ref<Sprite> shadow_;
};

}  // namespace mokt
