#pragma once
// The bubble in which the story shows a chapter text, in three styles: narration (the
// narrator's icon at its left, at the top-left of the screen), character (the speaker's avatar
// in its place) and positioned (a smaller frame with an arrow under it, anywhere in the scene).
// It only draws and fades itself; the scene's bubble flow decides its text, voice and end.
// In edit mode (a development aid that nothing turns on) it can be dragged while the story
// scene is paused, and tells the edit overlay where it stands.

#include <limits>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"
#include "story/bubbles/TextBubbleArrowDirection.h"
#include "story/bubbles/TextBubbleParametersObject.h"

namespace mokt {

class DebugLayer;
class Label;

// The arrow place that keeps the place computed from the arrow's direction.
inline constexpr Point kUnsetArrowPosition{9.223372e18f, 9.223372e18f};

class TextBubbleLayer : public Creatable<TextBubbleLayer, ColorLayer> {
public:
    static TextBubbleLayer* createNarrationTextBubble(const std::string& text);
    static TextBubbleLayer* createCharacterTextBubble(const std::string& text,
                                                      const std::string& avatarFrame,
                                                      const std::string& sheetFile);
    static TextBubbleLayer* createTextBubble(const std::string& text, Point position,
                                             int arrowDirection, bool arrowFlip,
                                             Point arrowPosition);

    // Fades the framed styles in (from 0) or out; the positioned style is scaled by its owner.
    void showHide(bool show, float duration);
    void setArrowState(int direction);
    void setArrowFlip(bool flipped);
    int arrowState() const { return arrowState_; }
    bool hasAvatar() const { return hasAvatar_; }
    Label* label() const { return label_; }
    Sprite* arrow() const { return arrow_; }
    bool isDragging() const { return dragging_; }

    void afterSceneShown() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;

    // The bubble flow's record; the flow makes and drops it.
    Ref<TextBubbleParametersObject> parameters;

private:
    bool buildFramed(const std::string& text, Sprite* avatar);
    bool buildPositioned(const std::string& text, Point position, int arrowDirection,
                         bool arrowFlip, Point arrowPosition);
    Label* makeLabel(const std::string& text, float widthLimit);
    // The scene's edit overlay, in edit mode only.
    DebugLayer* editOverlay() const;

    std::vector<Ref<Node>> pieces_;
    Ref<Label> label_;
    Ref<Sprite> arrow_;
    Ref<Sprite> bottomEdge_;
    int arrowState_ = 0;
    bool hasAvatar_ = false;
    bool dragging_ = false;
};

}  // namespace mokt
