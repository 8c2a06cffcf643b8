#include "episodes/common/CampCat.h"

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// Plays a section once; the node stops listening until it ends.
void playOnce(AnimationNode& n, const char* section) {
    n.play(section, Loop::No);
    n.unregisterTouch();
}

}  // namespace

void CampCat::onCatTouched(AnimationNode& cat, AnimationNode& bird) {
    AudioManager* audio = AudioManager::sharedManager();
    if (cat.currentSection() == "Idle1") {
        audio->playEffect(sounds_.stretch);
        playOnce(cat, "Active1");
    } else if (cat.currentSection() == "Idle2" && !birdAway_) {
        // The bird is heard taking off first, the cat's spring after it.
        playOnce(cat, "Active2");
        bird.play("Active1", Loop::No);
        audio->playEffect(sounds_.birdFlight);
        audio->playEffect(sounds_.pounce);
    }
}

void CampCat::onBirdTouched(AnimationNode& bird) {
    if (bird.currentSection() != "Idle1") {
        return;
    }
    AudioManager::sharedManager()->playEffect(sounds_.birdFlight);
    playOnce(bird, "Active2");
    birdAway_ = true;
}

void CampCat::onCatSectionEnd(AnimationNode& cat, const std::string& section) {
    if (section == "Active1") {  // crouching now
        cat.play("Idle2", Loop::Yes);
        listenCat_(cat);
    } else if (section == "Active2") {
        cat.play("Active3", Loop::No);
        cry_ = AudioManager::sharedManager()->playEffect(sounds_.cry);
    } else if (section == "Active3") {
        fallQuiet();
        cat.play("Idle1", Loop::Yes);
        listenCat_(cat);
    }
}

void CampCat::onBirdSectionEnd(AnimationNode& bird, const std::string& section) {
    if (section == "Active1") {  // chased off by the cat, and back
        birdAway_ = false;
        bird.play("Idle1", Loop::Yes);
        listenBird_(bird);
    } else if (section == "Active2") {  // flown off at a tap, and back
        birdAway_ = false;
        // Its rest runs once after such a flight and then holds its last frame.
        bird.play("Idle1", Loop::No);
        listenBird_(bird);
    }
}

void CampCat::fallQuiet() {
    if (cry_ != -1) {
        AudioManager::sharedManager()->stopEffect(cry_);
        cry_ = -1;
    }
}

}  // namespace mokt
