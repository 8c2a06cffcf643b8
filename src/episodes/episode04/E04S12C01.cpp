/*
 * Plays a talk in turns with a staged strike in the middle of it. startChapter starts each chapter
 * with a turn, a line or the closing tilt; taps on a figure or its bubble end a turn and call
 * onNext. In chapter 1 the strike is a chain in OnAnimSectionEnd, where the end of one section
 * starts the next together with its sounds, the effects and the zoom. Chapters after the strike
 * are set up in the state it leaves behind: second resting pose and wide camera.
 */
#include "episodes/episode04/E04S12C01.h"

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// The order of these ids matches the kNodes table, and OnAnimSectionEnd switches on them. Only
// Durvan, Dorvek and Effects have branches there; the end of any other node's section changes
// nothing.
enum NodeId { Dorvek, Durvan, Dust, Effects, Sun, Clouds };
enum BubbleId { DurvanBubble, DorvekBubble };

constexpr const char* kSheet1 = "E04S12C01_01_sh01.plist";
constexpr const char* kSheet2 = "E04S12C01_02_sh02.plist";
constexpr int kFiguresZ = 110;
constexpr int kDustZ = 90;
constexpr int kSunZ = 120;

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E04S12C01_dorvek", .sheet = kSheet1, .z = kFiguresZ},
    {.id = Durvan, .voiced = "E04S12C01_durvan", .sheet = kSheet2, .z = kFiguresZ},
    {.id = Dust, .file = "Episode04/Scene12/E04S12C01_dust.sam", .sheet = kSheet1, .z = kDustZ},
    // Plays nothing until the first chapter's set-up shows its first frame.
    {.id = Effects,
     .file = "Episode04/Scene12/E04S12C01_fx.sam",
     .sheet = kSheet2,
     .section = "",
     .z = kFiguresZ,
     .paused = false},
    {.id = Sun,
     .file = "Episode04/Scene12/E04S12C01_sun.sam",
     .sheet = kSheet2,
     .section = "idle1",
     .z = kSunZ},
    {.id = Clouds,
     .file = "Episode04/Scene12/E04S12C01_clouds.sam",
     .sheet = kSheet2,
     .z = kFiguresZ},
};

constexpr float kWideScale = 0.68f;
constexpr float kWideY = 35;
// Lower than kWideY by 370 units (35 to -335): the layer slides down, so that the view seems to
// rise to the sky.
constexpr float kSkyY = -335;
constexpr float kZoomOutSeconds = 5;
constexpr float kTiltSeconds = 10;
constexpr float kMoveRate = 1;

// Where Durvan's arrow stands once the camera has drawn back, and before.
constexpr Point kDurvanArrowClose{191, 292};
constexpr Point kDurvanArrowWide{149, 300};

}  // namespace

bool E04S12C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E04S12C01.plhs", "Episode04/Scene12", kNodes, 2);
}

void E04S12C01Layer::registerTouches() {
    listen(node(Dorvek), &E04S12C01Layer::onDorvekTouched);
    listen(node(Durvan), &E04S12C01Layer::onDurvanTouched);
}

void E04S12C01Layer::initAnimations() {
    // The strike in chapter 1 divides the scene: before it both figures rest in "Idle1", after it
    // in "Idle2". notYourTurn picks its reaction by these names, so a wrong pose here would also
    // give the wrong reaction.
    const char* rest = chapter() <= 1 ? "Idle1" : "Idle2";
    settle(node(Dorvek), rest);
    settle(node(Durvan), rest);
    switch (chapter()) {
    case 0:
        arrow(DorvekBubble).setVisible(false);
        break;
    case 2:
        node(Effects).play("Active2", Loop::No);
        node(Effects).pause();
        break;
    }
    node(Dust).play("Idle1", Loop::Yes);
    node(Sun).play("idle1", Loop::Yes);
    node(Clouds).play("Idle1", Loop::Yes);
    // Held on their first frames until startAnimations, which resumes all but the clouds; those
    // wait for tiltUp.
    for (int id : {Dorvek, Durvan, Sun, Clouds}) {
        node(id).pause();
    }
}

// The clouds stay still until the tilt; the effects move only when a section is played.
void E04S12C01Layer::startAnimations() {
    for (int id : {Dorvek, Durvan, Dust, Sun}) {
        node(id).resume();
    }
}

void E04S12C01Layer::frame(float scale, float y) {
    // Sets the end state directly, without an action, so a chapter looks the same whether it is
    // reached by playing on or by a jump.
    setScale(scale);
    setPosition(position().x, y);
}

void E04S12C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        // Going back to the start silences the gust.
        AudioManager::sharedManager()->stopEffect(freezyAirId_);
        node(Effects).play("Active1", Loop::No);
        node(Effects).pause();  // its first frame
        frame(1, 0);
        // Cleared here and in chapter 1, so that a replay of the strike does not find the mark
        // left by the run before.
        reactionDone_ = false;
        break;
    case 1:
        frame(1, 0);
        // Never moved back: the arrow keeps the last place a set-up gave it.
        arrow(DurvanBubble).setPosition(kDurvanArrowClose);
        reactionDone_ = false;
        break;
    case 2:
        // The same scale and height that zoomOut ends on, so the picture does not jump after a
        // finished zoom, and one cut short is brought to its end.
        frame(kWideScale, kWideY);
        arrow(DurvanBubble).setPosition(kDurvanArrowWide);
        break;
    case 3:
    case 4:
        frame(kWideScale, kWideY);
        break;
    }
}

void E04S12C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onDurvanTurn();
        break;
    case 1:
    case 3:
        showDurvanText();
        break;
    case 2:
        showDorvekText();
        break;
    case 4:
        tiltUp();
        narrate(&E04S12C01Layer::onNext);
        break;
    }
}

void E04S12C01Layer::showDurvanText() {
    // He takes no taps while he speaks. In chapter 1 this lasts through the whole strike, since
    // rest gets his handler only after "Active3".
    node(Durvan).unregisterTouch();
    switch (chapter()) {
    case 1:
        // The first link of the strike: the end of this section starts "Active2" in
        // OnAnimSectionEnd.
        node(Durvan).play("Active1", Loop::No);
        // Nothing follows the line: the strike below gives the turn to Dorvek.
        if (PelkScene* scene = storyScene()) {
            // The text is shown only if there is a story scene; the strike does not depend on it
            // and goes on either way.
            scene->addText(Callback<>(), {}, 0, false);
        }
        break;
    case 3:
        node(Durvan).play("Active4", Loop::No);
        say(&E04S12C01Layer::onNext);
        break;
    }
}

void E04S12C01Layer::showDorvekText() {
    node(Dorvek).unregisterTouch();
    node(Dorvek).play("Active2", Loop::No);
    // Dorvek's line gives the turn back to Durvan, and a tap on him then opens chapter 3 with his
    // second line.
    say(&E04S12C01Layer::onDurvanTurn);
}

void E04S12C01Layer::onDurvanTurn() {
    giveTurn(DurvanBubble, &E04S12C01Layer::onDurvanSmallBubbleTouched);
}

void E04S12C01Layer::onDorvekTurn() {
    // Asked for at the end of an effect, so the chapter is checked again: Dorvek has a turn in
    // chapter 1 only.
    if (chapter() == 1) {
        giveTurn(DorvekBubble, &E04S12C01Layer::onDorvekSmallBubbleTouched);
    }
}

void E04S12C01Layer::onDurvanSmallBubbleTouched(AnimationNode&) { onDurvanTouched(node(Durvan)); }

void E04S12C01Layer::onDorvekSmallBubbleTouched(AnimationNode&) { onDorvekTouched(node(Dorvek)); }

void E04S12C01Layer::onDurvanTouched(AnimationNode& durvan) {
    // endTurn decides what the tap means: true moves the story on, false makes it a tap out of
    // turn.
    if (endTurn(DurvanBubble)) {
        onNext();
    } else {
        notYourTurn(durvan);
    }
}

void E04S12C01Layer::onDorvekTouched(AnimationNode& dorvek) {
    if (endTurn(DorvekBubble)) {
        onNext();
    } else {
        notYourTurn(dorvek);
    }
}

void E04S12C01Layer::notYourTurn(AnimationNode& character) {
    // Any other section is left to run. A tap on Dorvek during his struck "Active1" must not
    // replace it, because its end sets reactionDone_.
    if (character.currentSection() == "Idle1") {
        react(character, "NT");
    } else if (character.currentSection() == "Idle2") {
        react(character, "NT2");
    }
}

void E04S12C01Layer::zoomOut() {
    // Scale and height run side by side for the same 5 seconds, from 1 to 0.68 and from 0 to 35,
    // so they arrive together. The x stays as it is.
    inChapter(this, scaleTo(kZoomOutSeconds, kWideScale));
    inChapter(this, easeInOut(moveTo(kZoomOutSeconds, {position().x, kWideY}), kMoveRate));
}

void E04S12C01Layer::tiltUp() {
    node(Clouds).resume();
    // Chapter 4 is already framed at this scale, so only the height changes during the tilt.
    inChapter(this, scaleTo(kTiltSeconds, kWideScale));
    inChapter(this, sequence(easeInOut(moveTo(kTiltSeconds, {position().x, kSkyY}), kMoveRate),
                             call(this, &E04S12C01Layer::afterTiltUp)));
}

// The tilt's end: the sky is the scene's last picture, and the narration moves the story on.
void E04S12C01Layer::afterTiltUp() {}

void E04S12C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    AudioManager* audio = AudioManager::sharedManager();
    switch (id) {
    case Durvan:
        // The strike: a grunt, the blow with a gust of freezing air, then the flash fades.
        if (section == "Active1") {
            // Order of the chain: "Active1", "Active2", "ActiveA", "Active3", then rest in
            // "Idle2". Each link is started only by the end of the one before, so dropping one
            // stops the strike there.
            node(Durvan).play("Active2", Loop::No);
            audio->playEffect("E04S12C01_durvan_hmm");
            node(Effects).play("Active1", Loop::No);
        } else if (section == "Active2") {
            node(Durvan).play("ActiveA", Loop::No);
            // The camera, the punch, Dorvek's reaction and the gust all start at this one moment,
            // the blow itself.
            zoomOut();
            audio->playEffect("E04S12C01_punch");
            node(Dorvek).play("Active1", Loop::No);
            // The id is kept because a return to chapter 0 has to stop this sound.
            freezyAirId_ = audio->playEffect("E04S12C01_freezyAir");
        } else if (section == "ActiveA") {
            node(Durvan).play("Active3", Loop::No);
            node(Effects).play("Active2", Loop::No);
        } else if (section == "Active3" || section == "Active4" || section == "NT2") {
            // "NT2" goes back to "Idle2" and "NT" below to "Idle1", so a reaction leaves him in
            // the pose he had before it.
            rest(node(Durvan), &E04S12C01Layer::onDurvanTouched, "Idle2");
        } else if (section == "NT") {
            rest(node(Durvan), &E04S12C01Layer::onDurvanTouched);
        }
        break;
    case Dorvek:
        if (section == "Active1") {
            rest(node(Dorvek), &E04S12C01Layer::onDorvekTouched, "Idle2");
            // Read when the effects' "Active2" ends, as the sign that Dorvek has finished and may
            // be given the turn.
            reactionDone_ = true;
        } else if (section == "Active2" || section == "NT2") {
            rest(node(Dorvek), &E04S12C01Layer::onDorvekTouched, "Idle2");
        } else if (section == "NT") {
            rest(node(Dorvek), &E04S12C01Layer::onDorvekTouched);
        }
        break;
    case Effects:
        if (section == "Active2") {
            node(Effects).pause();
            if (chapter() == 1 && reactionDone_) {
                onDorvekTurn();
            }
        }
        break;
    }
}

}  // namespace mokt
