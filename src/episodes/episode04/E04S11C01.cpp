/*
 * Turns blows, taps and the ends of animation sections into the steps of one scene. In chapter 0
 * each blow goes through doBlow, which reads the dust cover's current section as the stage and
 * plays the answer; the end of that answer returns through OnAnimSectionEnd, which sets the next
 * stage and makes a new detector. After the third blow the narration leads to showWoman. From
 * there the ends of sections and lines, and taps on figures or their bubbles, carry the story to
 * onNext. The section names are the scene's state, so renaming one means changing every place that
 * compares it.
 */
#include "episodes/episode04/E04S11C01.h"

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// Durvan is split over three nodes that take over from one another: Durvan1 until he has come out,
// Durvan2 for his spoken part, Durvan3 for the step to the front.
enum NodeId { Dust, Durvan1, Durvan2, Durvan3, Woman, DustCover, BlowHint };
enum BubbleId { WomanBubble, DurvanBubble };

constexpr const char* kSheet = "E04S11C01_sh01.plist";
constexpr const char* kMusic =
    "E04S11C01_Mokt - Drama - War 3- (Drums + Wind + Deep Orchestra Drums) 12-17-14";

// In the order they are made: the dust cover and the hint are drawn over everyone.
constexpr NodeRow kNodes[] = {
    {.id = Dust, .file = "Episode04/Scene11/E04S11C01_dust.sam", .sheet = kSheet},
    // Every chapter's set-up puts her into her place.
    {.id = Woman, .voiced = "E04S11C01_woman", .sheet = kSheet, .section = "Active1"},
    {.id = Durvan1, .file = "Episode04/Scene11/E04S11C01_durvan1.sam", .sheet = kSheet},
    {.id = Durvan2, .file = "Episode04/Scene11/E04S11C01_durvan2.sam", .sheet = kSheet},
    {.id = Durvan3,
     .file = "Episode04/Scene11/E04S11C01_durvan3.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No},
    {.id = DustCover, .file = "Episode04/Scene11/E04S11C01_dustOver.sam", .sheet = kSheet},
    {.id = BlowHint,
     .file = "Episode04/Scene11/E04S11C01_blow.sam",
     .sheet = kSheet,
     .section = "Active2"},
};

}  // namespace

bool E04S11C01Layer::setUpLayer() {
    // The base set-up runs first, and a failure of either step returns before any node is saved.
    // The 2 matches the two BubbleId values.
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E04S11C01.plhs", "Episode04/Scene11", kNodes, 2)) {
        return false;
    }
    // This list follows NodeId, not the kNodes table: Woman is made second but stands fifth here.
    saveNodesInOrder({Dust, Durvan1, Durvan2, Durvan3, Woman, DustCover, BlowHint});
    return true;
}

void E04S11C01Layer::registerTouches() {
    // Chapter 0 registers nobody at the start. There OnAnimSectionEnd adds the listeners:
    // Durvan2's when Durvan1's entrance ends, the woman's when her own does.
    if (chapter() == 1 || chapter() == 2) {
        listen(node(Durvan2), &E04S11C01Layer::onDurvanTouched);
        listen(node(Woman), &E04S11C01Layer::onWomanTouched);
    }
}

void E04S11C01Layer::initAnimations() {
    // Hidden first in every chapter, so that after a jump back only the nodes named in the
    // chapter's own case are seen again.
    for (int id : {DustCover, Durvan1, Durvan2, Durvan3, BlowHint}) {
        node(id).setVisible(false);
    }
    for (int id : {Durvan1, Durvan2, Durvan3}) {
        node(id).pause();
    }
    AnimationNode& woman = node(Woman);
    woman.play("Idle1", Loop::Yes);
    woman.pause();
    switch (chapter()) {
    case 0:
        // Each node gets its section now and is paused at once. startAnimations resumes the cover
        // and the hint, while Durvan1 is held until showWoman plays his "Active1".
        node(BlowHint).play("Active2", Loop::Yes);
        node(BlowHint).setVisible(true);
        node(BlowHint).pause();
        node(Durvan1).setVisible(true);
        node(Durvan1).play("Idle1", Loop::Yes);
        node(Durvan1).pause();
        // The cover has to stand in "Idle1" here, because doBlow takes that name for the first
        // stage.
        node(DustCover).play("Idle1", Loop::Yes);
        node(DustCover).pause();
        node(DustCover).setVisible(true);
        // She waits for her entrance; a touch kept from a later chapter would cut it short.
        woman.play("Active1", Loop::No);
        woman.unregisterTouch();
        node(Durvan2).unregisterTouch();
        break;
    case 1:
    case 2:
        node(Durvan2).setVisible(true);
        settlePaused(node(Durvan2));
        settlePaused(woman);
        break;
    default:
        node(Durvan3).setVisible(true);
        node(Durvan3).play("Active1", Loop::No);
        node(Durvan3).pause();
        break;
    }
    // Chapter 0 has called play on her since the pause above, so she is paused once more;
    // otherwise her entrance would run before the dust is gone.
    woman.pause();
}

void E04S11C01Layer::startAnimations() {
    node(Dust).resume();
    switch (chapter()) {
    case 0:
        node(DustCover).resume();
        node(BlowHint).resume();
        break;
    case 1:
    case 2:
        node(Durvan1).setVisible(false);
        node(Durvan2).setVisible(true);
        node(Durvan2).resume();
        node(Woman).resume();
        break;
    default:
        node(Durvan3).setVisible(true);
        // This also ends the chapter: the end of "Active1" plays "Active2" in OnAnimSectionEnd,
        // and the end of "Active2" calls onNext.
        node(Durvan3).play("Active1", Loop::No);
        break;
    }
}

void E04S11C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        desert_.playBgEffect(kDesertLoop);
        break;
    case 2:
        // Covers an entry into chapter 2 that has not passed through showWomanText, where the
        // music otherwise starts.
        startMusic();
        break;
    }
    // Blows count in the first chapter only; a detector left from it would take a later
    // blow for the dust's.
    if (chapter() != 0) {
        stopListening();
    }
}

void E04S11C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        if (SceneManager::sharedManager()->autoPlay) {
            doBlow();  // the first stage blows by itself; the others wait for the child
        } else if (!detector_) {
            listenForBlow();
        }
        break;
    case 1:
        showWomanText();
        break;
    case 2:
        showDurvanText();
        break;
    }
}

void E04S11C01Layer::startMusic() {
    // Two paths ask for the music, chapter 1's line and chapter 2's set-up. Going 1, then 2 calls
    // this twice but plays it once, so the track does not start over in the middle of the talk.
    if (!musicStarted_) {
        AudioManager::sharedManager()->playMusic(kMusic, true);
        musicStarted_ = true;
    }
}

void E04S11C01Layer::listenForBlow() {
    if (chapter() == 0) {
        detector_ = MicBlowDetector::create(this, &E04S11C01Layer::onMicUpdated);
    }
}

void E04S11C01Layer::stopListening() { detector_ = nullptr; }

void E04S11C01Layer::onMicUpdated(const std::string&) {
    // In "Active3" the last stage is already answered; one more report would only repeat the
    // sound.
    if (chapter() == 0 && detector_ && node(DustCover).currentSection() != "Active3") {
        doBlow();
    }
}

// One blow: the dust cover answers by its stage; after the third the narration plays.
void E04S11C01Layer::doBlow() {
    node(BlowHint).setVisible(false);
    AudioManager::sharedManager()->playEffect("E04S11C01_blow");
    AnimationNode& cover = node(DustCover);
    // A copy taken before play changes the section, so the tests below see the stage the blow
    // found. A full run is "Idle1", blow, "Active1", "Idle2", blow, "Active2", "Idle3", blow,
    // "Active3": three blows, one answer each.
    const std::string stage = cover.currentSection();
    if (stage == "Idle1") {
        cover.play("Active1", Loop::No);
    } else if (stage == "Idle2") {
        cover.play("Active2", Loop::No);
    } else if (stage == "Idle3") {
        cover.play("Active3", Loop::No);
        narrate(&E04S11C01Layer::showWoman);
    } else {
        // The cover is in the middle of an answer: its section is left to finish and the detector
        // is left as it is.
        return;
    }
    stopListening();  // no blow counts until the stage's answer has played
}

void E04S11C01Layer::showWoman() {
    // The two entrances start together, but their ends do different work: hers gives her the turn,
    // Durvan1's brings in Durvan2.
    node(Woman).play("Active1", Loop::No);
    node(Durvan1).play("Active1", Loop::No);
}

void E04S11C01Layer::showWomanText() {
    node(Woman).unregisterTouch();
    if (chapter() == 1) {
        // Durvan's turn hangs on her line, not on "Active2", whose end only puts her to rest.
        say(&E04S11C01Layer::onDurvanTurn);
        startMusic();
        node(Woman).play("Active2", Loop::No);
    }
}

void E04S11C01Layer::showDurvanText() {
    node(Durvan2).unregisterTouch();
    if (chapter() == 2) {
        // The line leads to showDurvan, then Durvan2's "Active3" ends and Durvan3 steps forward;
        // the end of his "Active2" is what leaves the chapter.
        say(&E04S11C01Layer::showDurvan);
        node(Durvan2).play("Active2", Loop::No);
    }
}

void E04S11C01Layer::showDurvan() {
    node(Durvan2).play("Active3", Loop::No);
    node(Woman).play("Active3", Loop::No);
    // From here the story runs by itself. A tap would play "NT" over "Active3", whose end would
    // then not come to call moveDurvanToFront.
    node(Durvan2).unregisterTouch();
    node(Woman).unregisterTouch();
}

void E04S11C01Layer::moveDurvanToFront() {
    node(Durvan3).setVisible(true);
    node(Durvan3).play("Active1", Loop::No);
}

void E04S11C01Layer::onWomanTurn() { giveTurn(WomanBubble, &E04S11C01Layer::onWomanSmallTouch); }

void E04S11C01Layer::onDurvanTurn() { giveTurn(DurvanBubble, &E04S11C01Layer::onDurvanSmallTouch); }

// The figure's node is passed on instead of the tapped bubble, because the handler reads and plays
// sections on it. Both ways of tapping thus end in the same code.
void E04S11C01Layer::onWomanSmallTouch(AnimationNode&) { onWomanTouched(node(Woman)); }

void E04S11C01Layer::onDurvanSmallTouch(AnimationNode&) { onDurvanTouched(node(Durvan2)); }

void E04S11C01Layer::onWomanTouched(AnimationNode& woman) {
    if (woman.currentSection() == "Active1") {
        woman.unregisterTouch();  // on her way in: her turn follows her entrance
        return;
    }
    if (endTurn(WomanBubble)) {
        onNext();
    } else {
        woman.play("NT", Loop::No);
    }
    // After "NT" its section end hands the listener back through rest, so repeated taps do not
    // restart the reaction.
    woman.unregisterTouch();
}

void E04S11C01Layer::onDurvanTouched(AnimationNode& durvan) {
    if (endTurn(DurvanBubble)) {
        onNext();
    } else {
        durvan.play("NT", Loop::No);
    }
    durvan.unregisterTouch();
}

void E04S11C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case DustCover:
        if (section == "Active1") {
            // The stage's name is set before the detector is made. Were the cover still in
            // "Active1", the next blow would match no stage in doBlow.
            node(DustCover).play("Idle2", Loop::No);  // the second stage
            listenForBlow();
        } else if (section == "Active2") {
            node(DustCover).play("Idle3", Loop::No);  // the third
            listenForBlow();
        } else if (section == "Active3") {
            node(DustCover).pause();
        }
        break;
    case Durvan1:
        if (section == "Active1") {
            node(Durvan1).pause();
            node(Durvan2).play("Active1", Loop::No);
            node(Durvan2).setVisible(true);
            listen(node(Durvan2), &E04S11C01Layer::onDurvanTouched);
        }
        break;
    case Durvan2:
        if (section == "Active1" || section == "Active2" || section == "NT") {
            rest(node(Durvan2), &E04S11C01Layer::onDurvanTouched);
        } else if (section == "Active3") {
            node(Durvan2).pause();
            moveDurvanToFront();
        }
        break;
    case Durvan3:
        if (section == "Active1") {
            node(Durvan3).play("Active2", Loop::No);
            AudioManager::sharedManager()->playEffect("E04S11C01_clothes");
        } else if (section == "Active2") {
            node(Durvan3).pause();
            onNext();
        }
        break;
    case Woman:
        if (section == "Active1") {
            rest(node(Woman), &E04S11C01Layer::onWomanTouched);
            onWomanTurn();
        } else if (section == "Active2" || section == "NT") {
            rest(node(Woman), &E04S11C01Layer::onWomanTouched);
        } else if (section == "Active3") {
            node(Woman).pause();
        }
        break;
    }
}

void E04S11C01Layer::leaveScene() {
    SceneLayer::leaveScene();
    // The detector calls back into this layer, so it is dropped on leaving, even when the child
    // never blew.
    stopListening();
}

}  // namespace mokt
