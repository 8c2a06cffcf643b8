#pragma once
// The message bubble of characters outside the story chapters: the timed bubbles of the main
// menu and the splash, the tutorial's explanations and the mini-game intros. A wrapped text in
// the positioned-bubble look, an arrow under it and, by message type, one or two action
// buttons. It is shown and hidden by scaling and tells a delegate the four moments of that.
//
// The bubble only shows the buttons and calls its owner back with the touched item; the action
// (through the host facade and its parental gate) is the owner's. Its owner adds, places and
// removes it; the delegate is watched, not owned.

#include <string>

#include "bridge/MessageData.h"
#include "bridge/TabelViewNewsCellType.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "story/bubbles/TextBubbleArrowDirection.h"

namespace mokt {

// The rate bubble's buttons tell their answer by tag.
inline constexpr int kRateNoTag = 0;
inline constexpr int kRateYesTag = 1;

class BubbleLayerDelegate {
public:
    virtual ~BubbleLayerDelegate() = default;
    virtual void onShowBubbleLayer() = 0;
    virtual void onAfterShowBubbleLayer() = 0;
    virtual void onHideBubbleLayer() = 0;
    virtual void onAfterHideBubbleLayer() = 0;
};

class BubbleLayer : public Creatable<BubbleLayer, ColorLayer> {
public:
    // An empty bubble: type 0, no buttons, no delegate.
    bool setUpLayer();

    // Builds the bubble at full size. Without an action there are no buttons, whatever the
    // type; the action receives the touched item.
    void createBubble(const std::string& text, int arrowDirection, bool arrowFlip,
                      MenuCallback action, int type, float maxWidth);

    void showBubble(float duration);
    void hideBubble(float duration);
    void enableButtons(bool enabled);

    int type() const { return type_; }
    MenuItem* firstButton() const { return firstButton_; }
    MenuItem* secondButton() const { return secondButton_; }
    Menu* buttonMenu() const { return menu_; }
    Label* label() const { return label_; }
    Sprite* arrow() const { return arrow_; }

    WeakRef<BubbleLayerDelegate> delegate;
    // The pushed message the bubble shows, or null for a text of the lists.
    Ref<MessageData> message;

private:
    void afterShow();
    void afterHide();
    void makeButtons(MenuCallback action);

    int type_ = NewsCellNone;
    Ref<MenuItem> firstButton_;
    Ref<MenuItem> secondButton_;
    Ref<Menu> menu_;
    Ref<Label> label_;
    Ref<Sprite> arrow_;
};

}  // namespace mokt
