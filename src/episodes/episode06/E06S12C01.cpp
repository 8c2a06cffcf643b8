/*
 * Shows a close framing that widens during the first of three narrations, then stays wide for the
 * other two. The layer, two level sprites and four animated nodes all move in zoomOut, and
 * initChapter sets both the start and the end of those moves. The sprites' level positions, read
 * once in setUpLayer, are the base for both. Taps run apart from the chapters: a touched node
 * plays Active1, and OnAnimSectionEnd puts it back to idle and listens again.
 */
#include "episodes/episode06/E06S12C01.h"

#include "episodes/common/MusicSpan.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Bird, Clouds, Goat, FirstGrass, SecondGrass, Tree };

constexpr const char* kAnimalSheet = "E06S12C01_01_sh01.plist";
constexpr const char* kPlantSheet = "E06S12C01_02_sh02.plist";

// Where the close framing of the first chapter puts them, from the node origin.
constexpr Point kAnimalsOut{100, 0};
// The y of -10 is the same here as in kGrassIn, so the tufts slide in purely sideways, 100 from
// each side.
constexpr Point kFirstGrassOut{-100, -10};
constexpr Point kSecondGrassOut{100, -10};
// Where both tufts end.
constexpr Point kGrassIn{0, -10};

// The z values layer the scene: clouds behind at -5, the animals at 15, the second tuft and the
// tree at 20, and the first tuft in front at 25.
constexpr NodeRow kNodes[] = {
    {.id = Bird,
     .file = "Episode06/Scene12/E06S12C01_bird.sam",
     .sheet = kAnimalSheet,
     .z = 15,
     .offset = kAnimalsOut},
    {.id = Clouds,
     .file = "Episode06/Scene12/E06S12C01_clouds.sam",
     .sheet = kAnimalSheet,
     .z = -5},
    {.id = Goat,
     .file = "Episode06/Scene12/E06S12C01_goat.sam",
     .sheet = kAnimalSheet,
     .z = 15,
     .offset = kAnimalsOut},
    {.id = FirstGrass,
     .file = "Episode06/Scene12/E06S12C01_grass1.sam",
     .sheet = kPlantSheet,
     .z = 25,
     .offset = kFirstGrassOut},
    {.id = SecondGrass,
     .file = "Episode06/Scene12/E06S12C01_grass2.sam",
     .sheet = kPlantSheet,
     .z = 20,
     .offset = kSecondGrassOut},
    {.id = Tree, .file = "Episode06/Scene12/E06S12C01_tree.sam", .sheet = kPlantSheet, .z = 20},
};

constexpr const char* kMusic = "E06S11_12_MoktSad_DistantNey_Desert_Wind5";

// The bird is offered a tap before the goat and the tree, the grass before all of them.
constexpr int kBirdPriority = 5;
// A node's priority has to be given both in registerTouches and where OnAnimSectionEnd listens
// again, or the order of taps would change after the first reaction.
constexpr int kGrassPriority = -5;

constexpr float kWideScale = 0.5f;
constexpr Point kWideAt{-70, 0};
constexpr Point kFrontOut{100, 0};
constexpr Point kRockOut{-100, 0};

}  // namespace

bool E06S12C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S12C01.plhs", "Episode06/Scene12", kNodes, 0)) {
        return false;
    }
    front_ = loader->sprite("E06S12C01_front");
    rock_ = loader->sprite("E06S12C01_rock");
    // Both sprites are used without further checks in initChapter and zoomOut, so a level file
    // lacking either one has to fail the setup here.
    if (!front_ || !rock_) {
        log("error: E06S12C01.plhs lacks E06S12C01_front or E06S12C01_rock");
        return false;
    }
    // Read before any chapter shifts the sprites. Working from these stored values, a return to
    // chapter 0 puts the front 100 to the right again instead of adding another 100.
    frontPosition_ = front_->position();
    rockPosition_ = rock_->position();
    musicId_ = AudioManager::sharedManager()->playTransitionalMusic(kMusic, false);
    return true;
}

void E06S12C01Layer::registerTouches() {
    listen(node(Bird), &E06S12C01Layer::onBirdTouched, kBirdPriority);
    listen(node(Goat), &E06S12C01Layer::onGoatTouched);
    listen(node(FirstGrass), &E06S12C01Layer::onGrassTouched, kGrassPriority);
    listen(node(SecondGrass), &E06S12C01Layer::onGrassTouched, kGrassPriority);
    listen(node(Tree), &E06S12C01Layer::onTreeTouched);
}

void E06S12C01Layer::initAnimations() {
    // The clouds are set to loop but held; startAnimations resumes them with the other nodes.
    if (chapter() == 0) {
        node(Clouds).play("Idle1", Loop::Yes);
        node(Clouds).pause();
    }
}

void E06S12C01Layer::startAnimations() {
    for (int id : {Bird, Clouds, Goat, FirstGrass, SecondGrass, Tree}) {
        node(id).resume();
    }
}

void E06S12C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        setScale(1);
        setPosition(0, 0);
        front_->setPosition(frontPosition_.x + kFrontOut.x, front_->position().y);
        rock_->setPosition(rockPosition_ + kRockOut);
        node(Bird).setPosition(origin() + kAnimalsOut);
        node(Goat).setPosition(origin() + kAnimalsOut);
        node(SecondGrass).setPosition(origin() + kSecondGrassOut);
        node(FirstGrass).setPosition(origin() + kFirstGrassOut);
        break;
    // These are the targets of zoomOut. If the narration ends before the moves do, whatever
    // distance is left is covered here in one step.
    case 1:
    case 2:
        setScale(kWideScale);
        setPosition(kWideAt);
        front_->setPosition(frontPosition_.x, front_->position().y);
        rock_->setPosition(rockPosition_);
        node(Bird).setPosition(origin());
        node(Goat).setPosition(origin());
        node(SecondGrass).setPosition(origin() + kGrassIn);
        node(FirstGrass).setPosition(origin() + kGrassIn);
        break;
    }
}

void E06S12C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E06S12C01Layer::onNext);
        zoomOut();
        break;
    case 1:
    case 2:
        narrate(&E06S12C01Layer::onNext);
        break;
    }
}

// The camera pulls back while the props come in from the sides; all of it ends with the
// chapter, whose successor starts from the end framing.
void E06S12C01Layer::zoomOut() {
    // The props settle three seconds before the camera with either pair of times: 10 against 13,
    // or 21 against 24.
    const float camera = englishOr(13.0f, 24.0f);
    const float props = englishOr(10.0f, 21.0f);
    inChapter(this, scaleTo(camera, kWideScale));
    inChapter(this, moveTo(camera, kWideAt));
    inChapter(front_, moveTo(props, frontPosition_));
    inChapter(&node(Bird), moveTo(props, origin()));
    inChapter(&node(Goat), moveTo(props, origin()));
    inChapter(&node(SecondGrass), moveTo(props, origin() + kGrassIn));
    inChapter(&node(FirstGrass), moveTo(props, origin() + kGrassIn));
    inChapter(rock_, moveTo(props, rockPosition_));
}

void E06S12C01Layer::onBirdTouched(AnimationNode& bird) {
    // OnAnimSectionEnd tests for the name Active1, so a reaction using another section would never
    // be returned to idle there. The same holds for the goat, the grass and the tree.
    react(bird, "Active1", "E06S16C01_BirdRtoL");
}

void E06S12C01Layer::onGoatTouched(AnimationNode& goat) {
    react(goat, "Active1", "E06S12C01_goat");
}

void E06S12C01Layer::onGrassTouched(AnimationNode& grass) {
    react(grass, "Active1", "E01S10C01_bush");
}

void E06S12C01Layer::onTreeTouched(AnimationNode& tree) {
    react(tree, "Active1", "E01S02C01_tree");
}

void E06S12C01Layer::OnAnimSectionEnd(int id, const std::string&) {
    // The range test comes before node(id), so an id outside the enum is not looked up. It relies
    // on Bird being the first id and Tree the last; a node added after Tree would be ignored.
    // Clouds takes no taps and has nothing to restore.
    if (id == Clouds || id < Bird || id > Tree || node(id).currentSection() != "Active1") {
        return;
    }
    // Leaving Active1 first means that the ends of the idle loop fail the test above and do not
    // register the touch again.
    node(id).play("Idle1", Loop::Yes);
    switch (id) {
    case Bird:
        listen(node(Bird), &E06S12C01Layer::onBirdTouched, kBirdPriority);
        break;
    case Goat:
        listen(node(Goat), &E06S12C01Layer::onGoatTouched);
        break;
    case FirstGrass:
    case SecondGrass:
        listen(node(id), &E06S12C01Layer::onGrassTouched, kGrassPriority);
        break;
    case Tree:
        listen(node(Tree), &E06S12C01Layer::onTreeTouched);
        break;
    }
}

void E06S12C01Layer::beforeLeaveScene() {
    // The music came from the scene before and ends here.
    stopTransitionalMusicOutside(5, {"E06Scene11", "E06Scene12"}, musicId_);
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
