#pragma once
// Episode 1: its scene table and the scene classes its keys name.

#include "story/scenes/PelkEpisode.h"

namespace mokt {

class Episode01 : public Creatable<Episode01, PelkEpisode> {
public:
    Episode01();
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
