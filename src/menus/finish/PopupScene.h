#pragma once
// The end-of-episode prompt: an otherwise empty scene that may show one of two cards before the
// finish scene. The notifications card (Yes turns notify-me and push messages on) or the
// feedback card (Yes writes a feedback mail, No rates the book, both through the parental
// gate); closing the shown card leads on to the finish scene. The scene owns both cards as
// children; a card tells the scene through PopupDelegate.

#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "story/layers/GuiBaseLayer.h"

namespace mokt {

enum PopupMode { PopupModeNotifications = 0, PopupModeFeedback = 1 };

class PopupDelegate {
public:
    virtual ~PopupDelegate() = default;
    virtual void onYesTouched(MenuItem*) {}
    virtual void onNoTouched(MenuItem*) {}
    virtual void onAfterHide() {}
    virtual void onAfterShow() {}
};

// One prompt card: a title, a text, Yes and No, and a close button. Built at scale 0.
class PopupLayer : public Creatable<PopupLayer, GuiBaseLayer> {
public:
    bool setUpLayer();

    WeakRef<PopupDelegate> delegate;
    int mode = PopupModeNotifications;
    Ref<Label> textLabel;
    Ref<Label> titleLabel;
    Ref<MenuItem> yesItem;
    Ref<MenuItem> noItem;
    Ref<MenuItem> closeItem;

    void setMode(int mode);
    void show();
    void hide();

    void onYesTouched(MenuItem* item);
    void onNoTouched(MenuItem* item);
    void onCloseTouched(MenuItem* item);

private:
    void afterShow();
    void afterHide();
    bool hiding_ = false;
};

class PopupScene : public Creatable<PopupScene, GuiBaseScene>, public PopupDelegate {
public:
    bool setUpScene();

    Ref<PopupLayer> notificationsPrompt;
    Ref<PopupLayer> feedbackPrompt;
    // The card on screen; null before the choice and when none is shown.
    WeakRef<PopupLayer> shownPrompt;

    void afterSceneShown() override;

    void onYesTouched(MenuItem* item) override;
    void onNoTouched(MenuItem* item) override;
    void onAfterHide() override;
    void onAfterShow() override {}
};

// Fills SceneDirectory::endOfEpisodePrompt.
struct SceneDirectory;
void installEndOfEpisodePrompt(SceneDirectory& directory);

}  // namespace mokt
