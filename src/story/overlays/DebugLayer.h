#pragma once
// The edit-mode overlay, a development aid: an author pauses the story scene, drags its bubble
// and touch arrows, changes the bubble's arrow and saves the result. The story scene makes it
// only in edit mode, a flag of the settings that starts off and that nothing in the book turns
// on. The scene owns it as a child; the overlay only watches the scene's bubble.

#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/files/Value.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"

namespace mokt {

class PelkScene;

class DebugLayer : public Creatable<DebugLayer, ColorLayer> {
public:
    bool setUpLayer();

    // The overlay among a scene's children, or null.
    static DebugLayer* of(Node* scene);

    // Both lines read "First:" and the text.
    void setFirstLine(const std::string& text);
    void setSecondLine(const std::string& text);
    // What the bubble on screen says of its arrow.
    void setArrowFlip(bool flipped);
    void setArrowState(int direction);

    // The edits: "bubble" (when one shows) and "touchAnimations" (the touch arrows' places).
    Value saveDictionary() const;
    // Where "Save" hands the edits; the text store's copy writer.
    Callback<const Value&> saveBubble;

    Label* firstLine() const { return firstLine_; }
    Label* secondLine() const { return secondLine_; }
    MenuItem* pauseItem() const { return pauseItem_; }
    MenuItem* flipItem() const { return flipItem_; }
    const std::vector<Ref<MenuItem>>& arrowItems() const { return arrowItems_; }
    MenuItem* saveItem() const { return saveItem_; }

    void onPauseTouched(MenuItem* item);
    void onFlipTouched(MenuItem* item);
    void onArrowTouched(MenuItem* item);
    void onSaveTouched(MenuItem* item);

    void leaveScene() override;

private:
    PelkScene* storyScene() const;
    bool scenePaused() const;
    void showPaused(bool paused);
    void markArrow(int direction);

    Ref<Label> firstLine_;
    Ref<Label> secondLine_;
    Ref<MenuItem> flipItem_;
    Ref<Label> flipLabel_;
    std::vector<Ref<MenuItem>> arrowItems_;
    Ref<MenuItem> pauseItem_;
    Ref<Label> pauseLabel_;
    Ref<MenuItem> saveItem_;
    Ref<Menu> arrowMenu_;
    Ref<Menu> controlMenu_;
    bool flipped_ = false;
};

// A label in the overlays' font; the book's description font stands in where the package has
// no "Arial".
Label* overlayLabel(const std::string& text, float size);

}  // namespace mokt
