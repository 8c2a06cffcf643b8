#pragma once
// A camp layer (`Camp`, the opening or the closing camp) with the cat and the bird it stalks:
// their taps and section ends go to one CampCat, which registers the handlers here again. The
// scene names the two nodes' ids and the camp's recordings; when the cry must stop (the camp
// closes, the scene ends) is the scene's to say, through cat_.

#include <string>

#include "episodes/common/CampCat.h"
#include "episodes/common/SceneLayer.h"

namespace mokt {

template <class Camp>
class CatCampLayer : public Camp {
public:
    CatCampLayer(CampCatSounds sounds, int catId, int birdId)
        : cat_(
              sounds,
              [this](AnimationNode& cat) { this->listen(cat, &CatCampLayer::onCatTouched); },
              [this](AnimationNode& bird) { this->listen(bird, &CatCampLayer::onBirdTouched); }),
          catId_(catId),
          birdId_(birdId) {}

protected:
    void onCatTouched(AnimationNode& cat) { cat_.onCatTouched(cat, this->node(birdId_)); }
    void onBirdTouched(AnimationNode& bird) { cat_.onBirdTouched(bird); }
    // A section of the cat or the bird ended; false when `id` is neither.
    bool catSectionEnded(int id, const std::string& section) {
        if (id == catId_) {
            cat_.onCatSectionEnd(this->node(catId_), section);
        } else if (id == birdId_) {
            cat_.onBirdSectionEnd(this->node(birdId_), section);
        } else {
            return false;
        }
        return true;
    }

    CampCat cat_;

private:
    int catId_;
    int birdId_;
};

}  // namespace mokt
