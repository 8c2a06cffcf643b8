#include "episodes/episode01/E01S01C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"

namespace mokt {
namespace {

enum NodeId { Telo, Hesk, Bird, Ludra, Jar, Sorn, Sun, Tent, LeftTree, RightTree, SunRay };
enum BubbleId { TeloBubble, HeskBubble, SornBubble };

constexpr const char* kPeople = "E01S01C01_01_sh01.plist";
constexpr const char* kRay = "E01S01C01_02_sh02.plist";
constexpr const char* kProps = "E01S01C01_03_sh03.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E01S01C01_hesk", .sheet = kPeople},
    {.id = Telo, .voiced = "E01S01C01_telo", .sheet = kPeople},
    campBirdRow(Bird),
    {.id = Ludra, .file = "Episode01/Scene01/E01S01C01_ludra.sam", .sheet = kPeople},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E01S01C01_sorn", .sheet = kPeople},
    {.id = Sun,
     .file = "Episode01/Scene01/E01S01C01_sun.sam",
     .sheet = kProps,
     .section = "idle1",
     .offset = {-50, 350}},
    campTentRow(Tent),
    {.id = LeftTree,
     .file = "Episode01/Scene01/E01S01C01_leftTree.sam",
     .sheet = kProps,
     .z = 20,
     .offset = {-80, 20}},
    {.id = RightTree,
     .file = "Episode01/Scene01/E01S01C01_rightTree.sam",
     .sheet = kProps,
     .z = 20,
     .offset = {5, 825}},
    {.id = SunRay,
     .file = "Episode01/Scene01/E01S01C01_sunRay.sam",
     .sheet = kRay,
     .loop = Loop::No,
     .z = 50,
     .offset = {-50, 350},
     .hidden = true},
};

// How far the camera drops, and how the trees' ratios spread them along the way.
constexpr double kDrop = 1182;

struct Line {
    int chapter;
    const char* section;
};

}  // namespace

E01S01C01Layer::E01S01C01Layer()
    : bird_([this](AnimationNode& bird) { listen(bird, &E01S01C01Layer::onBirdTouched); }) {}

bool E01S01C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S01C01.plhs", "Episode01/Scene01", kNodes, 3)) {
        return false;
    }
    parallax_ = loader->parallaxNode("Parallax");
    if (!parallax_ || !fronts_.find(*loader)) {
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
        entry.node->setPosition(p.x, float(double(p.y) - (double(entry.ratio.y) - 1) * kDrop));
    }
    node(LeftTree).setPosition(node(LeftTree).position() + Point{0, 300});
    return true;
}

void E01S01C01Layer::registerTouches() {
    listen(node(Telo), &E01S01C01Layer::onTeloTouched);
    listen(node(Hesk), &E01S01C01Layer::onHeskTouched);
    listen(node(Ludra), &E01S01C01Layer::onLudraTouched);
    listen(node(Sorn), &E01S01C01Layer::onSornTouched);
    listen(node(Jar), &E01S01C01Layer::onJaraTouched);
    listen(node(Bird), &E01S01C01Layer::onBirdTouched);
}

void E01S01C01Layer::startAnimations() {
    for (int id : {Telo, Hesk, Ludra, Sorn}) {
        if (node(id).currentSection() == "Idle1") {
            node(id).resume();
        } else {
            node(id).play("Idle1", Loop::Yes);
        }
    }
    for (int id : {Sun, Tent, Bird, LeftTree, RightTree}) {
        node(id).resume();
    }
}

void E01S01C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:  // high in the sky, the whole drop ahead
        parallax_->setPosition(0, 0);
        setScale(0.668f);
        setPosition(position().x, -750);
        fronts_.reset();
        break;
    case 1:  // where the drop ends
        setPosition(position().x, -1180);
        parallax_->setPosition(0, float(kDrop));
        setScale(1);
        fronts_.reset();
        break;
    }
}

void E01S01C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        moveDown();
        break;
    case 1:
    case 3:
    case 6:
        showTeloText();
        break;
    case 2:
    case 4:
    case 7:
        showHeskText();
        break;
    case 5:
        showSornText();
        break;
    }
}

void E01S01C01Layer::moveDown() {
    inChapter(parallax_, easeInOut(moveBy(15, {0, float(kDrop)}), 3));
    inChapter(parallax_, sequence(delay(12), call(this, &E01S01C01Layer::zoom)));
    inChapter(this, sequence(delay(5.8f), call(this, &E01S01C01Layer::startRayAnimation)));
}

void E01S01C01Layer::zoom() {
    inChapter(this, sequence(scaleTo(5, 1), call(this, &E01S01C01Layer::onTeloTurn)));
    inChapter(this, moveBy(5, {0, -430}));
    // The foreground passes out of the picture.
    fronts_.moveOut(6, [this](Node* front, Action* move) { inChapter(front, move); });
}

void E01S01C01Layer::startRayAnimation() {
    node(SunRay).setVisible(true);
    node(SunRay).resume();
}

void E01S01C01Layer::showTeloText() {
    AnimationNode& hesk = node(Hesk);
    if (hesk.currentSection() == "Idle2" || hesk.currentSection() == "NT2") {
        hesk.play("Idle1", Loop::Yes);
    }
    constexpr Line kLines[] = {{1, "Active1"}, {3, "Active2"}, {6, "Active3"}};
    for (const Line& line : kLines) {
        if (chapter() == line.chapter) {
            say(&E01S01C01Layer::onHeskTurn, ArrowRightEnd, {119, 215});
            node(Telo).play(line.section, Loop::No);
        }
    }
}

void E01S01C01Layer::showHeskText() {
    switch (chapter()) {
    case 2:
        say(&E01S01C01Layer::onTeloTurn, ArrowLeftEnd, {322, 253});
        node(Hesk).play("Active1", Loop::No);
        break;
    case 4:
        say(&E01S01C01Layer::onSornTurn, ArrowLeftEnd, {322, 253});
        node(Hesk).play("Active2", Loop::No);
        break;
    case 7:
        say(&E01S01C01Layer::onNext, ArrowLeftEnd, {322, 253});
        node(Hesk).play("Active3", Loop::No);
        break;
    }
}

void E01S01C01Layer::showSornText() {
    if (chapter() == 5) {
        say(&E01S01C01Layer::onTeloTurn, ArrowLeftThird, {371, 203});
        node(Sorn).play("Active1", Loop::No);
        node(Hesk).play("Idle2", Loop::Yes);
    }
}

void E01S01C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E01S01C01Layer::onTeloSmallBubbleTouched);
}

void E01S01C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E01S01C01Layer::onHeskSmallBubbleTouched);
}

void E01S01C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E01S01C01Layer::onSornSmallBubbleTouched);
}

void E01S01C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E01S01C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E01S01C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E01S01C01Layer::onTeloTouched(AnimationNode& telo) {
    if (endTurn(TeloBubble)) {
        onNext();
    } else if (telo.currentSection() == "Idle1") {
        react(telo, "NT1");
    }
}

void E01S01C01Layer::onHeskTouched(AnimationNode& hesk) {
    const bool hisChapter = chapter() == 1 || chapter() == 3 || chapter() == 6;
    if (endTurn(HeskBubble) && hisChapter) {
        onNext();
    } else if (hesk.currentSection() == "Idle1") {
        react(hesk, "NT1");
    } else if (hesk.currentSection() == "Idle2") {
        react(hesk, "NT2");
    }
}

void E01S01C01Layer::onSornTouched(AnimationNode& sorn) {
    if (endTurn(SornBubble) && chapter() == 4) {
        onNext();
    } else if (sorn.currentSection() == "Idle1") {
        react(sorn, "NT1");
    }
}

void E01S01C01Layer::onLudraTouched(AnimationNode& ludra) { react(ludra, "NT1"); }

void E01S01C01Layer::onJaraTouched(AnimationNode& jar) { react(jar, "Idle1", "E01S01C01_pot"); }

void E01S01C01Layer::onBirdTouched(AnimationNode& bird) { bird_.onTouched(bird); }

void E01S01C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    const bool line = section == "Active1" || section == "Active2" || section == "Active3";
    switch (id) {
    case Telo:
        if (line || section == "NT1") {
            rest(node(Telo), &E01S01C01Layer::onTeloTouched);
        }
        break;
    case Hesk:
        if (line || section == "NT1") {
            rest(node(Hesk), &E01S01C01Layer::onHeskTouched);
        } else if (section == "NT2") {
            rest(node(Hesk), &E01S01C01Layer::onHeskTouched, "Idle2");
        }
        break;
    case Bird:
        bird_.onSectionEnd(node(Bird), section, *this);
        break;
    case Ludra:
        if (section == "NT1") {
            rest(node(Ludra), &E01S01C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        if (section == "Idle1") {
            // It stands still on its first frame until it is tapped again.
            stillJar(node(Jar));
            listen(node(Jar), &E01S01C01Layer::onJaraTouched);
        }
        break;
    case Sorn:
        if (section == "Active1" || section == "NT1") {
            rest(node(Sorn), &E01S01C01Layer::onSornTouched);
        }
        break;
    }
}

}  // namespace mokt
