#pragma once
// A running scene with one node on it, a clock that counts from an action's first frame, and
// a node that writes down when its members are called.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/actions/Actions.h"
#include "support/Stage.h"

namespace mokt::test {

// An eighth of a second is exact in binary, so times add up without drift.
inline constexpr float kFrame = 0.125f;

struct Recorder : Creatable<Recorder, Node> {
    std::vector<std::string>* log = nullptr;
    const float* clock = nullptr;
    Action* stopOnCall = nullptr;

    bool setUpNode(std::vector<std::string>* events, const float* now) {
        log = events;
        clock = now;
        return true;
    }
    void note(const char* what) {
        char line[64];
        std::snprintf(line, sizeof line, "%s@%g", what, double(*clock));
        log->push_back(line);
    }
    void a() { note("a"); }
    void b() { note("b"); }
    void c() { note("c"); }
    void tick() { note("tick"); }
    void stopIt() {
        note("stop");
        stopAction(stopOnCall);
    }
    void leave() {
        note("leave");
        removeFromParent();
    }
    void sawNode(Node* node) { note(node == this ? "self" : "other"); }
    void sawRecorder(Recorder* recorder) { note(recorder == this ? "recorder" : "other"); }
    void chain() {
        note("chain");
        runAction(call(this, &Recorder::b));
    }
};

class ActionStage : public Stage {
protected:
    ActionStage() {
        scene = show(Scene::create());
        node = Recorder::create(&events, &clock);
        scene->addChild(node);
    }

    // Runs the action on the node and steps its first frame, which shows it at its start.
    // Whoever asks an action whether it is done after its end holds it, as the layers do.
    Ref<Action> start(Action* action, Node* on = nullptr) {
        Ref<Action> held = action;
        (on ? on : node)->runAction(action);
        clock = 0;
        step(kFrame);
        return held;
    }
    // Steps frames until the clock reads the given time.
    void advanceTo(float seconds) {
        while (clock < seconds) {
            clock += kFrame;
            step(kFrame);
        }
    }

    Scene* scene = nullptr;
    Recorder* node = nullptr;
    float clock = 0;
};

}  // namespace mokt::test
