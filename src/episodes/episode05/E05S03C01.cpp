/*
 * Plays a dialogue of two men over chapters 0 to 10. Chapter 0 moves the layer into place and
 * chapter 1 only gives Man1 the turn; from chapter 2 on, the even chapters are his lines and the
 * odd ones those of Man2. A line ends with the callback that gives the other man the turn, and a
 * tap on him or his bubble goes through nextOrReact(). The music id taken in setUpLayer() is kept
 * until beforeLeaveScene().
 */
#include "episodes/episode05/E05S03C01.h"

#include "episodes/episode05/DarkMusic.h"
#include "platform/actions/Actions.h"

namespace mokt {
namespace {

enum NodeId { Man1, Man2, Window };
enum BubbleId { Man1Bubble, Man2Bubble };

constexpr const char* kMen = "E05S03C01_01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Man1, .voiced = "E05S03C01_man1", .sheet = kMen, .z = 5, .offset = {0, -20}},
    {.id = Man2, .voiced = "E05S03C01_man2", .sheet = kMen, .z = 5, .offset = {0, -20}},
    // So spelt in the asset files.
    {.id = Window,
     .file = "Episode05/Scene03/E05S03C01_winow.sam",
     .sheet = "E05S03C01_02_sh02.plist",
     .offset = {0, -80}},
};

constexpr float kDrop = 570;

// The line sections of each man by chapter.
constexpr struct {
    // Each speaking chapter in startChapter() needs its row here: without one, neither play() nor
    // say() is reached and nothing leads on. In chapter 6, for example, Man1 plays Active3.
    int chapter;
    const char* section;
} kMan1Lines[] = {{2, "Active1"}, {4, "Active2"}, {6, "Active3"}, {8, "Active4"}, {10, "Active5"}},
  kMan2Lines[] = {{3, "Active1"}, {5, "Active2"}, {7, "Active3"}, {9, "Active4"}};

}  // namespace

bool E05S03C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S03C01.plhs", "Episode05/Scene03", kNodes, 2)) {
        return false;
    }
    // Taken only once the scene is built, so a failed setup starts no music.
    music_ = episode05::kDarkMusic.start();
    return true;
}

void E05S03C01Layer::registerTouches() {
    listen(node(Man1), &E05S03C01Layer::onMan1Touched);
    listen(node(Man2), &E05S03C01Layer::onMan2Touched);
    listen(node(Window), &E05S03C01Layer::onWindowTouched);
}

void E05S03C01Layer::initAnimations() { settlePaused({Man1, Man2}); }

void E05S03C01Layer::startAnimations() {
    for (int id : {Man1, Man2, Window}) {
        node(id).resume();
    }
}

void E05S03C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        // Placing the layer 570 lower shows the upper part of the picture; raising it to y 0 looks
        // like the camera coming down. The other chapters start at y 0, where that move ends.
        setPosition(position() - Point{0, kDrop});
    } else {
        setPosition(position().x, 0);
    }
}

void E05S03C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        moveDown();
        // The camera, not the narration, ends the chapter.
        if (PelkScene* scene = storyScene()) {
            scene->addNarrationText({});
        }
        break;
    case 1:
        // No line here: the chapter just offers the turn, and the tap leads to his first line in
        // chapter 2.
        onMan1Turn();
        break;
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
        showMan1Text();
        break;
    case 3:
    case 5:
    case 7:
    case 9:
        showMan2Text();
        break;
    }
}

// Slower where the narration runs longer: English against every other language.
void E05S03C01Layer::moveDown() {
    // The way is 570 either way: 38 a second in 15 s, about 23 in 25 s.
    const float seconds = englishOr(15.0f, 25.0f);
    inChapter(this,
              sequence(moveTo(seconds, {position().x, 0}), call(this, &E05S03C01Layer::onNext)));
}

void E05S03C01Layer::showMan1Text() {
    // Taps are off during the line, so NT1 cannot break into it; rest() gets the handler again at
    // the section's end.
    node(Man1).unregisterTouch();
    for (const auto& line : kMan1Lines) {
        if (chapter() == line.chapter) {
            node(Man1).play(line.section, Loop::No);
            // Chapter 10 has no reply, so it ends the scene instead of giving a turn.
            if (chapter() == 10) {
                say(&E05S03C01Layer::onNext);
            } else {
                say(&E05S03C01Layer::onMan2Turn);
            }
        }
    }
}

void E05S03C01Layer::showMan2Text() {
    node(Man2).unregisterTouch();
    for (const auto& line : kMan2Lines) {
        if (chapter() == line.chapter) {
            node(Man2).play(line.section, Loop::No);
            // Man2 never has the last word: even after chapter 9 the turn goes back to Man1.
            say(&E05S03C01Layer::onMan1Turn);
        }
    }
}

void E05S03C01Layer::onMan1Turn() {
    giveTurn(Man1Bubble, &E05S03C01Layer::onMan1SmallBubbleTouched);
}

void E05S03C01Layer::onMan2Turn() {
    giveTurn(Man2Bubble, &E05S03C01Layer::onMan2SmallBubbleTouched);
}

void E05S03C01Layer::onMan1SmallBubbleTouched(AnimationNode&) { onMan1Touched(node(Man1)); }

void E05S03C01Layer::onMan2SmallBubbleTouched(AnimationNode&) { onMan2Touched(node(Man2)); }

void E05S03C01Layer::onMan1Touched(AnimationNode& man) { nextOrReact(man, Man1Bubble, "NT1"); }

void E05S03C01Layer::onMan2Touched(AnimationNode& man) { nextOrReact(man, Man2Bubble, "NT1"); }

void E05S03C01Layer::onWindowTouched(AnimationNode& window) {
    // Off until Active1 has ended, so the window answers one tap at a time.
    window.unregisterTouch();
    if (window.currentSection() == "Idle1") {
        react(window, "Active1", "E05S03C01_window");
    }
}

void E05S03C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Man1:
        // Lines and NT1 alike lead back to rest. Idle1 is left out so that its own end does not
        // start the rest anew.
        if (section != "Idle1") {
            rest(node(Man1), &E05S03C01Layer::onMan1Touched);
        }
        break;
    case Man2:
        if (section != "Idle1") {
            rest(node(Man2), &E05S03C01Layer::onMan2Touched);
        }
        break;
    case Window:
        if (section == "Active1") {
            rest(node(Window), &E05S03C01Layer::onWindowTouched);
        }
        break;
    }
}

void E05S03C01Layer::beforeLeaveScene() {
    // The stop depends on where the story goes, so the id must be the one that start() returned.
    episode05::kDarkMusic.stopOutside(music_);
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
