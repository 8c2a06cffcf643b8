/*
 * Waits for a touch on the light, then hands the scene to two men who speak in turn and to a
 * closing narration. The touch starts the light's "Active1" and the dark flash; the end of that
 * section starts the zoom, and the end of the zoom offers the first man his turn. From there each
 * show method plays a line and names what follows it: the second man's turn, the first man's turn
 * again, then onNext(). The figures and the props in front react to taps on the side and do not
 * move the story.
 */
#include "episodes/episode04/E04S04C01.h"

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Figure1, Figure2, Figure3, Figure4, Fronts, Light, M1, M2, DarkFlash };
enum BubbleId { M1Bubble, M2Bubble };

constexpr const char* kSheet = "E04S04C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Figure1, .file = "Episode04/Scene04/E04S04C01_c1.sam", .sheet = kSheet, .z = 100},
    {.id = Figure2, .file = "Episode04/Scene04/E04S04C01_c2.sam", .sheet = kSheet, .z = 100},
    {.id = Figure3, .file = "Episode04/Scene04/E04S04C01_c3.sam", .sheet = kSheet, .z = 90},
    {.id = Figure4, .file = "Episode04/Scene04/E04S04C01_c4.sam", .sheet = kSheet, .z = 90},
    {.id = Fronts, .file = "Episode04/Scene04/E04S04C01_fronts.sam", .sheet = kSheet, .z = 100},
    {.id = Light, .file = "Episode04/Scene04/E04S04C01_light.sam", .sheet = kSheet, .z = 110},
    {.id = M1, .voiced = "E04S04C01_m1", .sheet = kSheet, .z = 80},
    {.id = M2, .voiced = "E04S04C01_m2", .sheet = kSheet, .z = 80},
    // Plays nothing until the chapter's set-up.
    {.id = DarkFlash,
     .file = "Episode04/Scene04/E04S04C01_black.sam",
     .sheet = kSheet,
     .section = "",
     .z = 100},
};

constexpr int kFigures[] = {Figure1, Figure2, Figure3, Figure4};

// Chapter 0 looks at the sky from afar; the zoom after the lightning comes close.
constexpr float kFarScale = 0.84f;
constexpr float kCloseScale = 1.0f;
constexpr float kZoomSeconds = 6;
constexpr float kZoomRate = 3;

}  // namespace

bool E04S04C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E04S04C01.plhs", "Episode04/Scene04", kNodes, 2);
}

void E04S04C01Layer::registerTouches() {
    listen(node(Fronts), &E04S04C01Layer::onFrontTouched);
    for (int id : kFigures) {
        listen(node(id), &E04S04C01Layer::onCharacterTouched);
    }
    listen(node(M1), &E04S04C01Layer::onM1Touch);
    listen(node(M2), &E04S04C01Layer::onM2Touch);
}

void E04S04C01Layer::initAnimations() {
    for (int id : {M1, M2}) {
        node(id).play("Idle1", Loop::Yes);
        node(id).pause();
    }
}

void E04S04C01Layer::startAnimations() {
    // DarkFlash is left out: in chapter 0 it has to hold its first frame until onLightTouched()
    // resumes it, and resuming it here would set it off without the touch.
    for (int id : {Figure1, Figure2, Figure3, Figure4, Fronts, Light, M1, M2}) {
        node(id).resume();
    }
}

void E04S04C01Layer::initChapter() {
    SceneLayer::initChapter();
    // The close scale is set for each chapter first and chapter 0 then replaces it. A chapter
    // entered without the zoom therefore starts at 1.0, the scale at which the zoom would have
    // ended.
    setScale(kCloseScale);
    AnimationNode& flash = node(DarkFlash);
    if (chapter() == 0) {
        flash.play("Active1", Loop::No);
        flash.pause();  // on its first frame until the lightning
        node(Light).play("Idle1", Loop::Yes);
        // The light gets its touch here and not in registerTouches(), because it is meant to be
        // struck in chapter 0 alone; in chapters 1 to 4 it loops "Idle2".
        listen(node(Light), &E04S04C01Layer::onLightTouched);
        setScale(kFarScale);
    } else if (chapter() <= 4) {
        // Reached without the lightning: the flash plays out now.
        if (flash.currentSection() == "Active1") {
            flash.resume();
        }
        node(Light).play("Idle2", Loop::Yes);
    }
}

// Chapter 0 waits for the light, in auto-play too.
void E04S04C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 1:
    case 3:
        showM1Text();
        break;
    case 2:
        showM2Text();
        break;
    case 4:
        narrate(&E04S04C01Layer::onNext);
        break;
    }
}

void E04S04C01Layer::showM1Text() {
    // The touch goes before the line starts, so that a tap on the speaking man cannot cut his
    // section short with "NT".
    node(M1).unregisterTouch();
    switch (chapter()) {
    case 1:
        node(M1).play("Active1", Loop::No);
        say(&E04S04C01Layer::onM2Turn);
        break;
    case 3:
        node(M1).play("Active2", Loop::No);
        // The first man's second line has no speaker after it, so it goes straight on to the
        // narration of chapter 4 without offering a turn.
        say(&E04S04C01Layer::onNext);
        break;
    }
}

void E04S04C01Layer::showM2Text() {
    node(M2).unregisterTouch();
    if (chapter() == 2) {
        node(M2).play("Active1", Loop::No);
        say(&E04S04C01Layer::onM1Turn);
    }
}

void E04S04C01Layer::zoomIn() {
    // The scale grows from 0.84 to 1.0 in six seconds. The turn is the last step of the sequence,
    // so the arrow does not appear while the picture is still moving.
    inChapter(this, sequence(easeInOut(scaleTo(kZoomSeconds, kCloseScale), kZoomRate),
                             call(this, &E04S04C01Layer::onM1Turn)));
}

void E04S04C01Layer::onM1Turn() { giveTurn(M1Bubble, &E04S04C01Layer::onM1SmallBubbleTouched); }

void E04S04C01Layer::onM2Turn() { giveTurn(M2Bubble, &E04S04C01Layer::onM2SmallBubbleTouched); }

void E04S04C01Layer::onM1SmallBubbleTouched(AnimationNode&) { onM1Touch(node(M1)); }

void E04S04C01Layer::onM2SmallBubbleTouched(AnimationNode&) { onM2Touch(node(M2)); }

void E04S04C01Layer::onM1Touch(AnimationNode& man) { onManTouched(man, M1Bubble); }

void E04S04C01Layer::onM2Touch(AnimationNode& man) { onManTouched(man, M2Bubble); }

// Both men share this path; the bubble id tells whose turn is being answered, so it must belong to
// the man passed in.
void E04S04C01Layer::onManTouched(AnimationNode& man, int bubble) {
    nextOrReact(man, bubble, "NT");
}

// The light strikes once: its touch goes whatever its section.
void E04S04C01Layer::onLightTouched(AnimationNode& light) {
    // A strike needs the light in "Idle1". Since the touch is removed below, a second tap during
    // "Active1" can restart neither the flash nor the sound.
    if (light.currentSection() == "Idle1") {
        light.play("Active1", Loop::No);
        node(DarkFlash).resume();
        AudioManager::sharedManager()->playEffect("E04S04C01_lightining");
    }
    light.unregisterTouch();
}

void E04S04C01Layer::onFrontTouched(AnimationNode& fronts) {
    react(fronts, "Active1", "E01S01C01_pot");
}

void E04S04C01Layer::onCharacterTouched(AnimationNode& figure) { react(figure, "Active1"); }

void E04S04C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Figure1:
    case Figure2:
    case Figure3:
    case Figure4:
        if (section == "Active1") {
            rest(node(id), &E04S04C01Layer::onCharacterTouched);
        }
        break;
    case Fronts:
        if (section == "Active1") {
            rest(node(Fronts), &E04S04C01Layer::onFrontTouched);
        }
        break;
    case Light:
        if (section == "Active1") {
            node(Light).play("Idle2", Loop::Yes);
            // The one place that starts the zoom. In chapter 0 the first man's turn hangs on it,
            // so the chapter cannot go on until the light's "Active1" has played to its end.
            zoomIn();
        }
        break;
    // The men stay on the last frame of "NT" and listen again.
    case M1:
        if (section == "NT") {
            listen(node(M1), &E04S04C01Layer::onM1Touch);
        }
        break;
    case M2:
        if (section == "NT") {
            listen(node(M2), &E04S04C01Layer::onM2Touch);
        }
        break;
    }
}

}  // namespace mokt
