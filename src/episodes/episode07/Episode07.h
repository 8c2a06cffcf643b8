#pragma once
// Episode 7: its scene table and the scene classes its keys name.

#include "story/scenes/PelkEpisode.h"

namespace mokt {

class Episode07 : public Creatable<Episode07, PelkEpisode> {
public:
    Episode07();
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
