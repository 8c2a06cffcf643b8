/*
 * Stages a whipping in five chapters, driven by two chains. In the story chain a finished
 * narration or line gives the next speaker his turn, a tap on him or his bubble while his arrow
 * shows calls onNext, and the new chapter starts his line. The whipping chain runs from one
 * section end of Pemrick's animation to the next, setting off the sounds, the shakes and Hesk's
 * flinch. Both the opening glide and the chapter framing move the parallax node that set-up looks
 * up.
 */
#include "episodes/episode04/E04S08C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Hesk, Onlooker1, Onlooker2, Onlooker3, Pemrick, Wedge };
enum BubbleId { HeskBubble, PemrickBubble };

constexpr const char* kSheet1 = "E04S08C01_sh01.plist";
constexpr const char* kSheet2 = "E04S08C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E04S08C01_hesk", .sheet = kSheet1},
    {.id = Onlooker1, .file = "Episode04/Scene08/E04S08C01_c1.sam", .sheet = kSheet1},
    {.id = Onlooker2, .file = "Episode04/Scene08/E04S08C01_c2.sam", .sheet = kSheet1},
    {.id = Onlooker3, .file = "Episode04/Scene08/E04S08C01_c3.sam", .sheet = kSheet1},
    // Placed at the level's origin below, then carried by the parallax node.
    {.id = Pemrick, .voiced = "E04S08C01_pemrick", .sheet = kSheet2},
    {.id = Wedge, .file = "Episode04/Scene08/E04S08C01_wedge.sam", .sheet = kSheet2},
};

// How far each parallax plane is raised at set-up, in window heights times (ratio - 1).
constexpr double kRaise = 1.5;

// The first framing: close up, a little to the left.
constexpr float kCloseScale = 1.4f;
constexpr float kCloseShift = 45;
constexpr float kZoomOutSeconds = 8;
constexpr float kZoomOutRate = 1;

// A strike shakes the picture for a second, three points either way.
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 3;

}  // namespace

bool E04S08C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E04S08C01.plhs", "Episode04/Scene08", kNodes, 2)) {
        return false;
    }
    parallax_ = loader->parallaxNode("Parallax");
    // initChapter and zoomOut use this pointer without testing it, so set-up has to fail here when
    // the level has no such node.
    if (!parallax_) {
        log("error: E04S08C01.plhs lacks the parallax node Parallax");
        return false;
    }
    node(Pemrick).setPosition(0, 0);
    parallax_->attach(&node(Pemrick), {1, 1});
    const double h = Director::shared().winSize().height;
    // The shift follows each plane's vertical ratio. In a window 320 high, ratio 1.5 lifts a node
    // by 1.5 * 320 * 0.5 = 240, ratio 0.5 lowers it by 240, and ratio 1 leaves it where it is.
    // Pemrick, attached just above with {1, 1}, therefore keeps his y of 0.
    for (const ParallaxEntry& entry : parallax_->nodes()) {
        const Point p = entry.node->position();
        entry.node->setPosition(p.x, float(double(p.y) + kRaise * h * (double(entry.ratio.y) - 1)));
    }
    return true;
}

void E04S08C01Layer::registerTouches() {
    listen(node(Hesk), &E04S08C01Layer::onHeskTouched);
    listen(node(Pemrick), &E04S08C01Layer::onPemrickTouched);
    listen(node(Onlooker1), &E04S08C01Layer::onCharacterTouched);
}

void E04S08C01Layer::initAnimations() { settlePaused({Hesk, Onlooker1, Pemrick}); }

void E04S08C01Layer::startAnimations() {
    for (int id : {Hesk, Onlooker1, Onlooker2, Onlooker3, Pemrick, Wedge}) {
        node(id).resume();
    }
}

void E04S08C01Layer::initChapter() {
    SceneLayer::initChapter();
    // Both branches place the parallax and the layer outright. A later chapter thus gets the wide
    // framing even if the narration was over before the eight seconds of the glide were.
    if (chapter() == 0) {
        desert_.playBgEffect(kDesertLoop);
        parallax_->setPosition(0, 0);
        setScale(kCloseScale);
        setPosition(position().x - kCloseShift, position().y);
    } else {
        // Where the glide of the first chapter ends.
        parallax_->setPosition(origin());
        setScale(1);
        setPosition(0, 0);
    }
}

void E04S08C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E04S08C01Layer::onHeskTurn);
        zoomOut();
        break;
    case 1:
    case 3:
        showHeskText();
        break;
    case 2:
    case 4:
        showPemrickText();
        break;
    }
}

// The camera glides out while Pemrick comes in with the parallax.
void E04S08C01Layer::zoomOut() {
    // The three actions share one length, so scale, slide and parallax arrive together. The slide
    // takes x to 0 and keeps the y the layer has now.
    inChapter(this, scaleTo(kZoomOutSeconds, 1));
    inChapter(this, easeInOut(moveTo(kZoomOutSeconds, {0, position().y}), kZoomOutRate));
    inChapter(parallax_, moveTo(kZoomOutSeconds, origin()));
}

void E04S08C01Layer::showHeskText() {
    // Outside his turn a tap plays Active1, which would cut his spoken section short.
    node(Hesk).unregisterTouch();
    switch (chapter()) {
    case 1:
        node(Hesk).play("Active2", Loop::No);
        say(&E04S08C01Layer::onPemrickTurn);
        break;
    case 3:
        node(Hesk).play("Active3", Loop::No);
        say(&E04S08C01Layer::onPemrickTurn);
        break;
    }
}

void E04S08C01Layer::showPemrickText() {
    // The whipping moves on only through the ends of its own sections. A tap now would put NT in
    // place of the running one, and no branch in OnAnimSectionEnd leads from NT back into the
    // chain.
    node(Pemrick).unregisterTouch();
    switch (chapter()) {
    case 2:
        node(Pemrick).play("Active1", Loop::No);  // the first whipping
        say(&E04S08C01Layer::onHeskTurn);
        break;
    case 4:
        node(Pemrick).play("Active5", Loop::No);  // the second
        say(&E04S08C01Layer::onNext);
        break;
    }
}

void E04S08C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E04S08C01Layer::onHeskSamllBubbleTouched);
}

void E04S08C01Layer::onPemrickTurn() {
    giveTurn(PemrickBubble, &E04S08C01Layer::onPemrickSamllBubbleTouched);
}

void E04S08C01Layer::onHeskSamllBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E04S08C01Layer::onPemrickSamllBubbleTouched(AnimationNode&) {
    onPemrickTouched(node(Pemrick));
}

// The arrows stay up here; the chapter's end hides the one of the turn.
void E04S08C01Layer::onHeskTouched(AnimationNode& hesk) {
    // The visible arrow is the sign that it is his turn: then the tap moves the story on,
    // otherwise he merely flinches.
    if (arrow(HeskBubble).isVisible()) {
        onNext();
    } else {
        react(hesk, "Active1");
    }
}

void E04S08C01Layer::onPemrickTouched(AnimationNode& pemrick) {
    if (arrow(PemrickBubble).isVisible()) {
        onNext();
    } else {
        // He stays deaf to taps until the next turn listens again.
        react(pemrick, "NT");
    }
}

void E04S08C01Layer::onCharacterTouched(AnimationNode& onlooker) { react(onlooker, "Active1"); }

void E04S08C01Layer::whipCue(const char* next) {
    node(Pemrick).play(next, Loop::No);
    AudioManager::sharedManager()->playEffect("E04S08C01_whip");
}

// Pemrick's next section, the shake and Hesk's cry start together. Hesk's flinch is the same
// Active1 that a tap plays, so its end also brings him to rest with his touch handler back.
void E04S08C01Layer::strike(const char* next, Vibrate vibrate) {
    node(Pemrick).play(next, Loop::No);
    inChapter(this, shake(kShakeSeconds, kShakeStrength, vibrate));
    node(Hesk).play("Active1", Loop::No);
    AudioManager::sharedManager()->playEffect("E04S08C01_hesk_hurt");
}

// Steps the whipping from section to section. Chapter 2 enters at Active1 and runs ActiveSound0,
// Active2, ActiveSound1, Active3, ActiveSound2, Active4: three cracks, each followed by a strike.
// Chapter 4 enters at Active5 and runs ActiveSound3, Active6, a single crack and strike. Active4
// and Active6 are the last links and give Pemrick his touch back.
void E04S08C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Hesk:
        if (section == "Active1") {
            rest(node(Hesk), &E04S08C01Layer::onHeskTouched);
        }
        break;
    case Onlooker1:
        if (section == "Active1") {
            rest(node(Onlooker1), &E04S08C01Layer::onCharacterTouched);
        }
        break;
    case Pemrick:
        // Each cue ends with the crack of the whip, each strike with Hesk's cry.
        if (section == "Active1") {
            whipCue("ActiveSound0");
        } else if (section == "ActiveSound0") {
            strike("Active2", Vibrate::Yes);
        } else if (section == "Active2") {
            whipCue("ActiveSound1");
        } else if (section == "ActiveSound1") {
            strike("Active3", Vibrate::No);
        } else if (section == "Active3") {
            whipCue("ActiveSound2");
        } else if (section == "ActiveSound2") {
            strike("Active4", Vibrate::No);
        } else if (section == "Active5") {
            whipCue("ActiveSound3");
        } else if (section == "ActiveSound3") {
            strike("Active6", Vibrate::No);
        } else if (section == "Active4" || section == "Active6") {
            rest(node(Pemrick), &E04S08C01Layer::onPemrickTouched);
        }
        break;
    }
}

}  // namespace mokt
