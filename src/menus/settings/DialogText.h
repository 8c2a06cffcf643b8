#pragma once
// The small builders that the menus' dialogs share: a label whose size comes from the menu
// words' size table, and a sheet picture that stays an empty sprite when its frame is missing
// (the dialog then still works, only without that picture).

#include <string>

#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "story/layers/PopupWithOverlayLayer.h"

namespace mokt {

// A label in `font` at the point size of `sizeKey`; null (with the font's log line) when the
// font is missing, which the functions below accept.
Label* dialogLabel(const std::string& text, const std::string& font, const std::string& sizeKey,
                   Size area = {}, TextAlignment alignment = TextAlignment::Center,
                   VerticalTextAlignment vertical = VerticalTextAlignment::Center,
                   Color3B color = kDialogTextColor);

// Puts the child at the position and adds it; nothing for a null child. Returns the child.
Node* placeChild(Node* parent, Node* child, Point position, int z = 0);
void setLabelText(Label* label, const std::string& text);
// The content size, or zero for null.
Size sizeOf(const Node* node);

// A sprite of the frame, or an empty one.
Sprite* framePicture(const std::string& frameName);

}  // namespace mokt

namespace mokt {

class Node;

// The message box of the menus (title, text, close button) on the scene at z 32, shown; the
// delegate (may be null) hears when it shows and closes. When the box's art is missing, the
// platform's system message box says the same.
void openMessageBox(Node* scene, const std::string& title, const std::string& text,
                    PopupWithOverlayDelegate* delegate);

}  // namespace mokt
