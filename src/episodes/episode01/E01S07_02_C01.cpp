/*
 * Runs an exchange between two speakers, one line to a chapter. startChapter plays the current
 * line, and the callback given to say opens the other speaker's turn with a bubble. A tap on that
 * bubble or on the speaker then calls onNext, which leads to the chapter with the answer. Out of
 * turn the same handlers only give a short reaction. OnAnimSectionEnd closes the circle: it puts a
 * finished speaker, bush or jar back to rest and makes it listen again.
 */
#include "episodes/episode01/E01S07_02_C01.h"

#include "platform/render/SpriteFrame.h"

namespace mokt {
namespace {

// The ids follow the order given to saveNodesInOrder, not the drawing order of kNodes, where the
// jar comes before the bush.
enum NodeId { Yavel, Dust, Vestra, Bush, Jar };
enum BubbleId { YavelBubble, VestraBubble };

constexpr const char* kSheet = "E01S07_02_C01_sh01.plist";

// In the order they are made, which is the order they are drawn in. The dust file names its
// loop "Idel1".
constexpr NodeRow kNodes[] = {
    {.id = Yavel, .voiced = "E01S07_02_yavel", .sheet = kSheet, .parent = Parent::Layer},
    {.id = Dust,
     .file = "Episode01/Scene07_02/E01S07_02_dust01.sam",
     .sheet = kSheet,
     .section = "Idel1",
     .parent = Parent::Layer},
    {.id = Vestra, .voiced = "E01S07_02_vestra", .sheet = kSheet, .parent = Parent::Layer},
    {.id = Jar,
     .file = "Episode01/Scene07_02/E01S07_02_jarah.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = Bush,
     .file = "Episode01/Scene07_02/E01S07_02_front01.sam",
     .sheet = kSheet,
     .parent = Parent::Layer},
};

constexpr bool kArrowFlipped = true;
constexpr Point kVestraPoint{390, 240};

// A speaker's sections that end in his rest loop, listening again.
bool endsInRest(const std::string& section) {
    // Idle1 does not count here, so the single rest that startAnimations plays ends without a call
    // to rest, and the speaker holds still.
    return section == "Active1" || section == "Active2" || section == "Active3" ||
           section == "Active4" || section == "NT1";
}

}  // namespace

E01S07_02_C01Layer::~E01S07_02_C01Layer() {
    SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet);
}

bool E01S07_02_C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S07_02_C01.plhs", "Episode01/Scene07_02", kNodes, 2)) {
        return false;
    }
    saveNodesInOrder({Yavel, Dust, Vestra, Bush, Jar});
    return true;
}

void E01S07_02_C01Layer::registerTouches() {
    listen(node(Yavel), &E01S07_02_C01Layer::onYavelTouch);
    listen(node(Vestra), &E01S07_02_C01Layer::onVestraTouch);
    listen(node(Jar), &E01S07_02_C01Layer::onJarahTouch);
    listen(node(Bush), &E01S07_02_C01Layer::onFrontTouch);
}

// A speaker still in a line or a "not now" plays his rest once and then stays on its last
// frame; the jar waits for a tap.
void E01S07_02_C01Layer::startAnimations() {
    for (int id : {Yavel, Vestra}) {
        if (node(id).currentSection() == "Idle1") {
            node(id).resume();
        } else {
            node(id).play("Idle1", Loop::No);
        }
    }
    // The jar is not resumed with these two: its table section is Active1, its answer to a tap,
    // which would then play unasked.
    node(Dust).resume();
    node(Bush).resume();
}

void E01S07_02_C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E01S07_02_C01Layer::onYavelTurn);
        break;
    case 1:
    case 3:
    case 5:
    case 7:
        showYavelText();
        break;
    case 2:
    case 4:
    case 6:
        showVestraText();
        break;
    }
}

void E01S07_02_C01Layer::showYavelText() {
    AnimationNode& yavel = node(Yavel);
    // Yavel does not listen while he speaks. When the line's section ends, OnAnimSectionEnd calls
    // rest with his handler.
    yavel.unregisterTouch();
    switch (chapter()) {
    case 1:
        say(&E01S07_02_C01Layer::onVestraTurn, ArrowRightQuarter, {210, 300}, kArrowFlipped);
        yavel.play("Active1", Loop::No);
        break;
    case 3:
        say(&E01S07_02_C01Layer::onVestraTurn, ArrowRightQuarter, {180, 300}, kArrowFlipped);
        yavel.play("Active2", Loop::No);
        break;
    case 5:
        say(&E01S07_02_C01Layer::onVestraTurn, ArrowRightQuarter, {180, 300}, kArrowFlipped);
        yavel.play("Active3", Loop::No);
        break;
    case 7:
        // No answer follows the last line, so its callback is onNext itself and not a turn for
        // Vestra.
        say(&E01S07_02_C01Layer::onNext, ArrowRightQuarter, {180, 300}, kArrowFlipped);
        yavel.play("Active4", Loop::No);
        break;
    }
}

void E01S07_02_C01Layer::showVestraText() {
    AnimationNode& vestra = node(Vestra);
    vestra.unregisterTouch();
    say(&E01S07_02_C01Layer::onYavelTurn, ArrowLeftQuarter, kVestraPoint);
    // Her lines fall on even chapters: chapter 2 plays Active1, chapter 4 Active2, and any other
    // value, here 6, Active3.
    vestra.play(chapter() == 2 ? "Active1" : chapter() == 4 ? "Active2" : "Active3", Loop::No);
}

void E01S07_02_C01Layer::onYavelTurn() {
    giveTurn(YavelBubble, &E01S07_02_C01Layer::onYavelSmallBubbleTouch);
}

void E01S07_02_C01Layer::onVestraTurn() {
    giveTurn(VestraBubble, &E01S07_02_C01Layer::onVestraSmallBubbleTouch);
}

// A tap on the bubble counts as a tap on the speaker, so both go through the same turn check.
void E01S07_02_C01Layer::onYavelSmallBubbleTouch(AnimationNode&) { onYavelTouch(node(Yavel)); }

void E01S07_02_C01Layer::onVestraSmallBubbleTouch(AnimationNode&) { onVestraTouch(node(Vestra)); }

void E01S07_02_C01Layer::onYavelTouch(AnimationNode& yavel) {
    // His turn opens in the chapter before his line: a tap in chapter 2 leads to chapter 3, where
    // showYavelText plays Active2.
    const bool hisTurn = chapter() == 0 || chapter() == 2 || chapter() == 4 || chapter() == 6;
    // endTurn stands first so that it is called on every tap; placed after hisTurn it would be
    // skipped in odd chapters.
    if (endTurn(YavelBubble) && hisTurn) {
        onNext();
    } else {
        react(yavel, "NT1");
    }
}

void E01S07_02_C01Layer::onVestraTouch(AnimationNode& vestra) {
    // Chapter 7 is not in the list because no line of hers follows Yavel's last one.
    const bool herTurn = chapter() == 1 || chapter() == 3 || chapter() == 5;
    if (endTurn(VestraBubble) && herTurn) {
        onNext();
    } else {
        react(vestra, "NT1");
    }
}

void E01S07_02_C01Layer::onJarahTouch(AnimationNode& jar) {
    react(jar, "Active1", "E01S01C01_pot");
}

void E01S07_02_C01Layer::onFrontTouch(AnimationNode& bush) {
    react(bush, "Active1", "E01S08C01_bush");
}

void E01S07_02_C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Yavel:
        if (endsInRest(section)) {
            rest(node(Yavel), &E01S07_02_C01Layer::onYavelTouch);
        }
        break;
    case Vestra:
        if (endsInRest(section)) {
            rest(node(Vestra), &E01S07_02_C01Layer::onVestraTouch);
        }
        break;
    case Bush:
        if (section == "Active1") {
            // From now on the bush sways once after each tap, not in a loop.
            node(Bush).play("Idle1", Loop::No);
            listen(node(Bush), &E01S07_02_C01Layer::onFrontTouch);
        }
        break;
    case Jar:
        if (section == "Active1") {
            // Playing the section and pausing at once puts the jar back to the start of its
            // answer, ready for the next tap.
            node(Jar).play("Active1", Loop::No);
            node(Jar).pause();
            listen(node(Jar), &E01S07_02_C01Layer::onJarahTouch);
        }
        break;
    }
}

}  // namespace mokt
