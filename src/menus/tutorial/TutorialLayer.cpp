/*
 * Runs a guided lesson as a state machine over `step`, laid over a story scene. A bubble that
 * finishes scaling in starts whatever its step needs (a timer, touch handlers, a glow), and the
 * user's answer, a timer or the end of an animation section dismisses it. Most advances come when
 * a dismissed bubble has scaled out; steps 2, 7 and 8 are entered from a touch, the carpet's last
 * section and the opened drawer. hide() cuts in from wherever the lesson stands, sets the ended
 * step so that late callbacks fall through, and leaves the guide's closing section to trigger the
 * fade and removal.
 */
#include "menus/tutorial/TutorialLayer.h"

#include "bridge/PelkAPI.h"
#include "menus/widgets/MenuKit.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

// Nodes and menus listen at a different priority from the layer, which claims each touch it is
// offered. Keep this number below the layer's, or the layer competes with the nodes for the same
// touches.
constexpr int kNodeTouchPriority = -148;
constexpr int kLayerTouchPriority = -138;
constexpr int kDrawerZ = 30;
constexpr float kFadeSeconds = 0.3f;
constexpr float kBubbleSeconds = 0.3f;
constexpr float kEaseRate = 3;
constexpr float kBubbleWidth = 100;
// The closing note stands at the centre, where the story's own title and lines may be: the dim
// closes over them then, so that only the note, Start and the tutorial's figures are seen.
constexpr uint8_t kNoteOpacity = 255;
constexpr Point kBubblePlace{130, 240};
constexpr Point kArrowPlace{100, 270};
constexpr Color3B kPieceGlow{41, 178, 247};
constexpr Color3B kLabelColor{104, 48, 50};
const char* const kSheet = "Tutorial_sh01.plist";

// One cycle lasts 0.3 + 0.2 + 0.3 + 0.2 = 1 second. It opens with a fade in, so the glow methods
// set opacity 0 before running it.
Action* blink() {
    return repeatForever(sequence(fadeIn(0.3f), delay(0.2f), mokt::fadeOut(0.3f), delay(0.2f)));
}

// One cycle lasts 0.5 + 0.1 + 0.5 + 0.1 = 1.2 seconds and rests for 0.1 on each colour.
Action* tintLoop(Color3B from, Color3B to) {
    return repeatForever(sequence(tintTo(0.5f, from), delay(0.1f), tintTo(0.5f, to), delay(0.1f)));
}

}  // namespace

bool TutorialLayer::setUpLayer() {
    if (!PelkDefaultLayer::setUpLayer(Color4B{0, 0, 0, 0})) {
        return false;
    }
    Director& director = Director::shared();
    const Size win = director.winSize();
    const Point origin = director.visibleOrigin();
    const float c = director.contentScaleFactor();
    // Dividing by the scale factor as well as by 2 matches the 1 / c scale given to the nodes
    // below. A 480 by 320 window with a factor of 2 gives (120, 80).
    const Point centre{win.width / (2 * c), win.height / (2 * c)};

    // `node` refers to the layer's own member, so the loop below fills barrel, carpet, guide, pot
    // and arrow directly.
    struct Made {
        Ref<AnimationNode>& node;
        const char* file;
        int id;
        const char* sheet;
        Point place;
    };
    const Made made[] = {
        {barrel, "Menus/Tutorial/tut_barmeel.sam", TutorialBarrel, kSheet, centre},
        {carpet, "Menus/Tutorial/tut_carpet.sam", TutorialCarpet, kSheet, centre},
        {guide, "Menus/Tutorial/tut_ludra.sam", TutorialGuide, kSheet, centre + Point{10, 0}},
        {pot, "Menus/Tutorial/tut_pot.sam", TutorialPot, kSheet, centre},
        {arrow, "Hud/hud_touchArrow.sam", TutorialArrow, "Hud_sh01.plist", kArrowPlace},
    };
    for (const Made& m : made) {
        m.node = AnimationNode::create(m.file, m.id, this, m.sheet);
        // One missing animation fails the whole layer, because later steps use these nodes without
        // testing them.
        if (!m.node) {
            return false;
        }
        m.node->setScale(1 / c);
        m.node->setPosition(m.place);
        addChild(m.node);
    }
    // Each section is started and paused at once, so the figures hold its beginning until their
    // step. afterShow() resumes the guide; the pot, barrel and carpet are played again in steps 3
    // and 5.
    for (AnimationNode* node : {barrel.get(), carpet.get(), guide.get(), pot.get()}) {
        node->play("Active1", Loop::No);
        node->pause();
    }
    // Replaces the 1 / c scale set in the loop: the arrow is drawn half as large again.
    arrow->setScale(1.5f / c);
    arrow->play("Idle1", Loop::Yes);
    arrow->pause();
    arrow->setVisible(false);
    // The arrow answers from the start, before it shows; its handler waits for step 1.
    arrow->registerTouch(this, &TutorialLayer::onLudraTouched, kNodeTouchPriority, true);

    SceneManager* settings = SceneManager::sharedManager();
    textLabel = menukit::label("", settings->getDescFont(), "15", {win.width - 300, 0});
    if (!textLabel) {
        return false;
    }
    // The instructions stand on the dimmed scene: light text reads there.
    textLabel->setColor(colors::kWhite);
    addChild(textLabel);

    closeItem = menukit::button("tut_closeN", "tut_closeS",
                                MenuCallback(this, &TutorialLayer::onCloseTouched));
    const Size close = closeItem->contentSize();
    closeMenu = Menu::createWithItems(closeItem.get());
    // Places the button's middle so that its edges keep 4 from the left and 5 from the top of the
    // visible area. A 40 by 40 button in a window 320 high, with a zero origin, lands at (24,
    // 295).
    closeMenu->setPosition(4 + close.width / 2 + origin.x,
                           win.height - close.height / 2 - 5 - origin.y);
    closeMenu->setTouchPriority(kNodeTouchPriority);
    addChild(closeMenu);

    drawer = TutorialDrawer::factory()();
    // The drawer is optional: without one the layer is still made, and later uses test the pointer
    // first. Its button stays disabled until the bubble of step 7 has scaled in.
    if (drawer) {
        drawer->setDelegate(this);
        drawer->enableSliderButton(false);
        addChild(drawer->layer(), kDrawerZ);
    } else {
        log("error: the tutorial has no drawer to show");
    }

    startItem = menukit::button("EpisodeSelector_playN", "EpisodeSelector_playN",
                                MenuCallback(this, &TutorialLayer::onStartTouched));
    startMenu = Menu::createWithItems(startItem.get());
    startMenu->setPosition(win.width / 2, win.height / 2);
    startMenu->setTouchPriority(kNodeTouchPriority);
    // Stays hidden until the last step, and showText() moves it below the closing note before it
    // appears.
    startMenu->setVisible(false);
    addChild(startMenu);

    saveAnimationNodes({guide.get(), pot.get(), carpet.get(), barrel.get(), arrow.get()});
    return true;
}

// Must run after setUpLayer() and after the delegate is set, since the delegate is told first. The
// lesson proper begins when the fade ends and afterShow() resumes the guide, whose "Active1"
// section then leads to the welcome bubble.
void TutorialLayer::show() {
    if (TutorialDelegate* told = delegate.get()) {
        told->onTutorialShow();
    }
    // The story scene pauses all it holds when the tutorial shows; the tutorial runs on.
    pauseTree(this, false);
    runAction(sequence(easeInOut(fadeTo(kFadeSeconds, targetOpacity), kEaseRate),
                       call(this, &TutorialLayer::afterShow)));
    for (AnimationNode* node : {guide.get(), arrow.get(), barrel.get(), pot.get(), carpet.get()}) {
        node->resumeSchedulerAndActions();
    }
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kLayerTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void TutorialLayer::afterShow() {
    guide->resume();
    // The label is still empty here; fading it to opacity 0 lets the first showText() fade in from
    // nothing.
    hideText();
}

void TutorialLayer::afterSceneShown() {
    PelkDefaultLayer::afterSceneShown();
    PelkAPI::sharedAPI()->googleAnalyticSetScreenName(AnalyticTutorial);
}

// Returning true claims the touch, and with swallowing switched on in show() it goes no further.
bool TutorialLayer::touchBegan(Touch*) { return true; }

// The wait is an action of the layer itself, so the stopAllActions() in hide() cancels whatever is
// still pending.
void TutorialLayer::after(float seconds, void (TutorialLayer::*then)()) {
    runAction(sequence(delay(seconds), call(this, then)));
}

// The talking loop lasts until hideBubble() puts the guide back to "Idle1". The dismissed bubble
// then moves the step on.
void TutorialLayer::guideTalks(float seconds) {
    guide->play("IdleTalk", Loop::Yes);
    after(seconds, &TutorialLayer::hideBubble);
}

namespace {

// Tells the tutorial which bubble has scaled in or out, and of which step: the story's bubble
// reports only the moment. It lives as long as its bubble (as the bubble's user object) and
// takes the bubble from the layer once it has scaled out.
class GuideBubbleWatcher : public Creatable<GuideBubbleWatcher, Object>,
                           public BubbleLayerDelegate {
public:
    // `shownInStep` is fixed here, so a bubble that reports late can still be told apart from one
    // of the current step.
    bool setUpNode(TutorialLayer* owner, BubbleLayer* watched, int shownInStep) {
        tutorial = owner;
        bubble = watched;
        step = shownInStep;
        return true;
    }

    void onShowBubbleLayer() override {}
    void onAfterShowBubbleLayer() override {
        // Both references are weak: the layer or the bubble may be gone by the time the scaling
        // ends, and then nothing is reported.
        TutorialLayer* owner = tutorial.get();
        if (owner && bubble) {
            owner->onAfterShowBubbleLayer(bubble.get(), step);
        }
    }
    void onHideBubbleLayer() override {}
    void onAfterHideBubbleLayer() override {
        // These strong references last to the end of the call, so the bubble outlives its removal
        // from the layer and reaches the handler alive. It also means that the clean-up in
        // showBubble(), which the handler may call, does not yet count this watcher's bubble as
        // gone.
        Ref<GuideBubbleWatcher> keep = this;
        Ref<BubbleLayer> hidden = bubble.get();
        if (!hidden) {
            return;
        }
        hidden->removeFromParent();
        if (TutorialLayer* owner = tutorial.get()) {
            owner->onAfterHideBubbleLayer(hidden, step);
        }
    }

    WeakRef<TutorialLayer> tutorial;
    WeakRef<BubbleLayer> bubble;
    int step = 0;
};

}  // namespace

// Set `step` before calling this: the watcher is stamped with its present value, and a bubble
// stamped with the old step would be ignored by both bubble handlers.
void TutorialLayer::showBubble(const std::string& key) {
    BubbleLayer* made = BubbleLayer::create();
    if (!made) {
        return;
    }
    made->createBubble(SceneManager::sharedManager()->getMenuText(key), ArrowLeftEnd, false,
                       MenuCallback{}, NewsCellNone, kBubbleWidth);
    GuideBubbleWatcher* watcher = GuideBubbleWatcher::create(this, made, step);
    if (!watcher) {
        return;
    }
    // Watchers of bubbles that have gone are dropped as new ones come.
    std::erase_if(bubbleWatchers, [](const Ref<Object>& kept) {
        auto* old = dynamic_cast<GuideBubbleWatcher*>(kept.get());
        return !old || !old->bubble;
    });
    bubbleWatchers.push_back(watcher);
    made->delegate = static_cast<BubbleLayerDelegate*>(watcher);
    made->setPosition(kBubblePlace);
    made->setScale(0);
    addChild(made);
    made->showBubble(kBubbleSeconds);
    bubble = made;
}

// Forgetting the bubble before it scales out makes a second call harmless: it finds nothing to
// hide and does not restart the scaling. The step moves later, when the watcher reports the end.
void TutorialLayer::hideBubble() {
    if (BubbleLayer* shown = bubble.get()) {
        guide->play("Idle1", Loop::Yes);
        bubble = nullptr;
        shown->hideBubble(kBubbleSeconds);
    }
}

void TutorialLayer::showText(const std::string& key) {
    const Director& director = Director::shared();
    const Size win = director.winSize();
    textLabel->setString(SceneManager::sharedManager()->getMenuText(key));
    // Read only after the new string is set, because the placing below depends on the height of
    // this text.
    const Size text = textLabel->contentSize();
    if (key == "Tutorial_Text_Note") {
        textLabel->setPosition(win.width / 2, win.height / 2);
        // Stacks the button under the note with a gap of 10, both being placed by their middles.
        // With a window 320 high, a note 100 high and a button 40 high, y is 160 - 50 - 20 - 10 =
        // 80.
        startMenu->setPosition(win.width / 2, textLabel->position().y - text.height / 2 -
                                                  startItem->contentSize().height / 2 - 10);
    } else {
        textLabel->setPosition(win.width / 2,
                               win.height - text.height / 2 - director.visibleOrigin().y - 5);
    }
    textLabel->runAction(easeInOut(fadeIn(kFadeSeconds), kEaseRate));
}

void TutorialLayer::hideText() {
    if (textLabel->opacity() != 0) {
        // The namespace is spelled out because the member fadeOut() would otherwise hide the
        // action builder of the same name.
        textLabel->runAction(easeInOut(mokt::fadeOut(kFadeSeconds), kEaseRate));
    }
}

void TutorialLayer::returnToIdle() { guide->play("Idle1", Loop::Yes); }

// Begins the waiting part of a step only when its bubble is fully open, so touches and the drawer
// button are not enabled while it is still growing.
void TutorialLayer::onAfterShowBubbleLayer(BubbleLayer* shown, int shownInStep) {
    if (!shown || shownInStep != step) {
        return;
    }
    switch (step) {
    case 0:
        guideTalks(2);
        break;
    case 2:
    case 4:
    case 9:
    case 11:
        guideTalks(1);
        break;
    case 3:
        barrel->play("Active1", Loop::No);
        pot->play("Active1", Loop::No);
        // Cleared before the handlers are registered, so both props have to be touched anew in
        // this step.
        barrelTouched = false;
        potTouched = false;
        pot->registerTouch(this, &TutorialLayer::onPotTouched, kNodeTouchPriority, true);
        barrel->registerTouch(this, &TutorialLayer::onBarmeelTouched, kNodeTouchPriority, true);
        after(3, &TutorialLayer::returnToIdle);
        break;
    case 7:
        glowSliderBtn();
        if (drawer) {
            drawer->enableSliderButton(true);
        }
        break;
    default:
        break;
    }
}

// Moves the lesson on from the step whose bubble has gone. The step 7 bubble does nothing here
// whichever way the timing falls: if the drawer finishes opening first, 7 no longer equals the
// current 8, and otherwise step 7 has no case.
void TutorialLayer::onAfterHideBubbleLayer(BubbleLayer* hidden, int shownInStep) {
    if (!hidden || shownInStep != step) {
        return;
    }
    switch (step) {
    case 0:
        arrow->setVisible(true);
        arrow->resume();
        showText("Tutorial_Text_Interactive01");
        step = 1;
        // The guide now shares the arrow's handler, so touching either one answers step 1.
        guide->registerTouch(this, &TutorialLayer::onLudraTouched, kNodeTouchPriority, true);
        break;
    case 2:
        step = 3;
        showBubble("Tutorial_Bubble_PlzPress");
        break;
    case 3:
        step = 4;
        showBubble("Tutorial_Bubble_Greate");
        barrel->play("Active3", Loop::No);
        pot->play("Active3", Loop::No);
        break;
    case 4:
        step = 5;
        showBubble("Tutorial_Bubble_SwipeUp");
        showText("Tutorial_Text_Swipe");
        carpet->play("Active1", Loop::No);
        // Listening starts along with the bubble. The swipe plays the carpet's "Active2", and the
        // end of that section hides the bubble, which leads to step 6.
        addSwipe(kSwipeUp, &TutorialLayer::onSwipeUp);
        break;
    case 5:
        addSwipe(kSwipeDown, &TutorialLayer::onSwipeDown);
        step = 6;
        showBubble("Tutorial_Bubble_SwipeDown");
        break;
    case 8:
        step = 9;
        showBubble("Tutorial_Bubble_Excellent");
        break;
    case 9:
        step = 10;
        showBubble("Tutorial_Bubble_Episode");
        if (drawer) {
            drawer->activeateEpisodeSelector();
        }
        glowMarketBtn();
        break;
    case 10:
        step = 11;
        showBubble("Tutorial_Bubble_Excellent");
        stopGlowMarketBtn();
        break;
    case 11:
        step = kTutorialLastStep;
        // The drawer is sent away before the note and the Start button take the centre.
        if (drawer) {
            drawer->showHideSlider();
        }
        showText("Tutorial_Text_Note");
        startMenu->setVisible(true);
        runAction(easeInOut(fadeTo(kFadeSeconds, kNoteOpacity), kEaseRate));
        break;
    default:
        break;
    }
}

void TutorialLayer::onLudraTouched(AnimationNode&) {
    // The arrow listens from the start; the guide's touch counts only once it has been asked
    // for, so a touch during the welcome does not skip it.
    if (step != 1) {
        return;
    }
    // Both listeners are removed together because they share this handler; the step check above
    // would ignore a second touch anyway.
    guide->unregisterTouch();
    arrow->unregisterTouch();
    arrow->setVisible(false);
    step = 2;
    showBubble("Tutorial_Bubble_Greate");
    hideText();
}

// The pot and the barrel may be touched in either order. The first touch sets its own flag and
// finds the other false; the second finds both true and ends the exercise. Unregistering makes
// each prop count once.
void TutorialLayer::onPotTouched(AnimationNode&) {
    pot->unregisterTouch();
    potTouched = true;
    pot->play("Active2", Loop::No);
    if (potTouched && barrelTouched) {
        afterInterActive();
    }
}

void TutorialLayer::onBarmeelTouched(AnimationNode&) {
    barrel->unregisterTouch();
    barrelTouched = true;
    barrel->play("Active2", Loop::No);
    if (potTouched && barrelTouched) {
        afterInterActive();
    }
}

void TutorialLayer::afterInterActive() {
    hideBubble();
    hideText();
}

// Keeps one active recognizer at a time: the previous one is silenced before the new one takes its
// place.
void TutorialLayer::addSwipe(unsigned direction, void (TutorialLayer::*handler)(const Swipe&)) {
    forgetSwipe();
    swipeRecognizer = SwipeRecognizer::create(direction, SwipeCallback(this, handler));
    addChild(swipeRecognizer);
}

void TutorialLayer::forgetSwipe() {
    if (swipeRecognizer) {
        // The recognizer is also a child of the layer, so dropping this reference alone would not
        // silence it. Clearing the target does.
        swipeRecognizer->clearTarget();
        swipeRecognizer = nullptr;
    }
}

// Leaves the bubble up on purpose of order: it is hidden when "Active2" ends, so step 6 cannot
// begin while the carpet is still moving.
void TutorialLayer::onSwipeUp(const Swipe&) {
    forgetSwipe();
    carpet->play("Active2", Loop::No);
}

// Here the bubble goes at once, but the step stays 6. It becomes 7 only after the carpet has
// played "Active3" and then "Active4".
void TutorialLayer::onSwipeDown(const Swipe&) {
    forgetSwipe();
    carpet->play("Active3", Loop::No);
    hideBubble();
}

void TutorialLayer::onSliderShow() {
    if (step == 7) {
        stopGlowSliderBtn();
        hideBubble();
    }
}

// By now onSliderShow() has dismissed the step 7 bubble. The table is frozen and the button
// disabled whatever the step, unless the tutorial has ended; only step 7 goes on to the bubble
// about the dialog.
void TutorialLayer::onSliderAfterShow() {
    if (step == kTutorialEnded) {
        return;
    }
    if (drawer) {
        drawer->freezeTable();
        drawer->enableSliderButton(false);
    }
    if (step == 7) {
        step = 8;
        showBubble("Tutorial_Bubble_Dialog");
    }
}

void TutorialLayer::onSliderAfterHide(int) {
    if (drawer) {
        drawer->enableSliderButton(false);
    }
}

// Counts only in steps 8 and 10. The step itself moves when the bubble has scaled out, to 9 or to
// 11.
void TutorialLayer::onSliderCellTouched() {
    if (step == 8) {
        stopGlowBubble();
        hideBubble();
    } else if (step == 10) {
        hideBubble();
    }
}

void TutorialLayer::onPopulateDialog() { glowBubble(); }

// Chains the sections of each figure and turns some of their ends into lesson events. `id` is the
// one given when the node was created.
void TutorialLayer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case TutorialGuide:
        // The step test keeps the welcome from being shown once the lesson has moved on or been
        // closed.
        if (section == "Active1" && step == 0) {
            guide->play("Idle1", Loop::Yes);
            showBubble("Tutorial_Welcome");
        } else if (section == "Active3") {
            guide->pause();
        } else if (section == "Active4") {
            // "Active4" is started only by hide(), so its end is the cue to fade the whole layer.
            fadeOut();
        }
        break;
    case TutorialPot:
        pot->pause();
        break;
    case TutorialCarpet:
        if (section == "Active1") {
            carpet->play("Idle1", Loop::Yes);
        } else if (section == "Active2") {
            hideBubble();
            carpet->play("Idle2", Loop::Yes);
        } else if (section == "Active3") {
            carpet->play("Active4", Loop::No);
        } else if (section == "Active4") {
            carpet->pause();
            carpet->setVisible(false);
            hideText();
            // hide() also plays "Active4" when closing in step 5 or 6. Without this test, the end
            // of that section would set the step back to 7 and reopen the lesson.
            if (step != kTutorialEnded) {
                step = 7;
                showBubble("Tutorial_Bubble_Slider");
                guide->play("Active3", Loop::No);
            }
        } else {
            carpet->pause();
        }
        break;
    case TutorialBarrel:
        if (section == "Active1" || section == "Active2") {
            barrel->pause();
        }
        break;
    default:
        break;
    }
}

void TutorialLayer::glowSliderBtn() {
    Node* glow = drawer ? drawer->sliderButtonGlow() : nullptr;
    if (!glow) {
        return;
    }
    glow->setVisible(true);
    glow->setOpacity(0);
    // The running action is kept so that stopGlowSliderBtn() can stop this one and leave others on
    // the node alone.
    sliderGlowAction = glow->runAction(blink());
}

void TutorialLayer::stopGlowSliderBtn() {
    Node* glow = drawer ? drawer->sliderButtonGlow() : nullptr;
    if (sliderGlowAction && glow) {
        glow->stopAction(sliderGlowAction);
    }
    // Dropped even when the drawer or its glow is missing, so no stale action is kept.
    sliderGlowAction = nullptr;
    if (glow) {
        glow->setVisible(false);
    }
}

void TutorialLayer::glowMarketBtn() {
    Node* glow = drawer ? drawer->marketButtonGlow() : nullptr;
    if (!glow) {
        return;
    }
    glow->setVisible(true);
    glow->setOpacity(0);
    marketGlowAction = glow->runAction(blink());
}

void TutorialLayer::stopGlowMarketBtn() {
    Node* glow = drawer ? drawer->marketButtonGlow() : nullptr;
    if (marketGlowAction && glow) {
        glow->stopAction(marketGlowAction);
    }
    marketGlowAction = nullptr;
    if (glow) {
        glow->setVisible(false);
    }
}

void TutorialLayer::glowBubble() {
    if (!drawer) {
        return;
    }
    glowingPieces.clear();
    for (Node* piece : drawer->selectedPieces()) {
        glowingPieces.push_back(piece->runAction(tintLoop(kPieceGlow, colors::kWhite)));
    }
    if (Node* label = drawer->selectedLabel()) {
        labelGlowAction = label->runAction(tintLoop(colors::kWhite, kLabelColor));
    }
}

// Stops every action on the label and the selected pieces, not just the tints. The colours are set
// afterwards, since a tint still running would overwrite them.
void TutorialLayer::stopGlowBubble() {
    Node* label = drawer ? drawer->selectedLabel() : nullptr;
    if (label && labelGlowAction) {
        label->stopAction(labelGlowAction);
    }
    labelGlowAction = nullptr;
    glowingPieces.clear();
    if (label) {
        label->stopAllActions();
        label->setColor(colors::kWhite);
    }
    if (drawer) {
        for (Node* piece : drawer->selectedPieces()) {
            piece->stopAllActions();
            piece->setColor(kPieceGlow);
        }
    }
}

void TutorialLayer::onCloseTouched(MenuItem*) { hide(); }

void TutorialLayer::onStartTouched(MenuItem*) {
    // The Start button has an effect only in the last step; after hide() the step no longer
    // matches.
    if (step == kTutorialLastStep) {
        hide();
    }
}

// Ends the lesson from any step. A second call returns at once, so the closing sequence runs a
// single time.
void TutorialLayer::hide() {
    if (step == kTutorialEnded) {
        return;
    }
    // Comes first so that it cancels waiting timers and the opening fade, but not the closing
    // actions started later.
    stopAllActions();
    unscheduleAllTimers();
    closeMenu->setEnabled(false);
    forgetSwipe();
    // Chooses the clean-up by the step being left, so it has to run before `step` is overwritten
    // below.
    switch (step) {
    case 3:
        barrel->play("Active3", Loop::No);
        pot->play("Active3", Loop::No);
        break;
    case 5:
    case 6:
        carpet->play("Active4", Loop::No);
        break;
    case 7:
        stopGlowSliderBtn();
        break;
    case 8:
    case 10:
    case 11:
        if (drawer) {
            drawer->showHideSlider();
            drawer->enableSliderButton(false);
        }
        break;
    case kTutorialLastStep:
        startMenu->setVisible(false);
        break;
    default:
        break;
    }
    // Set before hideBubble(): the bubble was stamped with an earlier step, so its scaling out can
    // no longer advance the lesson.
    step = kTutorialEnded;
    hideBubble();
    hideText();
    // The end of this section calls fadeOut(), so the layer's removal depends on it playing
    // through.
    guide->play("Active4", Loop::No);
    arrow->setVisible(false);
}

void TutorialLayer::fadeOut() {
    SceneManager::sharedManager()->fadeOutAllChild(this, kFadeSeconds);
    // Waits as long as the children's fade, then removes the layer. hide() has already stopped
    // older actions, so this wait survives.
    after(kFadeSeconds, &TutorialLayer::afterHide);
}

void TutorialLayer::afterHide() {
    // Keeps the layer alive to the end of the method, since the delegate or removeFromParent() may
    // release the last other reference.
    Ref<TutorialLayer> keep = this;
    if (TutorialDelegate* told = delegate.get()) {
        told->onTutorialAfterHide();
    }
    removeFromParent();
}

void installTutorial(SceneDirectory& directory) {
    directory.tutorialLayer = [](PelkDefaultScene* host) -> Layer* {
        TutorialLayer* tutorial = TutorialLayer::create();
        if (!tutorial) {
            log("error: the tutorial cannot be made");
            return nullptr;
        }
        // The delegate is set before show(), which tells it at once that the tutorial is opening.
        tutorial->delegate = host;
        tutorial->show();
        return tutorial;
    };
}

}  // namespace mokt
