#pragma once
// A storm at sea. While the narrator speaks, a chain runs: the first group in the boat cries
// out, the boat is hit by a wave, and the second group holds on. The chain waits for a tap on
// the first group and then on the boat (in auto-play it goes on by itself). The story moves
// on once, when both the narration and the chain have ended. Chapters 1 and 2 catch up with
// the chain when the child skips ahead, and are passed over at once when it ends normally.
// The two trees on the shore sway when tapped.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E05S10C01Layer : public Creatable<E05S10C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    // Moves the story on, past the catch-up chapters, once the narration and the chain have
    // both ended; at most once a chapter.
    void isSceneDone();
    void onNarrationEnd();
    void onFirstCharactersTouched(AnimationNode& group);
    void onBoatTouched(AnimationNode& boat);
    void onSecondCharactersTouched(AnimationNode& group);
    void onTreeTouched(AnimationNode& tree);
    // The first group cries out and the boat rocks towards the wave.
    void rockBoat();
    // The wave hits; the second group holds on.
    void hitBoat();
    void listenToTree(AnimationNode& tree);

    // The second group has ended its "Active1".
    bool chainDone_ = false;
    // The boat's "Active2" has started and the second group is on its way.
    bool boatHit_ = false;
    // True only while isSceneDone moves the story on.
    bool advancing_ = false;
    // The chapter's narration has ended (chapters without one count it as ended).
    bool narrationDone_ = false;
    bool movedOn_ = false;
};

class E05S10C01 : public Creatable<E05S10C01, StoryScene<E05S10C01Layer>> {};

}  // namespace mokt
