#pragma once
// Small helpers that the drawer and its cells build their pictures and words with. A frame or
// a font that the assets lack leaves an empty place instead of a missing node, so that the
// drawer still opens and closes.

#include <string>

#include "platform/core/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace mokt {

// The words of the drawer, its cells, the menus and the dialogs.
inline constexpr Color3B kDrawerTextColor{104, 48, 50};
inline constexpr Color3B kHighlightColor{41, 178, 247};

// A sprite of a frame of the frame cache; an empty sprite when the cache lacks it.
Sprite* drawerSprite(const std::string& frame);
// A sprite of an image file; an empty sprite when it cannot be loaded.
Sprite* drawerImage(const std::string& file);
// Shows the frame when the cache has it; otherwise the sprite keeps what it shows.
void showFrameIfKnown(Sprite* sprite, const std::string& frame);
// A label at the point size of a nominal size key of the menu words, in the drawer's colour.
// Null when the font cannot be loaded.
Label* drawerLabel(const std::string& text, const std::string& font, const std::string& sizeKey,
                   Size dimensions = {}, TextAlignment alignment = TextAlignment::Center,
                   VerticalTextAlignment vertical = VerticalTextAlignment::Center);

}  // namespace mokt
