/*
 * Runs a talk among three men as a chain of turns, after an opening camera move. Chapter 0 pulls
 * the picture back and then gives Dorvek his turn; a tap leads to the next chapter, startChapter
 * picks the speaker, and the end of his line gives the turn to the man after him. Chapters 1 to 6
 * belong to Dorvek, Miskel, Dorvek, Miskel, Tarnol and Dorvek, and the last line goes straight to
 * onNext. Section ends are offered to the council props first and then bring the men back to rest.
 */
#include "episodes/episode06/E06S14C01.h"

#include "episodes/common/MusicSpan.h"
#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// startAnimations walks these ids from Dorvek (0) to Window (11), so those two must stay first and
// last, and a new id between them needs a row in kNodes.
enum NodeId {
    Dorvek,
    Miskel,
    Tarnol,
    Ambient,
    FirstCup,
    SecondCup,
    ThirdCup,
    Fire,
    LeftLamp,
    RightLamp,
    Table,
    Window,
};
// These numbers differ from the node ids: Miskel is 0 here but 1 in NodeId, and Dorvek the
// reverse. The two enums must not be swapped in calls that take a bubble.
enum BubbleId { MiskelBubble, DorvekBubble, TarnolBubble };

constexpr const char* kPeople = "E06S14C01_02_sh02.plist";
constexpr const char* kProps = "E06S14C01_03_sh03.plist";

// Lamp places are offsets from origin(). The same two values serve the node rows, the end of the
// pull-back and the set-up of chapters 1 to 6, so the lamps stand alike whichever way a chapter is
// reached.
constexpr Point kLeftLampAt{0, 20};
constexpr Point kRightLampAt{90, 20};
// Where the lamps stand when the pull-back begins: out of the picture, one to each side.
constexpr Point kLeftLampOut{-800, 20};
// The height of 20 matches the final places, so both lamps slide level: the left one 800 units to
// the right, the right one 710 to the left.
constexpr Point kRightLampOut{800, 20};

// Made in this order, which decides the drawing order among nodes of equal z.
constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E06S14C01_dorvek", .sheet = kPeople, .z = 110},
    {.id = Miskel, .voiced = "E06S14C01_miskel", .sheet = kPeople, .z = 100},
    {.id = Tarnol, .voiced = "E06S14C01_tarnol", .sheet = kPeople, .z = 100},
    {.id = Ambient, .file = "Episode06/Scene14/E06S14C01_ambient.sam", .sheet = kPeople, .z = 100},
    {.id = FirstCup, .file = "Episode06/Scene14/E06S14C01_cup1.sam", .sheet = kProps, .z = 120},
    {.id = SecondCup, .file = "Episode06/Scene14/E06S14C01_cup2.sam", .sheet = kProps, .z = 120},
    {.id = ThirdCup, .file = "Episode06/Scene14/E06S14C01_cup3.sam", .sheet = kProps, .z = 120},
    {.id = LeftLamp,
     .file = "Episode06/Scene14/E06S14C01_lighterL.sam",
     .sheet = kProps,
     .z = 120,
     .offset = kLeftLampAt},
    {.id = RightLamp,
     .file = "Episode06/Scene14/E06S14C01_lighterR.sam",
     .sheet = kProps,
     .z = 120,
     .offset = kRightLampAt},
    {.id = Fire, .file = "Episode06/Scene14/E06S14C01_fire.sam", .sheet = kProps, .z = 80},
    {.id = Table, .file = "Episode06/Scene14/E06S14C01_table.sam", .sheet = kProps, .z = 100},
    {.id = Window, .file = "Episode06/Scene14/E06S14C01_window.sam", .sheet = kProps, .z = 110},
};

// Handed to the base class in the constructor, which is how listenToProps and propSectionEnded can
// serve the cups, lamps and window without handlers for them in this class.
constexpr CouncilLayer::Props kCouncilProps{.cups = {FirstCup, SecondCup, ThirdCup},
                                            .lamps = {LeftLamp, RightLamp},
                                            .window = Window,
                                            .windowSound = "E06S14C01_window"};

constexpr const char* kMusic = "E06S13_14_MoktSad_Dark_DuddukFlute_Dark";

// The close view belongs to scale 1 and the wide position to kWideScale; a change to one scale
// calls for a new position with it.
constexpr Point kCloseAt{-317, -192};
constexpr float kWideScale = 0.5f;
constexpr Point kWideAt{-154, -13.5f};
constexpr float kZoomSeconds = 15;
constexpr int kLastChapter = 6;

}  // namespace

E06S14C01Layer::E06S14C01Layer() : Creatable(kCouncilProps) {}

bool E06S14C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S14C01.plhs", "Episode06/Scene14", kNodes, 3)) {
        return false;
    }
    // This list follows the NodeId order, with the fire ahead of the lamps, whereas kNodes makes
    // the lamps ahead of the fire.
    saveNodesInOrder({Dorvek, Miskel, Tarnol, Ambient, FirstCup, SecondCup, ThirdCup, Fire,
                      LeftLamp, RightLamp, Table, Window});
    AudioManager* audio = AudioManager::sharedManager();
    // A looping effect, so it runs on until beforeLeaveScene calls stopBgEffect.
    audio->playBgEffect("fireBG", true);
    musicId_ = audio->playTransitionalMusic(kMusic, false);
    return true;
}

void E06S14C01Layer::registerTouches() {
    listen(node(Dorvek), &E06S14C01Layer::onDorvekTouch);
    listen(node(Miskel), &E06S14C01Layer::onMiskelTouched);
    listen(node(Tarnol), &E06S14C01Layer::onTarnolTouched);
    listenToProps();
}

void E06S14C01Layer::initAnimations() { settlePaused({Tarnol, Miskel, Dorvek}); }

void E06S14C01Layer::startAnimations() {
    for (int id = Dorvek; id <= Window; ++id) {
        node(id).resume();
    }
}

void E06S14C01Layer::initChapter() {
    SceneLayer::initChapter();
    const int c = chapter();
    if (c == 0) {
        setScale(1);
        setPosition(kCloseAt);
        node(LeftLamp).setPosition(origin() + kLeftLampOut);
        node(RightLamp).setPosition(origin() + kRightLampOut);
    } else if (c >= 1 && c <= kLastChapter) {
        // The end state of zoomOut set at once, so that a chapter entered without the pull-back
        // before it shows the same picture as one that follows it.
        setScale(kWideScale);
        setPosition(kWideAt);
        node(LeftLamp).setPosition(origin() + kLeftLampAt);
        node(RightLamp).setPosition(origin() + kRightLampAt);
    }
}

void E06S14C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        zoomOut();
        // The story waits for the pull-back, not for the narrator.
        if (PelkScene* scene = storyScene()) {
            // The empty callback leaves the end of the narration without effect; Dorvek's turn
            // comes from the timed sequence in zoomOut instead.
            scene->addNarrationText(Callback<>());
        }
        break;
    case 1:
    case 3:
    case 6:
        showDorvekText();
        break;
    case 2:
    case 4:
        showMiskelText();
        break;
    case 5:
        showTarnolText();
        break;
    }
}

// The lamps come in from both sides as the camera pulls back; Dorvek's turn follows at its end.
void E06S14C01Layer::zoomOut() {
    inChapter(this, scaleTo(kZoomSeconds, kWideScale));
    inChapter(this, moveTo(kZoomSeconds, kWideAt));
    inChapter(&node(LeftLamp), moveTo(kZoomSeconds, origin() + kLeftLampAt));
    inChapter(&node(RightLamp), moveTo(kZoomSeconds, origin() + kRightLampAt));
    // The delay equals the length of the four moves, so the bubble appears when the picture and
    // the lamps have arrived, 15 s after the start. Changing kZoomSeconds keeps them together.
    inChapter(this, sequence(delay(kZoomSeconds), call(this, &E06S14C01Layer::onDorvekTurn)));
}

void E06S14C01Layer::showDorvekText() {
    AnimationNode& dorvek = node(Dorvek);
    // Dorvek takes no taps while he speaks. OnAnimSectionEnd passes his handler to rest when the
    // section is over.
    dorvek.unregisterTouch();
    switch (chapter()) {
    case 1:
        dorvek.play("Active1", Loop::No);
        say(&E06S14C01Layer::onMiskelTurn);
        break;
    case 3:
        dorvek.play("Active2", Loop::No);
        say(&E06S14C01Layer::onMiskelTurn);
        break;
    case 6:
        // The file's own spelling.
        dorvek.play("Acyive3", Loop::No);
        say(&E06S14C01Layer::onNext);
        break;
    }
}

void E06S14C01Layer::showMiskelText() {
    AnimationNode& miskel = node(Miskel);
    miskel.unregisterTouch();
    switch (chapter()) {
    case 2:
        miskel.play("Active1", Loop::No);
        say(&E06S14C01Layer::onDorvekTurn);
        break;
    case 4:
        miskel.play("Active2", Loop::No);
        say(&E06S14C01Layer::onTarnolTurn);
        break;
    }
}

void E06S14C01Layer::showTarnolText() {
    AnimationNode& tarnol = node(Tarnol);
    tarnol.unregisterTouch();
    if (chapter() == 5) {
        tarnol.play("Active1", Loop::No);
        say(&E06S14C01Layer::onDorvekTurn);
    }
}

// The link between two chapters. After Dorvek's line in chapter 1, say calls onMiskelTurn; a tap
// on Miskel or his bubble then reaches nextOrReact, and chapter 2 starts with showMiskelText.
void E06S14C01Layer::onDorvekTurn() {
    giveTurn(DorvekBubble, &E06S14C01Layer::onDorvekSmallBubbleTouched);
}

void E06S14C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E06S14C01Layer::onMiskelSmallBubbleTouched);
}

void E06S14C01Layer::onTarnolTurn() {
    giveTurn(TarnolBubble, &E06S14C01Layer::onTarnolSmallBubbleTouched);
}

// The bubble's own node is dropped and the speaker's passed on, so a tap on either takes the same
// path and the reaction plays on the man, not on the bubble.
void E06S14C01Layer::onDorvekSmallBubbleTouched(AnimationNode&) { onDorvekTouch(node(Dorvek)); }

void E06S14C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E06S14C01Layer::onTarnolSmallBubbleTouched(AnimationNode&) { onTarnolTouched(node(Tarnol)); }

void E06S14C01Layer::onDorvekTouch(AnimationNode& dorvek) {
    // The reaction section named here must also stand in this man's list in OnAnimSectionEnd, or
    // he would not be brought back to rest after it. Miskel's is "NT", the other two use "NT1".
    nextOrReact(dorvek, DorvekBubble, "NT1", "E06S14C01_swallow");
}

void E06S14C01Layer::onMiskelTouched(AnimationNode& miskel) {
    nextOrReact(miskel, MiskelBubble, "NT", "E03S04C01_badManDrinkngWine");
}

void E06S14C01Layer::onTarnolTouched(AnimationNode& tarnol) {
    nextOrReact(tarnol, TarnolBubble, "NT1", "E03S04C01_badManDrinkngWine");
}

void E06S14C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (propSectionEnded(id, section)) {
        return;
    }
    switch (id) {
    case Dorvek:
        // The third name has to match the spelling played in showDorvekText letter for letter,
        // since the comparison is by text.
        if (oneOf(section, {"Active1", "Active2", "Acyive3", "NT1"})) {
            rest(node(Dorvek), &E06S14C01Layer::onDorvekTouch);
        }
        break;
    case Miskel:
        if (oneOf(section, {"Active1", "Active2", "NT"})) {
            rest(node(Miskel), &E06S14C01Layer::onMiskelTouched);
        }
        break;
    case Tarnol:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Tarnol), &E06S14C01Layer::onTarnolTouched);
        }
        break;
    }
}

void E06S14C01Layer::beforeLeaveScene() {
    stopTransitionalMusicOutside(5, {"E06Scene13", "E06Scene14"}, musicId_);
    AudioManager::sharedManager()->stopBgEffect();
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
