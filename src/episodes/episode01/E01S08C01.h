#pragma once
// The child finds things in a pasture: a narration names a group (the two front bushes, then
// the pasture, then the far tree), a tap on any member brings the whole group alive member by
// member while the next narration names the next group; at the end light rays appear. Five
// chapters, all narrations.

#include <span>

#include "episodes/common/FixedButtonsScene.h"

namespace mokt {

class E01S08C01Layer : public Creatable<E01S08C01Layer, SceneLayer> {
public:
    ~E01S08C01Layer() override;
    bool setUpLayer();

    void registerTouches() override {}  // each group listens when it is named
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // The narration callbacks that name groups 1 to 3.
    void activateGroup01() { activateGroup(1); }
    void activateGroup02() { activateGroup(2); }
    void activateGroup03() { activateGroup(3); }

private:
    using TouchSelector = void (E01S08C01Layer::*)(AnimationNode&);

    void activateGroup(int n);
    static TouchSelector getTouchSelector(int id);
    void showGroupObject(int id);
    void showLater(AnimationNode* member);
    int idOf(const AnimationNode& member);
    void startGroup();
    void initPrevGroup();
    void onGroupTouched(AnimationNode& member);
    // True when the member belongs to the group the story now waits for and shows its waiting
    // look: only then does a tap find the group.
    bool isAwaited(AnimationNode& member, const char* waitingSection);
    void onFrontTouched(AnimationNode& bush);
    void onFTreeTouched(AnimationNode& tree);
    void onPalmTouched(AnimationNode& palm);
    void onPushTouched(AnimationNode& bush);
    void onSheepTouched(AnimationNode& sheep);
    // A found member answers a tap with its sound and "Active2".
    void answer(AnimationNode& member, const char* sound);
    std::span<const int> group(int n) const;

    int currentGroup_ = 1;
    WeakRef<AnimationNode> touchedMember_;
};

class E01S08C01 : public Creatable<E01S08C01, FixedButtonsScene<E01S08C01Layer>> {
public:
    void startChapter() override;

private:
    void callNext();
};

}  // namespace mokt
