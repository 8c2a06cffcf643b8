#pragma once
// The texts of the current episode in the interface language: how many chapters a scene has,
// which text belongs to the current position, and where the touch arrows of the current scene
// group stand.

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/files/Value.h"
#include "story/texts/TextObject.h"

namespace mokt {

class TextManager {
public:
    static TextManager* sharedManager();

    // Loads "Episodes/Episode%.2d/episode%.2d_%s.plist" for the episode manager's episode.
    void loadEpisode();
    int getTextCount() const { return int(texts_.size()); }
    // A new record for entry textIndex of the text list; null when there is no such entry.
    TextObject* getCurrentText(int textIndex) const;
    int getTextIndexFromSceneIndex() const;
    int getOldTextIndexFromSceneIndex() const;
    int getCurrentChaptersCount() const;
    // Entry n of the current group's "TouchArrow"; the centre of the design area when the
    // texts lack it, so that a broken list shows the arrow rather than losing it.
    Point getArrowPosition(int n) const;
    // The number of chapter entries of a scene of the current episode.
    int chaptersCount(int group, int scene) const;

    // Edit mode only: the edited bubble of the current sub-text and the arrows' places
    // ({"bubble": ..., "touchAnimations": [{"position": {"x", "y"}}...]}) go into the loaded
    // texts, which are written whole to the writable path.
    void saveBubble(const Value& edits);

    int currentTextIndex = 0;
    int subTextIndex = 0;

    void reset();

private:
    // Text[group][scene], or null.
    const Value& sceneEntries(int group, int scene) const;
    int indexInTextList(const Value* entry) const;

    Value loaded_;
    std::vector<const Value*> texts_;
};

}  // namespace mokt
