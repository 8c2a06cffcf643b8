/*
 * Stages a talk between four men as chapters 0 to 11, with a vision in chapter 4. The end of a
 * line leads to the next man's turn function, at times by way of a camera move; his tap moves the
 * story on, and startChapter plays his line. Chapters 3 and 10 go on without a tap. The vision and
 * the camera moves run on timers through inChapter, and whitePhase_ tells the shared fade
 * functions whether they open or close the vision. initChapter sets up framing, overlays and flags
 * for the chapter being entered.
 */
#include "episodes/episode05/E05S06C01.h"

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// startAnimations walks from Dorvek to Books, so the ids stay without gaps and a new node goes
// between these two.
enum NodeId { Dorvek, Miskel, Tarnol, Wendrik, Idol, Glow, Woman, Peacock, Books };
enum BubbleId { DorvekBubble, MiskelBubble, TarnolBubble, WendrikBubble };

constexpr const char* kMen = "E05S06C01_01_sh01.plist";
constexpr const char* kVision = "E05S06C01_02_sh02.plist";
constexpr const char* kBooks = "E05S06C01_03_sh03.plist";

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E05S06C01_dorvek", .sheet = kMen, .z = 5},
    {.id = Miskel, .voiced = "E05S06C01_miskel", .sheet = kMen, .z = 5},
    {.id = Tarnol, .voiced = "E05S06C01_tarnol", .sheet = kMen},
    {.id = Wendrik, .voiced = "E05S06C01_wendrik", .sheet = kMen},
    {.id = Idol,
     .file = "Episode05/Scene06/E05S06C01_imagen.sam",
     .sheet = kVision,
     .z = 10,
     .hidden = true},
    {.id = Glow,
     .file = "Episode05/Scene06/E05S06C01_imagenGlow.sam",
     .sheet = kVision,
     .z = 10,
     .hidden = true},
    {.id = Woman,
     .file = "Episode05/Scene06/E05S06C01_kaferWoman.sam",
     .sheet = kVision,
     .z = 10,
     .hidden = true},
    // The file carries the name of the scene before.
    {.id = Peacock,
     .file = "Episode05/Scene06/E05S05C01_peacock.sam",
     .sheet = kVision,
     .z = 10,
     .hidden = true},
    {.id = Books, .file = "Episode05/Scene06/E05S06C01_books.sam", .sheet = kBooks},
};

// The woman and the peacock stand in front of the men and keep the tap from them.
constexpr int kVisionPriority = -10;
constexpr int kOverlayZ = 29;
// The overlays are children of the layer and shrink with it: at the council's 0.7 a net factor of
// 70 is left.
constexpr float kOverlayScale = 100;
constexpr uint8_t kOverlayRest = 1;

constexpr float kCouncilScale = 0.7f;
constexpr float kCouncilX = -90;
constexpr float kVisionScale = 1;
constexpr float kFadeSeconds = 2;
constexpr float kVisionChangeSeconds = 3;
// Counted from the start of the fade-out, so the vision is fully clear for 19 of the 21 seconds
// before the white returns.
constexpr float kVisionOpenSeconds = 21;
constexpr Point kDorvekBubbleInZoom{267, 274};
constexpr Point kDorvekBubble{187, 250};
constexpr float kWendrikStep = 100;

}  // namespace

bool E05S06C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S06C01.plhs", "Episode05/Scene06", kNodes, 4)) {
        return false;
    }
    white_ = ColorLayer::create(Color4B{255, 255, 255, 255});
    black_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    if (!white_ || !black_) {
        return false;
    }
    for (ColorLayer* overlay : {white_.get(), black_.get()}) {
        overlay->setScale(kOverlayScale);
        addChild(overlay, kOverlayZ);
    }
    // Kept before anything moves him: zoomIn and zoomOut work out their ends from this place, and
    // initAnimations returns him to it.
    wendrikPosition_ = node(Wendrik).position();
    return true;
}

void E05S06C01Layer::registerTouches() {
    listen(node(Dorvek), &E05S06C01Layer::onDorvekTouched);
    listen(node(Miskel), &E05S06C01Layer::onMiskelTouched);
    listen(node(Tarnol), &E05S06C01Layer::onTarnolTouched);
    listen(node(Wendrik), &E05S06C01Layer::onWendrikTouched);
    listen(node(Books), &E05S06C01Layer::onBooksTouched);
}

void E05S06C01Layer::initAnimations() {
    for (int id : {Dorvek, Miskel, Tarnol, Wendrik}) {
        // Tarnol's last line may still run into the vision.
        if (id == Tarnol && chapter() == 4) {
            continue;
        }
        settlePaused(node(id));
    }
    node(Wendrik).setPosition(wendrikPosition_);
    white_->setOpacity(kOverlayRest);
    black_->setOpacity(kOverlayRest);
}

void E05S06C01Layer::startAnimations() {
    for (int id = Dorvek; id <= Books; ++id) {
        node(id).resume();
    }
}

void E05S06C01Layer::frameCouncil() {
    setScale(kCouncilScale);
    setPosition(kCouncilX, position().y);
}

void E05S06C01Layer::showVision(bool shown) {
    for (int id : {Idol, Glow, Woman, Peacock}) {
        node(id).setVisible(shown);
    }
}

void E05S06C01Layer::initChapter() {
    SceneLayer::initChapter();
    const int c = chapter();
    switch (c) {
    case 0:
    case 1:
    case 2:
        showVision(false);
        frameCouncil();
        break;
    case 3:
        white_->setVisible(false);
        showVision(false);
        frameCouncil();
        whitePhase_ = false;
        break;
    case 4:
        white_->setVisible(true);
        showVision(false);
        frameCouncil();
        // A vision broken off by a chapter button can leave the flags half way; a new pass has to
        // begin by opening, not closing.
        whitePhase_ = false;
        characterTextShown_ = false;
        visionLock_ = true;
        break;
    case 5:
        white_->setVisible(false);
        black_->setVisible(false);
        showVision(false);
        frameCouncil();
        visionLock_ = true;
        break;
    case 6:
        black_->setVisible(true);
        // The framing zoomIn ends on, so that zoomOut starts from it even when the chapter is
        // entered directly.
        setScale(1);
        setPosition(0, position().y);
        break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        black_->setVisible(false);
        showVision(false);
        frameCouncil();
        break;
    }
    // Chapter 4 is left out, since playGoldBgEffect makes its own stop there before starting the
    // sound. For the others this ends a sound still running after a jump out of the vision; after
    // a normal close the handle is still set and is cleared here.
    if (c != 4 && goldEffect_ != -1) {
        AudioManager::sharedManager()->stopBgEffect(goldEffect_);
        goldEffect_ = -1;
    }
}

void E05S06C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E05S06C01Layer::onTarnolTurn);
        break;
    case 1:
    case 3:
        showTarnolText();
        break;
    case 2:
    case 6:
    case 7:
        showDorvekText();
        break;
    case 4:
        fadeWhiteLayerIn();
        break;
    case 5:
    case 8:
    case 10:
        showWendrikText();
        break;
    case 9:
        showMiskelText();
        break;
    case 11:
        narrate(&E05S06C01Layer::onNext);
        break;
    }
}

// Tarnol speaks twice: the first line hands the turn to Dorvek, the second runs straight into the
// vision. His tap is dropped for the length of the line, and OnAnimSectionEnd hands his handler
// back through rest.
void E05S06C01Layer::showTarnolText() {
    switch (chapter()) {
    case 1:
        node(Tarnol).play("Active1", Loop::No);
        say(&E05S06C01Layer::onDorvekTurn);
        break;
    case 3:
        node(Tarnol).play("Active2", Loop::No);
        say(&E05S06C01Layer::onNext);
        break;
    }
    node(Tarnol).unregisterTouch();
}

void E05S06C01Layer::showDorvekText() {
    switch (chapter()) {
    case 2:
        node(Dorvek).play("Active1", Loop::No);
        say(&E05S06C01Layer::onTarnolTurn);
        break;
    case 6:
        node(Dorvek).play("Active2", Loop::No);
        say(&E05S06C01Layer::zoomOut);
        break;
    case 7:
        node(Dorvek).play("Active3", Loop::No);
        say(&E05S06C01Layer::onWendrikTurn);
        break;
    }
    node(Dorvek).unregisterTouch();
}

void E05S06C01Layer::showWendrikText() {
    switch (chapter()) {
    case 5:
        node(Wendrik).play("Active1", Loop::No);
        say(&E05S06C01Layer::zoomIn);
        break;
    case 8:
        node(Wendrik).play("Active2", Loop::No);
        say(&E05S06C01Layer::onMiskelTurn);
        break;
    case 10:
        node(Wendrik).play("Active3", Loop::No);
        say(&E05S06C01Layer::onNext);
        break;
    }
    node(Wendrik).unregisterTouch();
}

void E05S06C01Layer::showMiskelText() {
    if (chapter() == 9) {
        node(Miskel).play("Active1", Loop::No);
        // Dorvek holds this loop while Miskel speaks. His case in OnAnimSectionEnd names its
        // sections one by one, without Idle2, so nothing there takes him out of it.
        node(Dorvek).play("Idle2", Loop::Yes);
        say(&E05S06C01Layer::onWendrikTurn);
    }
    node(Miskel).unregisterTouch();
}

// The turns: the arrow takes the man's own handler.
void E05S06C01Layer::onDorvekTurn() {
    // Dorvek gets the turn from chapters 1, 5 and 6. In 5 the zoom in has just finished and he
    // appears elsewhere on the screen; in 6 zoomOut has already returned to the council's framing,
    // so the usual place holds.
    arrow(DorvekBubble).setPosition(chapter() == 5 ? kDorvekBubbleInZoom : kDorvekBubble);
    giveTurn(DorvekBubble, &E05S06C01Layer::onDorvekTouched);
}

void E05S06C01Layer::onMiskelTurn() { giveTurn(MiskelBubble, &E05S06C01Layer::onMiskelTouched); }

void E05S06C01Layer::onTarnolTurn() { giveTurn(TarnolBubble, &E05S06C01Layer::onTarnolTouched); }

void E05S06C01Layer::onWendrikTurn() { giveTurn(WendrikBubble, &E05S06C01Layer::onWendrikTouched); }

void E05S06C01Layer::onDorvekTouched(AnimationNode&) { onManTouched(node(Dorvek), DorvekBubble); }

void E05S06C01Layer::onMiskelTouched(AnimationNode&) { onManTouched(node(Miskel), MiskelBubble); }

void E05S06C01Layer::onTarnolTouched(AnimationNode&) { onManTouched(node(Tarnol), TarnolBubble); }

void E05S06C01Layer::onWendrikTouched(AnimationNode&) {
    onManTouched(node(Wendrik), WendrikBubble);
}

// Out of turn the man plays NT, after which OnAnimSectionEnd brings him back to rest.
void E05S06C01Layer::onManTouched(AnimationNode& man, int bubble) {
    nextOrReact(man, bubble, "NT");
}

void E05S06C01Layer::listenInVision(bool listening) {
    for (int id : {Woman, Peacock}) {
        if (listening) {
            listen(
                node(id),
                id == Woman ? &E05S06C01Layer::onWomanTouched : &E05S06C01Layer::onPeacockTouched,
                kVisionPriority, Swallow::Yes);
        } else {
            node(id).unregisterTouch();
        }
    }
}

// The fades belong to the chapter as well, so that a chapter button leaves none running.
void E05S06C01Layer::fadeWhiteLayerIn() {
    // A pass of the vision adds up to 30 s: white in at 0, swap at 3, white again from 24, swap
    // back at 27, Wendrik's turn at 30. The swap comes 3 s into a fade of 2, so it happens a
    // second after the white is full and is not seen.
    inChapter(white_, fadeIn(kFadeSeconds));
    inChapter(this,
              sequence(delay(kVisionChangeSeconds), call(this, &E05S06C01Layer::adjustPosition)));
    if (!whitePhase_) {
        // The voice gets an empty callback: the timers close the vision, not the end of the voice.
        AudioManager::sharedManager()->playNarration(
            arabicOr<std::string>("E05S06C01_tarnol02_02_01", "E05S06C01_tarnol02_02_en"), {});
        for (int id : {Books, Dorvek, Miskel, Tarnol, Wendrik}) {
            node(id).unregisterTouch();
        }
        listenInVision(true);
        visionLock_ = false;
        playGoldBgEffect();
    } else {
        // The lock also covers a reaction still running, whose section end would otherwise make
        // the woman or the peacock listen again while the vision closes.
        visionLock_ = true;
        listenInVision(false);
    }
}

void E05S06C01Layer::playGoldBgEffect() {
    AudioManager* audio = AudioManager::sharedManager();
    audio->stopBgEffect();
    goldEffect_ = audio->playBgEffect("E05S06C01_GoldBgEffect", false);
}

void E05S06C01Layer::adjustPosition() {
    if (!whitePhase_) {
        setScale(kVisionScale);
        setPosition(0, position().y);
        showVision(true);
        // Begun anew with the pass, so the first tap gets Active1; from then on the peacock rests
        // in Idle2 and answers with the other section.
        node(Peacock).play("Idle1", Loop::Yes);
        showCharacterText();
    } else {
        frameCouncil();
        showVision(false);
    }
    fadeWhiteLayerOut();
}

// Once a pass: the scene cuts the voice and shows the vision's bubble with its own.
void E05S06C01Layer::showCharacterText() {
    if (characterTextShown_) {
        return;
    }
    characterTextShown_ = true;
    if (PelkScene* scene = storyScene()) {
        scene->addCharacterText({});
    }
}

void E05S06C01Layer::fadeWhiteLayerOut() {
    if (!whitePhase_) {
        // From here on fadeWhiteLayerIn and adjustPosition take their closing branches when the
        // timer below brings them round again.
        whitePhase_ = true;
        inChapter(white_, fadeOut(kFadeSeconds));
        inChapter(this, sequence(delay(kVisionOpenSeconds),
                                 call(this, &E05S06C01Layer::fadeWhiteLayerIn)));
    } else {
        AudioManager::sharedManager()->stopBgEffect();
        whitePhase_ = false;
        inChapter(white_, fadeOut(kFadeSeconds));
        inChapter(this, sequence(delay(kVisionChangeSeconds),
                                 call(this, &E05S06C01Layer::onWendrikTurn)));
    }
}

// The scale goes from 0.7 to 1 and x from -90 to 0 while Wendrik steps 100 points to the right;
// Dorvek's turn comes when the 2 s are over. Wendrik starts from his stored x, so a second run
// does not add another step.
void E05S06C01Layer::zoomIn() {
    AnimationNode& wendrik = node(Wendrik);
    wendrik.setPosition(wendrikPosition_.x, wendrik.position().y);
    inChapter(this, scaleTo(2, 1));
    inChapter(this, moveTo(2, {0, position().y}));
    inChapter(&wendrik, moveTo(2, {wendrikPosition_.x + kWendrikStep, wendrik.position().y}));
    inChapter(this, sequence(delay(2), call(this, &E05S06C01Layer::onDorvekTurn)));
}

// Reverses zoomIn under the black: the dark is full at 2 s, the camera arrives at 3, the black is
// gone at 3 + 4 = 7 and Dorvek's turn comes at 8.
void E05S06C01Layer::zoomOut() {
    fadeBlackLayerIn();
    AnimationNode& wendrik = node(Wendrik);
    inChapter(this, scaleTo(3, kCouncilScale));
    inChapter(this, moveTo(3, {kCouncilX, position().y}));
    // Set outright, because initAnimations puts him back on his stored place and the step back
    // needs the full 100 points to cover.
    wendrik.setPosition(wendrikPosition_.x + kWendrikStep, wendrik.position().y);
    inChapter(&wendrik, moveTo(3, {wendrikPosition_.x, wendrik.position().y}));
    inChapter(this, sequence(delay(8), call(this, &E05S06C01Layer::onDorvekTurn)));
}

void E05S06C01Layer::fadeBlackLayerIn() {
    inChapter(black_, fadeIn(2));
    inChapter(this, sequence(delay(3), call(this, &E05S06C01Layer::fadeBlackLayerOut)));
}

void E05S06C01Layer::fadeBlackLayerOut() { inChapter(black_, fadeOut(4)); }

// The tap is dropped first, so a reaction cannot be started twice; OnAnimSectionEnd brings it back
// while the vision is open.
void E05S06C01Layer::onWomanTouched(AnimationNode& woman) {
    woman.unregisterTouch();
    if (woman.currentSection() == "Idle1" && chapter() == 4 && !visionLock_) {
        react(woman, "Active1", "E05S06C01_kaferWoman");
    }
}

void E05S06C01Layer::onPeacockTouched(AnimationNode& peacock) {
    peacock.unregisterTouch();
    if (chapter() != 4 || visionLock_) {
        return;
    }
    if (peacock.currentSection() == "Idle1") {
        react(peacock, "Active1", "E05S06C01_Peacock01");
    } else if (peacock.currentSection() == "Idle2") {
        // So spelt in the asset file.
        react(peacock, "active2", "E05S06C01_Peacock02");
    }
}

void E05S06C01Layer::onBooksTouched(AnimationNode& books) {
    books.unregisterTouch();
    if (books.currentSection() == "Idle1") {
        react(books, "Active1", "E05S06C01_Book");
    }
}

void E05S06C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Dorvek:
        if (section == "Active1" || section == "Active2" || section == "Active3" ||
            section == "NT") {
            rest(node(Dorvek), &E05S06C01Layer::onDorvekTouched);
        }
        break;
    case Miskel:
        if (section != "Idle1") {
            rest(node(Miskel), &E05S06C01Layer::onMiskelTouched);
        }
        break;
    case Tarnol:
        if (section != "Idle1") {
            rest(node(Tarnol), &E05S06C01Layer::onTarnolTouched);
        }
        break;
    case Wendrik:
        if (section != "Idle1") {
            rest(node(Wendrik), &E05S06C01Layer::onWendrikTouched);
        }
        break;
    case Woman:
        if (section == "Active1" && !visionLock_) {
            node(Woman).play("Idle1", Loop::Yes);
            // Registered by hand and not through rest, so that the priority and the swallowing set
            // in listenInVision are kept.
            listen(node(Woman), &E05S06C01Layer::onWomanTouched, kVisionPriority, Swallow::Yes);
        }
        break;
    case Peacock:
        if ((section == "Active1" || section == "active2") && !visionLock_) {
            node(Peacock).play("Idle2", Loop::Yes);
            listen(node(Peacock), &E05S06C01Layer::onPeacockTouched, kVisionPriority, Swallow::Yes);
        }
        break;
    case Books:
        if (section == "Active1") {
            rest(node(Books), &E05S06C01Layer::onBooksTouched);
        }
        break;
    }
}

// Drops the references before the base class leaves. initAnimations and initChapter use the
// overlays without a null check, so neither may run after this.
void E05S06C01Layer::leaveScene() {
    white_ = nullptr;
    black_ = nullptr;
    SceneLayer::leaveScene();
}

}  // namespace mokt
