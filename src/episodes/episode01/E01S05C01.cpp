/*
 * Seven chapters form a chain: chapter 0 pulls the camera in under a narration, chapters 1 to 5
 * each finish by giving someone the turn, and chapter 6 finishes with onNext. A touch on the
 * person or on the small bubble ends the turn and moves on; a touch out of turn plays a reaction.
 * The turn falls in the chapter before the one it leads to, so the handlers test for that earlier
 * number. OnAnimSectionEnd returns the figures to their idle loops and, after a reaction, to
 * listening.
 */
#include "episodes/episode01/E01S05C01.h"

#include "episodes/common/Coin.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelSprite.h"
#include "platform/render/SpriteFrame.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Yavel, Man01, Man02, FrontDust, BackDust };
enum BubbleId { YavelBubble, Man01Bubble, Man02Bubble };

constexpr const char* kSheet = "E01S05C01_sh01.plist";

// In the order they are made, which is the order they are drawn in. The first man's frames
// come with his animation file.
constexpr NodeRow kNodes[] = {
    {.id = BackDust,
     .file = "Episode01/Scene05/E01S05C01_dust02.sam",
     .sheet = kSheet,
     .parent = Parent::Layer},
    {.id = Yavel, .voiced = "E01S05C01_yavel", .sheet = kSheet, .parent = Parent::Layer},
    {.id = Man01, .voiced = "E01S05C01_man01", .z = 20, .parent = Parent::Layer},
    {.id = Man02, .voiced = "E01S05C01_man02", .sheet = kSheet, .parent = Parent::Layer},
    {.id = FrontDust,
     .file = "Episode01/Scene05/E01S05C01_dust01.sam",
     .sheet = kSheet,
     .parent = Parent::Layer},
};

constexpr bool kArrowFlipped = true;
constexpr float kZoomSeconds = 5;
constexpr Color3B kDarkened{50, 50, 50};

}  // namespace

// The frame cache is shared and outlives the layer, so the sheet is dropped by name when the layer
// goes.
E01S05C01Layer::~E01S05C01Layer() { SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet); }

bool E01S05C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S05C01.plhs", "Episode01/Scene05", kNodes, 3)) {
        return false;
    }
    status01_ = loader->sprite("E01S05C01_status01");
    status02_ = loader->sprite("E01S05C01_status02");
    // zoomIn uses both figures without testing them, so a level that lacks one must fail here.
    if (!status01_ || !status02_) {
        log("error: E01S05C01.plhs lacks E01S05C01_status01 or E01S05C01_status02");
        return false;
    }
    saveNodesInOrder({Yavel, Man01, Man02, FrontDust, BackDust});
    return true;
}

// All three listen whatever the chapter; the handlers decide whose turn it is. The show methods
// take the speaker's listener off again for the length of the line.
void E01S05C01Layer::registerTouches() {
    listen(node(Yavel), &E01S05C01Layer::onYavelTouch);
    listen(node(Man01), &E01S05C01Layer::onMan01Touch);
    listen(node(Man02), &E01S05C01Layer::onMan02Touch);
}

void E01S05C01Layer::startAnimations() {
    for (int id : {Yavel, Man01, Man02}) {
        settle(node(id));
        node(id).resume();
    }
    node(FrontDust).resume();
    node(BackDust).resume();
}

void E01S05C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:  // far out, the pull-in ahead; each replay lowers the layer once more
        setScale(0.668f);
        // A relative step: from y 0 it goes to -10, and the +10 in zoomIn brings it back to 0.
        setPosition(position().x, position().y - 10);
        break;
    // Sets the close view outright, so leaving chapter 0 before the pull-in is over still gives
    // scale 1 at 0, 0. Later chapters keep the camera as they find it.
    case 1:
        setScale(1);
        setPosition(0, 0);
        break;
    }
}

void E01S05C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // The narration and not the camera ends this chapter; the five-second pull-in runs beside
        // it and nothing waits for it.
        narrate(&E01S05C01Layer::onNext);
        zoomIn();
        break;
    case 1:
        narrate(&E01S05C01Layer::onMan01Turn);
        break;
    case 2:
        showMan01Text();
        break;
    case 3:
    case 4:
    case 6:
        showYavelText();
        break;
    case 5:
        showMan02Text();
        break;
    }
}

// The camera pulls in while the two foreground figures pass out of the picture, darkening.
void E01S05C01Layer::zoomIn() {
    // The six actions run side by side for the same five seconds. Scale goes from the 0.668 of
    // initChapter to 1 while the figures part, status02_ to the left and status01_ to the right.
    inChapter(this, scaleTo(kZoomSeconds, 1));
    inChapter(this, moveBy(kZoomSeconds, {0, 10}));
    inChapter(status02_, moveBy(kZoomSeconds, {-100, -100}));
    inChapter(status01_, moveBy(kZoomSeconds, {100, -100}));
    inChapter(status01_, tintTo(kZoomSeconds, kDarkened));
    inChapter(status02_, tintTo(kZoomSeconds, kDarkened));
}

void E01S05C01Layer::showMan01Text() {
    // A touch during the line would otherwise start a reaction in place of "Active1". The end of
    // "Active1" brings back the idle loop but not the listener.
    node(Man01).unregisterTouch();
    say(&E01S05C01Layer::onYavelTurn, ArrowLeftEnd, {380, 290});
    node(Man01).play("Active1", Loop::No);
}

void E01S05C01Layer::showMan02Text() {
    node(Man02).unregisterTouch();
    say(&E01S05C01Layer::onYavelTurn, ArrowCentre, {200, 280}, kArrowFlipped);
    node(Man02).play("Active1", Loop::No);
}

// Yavel has two chapters in a row: 3 gives the turn back to him, and his touch there leads to 4.
// The up pose is held across that wait, as "ActiveUp" runs into "IdleUp" until "ActiveDown"
// begins.
void E01S05C01Layer::showYavelText() {
    AnimationNode& yavel = node(Yavel);
    yavel.unregisterTouch();
    switch (chapter()) {
    case 3:  // the narrator speaks while Yavel looks up
        narrate(&E01S05C01Layer::onYavelTurn);
        yavel.play("ActiveUp", Loop::No);
        break;
    case 4:
        say(&E01S05C01Layer::onMan02Turn, ArrowLeftEnd, {200, 285});
        yavel.play("ActiveDown", Loop::No);
        break;
    case 6:
        say(&E01S05C01Layer::onNext, ArrowLeftEnd, {200, 285});
        yavel.play("Active2", Loop::No);
        break;
    }
}

void E01S05C01Layer::onYavelTurn() {
    giveTurn(YavelBubble, &E01S05C01Layer::onYavelSmallBubbleTouch);
}

void E01S05C01Layer::onMan01Turn() {
    giveTurn(Man01Bubble, &E01S05C01Layer::onMan01SmallBubbleTouch);
}

void E01S05C01Layer::onMan02Turn() {
    giveTurn(Man02Bubble, &E01S05C01Layer::onMan02SmallBubbleTouch);
}

// The bubble handlers pass on the person's node and not the bubble, because a reaction has to play
// on the person.
void E01S05C01Layer::onYavelSmallBubbleTouch(AnimationNode&) { onYavelTouch(node(Yavel)); }

void E01S05C01Layer::onMan01SmallBubbleTouch(AnimationNode&) { onMan01Touch(node(Man01)); }

void E01S05C01Layer::onMan02SmallBubbleTouch(AnimationNode&) { onMan02Touch(node(Man02)); }

void E01S05C01Layer::onYavelTouch(AnimationNode& yavel) {
    // These are the chapters before his own 3, 4 and 6. A turn given in chapter 2, for example, is
    // answered by onNext into chapter 3.
    const bool hisChapter = chapter() == 2 || chapter() == 3 || chapter() == 5;
    // endTurn stands first so that it is called on every touch; behind the chapter test, && would
    // skip it. If it returns false, he reacts even in a chapter from the list.
    if (endTurn(YavelBubble) && hisChapter) {
        onNext();
    } else {
        react(yavel, tossCoin() ? "NT2" : "NT1");
    }
}

void E01S05C01Layer::onMan01Touch(AnimationNode& man) {
    // His line is in chapter 2, so the turn that counts is the one given at the end of chapter 1.
    if (endTurn(Man01Bubble) && chapter() == 1) {
        onNext();
    } else {
        cough(man, "E01S05C01_manCough01");
    }
}

void E01S05C01Layer::onMan02Touch(AnimationNode& man) {
    // His line is in chapter 5, so the turn that counts is the one Yavel's line gives in chapter
    // 4.
    if (endTurn(Man02Bubble) && chapter() == 4) {
        onNext();
    } else {
        cough(man, "E01S05C01_manCough02");
    }
}

// The groan is common to both men and the cough is each man's own. Both sections count as notNow
// in OnAnimSectionEnd, so he can be touched again whichever way the coin falls.
void E01S05C01Layer::cough(AnimationNode& man, const char* coughSound) {
    if (tossCoin()) {
        react(man, "NT2", "E01S05C01_manAhh");
    } else {
        react(man, "NT1", coughSound);
    }
}

void E01S05C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Reactions end alike for the three figures: rest gets the figure's own touch handler back,
    // which the spoken sections do not do.
    const bool notNow = section == "NT1" || section == "NT2";
    switch (id) {
    case Yavel:
        if (section == "ActiveUp") {
            node(Yavel).play("IdleUp", Loop::Yes);
        } else if (section == "Active2" || section == "Active3") {
            node(Yavel).play("Idle1", Loop::Yes);
        } else if (notNow) {
            rest(node(Yavel), &E01S05C01Layer::onYavelTouch);
        }
        // After "ActiveDown" he stays as he is until the next chapter starts.
        break;
    case Man01:
        if (section == "Active1") {
            node(Man01).play("Idle1", Loop::Yes);
        } else if (notNow) {
            rest(node(Man01), &E01S05C01Layer::onMan01Touch);
        }
        break;
    case Man02:
        if (section == "Active1") {
            node(Man02).play("Idle1", Loop::Yes);
        } else if (notNow) {
            rest(node(Man02), &E01S05C01Layer::onMan02Touch);
        }
        break;
    }
}

void E01S05C01Layer::leaveScene() {
    // The references to the level's sprites are let go before the base class takes the scene down.
    status01_ = nullptr;
    status02_ = nullptr;
    SceneLayer::leaveScene();
}

}  // namespace mokt
