/*
 * Keeps each prop in a cycle: it listens, a tap plays "Active1" once with a sound and drops the
 * touch, and the end of that section puts it to rest with its handler registered again. The scene
 * must pass section ends to propSectionEnded, or a tapped prop would not answer a second time.
 */
#include "episodes/common/CouncilLayer.h"

#include <algorithm>

namespace mokt {

void CouncilLayer::listenToProps() {
    for (int id : props_.cups) {
        listen(node(id), &CouncilLayer::onCupTouched);
    }
    for (int id : props_.lamps) {
        listen(node(id), &CouncilLayer::onFrontTouched);
    }
    listen(node(props_.window), &CouncilLayer::onWindowTouched);
}

void CouncilLayer::onCupTouched(AnimationNode& cup) { react(cup, "Active1", "E01S01C01_pot"); }

void CouncilLayer::onFrontTouched(AnimationNode& lamp) {
    react(lamp, "Active1", "E01S02C01_burningVessel");
}

void CouncilLayer::onWindowTouched(AnimationNode& window) {
    react(window, "Active1", props_.windowSound);
}

bool CouncilLayer::propSectionEnded(int id, const std::string& section) {
    const auto among = [id](const auto& ids) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (among(props_.cups)) {
        // Another section's end changes nothing, yet the prop's id still counts as handled and
        // true is returned.
        if (section == "Active1") {
            rest(node(id), &CouncilLayer::onCupTouched);
        }
    } else if (among(props_.lamps)) {
        if (section == "Active1") {
            rest(node(id), &CouncilLayer::onFrontTouched);
        }
    } else if (id == props_.window) {
        if (section == "Active1") {
            rest(node(id), &CouncilLayer::onWindowTouched);
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace mokt
