#pragma once
// The base of every scene that shows speech bubbles, popups or the tutorial: the story scenes,
// the main menu and the splash. It holds the bubble on screen and runs the positioned-bubble
// flow (one bubble per sub-text, its voice, then the chapter's callback, once), pauses and
// resumes itself, and opens the tutorial and the download popup.
//
// Once the scene has ended (the story has left it), it shows no bubble, starts no voice and
// calls nobody back: whatever a late timer or sound end asks of it is dropped.

#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Scene.h"
#include "story/bubbles/TextBubbleLayer.h"
#include "story/bubbles/TextBubbleParametersObject.h"
#include "story/scenes/PelkEpisode.h"

namespace mokt {

class Action;
class PelkChapterFunction;
class Layer;
class TextBubbleLayer;
class TextObject;

// Told by the tutorial overlay.
class TutorialDelegate {
public:
    virtual ~TutorialDelegate() = default;
    virtual void onTutorialShow() {}
    virtual void onTutorialAfterHide() {}
};

// Told by the modal dialogs.
class PopupWithOverlayDelegate {
public:
    virtual ~PopupWithOverlayDelegate() = default;
    virtual void onAfterHidePopupWithOverlay(Layer*) {}
    virtual void onShowPopupWithOverlay(Layer*) {}
    virtual void onPopupWithOverlayTouched(Layer*) {}
};

class PelkDefaultScene : public Creatable<PelkDefaultScene, Scene>,
                         public TutorialDelegate,
                         public PopupWithOverlayDelegate {
public:
    bool setUpScene();

    Ref<Layer> tutorialLayer;
    Ref<Layer> downloadLayer;
    Ref<TextBubbleLayer> currentBubble;
    Ref<Action> pendingWait;
    // Some scenes list their chapters here; nothing calls the records.
    std::vector<Ref<PelkChapterFunction>> chapterFunctions;

    // The positioned bubble of the current chapter text's current sub-text.
    void addText(Callback<> callback, Point position, int arrowDirection, bool arrowFlip);

    void onShowPopupWithOverlay(Layer* dialog) override;
    void onAfterHidePopupWithOverlay(Layer* dialog) override;
    virtual void stopAllSceneActions();
    virtual void onNext();
    virtual void interActiveOnNext();
    virtual void onPrev();
    void onTutorialShow() override {}
    void onTutorialAfterHide() override;

    void pauseScene(bool paused);
    void createTutorialLayer();
    void createDownloadEpisodesLayer();
    // Stops everything the scene runs; after it the scene is over for the story.
    void onSceneEnded();
    bool hasEnded() const { return ended_; }

    void leaveScene() override;

protected:
    // The common opening of every bubble: the voice stops, a wait is dropped, the old bubble
    // goes. Returns the chapter's text record, or null when the chapter has no text.
    TextObject* openBubble();
    // The end of the last sub-text of any bubble style: the chapter's callback, once.
    void afterBubbleHide();
    void removeCurrentBubble();
    // A 7 s wait on the scene, for a line without a voice.
    void startWait(Callback<> onEnd);
    void stopWait();
    // True while a bubble's record still belongs to the chapter that made it.
    bool isCurrent(const TextBubbleParametersObject* parameters) const;
    // A chapter without the text or sub-text asked for shows nothing and goes on at once.
    void skipMissingText(Callback<> callback, const char* what);

private:
    void afterVoiceEnd(const std::string& idText);
    void afterVoiceWait();
    void hideBubble(TextBubbleParametersObject* parameters);
    void addNewBubble();

    Ref<TextBubbleParametersObject> nextBubble_;
    bool ended_ = false;
};

// Pauses or resumes the actions and timers of a node and of all its descendants.
void pauseTree(Node* node, bool paused);
void stopTreeActions(Node* node);

}  // namespace mokt
