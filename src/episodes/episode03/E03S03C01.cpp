/*
 * Drives an argument in which two men speak by turns. A chapter plays one man's line; when it
 * ends, the other man gets an arrow, and a tap on him calls onNext, so that the next chapter plays
 * his reply. The two line tables say which section belongs to which chapter and whether a tap is
 * needed afterwards. Taps out of turn, and taps on the bird, camel and jars, only play a reaction,
 * after which OnAnimSectionEnd returns the figure to rest.
 */
#include "episodes/episode03/E03S03C01.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

// The ids only name the nodes; the drawing order comes from kNodes, where the camel is first and
// the bird last.
enum NodeId { Bird, Camel, Rich, Jars, Poor };
enum BubbleId { RichBubble, PoorBubble };

constexpr const char* kSheet = "E03S03C01_01_sh01.plist";
// One arrow for each BubbleId.
constexpr int kArrows = 2;

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Camel, .file = "Episode03/Scene03/E03S03C01_camel.sam", .sheet = kSheet},
    {.id = Rich, .voiced = "E03S03C01_evel", .sheet = kSheet},
    {.id = Jars, .file = "Episode03/Scene03/E03S03C01_jars.sam", .sheet = kSheet},
    {.id = Poor, .voiced = "E03S03C01_poor", .sheet = kSheet},
    {.id = Bird, .file = "Episode03/Scene03/E03S03C01_bird.sam", .sheet = kSheet},
};

constexpr float kFarScale = 0.902f;
constexpr float kZoomSeconds = 3;
constexpr Point kPoorPoint{250, 280};
constexpr Point kRichPoint{390, 270};

// A man's line: the chapter, the section he says it with, and who takes the turn after it.
enum class Then { OtherMan, NextChapter };
struct Line {
    int chapter;
    const char* section;
    Then then;
};

// The poor man has the odd chapters and the rich man the even ones. A chapter number may stand in
// only one row of a table, because the loops that read it do not stop at the first match.
constexpr Line kPoorLines[] = {
    {1, "Active1", Then::OtherMan},    {3, "Active2", Then::OtherMan},
    {5, "Active3", Then::OtherMan},    {7, "Active4", Then::OtherMan},
    {9, "Active5", Then::NextChapter}, {11, "Active6", Then::OtherMan},
};
constexpr Line kRichLines[] = {
    {2, "Active1", Then::OtherMan},  {4, "Active2", Then::OtherMan},
    {6, "Active3", Then::OtherMan},  {8, "Active4", Then::OtherMan},
    {10, "Active5", Then::OtherMan}, {12, "Active6", Then::NextChapter},
};

// The chapters whose line ends with a man's turn: the poor man's in the even ones (and after
// the zoom), the rich man's in the odd ones.
bool poorTurnIn(int chapter) { return chapter >= 0 && chapter <= 10 && chapter % 2 == 0; }
// Chapter 9 passes this test as well, although the poor man's line there leads straight on and
// gives the rich man no turn. The touch handler therefore also asks whether the arrow is visible.
bool richTurnIn(int chapter) { return chapter >= 1 && chapter <= 11 && chapter % 2 == 1; }

}  // namespace

bool E03S03C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E03S03C01.plhs", "Episode03/Scene03", kNodes, kArrows)) {
        return false;
    }
    // This list follows the order of NodeId, not the drawing order.
    saveNodesInOrder({Bird, Camel, Rich, Jars, Poor});
    return true;
}

void E03S03C01Layer::registerTouches() {
    listen(node(Bird), &E03S03C01Layer::onBirdTouched);
    listen(node(Camel), &E03S03C01Layer::onCamelTouched);
    listen(node(Rich), &E03S03C01Layer::onRichTouched);
    listen(node(Jars), &E03S03C01Layer::onJarsTouched);
    listen(node(Poor), &E03S03C01Layer::onPoorTouched);
}

void E03S03C01Layer::startAnimations() {
    wake({Rich, Poor});
    for (int id : {Bird, Camel, Jars}) {
        node(id).resume();
    }
}

// Only the framing: the arrows hide with the taps and with the chapter's end.
void E03S03C01Layer::initChapter() {
    if (chapter() == 0) {
        setScale(kFarScale);
    } else if (chapter() == 1) {
        // Chapter 1 sets the full size itself, so it does not depend on the zoom of chapter 0
        // having run to its end.
        setScale(1);
    }
}

void E03S03C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // The zoom starts from whatever scale the layer has, so the far one is set first.
        setScale(kFarScale);
        zoomIn();
        break;
    case 1:
    case 3:
    case 5:
    case 7:
    case 9:
    case 11:
        showPoorBubble();
        break;
    case 2:
    case 4:
    case 6:
    case 8:
    case 12:
        showRichBubble();
        break;
    case 10:
        playRichAnimation();
        break;
    }
}

// Grows the layer from 0.902 to 1 in three seconds, slow at both ends. The call stands in the same
// sequence, so the poor man gets his turn only once the zoom is complete.
void E03S03C01Layer::zoomIn() {
    inChapter(this, sequence(easeInOut(scaleTo(kZoomSeconds, 1), 3),
                             call(this, &E03S03C01Layer::afterZoomIn)));
}

void E03S03C01Layer::afterZoomIn() { onPoorTurn(); }

void E03S03C01Layer::onPoorTurn() {
    giveTurn(PoorBubble, &E03S03C01Layer::onPoorSmallBubbleTouched);
}

void E03S03C01Layer::onRichTurn() {
    giveTurn(RichBubble, &E03S03C01Layer::onRichSmallBubbleTouched);
}

// Looks up the line of the current chapter; a chapter without a row plays nothing. In chapter 3
// the row gives "Active2" and then the rich man's turn, while in chapter 9 it gives "Active5" and
// then onNext, which brings the rich man's answer in chapter 10 without a tap.
void E03S03C01Layer::showPoorBubble() {
    for (const Line& line : kPoorLines) {
        if (chapter() == line.chapter) {
            // The speaker takes no taps during his line, so a reaction cannot cut off the section
            // being played.
            node(Poor).unregisterTouch();
            node(Poor).play(line.section, Loop::No);
            if (line.then == Then::OtherMan) {
                say(&E03S03C01Layer::onRichTurn, ArrowLeftEnd, kPoorPoint);
            } else {
                say(&E03S03C01Layer::onNext, ArrowLeftEnd, kPoorPoint);
            }
        }
    }
}

// The counterpart for the rich man. His last row, chapter 12, ends in onNext instead of a turn,
// and that leads out of the argument.
void E03S03C01Layer::showRichBubble() {
    for (const Line& line : kRichLines) {
        if (chapter() == line.chapter) {
            node(Rich).unregisterTouch();
            node(Rich).play(line.section, Loop::No);
            if (line.then == Then::OtherMan) {
                say(&E03S03C01Layer::onPoorTurn, ArrowLeftEnd, kRichPoint);
            } else {
                say(&E03S03C01Layer::onNext, ArrowLeftEnd, kRichPoint);
            }
        }
    }
}

// The rich man answers the poor man's fifth line at once; the poor man may be tapped again.
void E03S03C01Layer::playRichAnimation() {
    listen(node(Poor), &E03S03C01Layer::onPoorTouched);
    showRichBubble();
}

// A tap on the bubble counts as a tap on the man himself, so both follow the same rules.
void E03S03C01Layer::onPoorSmallBubbleTouched(AnimationNode&) { onPoorTouched(node(Poor)); }

void E03S03C01Layer::onRichSmallBubbleTouched(AnimationNode&) { onRichTouched(node(Rich)); }

// Moves the story on only if his arrow is up and the chapter is one that ends with his turn. After
// the rich man's line in chapter 2, for example, the tap leads to chapter 3, where he says
// "Active2". Any other tap plays "NT".
void E03S03C01Layer::onPoorTouched(AnimationNode& poor) {
    if (arrow(PoorBubble).isVisible() && poorTurnIn(chapter())) {
        endTurn(PoorBubble);
        onNext();
        return;
    }
    react(poor, "NT");
    endTurn(PoorBubble);
}

// The same rule with the odd chapters: a tap after the poor man's line in chapter 1 leads to
// chapter 2 and the rich man's first line.
void E03S03C01Layer::onRichTouched(AnimationNode& rich) {
    if (arrow(RichBubble).isVisible() && richTurnIn(chapter())) {
        endTurn(RichBubble);
        onNext();
        return;
    }
    react(rich, "NT");
    endTurn(RichBubble);
}

// The bird, the camel and the jars work alike: the tap plays "Active1" with a sound, and the end
// of that section brings the rest loop and the touch handler back. None of them affects the
// chapter.
void E03S03C01Layer::onBirdTouched(AnimationNode& bird) {
    react(bird, "Active1", "E03S03C01_BirdRToL");
}

void E03S03C01Layer::onCamelTouched(AnimationNode& camel) {
    react(camel, "Active1", "E03S03C01_camel");
}

void E03S03C01Layer::onJarsTouched(AnimationNode& jars) {
    react(jars, "Active1", "E03S03C01_Barrell");
}

void E03S03C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Bird:
        if (section == "Active1") {
            rest(node(Bird), &E03S03C01Layer::onBirdTouched);
        }
        break;
    case Camel:
        if (section == "Active1") {
            rest(node(Camel), &E03S03C01Layer::onCamelTouched);
        }
        break;
    case Jars:
        if (section == "Active1") {
            rest(node(Jars), &E03S03C01Layer::onJarsTouched);
        }
        break;
    case Rich:
    case Poor:
        // A reaction can end in the middle of a turn, so the man must listen again at once. Each
        // man needs his own branch because rest is given his own handler.
        if (section == "NT") {
            if (id == Rich) {
                rest(node(Rich), &E03S03C01Layer::onRichTouched);
            } else {
                rest(node(Poor), &E03S03C01Layer::onPoorTouched);
            }
        } else if (section != "Idle1") {
            // The end of a line: he rests, and listens again with the next chapter.
            node(id).play("Idle1", Loop::Yes);
        }
        break;
    }
}

}  // namespace mokt
