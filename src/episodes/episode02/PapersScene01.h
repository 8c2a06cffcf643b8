#pragma once
// The paper-tear scene of episode 2: three sheets lie on a background, a hand shows the
// gesture, and each swipe (right, left or down) tears the top sheet away. Five seconds after
// the last tear the story moves on. It has no line of its own and waits for the swipes in
// auto-play too.

#include "episodes/common/PaperTear.h"

namespace mokt {

class PapersLayer01 : public Creatable<PapersLayer01, PaperTearLayer> {
public:
    bool setUpLayer();

    void startChapter() override;
    void endChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    void didSwipe(const Swipe& swipe);
};

class PapersScene01 : public Creatable<PapersScene01, StoryScene<PapersLayer01>> {
public:
    void initChapters() override;
};

}  // namespace mokt
