/*
 * Drives the bird by the name of the section it plays. onTouched starts a flight or a startle and
 * drops the tap handler; onSectionEnd picks what follows and calls listen_ once the bird rests
 * again. A flight runs from its flying section through a random wait and its landing to Idle0,
 * while a startle leads from Idle0 to Idle2, or from Idle2 to Idle4.
 */
#include "episodes/common/CampBird.h"

#include <ctime>

#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// Pairs a flying section with the landing that must follow it; both are matched by exact name.
struct Flight {
    const char* flying;
    const char* landing;
};

constexpr Flight kFlights[] = {
    {"Active1", "Active1_2"},
    {"Active2", "Active2_2"},
    {"Active3", "Active3_2"},
    {"Active4", "Active4_2"},
};

const Flight* flightOf(const std::string& section) {
    for (const Flight& flight : kFlights) {
        if (section == flight.flying) {
            return &flight;
        }
    }
    return nullptr;
}

bool isLanding(const std::string& section) {
    for (const Flight& flight : kFlights) {
        if (section == flight.landing) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CampBird::onTouched(AnimationNode& bird) {
    // Seeded with the second at every tap: two taps within one second draw alike.
    Chance& chance = Chance::shared();
    chance.seed48(long(std::time(nullptr)));
    const bool flies = chance.next48() % 2 == 1;
    AudioManager* audio = AudioManager::sharedManager();
    const std::string& section = bird.currentSection();
    if (section == "Idle0") {
        audio->playEffect(flies ? "E01S01C01_birdFlying" : "E01S01C01_birdHit");
        bird.play(flies ? "Active1" : "Idle1", Loop::No);
    } else if (section == "Idle2") {
        audio->playEffect(flies ? "E01S01C01_birdFlying" : "E01S01C01_birdHit");
        bird.play(flies ? "Active2" : "Idle3", Loop::No);
    } else if (section == "Idle4") {
        audio->playEffect("E01S01C01_birdFlying");
        bird.play("Active3", Loop::No);
    }
    // Dropped so that a tap can't interrupt the flight or startle just begun. The bird stays deaf
    // until a branch of onSectionEnd calls listen_.
    bird.unregisterTouch();
}

void CampBird::onSectionEnd(AnimationNode& bird, const std::string& section, Node& host) {
    if (flightOf(section)) {
        bird.pause();
        const float wait = float(Chance::shared().nextUnseeded() % 15 + 15);
        WeakRef<AnimationNode> flown = &bird;
        // The bird may be gone or back on another section when this call comes. The weak reference
        // covers the first case; looking up the current section covers the second, as a bird on
        // Idle0 has no flight and is left alone.
        host.runAction(sequence(delay(wait), call(Callback<>::function([flown] {
                                    // The landing of the flight it is in by then, if any.
                                    AnimationNode* b = flown.get();
                                    if (const Flight* now =
                                            b ? flightOf(b->currentSection()) : nullptr) {
                                        b->play(now->landing, Loop::No);
                                    }
                                }))));
    } else if (isLanding(section)) {
        bird.play("Idle0", Loop::Yes);
        listen_(bird);
    } else if (section == "Idle1") {
        bird.play("Idle2", startled_);
        listen_(bird);
    } else if (section == "Idle3") {
        bird.play("Idle4", Loop::No);
        listen_(bird);
    } else if (section == "Idle5") {
        bird.play("Idle6", Loop::No);
        listen_(bird);
    }
}

}  // namespace mokt
