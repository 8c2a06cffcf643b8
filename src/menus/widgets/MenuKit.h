#pragma once
// Small builders shared by the end-of-episode screens, the tutorial and the about dialog: a
// picture from the frame cache, a label in one of the menu fonts at a nominal size key of the
// language's font-size table, and a button of two or three frames.

#include <string>

#include "platform/text/Label.h"
#include "platform/widgets/MenuItem.h"

namespace mokt::menukit {

// The frame's sprite; an empty sprite (and one log line) when the sheet lacks it, so that a
// missing picture leaves a hole on the screen and not a screen that cannot be made.
Sprite* frameSprite(const std::string& frame);

// A label whose point size is the value of `sizeKey` in the language's font sizes. Null when
// the font cannot be loaded.
Label* label(const std::string& text, const std::string& font, const std::string& sizeKey,
             Size box = {}, TextAlignment alignment = TextAlignment::Center,
             VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Center);

// A button of a normal and a pressed frame (and a disabled one when named).
MenuItemSprite* button(const std::string& normal, const std::string& pressed, MenuCallback callback,
                       const std::string& disabled = "");

}  // namespace mokt::menukit
