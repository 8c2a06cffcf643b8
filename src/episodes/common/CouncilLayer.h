#pragma once
// The council room where Dorvek, Miskel and Tarnol meet, in more than one episode: three cups,
// two lamps and a window stand around the men and answer a tap each with a sound, listening
// again when their answer has played. A council scene names the props' ids in its table and
// its window's sound; the men and their lines are its own.

#include <array>
#include <string>

#include "episodes/common/SceneLayer.h"

namespace mokt {

class CouncilLayer : public SceneLayer {
public:
    struct Props {
        std::array<int, 3> cups;
        std::array<int, 2> lamps;
        int window;
        // Each council's window has its own recording.
        const char* windowSound;
    };

    explicit CouncilLayer(const Props& props) : props_(props) {}

protected:
    // The cups, the lamps and the window listen for taps, after the men.
    void listenToProps();
    void onCupTouched(AnimationNode& cup);
    void onFrontTouched(AnimationNode& lamp);
    void onWindowTouched(AnimationNode& window);
    // A prop's answer ended: it rests again and listens; false when `id` is none of the props.
    bool propSectionEnded(int id, const std::string& section);

private:
    Props props_;
};

}  // namespace mokt
