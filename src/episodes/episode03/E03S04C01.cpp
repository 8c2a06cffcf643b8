#include "episodes/episode03/E03S04C01.h"

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { DrunkMan, WalkingMan, PrayerWoman, Statue };

constexpr const char* kSheet = "E03S04C01_01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = DrunkMan,
     .file = "Episode03/Scene04/E03S04C01_drunkMan.sam",
     .sheet = kSheet,
     .loop = Loop::No},
    {.id = PrayerWoman, .file = "Episode03/Scene04/E03S04C01_prayerWoman.sam", .sheet = kSheet},
    {.id = Statue, .file = "Episode03/Scene04/E03S04C01_statu.sam", .sheet = kSheet},
    {.id = WalkingMan, .file = "Episode03/Scene04/E03S04C01_wMan.sam", .sheet = kSheet},
};

void playEffect(const char* sound) { AudioManager::sharedManager()->playEffect(sound); }

}  // namespace

bool E03S04C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E03S04C01.plhs", "Episode03/Scene04", kNodes, 0)) {
        return false;
    }
    saveNodesInOrder({DrunkMan, WalkingMan, PrayerWoman, Statue});
    return true;
}

// The walking man is only passing by: he takes no tap.
void E03S04C01Layer::registerTouches() {
    listen(node(DrunkMan), &E03S04C01Layer::onDrunkManTouched);
    listen(node(PrayerWoman), &E03S04C01Layer::onPrayerWomanTouched);
    listen(node(Statue), &E03S04C01Layer::onStatuTouched);
}

void E03S04C01Layer::startAnimations() {
    for (int id : {DrunkMan, WalkingMan, PrayerWoman, Statue}) {
        node(id).resume();
    }
}

void E03S04C01Layer::startChapter() {
    SceneLayer::startChapter();
    narrate(&E03S04C01Layer::onNext);
}

void E03S04C01Layer::onDrunkManTouched(AnimationNode& man) {
    react(man, "Active1", "E03S04C01_badManLaughing");
}

void E03S04C01Layer::onPrayerWomanTouched(AnimationNode& woman) { react(woman, "Active1"); }

void E03S04C01Layer::onStatuTouched(AnimationNode& statue) { react(statue, "Active1"); }

void E03S04C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case DrunkMan:
        // He sips and rests by turns, for as long as the scene stays; a laugh puts one
        // round of "Active2" in between, after which he can be tapped again.
        if (section == "Active1") {
            playEffect("E03S04C01_gaspsWoman");
            node(DrunkMan).play("Active2", Loop::Yes);
        } else if (section == "Active2") {
            node(DrunkMan).play("Idle1", Loop::No);
            listen(node(DrunkMan), &E03S04C01Layer::onDrunkManTouched);
        } else if (section == "Idle1") {
            playEffect("E03S04C01_badManDrinkngWine");  // the sound file's own spelling
            node(DrunkMan).play("Idle2", Loop::No);
        } else if (section == "Idle2") {
            node(DrunkMan).play("Idle1", Loop::No);
        }
        break;
    case WalkingMan:
        node(WalkingMan).pause();
        break;
    case PrayerWoman:
        if (section == "Active1") {
            rest(node(PrayerWoman), &E03S04C01Layer::onPrayerWomanTouched);
        }
        break;
    case Statue:
        if (section == "Active1") {
            rest(node(Statue), &E03S04C01Layer::onStatuTouched);
        }
        break;
    }
}

}  // namespace mokt
