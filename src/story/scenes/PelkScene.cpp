/*
 * Builds the story scene's controls around mainLayer and drives its chapters, sound, drawer and
 * tutorial. Entering the scene prepares the current chapter; once the scene is shown, a short
 * timer starts it. Narration and character bubbles share one path from addStoryBubble to
 * afterStoryVoiceEnd, which repeats for each further sub-text and finishes in the base class's
 * afterBubbleHide. The drawer and the tutorial both freeze the scene through pauseScene and let it
 * run again when they close.
 */
#include "story/scenes/PelkScene.h"

#include <cstdio>

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/bubbles/TextBubbleLayer.h"
#include "story/layers/PelkLayer.h"
#include "story/overlays/DebugLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"

namespace mokt {
namespace {

constexpr int kMainLayerZ = 10;
constexpr int kBubbleZ = 20;
constexpr int kChapterButtonsZ = 29;
constexpr int kDrawerZ = 30;
constexpr int kHomeZ = 30;
constexpr int kHudPriority = -148;
constexpr int kChapterButtonTag = 1;
constexpr float kBubbleFade = 0.3f;

// A null disabled name gives the button no disabled sprite; the home button is made that way.
MenuItemSprite* hudButton(const char* normal, const char* selected, const char* disabled,
                          MenuCallback action) {
    return MenuItemSprite::create(
        Sprite::createWithSpriteFrameName(normal), Sprite::createWithSpriteFrameName(selected),
        disabled ? Sprite::createWithSpriteFrameName(disabled) : nullptr, std::move(action));
}

}  // namespace

PelkScene::~PelkScene() {
    // The slider is reference-counted and may outlive the scene, so it must not keep pointing at a
    // delegate that is gone.
    if (textSlider) {
        textSlider->delegate = nullptr;
    }
}

bool PelkScene::setUpScene() {
    // The main layer has to be in place before this call; without it the set-up fails, since the
    // chapter methods use it unchecked.
    if (!PelkDefaultScene::setUpScene() || !mainLayer) {
        return false;
    }
    chapterFunctions.clear();
    initChapters();

    textSlider = TextSliderLayer::create(SliderTypeStory);
    // A missing slider does not fail the set-up. That is why later uses of it test for null, and
    // why the home button then gets an empty action.
    if (textSlider) {
        addChild(textSlider, kDrawerZ);
        textSlider->delegate = this;
    }
    addChild(mainLayer, kMainLayerZ);
    TextManager* texts = TextManager::sharedManager();
    texts->currentTextIndex = texts->getTextIndexFromSceneIndex();
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");

    Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    const Size win = director.winSize();
    homeItem =
        hudButton("hud_homeN", "hud_homeS", nullptr,
                  textSlider ? MenuCallback(textSlider.get(), &TextSliderLayer::onHomeTouched)
                             : MenuCallback());
    if (!homeItem) {
        return false;  // the HUD sheet is missing; the frame cache has said which
    }
    homeMenu = Menu::createWithItems(homeItem.get());
    const Size home = homeItem->contentSize();
    // Starts just outside the left edge. With an origin of 0, a window 320 high and a button of 60
    // by 40, the centre is at (-30, 290), which puts the button's right edge at x 0.
    homeMenu->setPosition(-origin.x - home.width / 2, win.height - home.height / 2 - 10 - origin.y);
    homeMenu->setTouchPriority(kHudPriority);
    addChild(homeMenu, kHomeZ);

    if (!createNavigation()) {
        return false;
    }
    if (SceneManager::sharedManager()->editMode) {
        // This is the overlay that addText finds with DebugLayer::of to show a bubble's position
        // in edit mode.
        if (DebugLayer* overlay = DebugLayer::create()) {
            overlay->saveBubble = Callback<const Value&>::function(
                [](const Value& edits) { TextManager::sharedManager()->saveBubble(edits); });
            addChild(overlay, kChapterButtonsZ);
        }
    }
    return true;
}

bool PelkScene::createNavigation() {
    nextItem = hudButton("hud_nextBtnN", "hud_nextBtnS", "hud_nextBtnD",
                         MenuCallback(this, &PelkScene::onNextChapterTouched));
    prevItem = hudButton("hud_prevBtnN", "hud_prevBtnS", "hud_prevBtnD",
                         MenuCallback(this, &PelkScene::onPrevChapterTouched));
    // Failing here fails the whole set-up, which lets the show and enable methods use both items
    // without a test.
    if (!nextItem || !prevItem) {
        return false;
    }
    chapterMenu = Menu::createWithItems(prevItem.get(), nextItem.get());
    Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    const Size next = nextItem->contentSize();
    // Each button stands 6 points inside the visible left and right edges.
    chapterMenu->alignItemsHorizontallyWithPadding(director.winSize().width - 2 * origin.x -
                                                   2 * next.width - 12);
    chapterMenu->setPosition(chapterMenu->position().x, origin.y + 6 + next.height / 2);
    addChild(chapterMenu, kChapterButtonsZ);
    nextItem->setTag(kChapterButtonTag);
    prevItem->setTag(kChapterButtonTag);
    // Show first, then check: the check can hide Previous, and showing both afterwards would bring
    // it back.
    showNavigationBtns(true);
    checkPrevBtnState();
    return true;
}

void PelkScene::dropBubbleForButton() {
    AudioManager* audio = AudioManager::sharedManager();
    audio->playEffect("MainMenu_Button01");
    audio->stopNarration();
    // The chapter script is not called back for a bubble that a button drops.
    if (currentBubble && currentBubble->parameters) {
        currentBubble->parameters->callback.reset();
    }
    stopWait();
    removeCurrentBubble();
}

void PelkScene::onNextChapterTouched(MenuItem*) {
    // The old bubble must go before the story moves, because the chapter that follows may open a
    // bubble of its own, which this would then remove.
    dropBubbleForButton();
    onNext();
}

void PelkScene::onPrevChapterTouched(MenuItem*) {
    dropBubbleForButton();
    onPrev();
}

void PelkScene::enableNextBtn(bool shown) { nextItem->setVisible(shown); }

void PelkScene::enablePrevBtn(bool shown) { prevItem->setVisible(shown); }

void PelkScene::showNavigationBtns(bool shown) {
    enableNextBtn(shown);
    enablePrevBtn(shown);
}

// Enabling is separate from visibility, so locking the buttons for the tutorial leaves a hidden
// Previous hidden.
void PelkScene::enableNavigationBtns(bool enabled) {
    nextItem->setEnabled(enabled);
    prevItem->setEnabled(enabled);
}

void PelkScene::checkPrevBtnState() {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    // This can hide the button but does not show it again, so callers show both first. Chapter 0
    // of a later scene group keeps its Previous button; the very first position loses it.
    if (position->chapterIndex == 0 && position->episodeSceneIndex == 0) {
        enablePrevBtn(false);
    }
}

void PelkScene::initChapter() {
    showNavigationBtns(true);
    checkPrevBtnState();
    mainLayer->initChapter();
}

void PelkScene::startChapter() {
    // One line a chapter started, so that a host's trace shows where the story is.
    log("chapter %d", EpisodeManager::sharedManager()->chapterIndex);
    mainLayer->startChapter();
}

void PelkScene::endChapter() { mainLayer->endChapter(); }

void PelkScene::onNext() {
    showNavigationBtns(true);
    PelkDefaultScene::onNext();
}

void PelkScene::onPrev() {
    showNavigationBtns(true);
    // This still sees the position before the move; initChapter checks again for the chapter it
    // prepares.
    checkPrevBtnState();
    PelkDefaultScene::onPrev();
}

void PelkScene::addNarrationText(Callback<> callback) {
    addStoryBubble(std::move(callback), false);
}

void PelkScene::addCharacterText(Callback<> callback) { addStoryBubble(std::move(callback), true); }

// A text record comes in two shapes: a list of sub-texts shown one by one, or a single line held
// in the record itself. In the second case the sub-text fields are not read and the avatar, if
// wanted, still comes from the record.
void PelkScene::addStoryBubble(Callback<> callback, bool withAvatar) {
    if (hasEnded()) {
        return;
    }
    Ref<TextObject> text = openBubble();
    if (!text) {
        skipMissingText(std::move(callback), "text");
        return;
    }
    TextManager* texts = TextManager::sharedManager();
    const bool hasSubTexts = text->subTextCount() > 0;
    const int index = hasSubTexts ? texts->subTextIndex : 0;
    const Value& subText = text->subTexts[size_t(index)];
    if (hasSubTexts && !subText.isMap()) {
        skipMissingText(std::move(callback), "sub-text");
        return;
    }
    const std::string line = hasSubTexts ? subText["text"].asString() : text->text;
    std::string voice = hasSubTexts ? subText["audioFileName"].asString() : "";

    TextBubbleLayer* bubble = nullptr;
    if (withAvatar) {
        char sheet[48];
        // Episode indices count from 0 and file names from 1, so index 0 reads
        // "E01_avatars_sh01.plist".
        std::snprintf(sheet, sizeof sheet, "E%.2d_avatars_sh01.plist",
                      EpisodeManager::sharedManager()->episodeIndex + 1);
        bubble = TextBubbleLayer::createCharacterTextBubble(line, text->avatar, sheet);
    } else {
        bubble = TextBubbleLayer::createNarrationTextBubble(line);
    }
    if (!bubble) {
        skipMissingText(std::move(callback), "bubble");
        return;
    }
    addChild(bubble, kBubbleZ);
    bubble->showHide(true, kBubbleFade);
    currentBubble = bubble;

    auto* parameters = TextBubbleParametersObject::create(
        std::move(callback), EpisodeManager::sharedManager()->chapterSerial);
    parameters->hasNext = hasSubTexts && size_t(index) + 1 < text->subTextCount();
    // The last sub-text puts the index back at once, since a bubble dropped by a button does not
    // get as far as afterBubbleHide. The index in use was copied above, so this bubble is not
    // affected.
    if (!parameters->hasNext) {
        texts->subTextIndex = 0;
    }
    bubble->parameters = parameters;

    // A sub-text's own voice comes first, then the one of the whole record; with neither, the line
    // stays for the silent wait.
    if (voice.empty()) {
        voice = text->audioFileName;
    }
    if (voice.empty()) {
        startWait(Callback<>(this, &PelkScene::afterStoryVoiceWait));
    } else {
        AudioManager::sharedManager()->playNarration(
            voice, Callback<const std::string&>(this, &PelkScene::afterStoryVoiceEnd));
    }
}

void PelkScene::afterStoryVoiceWait() { afterStoryVoiceEnd(""); }

// Voice and silent wait both end here. The bubble may have been dropped by then, in which case
// there is nothing to hide and nobody to call.
void PelkScene::afterStoryVoiceEnd(const std::string&) {
    AudioManager::sharedManager()->stopNarration();
    if (!currentBubble || !currentBubble->parameters) {
        return;
    }
    TextBubbleParametersObject* parameters = currentBubble->parameters;
    parameters->done = true;
    stopWait();
    currentBubble->showHide(false, kBubbleFade);
    // A bubble of a chapter that is over ends here, without its next sub-text.
    const bool next = parameters->hasNext && isCurrent(parameters);
    // Moved on now because addNewStoryBubble, after the fade, reads the sub-text at the current
    // index.
    if (next) {
        ++TextManager::sharedManager()->subTextIndex;
    }
    // The delay equals the fade started above, so the next step finds the bubble already faded
    // out.
    currentBubble->runAction(
        sequence(delay(kBubbleFade), next ? call(this, &PelkScene::addNewStoryBubble)
                                          : call(this, &PelkScene::afterBubbleHide)));
}

void PelkScene::addNewStoryBubble() {
    if (!currentBubble || !currentBubble->parameters) {
        return;
    }
    Ref<TextBubbleParametersObject> parameters = currentBubble->parameters;
    // The callback and the avatar flag are taken from the old bubble before the call begins, as
    // openBubble removes that bubble inside it.
    addStoryBubble(parameters->callback, currentBubble->hasAvatar());
}

// On an ended scene the callback is dropped without being called, so nothing may depend on it for
// clean-up there.
void PelkScene::playAya(const std::string& audioName, Callback<const std::string&> callback) {
    if (hasEnded()) {
        return;
    }
    AudioManager* audio = AudioManager::sharedManager();
    audio->stopAudio();
    narrationId = audio->playNarration(audioName, std::move(callback));
}

void PelkScene::playCurrentMusic() {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    char file[64];
    std::snprintf(file, sizeof file, "Episodes/Episode%.2d/episode%.2d.plist",
                  position->episodeIndex + 1, position->episodeIndex + 1);
    // The "Audio" list is indexed by scene group. A negative group index is read as group 0, since
    // the cast would otherwise make it a huge number.
    const Value group =
        readPropertyList(file)["Audio"][size_t(std::max(position->episodeSceneIndex, 0))];
    AudioManager* audio = AudioManager::sharedManager();
    for (const Value& entry : group.asArray()) {
        const std::string name = entry["audioFileName"].asString();
        // An entry without a file name is passed over, and the rest of the group still plays.
        if (name.empty()) {
            continue;
        }
        if (entry["isMusic"].asBool()) {
            audio->playMusic(name, true);
        } else {
            audio->playBgEffect(name, true);
        }
    }
}

void PelkScene::checkTutorialToShow() {
    SceneManager* settings = SceneManager::sharedManager();
    if (!settings->getIsTutorialShowed()) {
        // Marked as shown before the layer is made, so this check does not ask for it again even
        // when no layer comes of it. Opening the tutorial from the drawer does not pass through
        // here.
        settings->setIsTutorialShowed(true);
        createTutorialLayer();
    }
}

void PelkScene::onTutorialShow() {
    if (textSlider) {
        textSlider->enableSliderButton(false);
    }
    pauseScene(true);
    enableNavigationBtns(false);
}

void PelkScene::onTutorialAfterHide() {
    pauseScene(false);
    if (textSlider) {
        textSlider->enableSliderButton(true);
    }
    enableNavigationBtns(true);
}

// The centre x that leaves 10 points between the visible left edge and the button: with an origin
// of 0 and a width of 60 it is 0 + 10 + 30 = 40.
float PelkScene::homeShownX() const {
    return Director::shared().visibleOrigin().x + 10 + homeItem->contentSize().width / 2;
}

void PelkScene::onSliderShow() {
    chapterMenu->setEnabled(false);
    // This pauses the whole tree, the home menu included, so it has to come before the home menu
    // is resumed.
    pauseScene(true);
    // The home button comes in with the drawer while the rest of the scene stands still.
    homeMenu->resumeSchedulerAndActions();
    homeMenu->runAction(easeInOut(moveTo(0.3f, {homeShownX(), homeMenu->position().y}), 3));
}

void PelkScene::onSliderHide() {
    // The scene may still be paused while the drawer closes, and the home button could not slide
    // out without this.
    homeMenu->resumeSchedulerAndActions();
    homeMenu->runAction(easeInOut(moveTo(0.3f, {-homeShownX(), homeMenu->position().y}), 3));
}

void PelkScene::onSliderAfterHide(int) {
    chapterMenu->setEnabled(true);
    // Without a slider the close counts as the user's, so the scene resumes. A close for the
    // tutorial leaves the scene paused until onTutorialAfterHide; any other reason leaves it
    // paused too.
    const int reason = textSlider ? textSlider->closeReason : SliderClosedByUser;
    if (reason == SliderClosedForTutorial) {
        createTutorialLayer();
    } else if (reason == SliderClosedByUser) {
        pauseScene(false);
    }
}

void PelkScene::enterScene() {
    PelkDefaultScene::enterScene();
    AudioManager::sharedManager()->resumeAudio();
    EpisodeManager::sharedManager()->initeCurrentChapter();
    SceneManager::sharedManager()->saveCurrentIndcies();
}

void PelkScene::afterSceneShown() {
    PelkDefaultScene::afterSceneShown();
    mainLayer->initSceneLayer();
    // Remembered before the timer is set, so that startFirstChapter can tell whether the story has
    // moved during the 0.1 s.
    firstChapterSerial_ = EpisodeManager::sharedManager()->chapterSerial;
    scheduleOnce(Callback<>(this, &PelkScene::startFirstChapter), 0.1f);
    playCurrentMusic();
    // When the tutorial reports onTutorialShow, pauseScene also holds the timer set above if it is
    // still pending, and the first chapter waits until the scene resumes.
    checkTutorialToShow();
}

void PelkScene::startFirstChapter() {
    // A Next or Previous in the meantime has started another chapter already.
    if (!hasEnded() && firstChapterSerial_ == EpisodeManager::sharedManager()->chapterSerial) {
        EpisodeManager::sharedManager()->startCurrentChapter();
    }
}

void PelkScene::beforeLeaveScene() {
    AudioManager::sharedManager()->stopAudio();
    PelkDefaultScene::beforeLeaveScene();
}

void PelkScene::leaveScene() {
    stopAllActions();
    PelkDefaultScene::leaveScene();
}

}  // namespace mokt
