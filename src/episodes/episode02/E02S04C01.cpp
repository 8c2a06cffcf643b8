/*
 * Lets six animals of a twelve-node scene answer a tap while clouds drift behind a read narration.
 * registerTouches decides who listens, startAnimations resumes the nodes and sets the drift going,
 * and startChapter reads the narration, which leads on through onNext. A tap plays "Active1" with
 * the sound soundOf picks; when that section ends, OnAnimSectionEnd brings the animal to rest with
 * its handler again. driftOrigin_ and drift_ outlive a chapter, so the clouds do not jump when the
 * next one begins.
 */
#include "episodes/episode02/E02S04C01.h"

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// registerTouches and startAnimations loop from FirstBird to FifthSheep, so a new id must stay
// inside that range and needs a row in kNodes.
enum NodeId {
    FirstBird,
    SecondBird,
    ThirdBird,
    Bred,
    Clouds,
    FirstDust,
    SecondDust,
    FirstSheep,
    SecondSheep,
    ThirdSheep,
    FourthSheep,
    FifthSheep,
};

constexpr const char* kSheet = "E02S04C01_sh01.plist";
constexpr int kCloudsZ = -4;

// In the order they are made.
constexpr NodeRow kNodes[] = {
    {.id = Clouds,
     .file = "Episode02/Scene04/E02S04C01_clouds.sam",
     .sheet = kSheet,
     .z = kCloudsZ},
    {.id = SecondDust, .file = "Episode02/Scene04/E02S04C01_dust02.sam", .sheet = kSheet},
    {.id = Bred, .file = "Episode02/Scene04/E02S04C01_bred.sam", .sheet = kSheet},
    {.id = FifthSheep, .file = "Episode02/Scene04/E02S04C01_sheep05.sam", .sheet = kSheet},
    {.id = FourthSheep, .file = "Episode02/Scene04/E02S04C01_sheep04.sam", .sheet = kSheet},
    {.id = ThirdSheep, .file = "Episode02/Scene04/E02S04C01_sheep03.sam", .sheet = kSheet},
    {.id = SecondSheep, .file = "Episode02/Scene04/E02S04C01_sheep02.sam", .sheet = kSheet},
    {.id = FirstSheep, .file = "Episode02/Scene04/E02S04C01_sheep01.sam", .sheet = kSheet},
    {.id = FirstDust, .file = "Episode02/Scene04/E02S04C01_dust01.sam", .sheet = kSheet},
    {.id = FirstBird, .file = "Episode02/Scene04/E02S04C01_bird01.sam", .sheet = kSheet},
    {.id = SecondBird, .file = "Episode02/Scene04/E02S04C01_bird02.sam", .sheet = kSheet},
    {.id = ThirdBird, .file = "Episode02/Scene04/E02S04C01_bird03.sam", .sheet = kSheet},
};

// The clouds drift 15 points a second and, past 450 points, start again 580 to the left.
constexpr Point kDriftStep{15, 0};
constexpr float kDriftStepSeconds = 1;
constexpr float kDriftReach = 450;
constexpr float kDriftRestart = 580;

// The default serves the sheep: the callers pass only the three birds and FirstSheep.
const char* soundOf(int id) {
    switch (id) {
    case FirstBird:
        return "E02S04C01_BirdLToR";
    case SecondBird:
    case ThirdBird:
        return "E02S04C01_BirdRToL";
    default:
        return "E02S04C01_Sheep01";
    }
}

}  // namespace

bool E02S04C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E02S04C01.plhs", "Episode02/Scene04", kNodes, 0)) {
        return false;
    }
    saveNodesInOrder({FirstBird, SecondBird, ThirdBird, Bred, Clouds, FirstDust, SecondDust,
                      FirstSheep, SecondSheep, ThirdSheep, FourthSheep, FifthSheep});
    return true;
}

void E02S04C01Layer::registerTouches() {
    // All nodes are cleared first, so only the six listed below can be tapped, whatever was
    // listening before.
    for (int id = FirstBird; id <= FifthSheep; ++id) {
        node(id).unregisterTouch();
    }
    listen(node(FirstBird), &E02S04C01Layer::OnBird01Touched);
    listen(node(SecondBird), &E02S04C01Layer::OnBirdTouched);
    listen(node(ThirdBird), &E02S04C01Layer::OnBirdTouched);
    for (int id : {FirstSheep, SecondSheep, ThirdSheep}) {
        listen(node(id), &E02S04C01Layer::OnSheepTouched);
    }
}

void E02S04C01Layer::startAnimations() {
    for (int id = FirstBird; id <= FifthSheep; ++id) {
        node(id).resume();
    }
    // A later chapter keeps the drift that runs: a second one would double its speed.
    if (drift_ && drift_->target()) {
        return;
    }
    // Read before the first step moves the clouds: onCloudsStep measures both the limit and the
    // restart from this point.
    driftOrigin_ = node(Clouds).position();
    drift_ = node(Clouds).runAction(repeatForever(sequence(
        moveBy(kDriftStepSeconds, kDriftStep), call(this, &E02S04C01Layer::onCloudsStep))));
}

void E02S04C01Layer::onCloudsStep() {
    AnimationNode& clouds = node(Clouds);
    // Checked once after each step of 15. From the origin, step 30 reaches exactly 450 and goes
    // on; step 31 reaches 465 and jumps to -580. From there a lap takes 69 steps, to 455.
    if (clouds.position().x > driftOrigin_.x + kDriftReach) {
        clouds.setPosition(driftOrigin_.x - kDriftRestart, driftOrigin_.y);
    }
}

void E02S04C01Layer::startChapter() {
    SceneLayer::startChapter();
    narrate(&E02S04C01Layer::onNext);
}

void E02S04C01Layer::OnBird01Touched(AnimationNode& bird) {
    react(bird, "Active1", soundOf(FirstBird));
}

void E02S04C01Layer::OnBirdTouched(AnimationNode& bird) {
    react(bird, "Active1", soundOf(bird.nodeId()));
}

void E02S04C01Layer::OnSheepTouched(AnimationNode& sheep) {
    react(sheep, "Active1", soundOf(FirstSheep));
}

void E02S04C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Only the tap reaction needs an ending; the other sections go on untouched.
    if (section != "Active1") {
        return;
    }
    switch (id) {
    case FirstBird:
        rest(node(id), &E02S04C01Layer::OnBird01Touched);
        break;
    case SecondBird:
    case ThirdBird:
        rest(node(id), &E02S04C01Layer::OnBirdTouched);
        break;
    case FirstSheep:
    case SecondSheep:
    case ThirdSheep:
        rest(node(id), &E02S04C01Layer::OnSheepTouched);
        break;
    }
}

}  // namespace mokt
