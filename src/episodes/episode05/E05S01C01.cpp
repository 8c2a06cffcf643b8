/*
 * Plays a conversation at a camp as a chain of chapters. Chapter 0 drops the camera; in each later
 * one a child plays a line section while say() is given the callback that follows it. That
 * callback hands the turn to the next child through giveTurn(), and a tap on the child or the
 * small bubble ends in onChildTouched(), which moves the story on. chapter() is the state the
 * handlers share: it picks the line and decides whether a tap counts as a turn. When a section
 * ends, OnAnimSectionEnd() brings the child back to rest with the tap handler in place.
 */
#include "episodes/episode05/E05S01C01.h"

#include "platform/level/ParallaxNode.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// The camp's ids, with Quen in the place of the first episode's Hesk, and the cat after them.
enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Sun, Tent, LeftTree, RightTree, SunRay, Cat };
// The shared camp rows in kNodes bring their own ids, so this enum has to number its nodes as the
// camp does: Quen is 1 and SunRay 10. A new node belongs after SunRay, as Cat (11) does.
static_assert(int(Quen) == int(camp::Hesk) && int(SunRay) == int(camp::SunRay));

// Numbered apart from the nodes: Quen is node 1 but bubble 0, so the two kinds of id must not be
// mixed, though both pass as int.
enum BubbleId { QuenBubble, LudraBubble, TeloBubble };

constexpr const char* kFolder = "Episode05/Scene01";
constexpr const char* kSheet = "E05S01C01_sh01.plist";
constexpr Point kQuenBubble{322, 253};
constexpr Point kTeloBubble{119, 215};

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E05S01C01_quen", .sheet = kSheet},
    {.id = Telo, .voiced = "E05S01C01_telo", .sheet = kSheet},
    {.id = Bird,
     .file = "Episode05/Scene01/E05S01C01_bird.sam",
     .sheet = kSheet,
     .z = 10,
     .offset = {15, 0}},
    {.id = Ludra, .voiced = "E05S01C01_ludra", .sheet = kSheet},
    camp::kJar,
    {.id = Sorn, .voiced = "E05S01C01_sorn", .sheet = kSheet},
    camp::kSun,
    camp::kSunRay,
    camp::kTent,
    camp::kLeftTree,
    camp::kRightTree,
    {.id = Cat, .file = "Episode05/Scene01/E05S01C01_cat.sam", .sheet = kSheet, .z = 20},
};

constexpr CampCatSounds kCatSounds = {
    .stretch = "E05S01C01_cat2",
    .pounce = "E05S01C01_cat3",
    .cry = "E05S01C01_cat1",
    .birdFlight = "E05S01C01_BirdRtoL",
};

}  // namespace

// The base gets the ids of the cat and the bird because the numbering belongs to this scene.
// kCatSounds has static storage and so outlives the layer.
E05S01C01Layer::E05S01C01Layer() : Creatable(kCatSounds, Cat, Bird) {}

// cat_ is inherited, so it still exists while this body runs; the base is destroyed afterwards.
E05S01C01Layer::~E05S01C01Layer() { cat_.fallQuiet(); }

// The || keeps the order: the camp is built only after the base layer is set up, and if either
// fails no nodes are saved.
bool E05S01C01Layer::setUpLayer() {
    // The cat sits among the children and comes down with them.
    if (!SceneLayer::setUpLayer() || !buildCamp(kFolder, kNodes, 3, {Cat})) {
        return false;
    }
    saveCampNodes({Cat});
    return true;
}

void E05S01C01Layer::registerTouches() {
    listen(node(Telo), &E05S01C01Layer::onTeloTouched);
    listen(node(Quen), &E05S01C01Layer::onQuenTouched);
    listen(node(Ludra), &E05S01C01Layer::onLudraTouched);
    listen(node(Sorn), &E05S01C01Layer::onSornTouched);
    listen(node(Jar), &E05S01C01Layer::onJaraTouched);
    listen(node(Bird), &E05S01C01Layer::onBirdTouched);
    listen(node(Cat), &E05S01C01Layer::onCatTouched);
}

void E05S01C01Layer::initAnimations() {
    parallax_->setPosition(0, 0);
    for (int id : {Quen, Telo, Ludra, Sorn}) {
        // A child already in Idle1 is left alone, so the loop does not start over. The others are
        // put into it and paused at once, to stand still until the scene starts.
        if (node(id).currentSection() != "Idle1") {
            node(id).setPosition(origin());
            node(id).play("Idle1", Loop::Yes);
            node(id).pause();
        }
    }
    restSunAndPalms();
    setPosition(0, 0);
    cat_.forgetCry();
}

void E05S01C01Layer::startAnimations() {
    wakeCamp();
    node(Cat).resume();
}

void E05S01C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        frameSky();
        break;
    default:
        // Every chapter after the drop shows the camp as the drop left it, also when the
        // story comes back to it or resumes there.
        frameCamp(kCampLayerYFullDrop);
        break;
    }
}

void E05S01C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // The end of the drop gives Quen the turn while the chapter is still 0; the tap then leads
        // to chapter 1, the first line.
        dropIntoCamp(Callback<>(this, &E05S01C01Layer::onQuenTurn));
        break;
    case 1:
    case 3:
    case 5:
        showQuenText();
        break;
    case 2:
        showLudraText();
        break;
    case 4:
        showTeloText();
        break;
    }
}

// The callback names who answers: Ludra after chapter 1, Telo after chapter 3. Nobody answers
// chapter 5, so it goes on through onNext without another turn.
void E05S01C01Layer::showQuenText() {
    switch (chapter()) {
    case 1:
        node(Quen).play("Active1", Loop::No);
        say(&E05S01C01Layer::onLudraTurn, ArrowLeftEnd, kQuenBubble);
        break;
    case 3:
        say(&E05S01C01Layer::onTeloTurn, ArrowLeftEnd, kQuenBubble);
        node(Quen).play("Active2", Loop::No);
        break;
    case 5:
        say(&E05S01C01Layer::onNext, ArrowLeftEnd, kQuenBubble);
        node(Quen).play("Active3", Loop::No);
        break;
    }
}

void E05S01C01Layer::showLudraText() {
    node(Ludra).play("Active1", Loop::No);
    say(&E05S01C01Layer::onQuenTurn);
    // Her taps are off while she speaks; rest() gets the handler again when Active1 ends.
    node(Ludra).unregisterTouch();
}

void E05S01C01Layer::showTeloText() {
    say(&E05S01C01Layer::onQuenTurn, ArrowRightEnd, kTeloBubble);
    node(Telo).play("Active1", Loop::No);
}

void E05S01C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E05S01C01Layer::onQuenSmallBubbleTouched);
}

void E05S01C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E05S01C01Layer::onLudraSmallBubbleTouched);
}

void E05S01C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E05S01C01Layer::onTeloSmallBubbleTouched);
}

// The bubble passes on the child's node, not itself, so that a "not now" would play on the child.
void E05S01C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E05S01C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E05S01C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E05S01C01Layer::onQuenTouched(AnimationNode& quen) {
    // A turn falls in the chapter before the line: Quen is tapped in 0, 2 and 4 and speaks in 1, 3
    // and 5.
    onChildTouched(quen, QuenBubble, chapter() == 0 || chapter() == 2 || chapter() == 4);
}

void E05S01C01Layer::onLudraTouched(AnimationNode& ludra) {
    onChildTouched(ludra, LudraBubble, chapter() == 1);
}

void E05S01C01Layer::onTeloTouched(AnimationNode& telo) {
    onChildTouched(telo, TeloBubble, chapter() == 3);
}

void E05S01C01Layer::onChildTouched(AnimationNode& child, int bubble, bool turnChapter) {
    // endTurn() comes first, so it runs for every tap. In chapter 2 with Quen's turn open, a tap
    // on Quen goes on to chapter 3, while one on Ludra plays NT1, and that only from Idle1, so a
    // running line is not cut off.
    if (endTurn(bubble) && turnChapter) {
        onNext();
    } else if (child.currentSection() == "Idle1") {
        react(child, "NT1");
    }
}

// Sorn has no turn in this scene: every tap is "not now".
void E05S01C01Layer::onSornTouched(AnimationNode& sorn) { react(sorn, "NT1"); }

void E05S01C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // The cat's sections are offered to the base first; true means it has dealt with them.
    if (catSectionEnded(id, section)) {
        return;
    }
    const bool line = section == "Active1" || section == "Active2" || section == "Active3";
    switch (id) {
    case Telo:
        if (section == "Active1" || section == "NT1") {
            rest(node(Telo), &E05S01C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        // Quen alone has three line sections; Telo and Ludra have just Active1.
        if (line || section == "NT1") {
            rest(node(Quen), &E05S01C01Layer::onQuenTouched);
        }
        break;
    case Ludra:
        if (section == "Active1" || section == "NT1") {
            rest(node(Ludra), &E05S01C01Layer::onLudraTouched);
        }
        break;
    case Sorn:
        if (section == "NT1") {
            rest(node(Sorn), &E05S01C01Layer::onSornTouched);
        }
        break;
    case Jar:
        onJarSectionEnd(section);
        break;
    }
}

}  // namespace mokt
