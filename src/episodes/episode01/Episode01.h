#pragma once
// Episode 1: the scene classes that its keys name.

#include "episodes/common/EpisodeClass.h"

namespace mokt {

class Episode01 : public Creatable<Episode01, NumberedEpisode<1>> {
public:
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
