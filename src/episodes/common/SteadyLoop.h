#pragma once
// A looping sound that a chapter starts: when the story comes back to that chapter while the
// sound still plays (the previous button, a chapter replayed), it goes on instead of a second
// copy starting over it. The scene's audio stops when the scene leaves, and then the next
// start plays it anew.

namespace mokt {

class SteadyLoop {
public:
    void playBgEffect(const char* name);
    void playMusic(const char* name);
    int id() const { return id_; }

private:
    int id_ = -1;
};

}  // namespace mokt
