/*
 * Makes dialog labels, taking the point size from the current language's table and setting the
 * shared text colour.
 */
#include "menus/dialogs/DialogLabels.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "story/layers/PopupWithOverlayLayer.h"
#include "story/settings/SceneManager.h"

namespace mokt {

float dialogTextSize(const std::string& sizeKey) {
    const int size = SceneManager::sharedManager()->getFontSize(sizeKey);
    if (size > 0) {
        return float(size);
    }
    log("error: the menu words have no font size \"%s\"", sizeKey.c_str());
    // Key "15" without an entry gives 15 points; a key that is not a number would give 0.
    return float(std::atoi(sizeKey.c_str()));
}

Label* dialogTextLabel(const std::string& text, const std::string& font, const std::string& sizeKey,
                       Size box) {
    // A label that cannot be made is returned as null, so callers test the result before placing
    // it.
    Label* label = Label::create(text, font, dialogTextSize(sizeKey), box);
    if (label) {
        label->setColor(kDialogTextColor);
    }
    return label;
}

}  // namespace mokt
