#pragma once
// Opens any scene of the sample book at any chapter, in either language, and plays it: the
// clock is stepped by hand, voices end when the test says so, nodes are tapped where they are
// drawn, and every sound the story asks the host for is recorded.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationNode.h"
#include "support/HostRecorder.h"
#include "support/Stage.h"

namespace mokt {
class PelkScene;
}

namespace mokt::test {

// The host's audio player as the story sees it: ids in order, volumes kept, and ends that the
// test delivers.
class AudioHost : public HostRecorder {
public:
    std::optional<HostValue> call(const HostMethod& method,
                                  std::initializer_list<HostValue> args) override;
    float volume(int id) const;
    // How often a file whose path ends with `end` ("/E01S01C01_pot.mp3") was played.
    size_t timesPlayed(std::string_view end) const {
        return size_t(std::count_if(played.begin(), played.end(),
                                    [&](const std::string& p) { return p.ends_with(end); }));
    }
    // Files played, in order (paths relative to the book where they lie in it).
    std::vector<std::string> played;
    std::vector<int> stopped;

private:
    int nextId_ = 1;
    std::map<int, float> volumes_;
};

class StoryStage : public Stage {
protected:
    StoryStage();
    ~StoryStage() override;

    // Goes to the position through the loading scene, as the story does, and runs until the
    // chapter has started. Language 0 English, 1 Arabic.
    PelkScene* open(int episode, int group, int scene, int chapter, int language = 0);
    // The same for the scene that the episode's list names by this key ("E03Scene06"), wherever
    // its group stands in the list; fails the test when the list does not name it.
    PelkScene* open(int episode, const std::string& key, int chapter, int language = 0);
    PelkScene* scene() const;
    // Runs the frames of `seconds` of story time.
    void play(float seconds) { advance(seconds); }
    // The narration that plays now ends (and the frames of the bubble's exit run).
    bool endVoice();
    // A finger down and up on the middle of what the node draws now.
    void tap(AnimationNode& node);
    void tapAt(Point world);
    // A quick stroke of the finger from one world point to another (a tenth of a second).
    void swipe(Point from, Point to);
    // A finger drawn from one world point to another over `seconds`, moving every frame.
    void drag(Point from, Point to, float seconds);
    void tapNext();
    void tapPrev();
    // The n-th animation node of the scene's layer that carries this id.
    AnimationNode* node(int id) const;
    AnimationNode* arrow(int k) const;
    int chapter() const;

    AudioHost host;
    std::string writable;
};

}  // namespace mokt::test
