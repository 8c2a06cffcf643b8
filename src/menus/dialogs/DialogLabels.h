#pragma once
// The labels of the dialogs: a menu word's size key looked up in the language's size table,
// the given font, and the dialogs' text colour.

#include <string>

#include "platform/text/Label.h"

namespace mokt {

// The point size of a size key; a key the table lacks is an error of the asset, logged, and
// the key's own number stands in for it.
float dialogTextSize(const std::string& sizeKey);

Label* dialogTextLabel(const std::string& text, const std::string& font, const std::string& sizeKey,
                       Size box = {});

}  // namespace mokt
