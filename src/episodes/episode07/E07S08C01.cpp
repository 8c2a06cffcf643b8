/*
 * Runs a street conversation that is interrupted twice: by a verse and by a second picture reached
 * through a white flash. startChapter begins each step, and a narration, a spoken line, a tap, a
 * delay or the end of an animation section leads to the next. White's section ends close the verse
 * and swap the pictures, and the visibility of Effects records which picture is up. For the verse,
 * control passes from the layer's showAya to the scene's readAya, and returns through the scene's
 * hideAya and afterAya to the layer's hideAya.
 */
#include "episodes/episode07/E07S08C01.h"

#include "episodes/episode07/DoorMusicSpan.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"

namespace mokt {
namespace {

enum NodeId {
    Aya,
    Box,
    Effects,
    Kafer1,
    Kafer1Oru,
    Kafer2,
    Kafer2Oru,
    Kafer3,
    Kafer4,
    White,
    Windows
};
enum BubbleId { Kafer1Bubble, Kafer2Bubble };

constexpr const char* kSheet1 = "E07S08C01_01_sh01.plist";
constexpr const char* kSheet2 = "E07S08C01_02_sh02.plist";

// In the order they are made.
constexpr NodeRow kNodes[] = {
    {.id = Aya,
     .file = "Episode07/Scene08/E07S08C01_aya.sam",
     .sheet = kSheet1,
     .section = "Active1",
     .loop = Loop::No,
     .z = 200},
    {.id = Box, .file = "Episode07/Scene08/E07S08C01_box.sam", .sheet = kSheet1, .z = 7},
    {.id = Kafer1, .voiced = "E07S08C01_kafer1", .sheet = kSheet1, .z = 6},
    // The two men of Oru's picture wait without a section until their chapter.
    {.id = Kafer1Oru, .voiced = "E07S08C01_kafer1Oru", .sheet = kSheet1, .section = "", .z = 110},
    {.id = Kafer2, .voiced = "E07S08C01_kafer2", .sheet = kSheet2, .z = 6},
    {.id = Kafer2Oru, .voiced = "E07S08C01_kafer2Oru", .sheet = kSheet2, .section = "", .z = 110},
    {.id = Effects,
     .file = "Episode07/Scene08/E07S08C01_effects.sam",
     .sheet = kSheet1,
     .section = "",
     .z = 135},
    // The extras wait on the first frame of their entrance.
    {.id = Kafer3,
     .file = "Episode07/Scene08/E07S08C01_kafer3.sam",
     .sheet = kSheet2,
     .section = "Active0",
     .loop = Loop::No,
     .z = 15},
    {.id = Kafer4,
     .file = "Episode07/Scene08/E07S08C01_kafer4.sam",
     .sheet = kSheet2,
     .section = "Active0",
     .loop = Loop::No,
     .z = 15},
    {.id = White,
     .voiced = "E07S08C01_white",
     .sheet = kSheet2,
     .section = "Active1",
     .loop = Loop::No,
     .z = 25},
    {.id = Windows, .file = "Episode07/Scene08/E07S08C01_windows.sam", .sheet = kSheet2, .z = 6},
};

// The white flash covers the picture from above Oru's men and the effects.
constexpr int kFlashZ = 150;
// The built-in bubble stands over the scene's other children, beside the chapter's line.
constexpr int kOruBubbleZ = 10;
constexpr Point kOruBubbleAt{274, 294};

// Where the two fronts start, from their level places, before the camera draws back.
constexpr float kFrontsApart = 100;
// The scale of the street chapters: zoomOut ends on it, initChapter sets it outright and
// swapPictures returns to it from kOruScale.
constexpr float kStreetScale = 0.8f;
constexpr float kOruScale = 1.0f;
constexpr float kZoomOutSeconds = 7;
// Counted from the end of the zoom, so chapter 0 lasts 7 + 4.5 = 11.5 s.
constexpr float kEntranceSeconds = 4.5f;
constexpr float kTiltSeconds = 16;
constexpr Point kTiltTo{0, -350};

// The men swallow their taps; the extras stand in front of them and are offered a tap first.
constexpr int kExtraPriority = -5;

constexpr int kVerseChapter = 4;
constexpr int kOruChapter = 11;
constexpr int kLastChapter = 12;

// True for chapters 1 to 10 and 12. Chapter 0 starts with the fronts apart and chapter 11 has its
// own picture, so both are prepared separately.
bool isStreetChapter(int chapter) {
    return chapter >= 1 && chapter <= kLastChapter && chapter != kOruChapter;
}

}  // namespace

bool E07S08C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S08C01.plhs", "Episode07/Scene08", kNodes, 2)) {
        return false;
    }
    // This list follows NodeId and not kNodes, where Effects is made only after the four men.
    saveNodesInOrder(
        {Aya, Box, Effects, Kafer1, Kafer1Oru, Kafer2, Kafer2Oru, Kafer3, Kafer4, White, Windows});
    frontLeft_ = loader->sprite("E07S08C01_frontLeft");
    frontRight_ = loader->sprite("E07S08C01_frontRight");
    bg2_ = loader->sprite("E07S08C01_bg2");
    // All three sprites are used without further checks later on, so a level lacking one fails
    // here, before the music starts.
    if (!frontLeft_ || !frontRight_ || !bg2_) {
        log("error: E07S08C01.plhs lacks a front or the second background");
        return false;
    }
    // Taken before initChapter moves the fronts apart. These are the places zoomOut brings them
    // back to; read later, they would be off by kFrontsApart.
    frontLeftPosition_ = frontLeft_->position();
    frontRightPosition_ = frontRight_->position();
    bg2_->setVisible(false);
    music_ = door_music::start();
    return true;
}

void E07S08C01Layer::registerTouches() {
    listen(node(Kafer1), &E07S08C01Layer::onKafer1Touched, kFirstPriority, Swallow::Yes);
    listen(node(Kafer2), &E07S08C01Layer::onKafer2Touched, kFirstPriority, Swallow::Yes);
    // In chapters 0 and 1 the extras are not registered here; the end of their "Active0" does it.
    if (chapter() >= 2) {
        // In front of the men, so a tap on an extra stays his.
        listenExtra(node(Kafer3));
        listenExtra(node(Kafer4));
    }
}

void E07S08C01Layer::initAnimations() {
    const int c = chapter();
    AnimationNode& kafer1 = node(Kafer1);
    AnimationNode& kafer2 = node(Kafer2);
    AnimationNode& kafer3 = node(Kafer3);
    AnimationNode& kafer4 = node(Kafer4);
    if (c == 0) {
        for (AnimationNode* extra : {&kafer3, &kafer4}) {
            // Playing and then pausing holds the entrance at its start until enterCharacters
            // resumes it.
            extra->play("Active0", Loop::No);
            extra->pause();
        }
    } else if (c == kVerseChapter) {
        for (AnimationNode* n : {&kafer1, &kafer2, &kafer3, &kafer4}) {
            // All four move into the pose that ends in "Idle2". The two men are paused again below
            // and wait for startAnimations; the extras are not, because startAnimations does not
            // resume them.
            n->play("ActiveIn", Loop::No);
        }
        kafer1.pause();
        kafer2.pause();
        node(Box).play("Active1", Loop::No);
    } else if (c == 5 || c == 6) {
        // The chapters after the verse begin in "Idle2", the rest that "ActiveIn" led to. Kafer1's
        // line in chapter 6 then takes him back to "Idle1".
        for (AnimationNode* man : {&kafer1, &kafer2}) {
            settle(*man, "Idle2");
            man->pause();
        }
        settle(kafer3, "Idle2");
        settle(kafer4, "Idle2");
    } else if (c == kOruChapter) {
        // The second picture is made ready but kept hidden. Effects must be invisible at this
        // point, because swapPictures reads that as "the street is up"; if it were visible, the
        // first flash would lead back to the street.
        node(Effects).play("Idle1", Loop::Yes);
        node(Effects).pause();
        node(Effects).setVisible(false);
        for (int id : {Kafer1Oru, Kafer2Oru}) {
            node(id).play("Active1", Loop::No);
            node(id).pause();
            node(id).setVisible(false);
        }
    } else if (isStreetChapter(c)) {
        // With the cases above taken out, this serves chapters 1 to 3, 7 to 10 and 12.
        for (AnimationNode* n : {&kafer1, &kafer2, &kafer3, &kafer4}) {
            settle(*n);
            n->pause();
        }
    }
    // White and Aya are held at the start of "Active1" whatever the chapter. In the verse chapter
    // startAnimations lets White go, and showAya lets Aya go after the narration.
    node(White).play("Active1", Loop::No);
    node(White).pause();
    node(Aya).play("Active1", Loop::No);
    node(Aya).pause();
    // A line dropped by the next button leaves Oru's bubble up.
    if (oruBubbleShown_ && oruBubble_) {
        oruBubble_->setVisible(false);
    }
}

void E07S08C01Layer::startAnimations() {
    for (int id : {Box, Kafer1, Kafer2, Windows}) {
        node(id).resume();
    }
    if (chapter() == kVerseChapter) {
        node(White).resume();
    } else if (chapter() == kOruChapter) {
        for (int id : {Effects, Kafer1Oru, Kafer2Oru}) {
            node(id).resume();
        }
    }
}

void E07S08C01Layer::initChapter() {
    SceneLayer::initChapter();
    const int c = chapter();
    if (c == 0) {
        setScale(1);
        setPosition(0, 0);
        // The right front starts 100 further right and the left one 100 further left: level places
        // of 500 and 20 become 600 and -80.
        frontRight_->setPosition(frontRightPosition_ + Point{kFrontsApart, 0});
        frontLeft_->setPosition(frontLeftPosition_ - Point{kFrontsApart, 0});
    } else if (c == kOruChapter) {
        // The scale is left alone here; swapPictures sets it together with the change of picture.
        setPosition(0, 0);
        frontRight_->setPosition(frontRightPosition_);
        frontLeft_->setPosition(frontLeftPosition_);
    } else if (isStreetChapter(c)) {
        setPosition(0, 0);
        setScale(kStreetScale);
        frontRight_->setPosition(frontRightPosition_);
        frontLeft_->setPosition(frontLeftPosition_);
        bg2_->setVisible(false);
        // Hiding Effects matters for the flow as well as the look: the end of White's "Active2"
        // calls onNext only while Effects is invisible, and the verse chapter relies on that.
        for (int id : {Effects, Kafer1Oru, Kafer2Oru}) {
            node(id).setVisible(false);
        }
        for (int id : {Effects, Kafer1Oru, Kafer2Oru}) {
            node(id).pause();
        }
    }
}

void E07S08C01Layer::startChapter() {
    SceneLayer::startChapter();
    enableStars(true);
    switch (chapter()) {
    case 0:
        zoomOut();  // no narration, although the chapter has a text
        break;
    case 1:
        onKafer1Turn();
        break;
    case 2:
    case 6:
    case 8:
    case 10:
        showKafer1Text();
        break;
    case 3:
    case 7:
    case 9:
        showKafer2Text();
        break;
    case kVerseChapter:
        narrate(&E07S08C01Layer::showAya);
        break;
    case 5:
        narrate(&E07S08C01Layer::onKafer1Turn);
        break;
    case kOruChapter:
        showOruScene();
        break;
    case kLastChapter:
        // The tilt only accompanies the narration: it has no callback, and the narration's end
        // calls onNext.
        tiltUp();
        narrate(&E07S08C01Layer::onNext);
        break;
    }
}

void E07S08C01Layer::zoomOut() {
    // The fronts take the same 7 s as the scale, so they are in place when enterCharacters is
    // called.
    inChapter(this, sequence({scaleTo(kZoomOutSeconds, kStreetScale),
                              call(this, &E07S08C01Layer::enterCharacters)}));
    inChapter(frontLeft_, moveTo(kZoomOutSeconds, frontLeftPosition_));
    inChapter(frontRight_, moveTo(kZoomOutSeconds, frontRightPosition_));
}

void E07S08C01Layer::enterCharacters() {
    node(Kafer3).resume();
    node(Kafer4).resume();
    // A fixed delay ends the chapter, not the end of "Active0".
    inChapter(this, sequence({delay(kEntranceSeconds), call(this, &E07S08C01Layer::onNext)}));
}

void E07S08C01Layer::tiltUp() { inChapter(this, moveTo(kTiltSeconds, kTiltTo)); }

// Kafer1's lines in chapters 2, 6 and 8 give the turn to Kafer2. The one in chapter 10 goes
// straight on to chapter 11, with no tap in between.
void E07S08C01Layer::showKafer1Text() {
    switch (chapter()) {
    case 2:
        say(&E07S08C01Layer::onKafer2Turn);
        node(Kafer1).play("Active1", Loop::No);
        break;
    case 6:
        say(&E07S08C01Layer::onKafer2Turn);
        node(Kafer1).play("Active2", Loop::No);
        break;
    case 8:
        say(&E07S08C01Layer::onKafer2Turn);
        node(Kafer1).play("Active3", Loop::No);
        break;
    case 10:
        say(&E07S08C01Layer::onNext);
        node(Kafer1).play("Active4", Loop::No);
        break;
    }
    // He is deaf to taps during his line; restMan registers him again when the section ends.
    node(Kafer1).unregisterTouch();
}

// Chapter 3 leads directly into the verse chapter. Chapters 7 and 9 give the turn to Kafer1, who
// speaks in 8 and 10.
void E07S08C01Layer::showKafer2Text() {
    switch (chapter()) {
    case 3:
        say(&E07S08C01Layer::onNext);
        node(Kafer2).play("Active1", Loop::No);
        break;
    case 7:
        say(&E07S08C01Layer::onKafer1Turn);
        node(Kafer2).play("Active2", Loop::No);
        break;
    case 9:
        say(&E07S08C01Layer::onKafer1Turn);
        node(Kafer2).play("Active3", Loop::No);
        break;
    }
    node(Kafer2).unregisterTouch();
}

// The two turns move their arrows: the men stand differently in some chapters.
void E07S08C01Layer::onKafer1Turn() {
    // The arrow is moved only when giveTurn reports true.
    if (giveTurn(Kafer1Bubble, &E07S08C01Layer::onKafer1SmallBubbleTouched, kFirstPriority,
                 Swallow::Yes)) {
        AnimationNode& bubble = arrow(Kafer1Bubble);
        // This turn comes up in chapters 1, 5, 7 and 9. Only the height changes, and only chapter
        // 5, where the men rest in "Idle2", uses the lower 127.
        bubble.setPosition(bubble.position().x, chapter() == 5 ? 127 : 152);
    }
}

void E07S08C01Layer::onKafer2Turn() {
    if (giveTurn(Kafer2Bubble, &E07S08C01Layer::onKafer2SmallBubbleTouched, kFirstPriority,
                 Swallow::Yes)) {
        // This turn comes up in chapters 2, 6 and 8; chapter 6 alone uses the lower place.
        arrow(Kafer2Bubble).setPosition(chapter() == 6 ? Point{215, 130} : Point{225, 150});
    }
}

void E07S08C01Layer::onKafer1SmallBubbleTouched(AnimationNode&) { onKafer1Touched(node(Kafer1)); }

void E07S08C01Layer::onKafer2SmallBubbleTouched(AnimationNode&) { onKafer2Touched(node(Kafer2)); }

void E07S08C01Layer::onKafer1Touched(AnimationNode& kafer1) { onManTouched(kafer1, Kafer1Bubble); }

void E07S08C01Layer::onKafer2Touched(AnimationNode& kafer2) { onManTouched(kafer2, Kafer2Bubble); }

// The turn is checked first, so a tap that ends it moves on whatever section he is in. Out of turn
// he answers from the rest he is in, "NT" from "Idle1" and "NT2" from "Idle2", so that he returns
// to the same pose; in any other section the tap does nothing.
void E07S08C01Layer::onManTouched(AnimationNode& man, int bubble) {
    if (endTurn(bubble)) {
        onNext();  // his touch stays registered
    } else if (man.currentSection() == "Idle1") {
        react(man, "NT");
    } else if (man.currentSection() == "Idle2") {
        react(man, "NT2");
    }
}

// The answer matches the pose: "Active1" ends in "Idle1" again and "Active2" in "Idle2". A tap
// during another section changes nothing.
void E07S08C01Layer::onKaferTouched(AnimationNode& extra) {
    if (extra.currentSection() == "Idle1") {
        react(extra, "Active1");
    } else if (extra.currentSection() == "Idle2") {
        react(extra, "Active2");
    }
}

void E07S08C01Layer::showAya() {
    node(Aya).resume();
    // dynamic_cast gives null both for a null scene and for one of another type, and then no
    // reading is asked for.
    if (auto* scene = dynamic_cast<E07S08C01*>(storyScene())) {
        scene->readAya();
    }
}

void E07S08C01Layer::hideAya() {
    // The call comes back through the scene, when the chapter may have changed. Without this check
    // a late one would play White's "Active2", whose end calls onNext and would skip ahead.
    if (chapter() != kVerseChapter) {
        return;
    }
    node(White).play("Active2", Loop::No);
    node(Aya).play("Active2", Loop::No);
}

void E07S08C01Layer::showOruScene() {
    // White is made at z 25, above the street's figures but below the second picture's 110 and
    // 135. At 150 it covers those too, and still stays under Aya's 200.
    node(White).setZOrder(kFlashZ);
    node(White).play("Active3", Loop::No);
    // The street is frozen for the length of the second picture; hideOruScene resumes the same six
    // nodes.
    for (int id : {Kafer1, Kafer2, Kafer3, Kafer4, Windows, Box}) {
        node(id).pause();
    }
}

void E07S08C01Layer::showOruText() {
    // Called from a section end, which may arrive once the chapter has been left; a late one must
    // not start the line and put up a bubble.
    if (chapter() != kOruChapter) {
        return;
    }
    say(&E07S08C01Layer::hideOruScene);
    const char* text = arabicOr("ماذا؟… Oru!", "What?… ‘Oru?");
    oruBubble_ = TextBubbleLayer::createTextBubble(text, {0, 0}, 0, false, kUnsetArrowPosition);
    if (oruBubble_) {
        oruBubble_->setPosition(kOruBubbleAt);
        oruBubble_->setArrowFlip(true);
        oruBubble_->setArrowState(ArrowRightEnd);
        oruBubbleShown_ = true;
        // The bubble goes to the scene and not to this layer, so the layer's scale and position do
        // not affect it.
        if (PelkScene* scene = storyScene()) {
            scene->addChild(oruBubble_, kOruBubbleZ);
        }
    }
    // Outside the bubble's check, so the two men play their sections even if no bubble was made.
    node(Kafer1Oru).play("Active2", Loop::No);
    node(Kafer2Oru).play("Active2", Loop::No);
}

void E07S08C01Layer::hideOruScene() {
    node(White).setZOrder(kFlashZ);
    node(White).play("Active3", Loop::No);
    // The second picture is only frozen here and stays in view until the end of White's "Active3"
    // calls swapPictures.
    for (int id : {Kafer1Oru, Kafer2Oru, Effects}) {
        node(id).pause();
    }
    for (int id : {Kafer1, Kafer2, Kafer3, Kafer4, Windows, Box}) {
        node(id).resume();
    }
    if (oruBubble_) {
        // The pointer is cleared with the removal, so initAnimations does not reach for a bubble
        // that is gone.
        oruBubble_->removeFromParent(true);
        oruBubble_ = nullptr;
    }
    oruBubbleShown_ = false;
}

// Called twice in chapter 11, at the end of each "Active3". The first time Effects is hidden, so
// the second background and Oru's men appear at scale 1. The second time Effects is visible, so
// they are hidden and the street returns at 0.8. The choice must be read before the loop changes
// it.
void E07S08C01Layer::swapPictures() {
    const bool toStreet = node(Effects).isVisible();
    bg2_->setVisible(!toStreet);
    for (int id : {Effects, Kafer1Oru, Kafer2Oru}) {
        node(id).setVisible(!toStreet);
    }
    setScale(toStreet ? kStreetScale : kOruScale);
    node(White).play("Active2", Loop::No);
}

// Puts a man into a looping rest and registers him with the same priority and swallowing as
// registerTouches; the two must stay alike.
void E07S08C01Layer::restMan(AnimationNode& man, void (E07S08C01Layer::*handler)(AnimationNode&),
                             const char* section) {
    man.play(section, Loop::Yes);
    listen(man, handler, kFirstPriority, Swallow::Yes);
}

void E07S08C01Layer::listenExtra(AnimationNode& extra) {
    listen(extra, &E07S08C01Layer::onKaferTouched, kExtraPriority, Swallow::Yes);
}

void E07S08C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Aya:
        if (section == "Active1") {
            node(Aya).play("Idle1", Loop::Yes);
        } else if (section == "Active2") {
            node(Aya).pause();
        }
        break;
    case Box:
        if (section == "Active1") {
            node(Box).play("Idle2", Loop::Yes);
        }
        break;
    case Kafer1:
        // These two sections end in the second pose, so he rests in "Idle2"; his lines and "NT"
        // end in "Idle1".
        if (section == "ActiveIn" || section == "NT2") {
            restMan(node(Kafer1), &E07S08C01Layer::onKafer1Touched, "Idle2");
        } else if (section == "Active2") {
            // The end of Kafer1's line in chapter 6 also sets both extras moving, and their
            // "Active3" takes them back to "Idle1".
            node(Kafer3).play("Active3", Loop::No);
            node(Kafer4).play("Active3", Loop::No);
            restMan(node(Kafer1), &E07S08C01Layer::onKafer1Touched);
        } else if (section != "Idle1" && section != "Idle2") {
            restMan(node(Kafer1), &E07S08C01Layer::onKafer1Touched);
        }
        break;
    case Kafer2:
        if (section == "ActiveIn" || section == "NT2") {
            restMan(node(Kafer2), &E07S08C01Layer::onKafer2Touched, "Idle2");
        } else if (section == "Active2") {
            // Kafer2's second line is followed by "ActiveOut" before he rests. He is not
            // registered in between; the end of "ActiveOut" falls to the last branch, which does
            // it.
            node(Kafer2).play("ActiveOut", Loop::No);
        } else if (section != "Idle1" && section != "Idle2") {
            restMan(node(Kafer2), &E07S08C01Layer::onKafer2Touched);
        }
        break;
    case Kafer2Oru:
        // Only Kafer2Oru's end starts the text. Kafer1Oru plays the same section name but has no
        // case, so the line is not started twice.
        if (section == "Active1") {
            showOruText();
        }
        break;
    case Kafer3:
    case Kafer4:
        if (section == "Active0" || section == "Active1" || section == "Active3") {
            // The extras have two rests: the entrance, "Active1" and "Active3" lead to "Idle1",
            // while "ActiveIn" and "Active2" lead to "Idle2".
            node(id).play("Idle1", Loop::Yes);
            listenExtra(node(id));
        } else if (section == "ActiveIn" || section == "Active2") {
            node(id).play("Idle2", Loop::Yes);
            listenExtra(node(id));
        }
        break;
    case White:
        // "Active2" ends in three situations. After the verse, and after the return to the street,
        // Effects is hidden and the story goes on. After the second picture has just been
        // uncovered Effects is visible, so nothing happens and the chapter waits for Oru's men.
        if (section == "Active1") {
            node(White).play("Idle1", Loop::Yes);
        } else if (section == "Active3") {
            swapPictures();
        } else if (section == "Active2" && !node(Effects).isVisible()) {
            onNext();
        }
        break;
    }
}

void E07S08C01Layer::beforeLeaveScene() {
    SceneLayer::beforeLeaveScene();
    // Takes the value that door_music::start() returned in setUpLayer.
    door_music::stopOutside(music_);
}

void E07S08C01::readAya() {
    // The callback receives a string, which hideAya ignores, since only this one verse is played
    // here.
    playAya("E07S08C01_aya", Callback<const std::string&>(this, &E07S08C01::hideAya));
}

// Goes on through an action on the scene and not by calling the layer from inside the callback.
void E07S08C01::hideAya(const std::string&) { runAction(call(this, &E07S08C01::afterAya)); }

void E07S08C01::afterAya() {
    // The layer is looked up again when the action runs; if it is absent or of another type,
    // nothing happens.
    if (auto* layer = dynamic_cast<E07S08C01Layer*>(mainLayer.get())) {
        layer->hideAya();
    }
}

}  // namespace mokt
