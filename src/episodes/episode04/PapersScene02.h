#pragma once
// The paper-tear scene of episode 4: while the narrator speaks, the child tears away three
// sheets, one swipe each; once the narration has ended the sheets that are left tear by
// themselves, and 3 s after the last tear and the narration the story moves on. In auto-play
// they tear back to back from the start.

#include "episodes/common/PaperTear.h"

namespace mokt {

class PapersLayer02 : public Creatable<PapersLayer02, PaperTearLayer> {
public:
    bool setUpLayer();

    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void didSwipe(const Swipe& swipe);
    void SetNarationEnd();
    void moveOnAfterPause();

    bool narrationDone_ = false;
};

class PapersScene02 : public Creatable<PapersScene02, StoryScene<PapersLayer02>> {};

}  // namespace mokt
