/*
 * Plays a three-chapter camp scene on top of ClosingCampLayer. Quen leads it: a touch ends chapter
 * 0, a speech ends chapter 1, and in chapter 2 the speech hands over to the children's song, whose
 * end starts zoomOut. Other touches on the four get an NT1 reaction and a return to rest at the
 * section's end, while the props are left to the base class. The scene class registers the same
 * three functions for each chapter, so the layer tells them apart by chapter().
 */
#include "episodes/episode03/E03S11C01.h"

#include "platform/render/SpriteFrame.h"
#include "story/scenes/PelkEpisode.h"

namespace mokt {
namespace {

enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent };
enum BubbleId { TeloBubble, QuenBubble, LudraBubble };

constexpr const char* kPeople = "E03S11C01_sh01.plist";

// In the order they are made, which is the order they are drawn in. The bird, the jar and the
// tent are the opening camp's.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E03S11C01_quen", .sheet = kPeople},
    {.id = Telo, .voiced = "E03S11C01_telo", .sheet = kPeople},
    campBirdRow(Bird),
    {.id = Ludra, .voiced = "E03S11C01_ludra", .sheet = kPeople},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E03S11C01_sorn", .sheet = kPeople},
    campTentRow(Tent),
};

// The bird's rest after its first startle loops in this camp.
constexpr ClosingCampLayer::Cast kCast{.children = {Telo, Quen, Ludra, Sorn},
                                       .bird = Bird,
                                       .jar = Jar,
                                       .tent = Tent,
                                       .birdRest = Loop::Yes};

constexpr Point kQuenAt{335, 253};
// startChapter has cases for chapters 0 to 2; a higher count would add chapters in which its
// switch does nothing.
constexpr int kChapters = 3;

}  // namespace

bool E03S11C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer()) {
        return false;
    }
    // The prop sheet is put into the cache before the camp is built, so its frames are there when
    // the nodes are made.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kCampPropSheet);
    return buildClosingCamp("Episode03/Scene11", kNodes, 3, kCast);
}

void E03S11C01Layer::registerTouches() {
    listen(node(Telo), &E03S11C01Layer::onTeloTouched);
    listen(node(Quen), &E03S11C01Layer::onHeskTouched);
    listen(node(Ludra), &E03S11C01Layer::onLudraTouched);
    listen(node(Sorn), &E03S11C01Layer::onSornTouched);
    listenToProps();
}

void E03S11C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onHeskTurn();
        break;
    case 1:
    case 2:
        showHeskText();
        break;
    }
}

void E03S11C01Layer::onHeskTurn() {
    giveTurn(QuenBubble, &E03S11C01Layer::onHeskSmallBubbleTouched);
}

void E03S11C01Layer::showHeskText() {
    AnimationNode& quen = node(Quen);
    // A touch now would start the NT1 reaction in the middle of the speech. rest is given the
    // handler again when the speaking section ends.
    quen.unregisterTouch();
    // The speech of chapter 1 leads to onNext, that of chapter 2 to the song.
    if (chapter() == 1) {
        quen.play("Active1", Loop::No);
        say(&E03S11C01Layer::onNext, ArrowLeftEnd, kQuenAt);
    } else {
        quen.play("Active2", Loop::No);
        say(&E03S11C01Layer::PlayKidsSound, ArrowLeftEnd, kQuenAt);
    }
}

// The children sing together; the song's end starts the closing camera.
void E03S11C01Layer::PlayKidsSound() {
    for (int id : {Telo, Sorn, Ludra}) {
        // The singers stop listening for the same reason. Each is handed back to rest at the end
        // of its own section, which need not be the end of the song.
        node(id).unregisterTouch();
    }
    node(Telo).play("Active2", Loop::No);
    node(Ludra).play("Active1", Loop::No);
    node(Sorn).play("Active1", Loop::No);
    const std::string song = languageVoice("E03S11C01_Kids");
    if (PelkScene* scene = storyScene()) {
        scene->playAya(song, Callback<const std::string&>(this, &E03S11C01Layer::onKidsSung));
    }
}

void E03S11C01Layer::onKidsSung(const std::string&) { zoomOut(); }

void E03S11C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Quen)); }

// Chapter 3 does not exist; the test is kept as the scene has always had it.
void E03S11C01Layer::onHeskTouched(AnimationNode& quen) {
    const int c = chapter();
    // In chapter 0 with the arrow showing, a touch moves the story on; with no arrow, or in
    // chapter 2, Quen answers with NT1 instead.
    if (arrow(QuenBubble).isVisible() && (c == 0 || c == 1 || c == 3)) {
        endTurn(QuenBubble);
        onNext();
        return;
    }
    react(quen, "NT1");
    endTurn(QuenBubble);
}

// Telo's arrow never shows here, so a touch on him always answers "not now".
void E03S11C01Layer::onTeloTouched(AnimationNode& telo) {
    if (arrow(TeloBubble).isVisible() && chapter() == 2) {
        endTurn(TeloBubble);
        onNext();
        return;
    }
    react(telo, "NT1");
    endTurn(TeloBubble);
}

void E03S11C01Layer::onLudraTouched(AnimationNode& ludra) {
    endTurn(LudraBubble);
    react(ludra, "NT1");
}

void E03S11C01Layer::onSornTouched(AnimationNode& sorn) { react(sorn, "NT1"); }

void E03S11C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Telo:
        if (oneOf(section, {"Active1", "Active2", "NT1"})) {
            rest(node(Telo), &E03S11C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        if (oneOf(section, {"Active1", "Active2", "NT1"})) {
            rest(node(Quen), &E03S11C01Layer::onHeskTouched);
        }
        break;
    case Ludra:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Ludra), &E03S11C01Layer::onLudraTouched);
        }
        break;
    case Sorn:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Sorn), &E03S11C01Layer::onSornTouched);
        }
        break;
    default:
        // Bird, jar and tent are the ids left over; their touches were set up by listenToProps.
        propSectionEnded(id, section);
        break;
    }
}

void E03S11C01::initChapters() {
    PelkScene::initChapters();
    using Function = PelkChapterFunction::Function;
    for (int c = 0; c < kChapters; ++c) {
        // Each of the three passes adds the same entry. The casts turn this class's methods into
        // the Function type used for the entry, which holds because the object passed along is
        // this, an E03S11C01.
        chapterFunctions.push_back(
            PelkChapterFunction::create(this, static_cast<Function>(&E03S11C01::initChapter),
                                        static_cast<Function>(&E03S11C01::startChapter),
                                        static_cast<Function>(&E03S11C01::endChapter)));
    }
}

}  // namespace mokt
