#pragma once
// Episode 2: the scene classes that its keys name.

#include "episodes/common/EpisodeClass.h"

namespace mokt {

class Episode02 : public Creatable<Episode02, NumberedEpisode<2>> {
public:
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
