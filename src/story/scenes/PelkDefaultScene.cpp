/*
 * Carries a chapter's text from the opening of a bubble to the chapter's callback, one sub-text at
 * a time. addText leaves the bubble in currentBubble with a record of what follows; the end of its
 * voice or silent wait leads through hideBubble either back to addText or on to afterBubbleHide,
 * which calls the chapter script. These steps share the text manager's subTextIndex and the
 * pendingWait action. Because an end can come late, it is checked against the chapter serial kept
 * in the record and against ended_.
 */
#include "story/scenes/PelkDefaultScene.h"

#include <cmath>
#include <cstdio>

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "story/audio/AudioManager.h"
#include "story/bubbles/TextBubbleLayer.h"
#include "story/overlays/DebugLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"

namespace mokt {
namespace {

// A line without a voice stays this long.
constexpr float kSilentLineSeconds = 7;
constexpr int kBubbleZ = 20;
// One above the drawer and home button of the story scenes, which stand at 30.
constexpr int kTutorialZ = 31;
constexpr int kDownloadPopupZ = 50;

}  // namespace

void pauseTree(Node* node, bool paused) {
    if (paused) {
        node->pauseSchedulerAndActions();
    } else {
        node->resumeSchedulerAndActions();
    }
    for (const auto& child : node->children()) {
        pauseTree(child, paused);
    }
}

void stopTreeActions(Node* node) {
    node->stopAllActions();
    for (const auto& child : node->children()) {
        stopTreeActions(child);
    }
}

bool PelkDefaultScene::setUpScene() { return Scene::setUpScene(); }

// A null record counts as not current. A record made under serial 5 fails here as soon as the
// episode manager holds 6.
bool PelkDefaultScene::isCurrent(const TextBubbleParametersObject* parameters) const {
    return !ended_ && parameters &&
           parameters->chapterSerial == EpisodeManager::sharedManager()->chapterSerial;
}

void PelkDefaultScene::removeCurrentBubble() {
    // The local reference keeps the bubble alive after the member is cleared, so whatever its
    // removal sets off already finds no current bubble.
    if (Ref<TextBubbleLayer> bubble = currentBubble) {
        currentBubble = nullptr;
        bubble->removeAllChildren();
        bubble->removeFromParent();
    }
}

void PelkDefaultScene::startWait(Callback<> onEnd) {
    stopWait();
    pendingWait = runAction(sequence(delay(kSilentLineSeconds), call(std::move(onEnd))));
}

void PelkDefaultScene::stopWait() {
    // The wait's own end comes through here by way of hideBubble, so the local reference holds the
    // action while it is being stopped from within its own call.
    if (Ref<Action> wait = pendingWait) {
        pendingWait = nullptr;
        stopAction(wait);
    }
}

// Leaves subTextIndex as it is: hideBubble may just have moved it on to the sub-text that the
// caller is about to show.
TextObject* PelkDefaultScene::openBubble() {
    AudioManager::sharedManager()->stopNarration();
    stopWait();
    removeCurrentBubble();
    TextManager* texts = TextManager::sharedManager();
    return texts->getCurrentText(texts->getTextIndexFromSceneIndex());
}

void PelkDefaultScene::skipMissingText(Callback<> callback, const char* what) {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    log("error: chapter %d of scene %d of group %d in episode %d has no %s to show",
        position->chapterIndex, position->sceneIndex, position->episodeSceneIndex,
        position->episodeIndex + 1, what);
    // Next frame, so that a chapter start does not run into the next chapter from within.
    const uint64_t serial = position->chapterSerial;
    runAction(call(Callback<>::function([this, callback = std::move(callback), serial] {
        if (!ended_ && serial == EpisodeManager::sharedManager()->chapterSerial) {
            callback();
        }
    })));
}

// Serves the first bubble and, through addNewBubble, each later one. The position and arrow passed
// in are a fallback for a sub-text without a "bubble" map; for a later sub-text they are the
// values its predecessor ended up with.
void PelkDefaultScene::addText(Callback<> callback, Point position, int arrowDirection,
                               bool arrowFlip) {
    if (ended_) {
        return;
    }
    Ref<TextObject> text = openBubble();
    TextManager* texts = TextManager::sharedManager();
    const int index = texts->subTextIndex;
    // Without a text record this is an empty Value, which is no map, so both kinds of gap leave by
    // the same branch.
    const Value& subText = text ? text->subTexts[size_t(index)] : Value();
    if (!subText.isMap()) {
        skipMissingText(std::move(callback), text ? "sub-text" : "text");
        return;
    }
    if (const Value& bubble = subText["bubble"]; bubble.isMap()) {
        position = {bubble["position"]["x"].asFloat(), bubble["position"]["y"].asFloat()};
        // A quick message ignores the listed x and stands 10 points inside the visible left edge.
        // With an origin of (30, 20) and a listed y of 100 it lands on (40, 120).
        if (text->isQuickMsg) {
            const Point origin = Director::shared().visibleOrigin();
            position = {origin.x + 10, bubble["position"]["y"].asFloat() + origin.y};
        }
        arrowDirection = bubble["arrowDirection"].asInt<int>();
        arrowFlip = bubble["arrowFlip"].asBool();
    }
    TextBubbleLayer* bubble = TextBubbleLayer::createTextBubble(
        subText["text"].asString(), position, arrowDirection, arrowFlip, kUnsetArrowPosition);
    if (!bubble) {
        skipMissingText(std::move(callback), "bubble");
        return;
    }
    addChild(bubble, kBubbleZ);
    bubble->setScale(0);
    bubble->runAction(easeOut(easeIn(scaleTo(0.2f, 1), 3), 3));
    currentBubble = bubble;

    // The record must hang on the bubble before the voice or wait starts, since afterVoiceEnd does
    // nothing for a bubble without one.
    auto* parameters = TextBubbleParametersObject::create(
        std::move(callback), EpisodeManager::sharedManager()->chapterSerial);
    parameters->arrowDirection = arrowDirection;
    parameters->arrowFlip = arrowFlip;
    // With two sub-texts, index 0 gives 1 < 2 and another follows; index 1 gives 2 < 2 and the
    // chapter's callback is next.
    parameters->hasNext = size_t(index) + 1 < text->subTextCount();
    if (parameters->hasNext) {
        parameters->position = position;
    }
    bubble->parameters = parameters;
    if (DebugLayer* overlay =
            SceneManager::sharedManager()->editMode ? DebugLayer::of(this) : nullptr) {
        // Two ints of at most 11 characters, the separator and the end mark take 25 bytes, so the
        // text fits.
        char where[32];
        std::snprintf(where, sizeof where, "%i, %i", clampedInteger<int>(std::floor(position.x)),
                      clampedInteger<int>(std::floor(position.y)));
        overlay->setFirstLine(where);
    }

    const std::string voice = subText["audioFileName"].asString();
    if (!voice.empty()) {
        AudioManager::sharedManager()->playNarration(
            voice, Callback<const std::string&>(this, &PelkDefaultScene::afterVoiceEnd));
    } else {
        startWait(Callback<>(this, &PelkDefaultScene::afterVoiceWait));
    }
}

void PelkDefaultScene::afterVoiceWait() { afterVoiceEnd(""); }

void PelkDefaultScene::afterVoiceEnd(const std::string&) {
    AudioManager::sharedManager()->stopNarration();
    if (currentBubble && currentBubble->parameters) {
        hideBubble(currentBubble->parameters);
    }
}

void PelkDefaultScene::hideBubble(TextBubbleParametersObject* parameters) {
    stopWait();
    // A bubble of a chapter that is over ends here, without its next sub-text.
    const bool next = parameters->hasNext && isCurrent(parameters);
    // The index moves on before the bubble shrinks, because addNewBubble runs after the 0.3 s and
    // reads the sub-text at the index it finds.
    if (next) {
        ++TextManager::sharedManager()->subTextIndex;
    }
    currentBubble->runAction(sequence(easeOut(scaleTo(0.3f, 0), 3),
                                      next ? call(this, &PelkDefaultScene::addNewBubble)
                                           : call(this, &PelkDefaultScene::afterBubbleHide)));
}

void PelkDefaultScene::addNewBubble() {
    if (!currentBubble || !currentBubble->parameters) {
        return;
    }
    // addText removes the old bubble early on, so the record is held here for as long as its
    // values are in use.
    Ref<TextBubbleParametersObject> parameters = currentBubble->parameters;
    addText(parameters->callback, parameters->position, parameters->arrowDirection,
            parameters->arrowFlip);
}

void PelkDefaultScene::afterBubbleHide() {
    TextManager::sharedManager()->subTextIndex = 0;
    stopWait();
    Ref<TextBubbleParametersObject> parameters =
        currentBubble ? currentBubble->parameters.get() : nullptr;
    // The bubble goes before the callback runs: the script may open its next bubble from within,
    // and a later removal would take that one away.
    removeCurrentBubble();
    if (parameters && isCurrent(parameters)) {
        // The record is emptied before the call, so the script cannot be reached a second time
        // through it.
        Callback<> callback = std::exchange(parameters->callback, nullptr);
        callback();
    }
}

void PelkDefaultScene::onShowPopupWithOverlay(Layer*) { pauseScene(true); }

void PelkDefaultScene::onAfterHidePopupWithOverlay(Layer*) { pauseScene(false); }

void PelkDefaultScene::stopAllSceneActions() { stopTreeActions(this); }

void PelkDefaultScene::onNext() {
    if (!ended_) {
        EpisodeManager::sharedManager()->goToNextChapter();
    }
}

void PelkDefaultScene::interActiveOnNext() { onNext(); }

void PelkDefaultScene::onPrev() {
    if (!ended_) {
        EpisodeManager::sharedManager()->goToPrevChapter();
    }
}

void PelkDefaultScene::onTutorialAfterHide() { pauseScene(false); }

void PelkDefaultScene::pauseScene(bool paused) {
    // The flag goes to the running scene, which need not be this one, and is skipped when that is
    // no story scene.
    if (auto* story = dynamic_cast<PelkScene*>(Director::shared().runningScene())) {
        story->paused = paused;
    }
    pauseTree(this, paused);
    if (paused) {
        AudioManager::sharedManager()->pauseAudio();
    } else {
        AudioManager::sharedManager()->resumeAudio();
    }
}

void PelkDefaultScene::createTutorialLayer() {
    auto& make = SceneDirectory::shared().tutorialLayer;
    // An unset maker and one that returns null end alike: no layer is added and the scene goes on
    // without it.
    if (Layer* tutorial = make ? make(this) : nullptr) {
        tutorialLayer = tutorial;
        addChild(tutorial, kTutorialZ);
    }
}

void PelkDefaultScene::createDownloadEpisodesLayer() {
    auto& make = SceneDirectory::shared().downloadEpisodesLayer;
    if (Layer* popup = make ? make(this) : nullptr) {
        downloadLayer = popup;
        addChild(popup, kDownloadPopupZ);
    }
}

void PelkDefaultScene::onSceneEnded() {
    // Set first, so that anything the following steps set off already finds the scene over.
    ended_ = true;
    stopAllSceneActions();
    chapterFunctions.clear();
    pendingWait = nullptr;
    unscheduleAllTimers();
}

void PelkDefaultScene::leaveScene() {
    // Removing the scene from its holders could drop the last reference to it; this one lets the
    // remaining steps finish on a live object.
    Ref<PelkDefaultScene> keep = this;
    removeCurrentBubble();
    Scene::leaveScene();
    onSceneEnded();
    removeAllChildren();
}

}  // namespace mokt
