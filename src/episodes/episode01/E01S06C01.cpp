/*
 * Three narrations run over a walk that keeps its own time. startAnimations sets the nodes going
 * in a one-shot section, and the end of Vestra's moves nearly everyone into the walking loop.
 * Chapters 0 and 1 pass to the next through the layer's onNext; in chapter 2 the layer hands over
 * to the scene object, which waits and then calls its own onNext.
 */
#include "episodes/episode01/E01S06C01.h"

#include "platform/actions/Actions.h"
#include "platform/render/SpriteFrame.h"

namespace mokt {
namespace {

// startAnimations and OnAnimSectionEnd loop from Vestra to Front by number. A new id has to stand
// between these two and needs a row in kNodes, as node() is called for each value.
enum NodeId {
    Vestra,
    DonkeyShadow,
    Husband,
    Cloud,
    Dust1,
    Dust2,
    Sun,
    SunGlow,
    Ground1,
    Ground2,
    Ground3,
    Ground4,
    Front
};

constexpr const char* kSheet = "E01S06C01_01_sh01.plist";
constexpr const char* kGlowSheet = "E01S06C01_02_sh02.plist";

// Every node sets off once ("Active1") when the first chapter starts.
constexpr NodeRow settingOff(int id, const char* file, int z, const char* sheet = kSheet) {
    // Loop::No matters: the section has to end for OnAnimSectionEnd to start the walk. The z
    // values stack the picture from Ground4 at 0 up to SunGlow at 150.
    return {.id = id,
            .file = file,
            .sheet = sheet,
            .section = "Active1",
            .loop = Loop::No,
            .z = z,
            .parent = Parent::Layer};
}

// In the order they are made.
constexpr NodeRow kNodes[] = {
    settingOff(DonkeyShadow, "Episode01/Scene06/E01S06C01_donkeyShadow.sam", 80),
    settingOff(Vestra, "Episode01/Scene06/E01S06C01_vestra.sam", 80),
    settingOff(Cloud, "Episode01/Scene06/E01S06C01_cloud.sam", 70),
    settingOff(Dust1, "Episode01/Scene06/E01S06C01_dust01.sam", 60),
    settingOff(Dust2, "Episode01/Scene06/E01S06C01_dust02.sam", 60),
    settingOff(Front, "Episode01/Scene06/E01S06C01_front.sam", 100),
    // The file name is spelt so in the scene's assets.
    settingOff(Husband, "Episode01/Scene06/E01S06C01_hasbund.sam", 50),
    settingOff(Sun, "Episode01/Scene06/E01S06C01_sun.sam", 40),
    settingOff(Ground1, "Episode01/Scene06/E01S06C01_ground01.sam", 30),
    settingOff(Ground2, "Episode01/Scene06/E01S06C01_ground02.sam", 20),
    settingOff(Ground3, "Episode01/Scene06/E01S06C01_ground03.sam", 10),
    settingOff(Ground4, "Episode01/Scene06/E01S06C01_ground04.sam", 0),
    settingOff(SunGlow, "Episode01/Scene06/E01S06C01_sunEffect.sam", 150, kGlowSheet),
};

constexpr float kLastWait = 3;

}  // namespace

E01S06C01Layer::~E01S06C01Layer() { SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet); }

bool E01S06C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S06C01.plhs", "Episode01/Scene06", kNodes, 0)) {
        return false;
    }
    saveNodesInOrder({Vestra, DonkeyShadow, Husband, Cloud, Dust1, Dust2, Sun, SunGlow, Ground1,
                      Ground2, Ground3, Ground4, Front});
    return true;
}

void E01S06C01Layer::startAnimations() {
    for (int id = Vestra; id <= Front; ++id) {
        node(id).resume();
    }
}

void E01S06C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
    case 1:
        narrate(&E01S06C01Layer::onNext);
        break;
    case 2:
        // The follow-up belongs to E01S06C01, not to the layer, so the scene is needed by its own
        // type. If the cast gives null, no narration is added.
        if (auto* scene = dynamic_cast<E01S06C01*>(storyScene())) {
            scene->addNarrationText(Callback<>(scene, &E01S06C01::onLastNarrationEnd));
        }
        break;
    }
}

void E01S06C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (section != "Active1") {
        return;
    }
    // Vestra's end sets the pace for twelve nodes at once, so they fall into step even if their
    // own "Active1" is shorter or longer. The end of the husband's section, for one, changes
    // nothing. The glow waits for its own end.
    if (id == Vestra) {
        // The set-off is over: everyone but the sun's glow walks on.
        for (int other = Vestra; other <= Front; ++other) {
            if (other != SunGlow) {
                node(other).play("Idle1", Loop::Yes);
            }
        }
    } else if (id == SunGlow) {
        node(SunGlow).play("Idle1", Loop::Yes);
    }
}

void E01S06C01::onLastNarrationEnd() {
    // Through the layer's chapter actions, so that a chapter button stops the wait.
    if (auto* layer = static_cast<E01S06C01Layer*>(mainLayer.get())) {
        // The action runs on the scene but is entered through the layer, which is why the layer
        // makes inChapter public. After 3 seconds the scene's onNext is called.
        layer->inChapter(this, sequence(delay(kLastWait), call(this, &E01S06C01::onNext)));
    }
}

}  // namespace mokt
