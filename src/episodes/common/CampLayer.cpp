/*
 * Builds the camp from its level and moves the camera through it. buildCamp attaches the nodes to
 * the parallax and records their places; resetCamp returns to that picture, frameSky or frameCamp
 * then sets the camera, and dropIntoCamp leads from the first framing to the second. While the
 * scene holds a quiz, a child's tap handled by answerOrReact or answerOrNext answers it instead of
 * moving the child or the story.
 */
#include "episodes/common/CampLayer.h"

#include "episodes/common/Camp.h"
#include "episodes/common/CampQuiz.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"

namespace mokt {

using namespace camp;

CampLayer::CampLayer()
    : bird_([this](AnimationNode& bird) { listen(bird, &CampLayer::onBirdTouched); }) {}

bool CampLayer::buildCamp(const char* folder, std::span<const NodeRow> rows, int arrows,
                          std::initializer_list<int> riders) {
    if (!buildScene(kLevel, folder, rows, arrows)) {
        return false;
    }
    if (riders.size() > 0) {
        ParallaxNode* parallax = loader->parallaxNode("Parallax");
        if (!parallax) {
            log("error: E01S01C01.plhs lacks the parallax node");
            return false;
        }
        // Attached before setUpCamp, whose lowering loop runs over every parallax entry; at a
        // vertical ratio of 1 a rider isn't lowered and keeps level with the camp.
        for (int id : riders) {
            parallax->attach(&node(id), {0, 1});
        }
    }
    return setUpCamp();
}

void CampLayer::saveCampNodes(std::initializer_list<int> more) {
    saveNodesInOrder({Telo, Hesk, Bird, Ludra, Jar, Sorn, Sun, Tent, LeftTree, RightTree, SunRay});
    for (int id : more) {
        savedAnimations.push_back(&node(id));
    }
}

// Meant to run once per layer: a second call would lower the nodes again and append a second set
// to places_.
bool CampLayer::setUpCamp() {
    parallax_ = loader->parallaxNode("Parallax");
    front01_ = loader->sprite("E01S01C01_front01");
    front02_ = loader->sprite("E01S01C01_front02");
    if (!parallax_ || !front01_ || !front02_) {
        log("error: E01S01C01.plhs lacks the parallax node or a foreground sprite");
        return false;
    }
    for (int id : {Telo, Hesk, Bird, Ludra, Jar, Sorn, Sun, SunRay, Tent}) {
        parallax_->attach(&node(id), {0, 1});
    }
    parallax_->attach(&node(LeftTree), {0, 1.3f});
    parallax_->attach(&node(RightTree), {0, 1.5f});
    // Each node starts as far below its place as its ratio will carry it during the drop.
    for (const ParallaxEntry& entry : parallax_->nodes()) {
        const Point p = entry.node->position();
        // LeftTree, at ratio 1.3, goes down by 0.3 * 1182 = 354.6 and RightTree, at 1.5, by 591; a
        // ratio of 1 changes nothing.
        entry.node->setPosition(p.x, float(double(p.y) - (double(entry.ratio.y) - 1) * kDrop));
    }
    // Read after the loop, so any lowering of the fronds is part of the places that resetFront
    // restores.
    front01Position_ = front01_->position();
    front02Position_ = front02_->position();
    node(LeftTree).setPosition(node(LeftTree).position() + Point{0, kLeftTreeRaise});
    // The ids run from 0 without gaps, so an id is also its index in places_. The raise of
    // LeftTree comes first and is therefore included.
    for (int id = Telo; id <= SunRay; ++id) {
        places_.push_back(node(id).position());
    }
    return true;
}

// Leaves the layer's scale and the fronds alone; frameSky and frameCamp set those.
void CampLayer::resetCamp() {
    parallax_->setPosition(0, 0);
    for (int id = Telo; id <= SunRay; ++id) {
        node(id).setPosition(places_.at(size_t(id)));
    }
    for (int id : {Telo, Hesk, Ludra, Sorn, LeftTree, RightTree}) {
        node(id).play("Idle1", Loop::Yes);
    }
    node(Bird).play("Idle0", Loop::Yes);
    node(Jar).play("Idle1", Loop::No);
    node(Sun).play("idle1", Loop::Yes);
    node(Tent).play("idle1", Loop::Yes);
    node(SunRay).play("Idle1", Loop::No);
    node(SunRay).setVisible(false);
    for (int id = Telo; id <= SunRay; ++id) {
        node(id).pause();
    }
    setPosition(0, 0);
}

// The drop starts from these numbers: -750 less the default sink of 430 gives kCampLayerY, -1180,
// and the parallax climbs from 0 to the kDrop that frameCamp sets.
void CampLayer::frameSky() {
    parallax_->setPosition(0, 0);
    setScale(0.668f);
    setPosition(position().x, -750);
    resetFront();
}

void CampLayer::frameCamp(float layerY) {
    setPosition(position().x, layerY);
    parallax_->setPosition(0, float(kDrop));
    setScale(1);
    resetFront();
}

void CampLayer::resetFront() {
    front01_->setPosition(front01Position_);
    front02_->setPosition(front02Position_);
    for (Sprite* front : {front01_, front02_}) {
        front->setScale(1);
        front->setColor(colors::kWhite);
    }
}

void CampLayer::restSunAndPalms() {
    for (int id : {Sun, SunRay}) {
        node(id).setPosition(origin() + kSunOffset);
    }
    node(Sun).play("idle1", Loop::Yes);
    node(SunRay).play("Idle1", Loop::No);
    node(SunRay).setVisible(false);
    node(LeftTree).setPosition(places_.at(size_t(LeftTree)));
    for (int id : {LeftTree, RightTree}) {
        node(id).play("Idle1", Loop::Yes);
    }
    for (int id : {Sun, SunRay, LeftTree, RightTree}) {
        node(id).pause();
    }
}

// The zoom starts at 12 s and takes 5, so `landed` runs at 17 s, 2 s after the parallax stops and
// 1 s before the fronds would finish. It is kept in a member because zoom needs it only then.
void CampLayer::dropIntoCamp(Callback<> landed, float zoomSink) {
    landed_ = std::move(landed);
    zoomSink_ = zoomSink;
    inChapter(parallax_, easeInOut(moveBy(15, {0, float(kDrop)}), 3));
    inChapter(parallax_, sequence(delay(12), call(this, &CampLayer::zoom)));
    inChapter(this, sequence(delay(5.8f), call(this, &CampLayer::startRayAnimation)));
}

void CampLayer::zoom() {
    inChapter(this, sequence(scaleTo(5, 1), call(landed_)));
    inChapter(this, moveBy(5, {0, -zoomSink_}));
    // The foreground passes out of the picture.
    inChapter(front02_, moveBy(6, {-200, -200}));
    inChapter(front01_, moveBy(6, {200, -200}));
    for (Sprite* front : {front01_, front02_}) {
        inChapter(front, scaleTo(6, 2));
        inChapter(front, tintTo(6, colors::kBlack));
    }
}

void CampLayer::startRayAnimation() {
    node(SunRay).setVisible(true);
    node(SunRay).resume();
}

void CampLayer::onBirdTouched(AnimationNode& bird) { bird_.onTouched(bird); }

// The layer is the host, so the bird's landing wait runs on it directly and not through inChapter.
void CampLayer::onBirdSectionEnd(const std::string& section) {
    bird_.onSectionEnd(node(Bird), section, *this);
}

void CampLayer::onJaraTouched(AnimationNode& jar) { react(jar, "Idle1", jarSound_); }

void CampLayer::onJarSectionEnd(const std::string& section) {
    if (section == "Idle1") {
        stillJar(node(Jar));
        listen(node(Jar), &CampLayer::onJaraTouched);
    }
}

// Null when the scene doesn't derive from CampQuiz, which is why showQuestion and removeQuestion
// do nothing there.
CampQuiz* CampLayer::quiz() const { return dynamic_cast<CampQuiz*>(storyScene()); }

void CampLayer::showQuestion() {
    if (CampQuiz* held = quiz()) {
        held->showQuestion();
    }
}

void CampLayer::removeQuestion() {
    if (CampQuiz* held = quiz()) {
        held->removeQuestion();
    }
}

QuestionManager* CampLayer::heldQuiz() const {
    CampQuiz* held = quiz();
    return held ? held->question() : nullptr;
}

// Callers must test heldQuiz() first, as it is used here without a check.
void CampLayer::answer(size_t bubble) {
    QuestionManager* held = heldQuiz();
    held->onBubbleTouched(held->bubble(bubble));
}

void CampLayer::answerOrReact(AnimationNode& child, size_t answerBubble, int bubble) {
    if (heldQuiz()) {
        answer(answerBubble);
    } else {
        react(child, "NT1");
    }
    endTurn(bubble);
}

// Outside the quiz, endTurn stands before the chapter test so that the turn ends in any chapter;
// swapped, a tap outside `turnChapter` would skip it.
void CampLayer::answerOrNext(AnimationNode& child, size_t answerBubble, int bubble,
                             int turnChapter) {
    if (heldQuiz()) {
        answer(answerBubble);
        endTurn(bubble);
    } else if (endTurn(bubble) && chapter() == turnChapter) {
        onNext();
    } else {
        react(child, "NT1");
    }
}

// The chapter's serial is noted at the start and compared in onChorusEnded, so a voice that ends
// in a later chapter doesn't run `then`.
void CampLayer::playChorus(const char* name, Callback<> then) {
    afterChorus_ = std::move(then);
    chorusChapter_ = EpisodeManager::sharedManager()->chapterSerial;
    AudioManager::sharedManager()->playNarration(
        languageVoice(name), Callback<const std::string&>(this, &CampLayer::onChorusEnded));
}

void CampLayer::onChorusEnded(const std::string&) {
    if (chorusChapter_ == EpisodeManager::sharedManager()->chapterSerial) {
        afterChorus_();
    }
}

// Jar and SunRay are left out: the jar wobbles on a tap, and the ray waits for startRayAnimation.
void CampLayer::wakeCamp() {
    using namespace camp;
    wake({Telo, Hesk, Ludra, Sorn});
    for (int id : {Sun, Tent, Bird, LeftTree, RightTree}) {
        node(id).resume();
    }
}

}  // namespace mokt
