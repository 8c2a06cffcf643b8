#pragma once
// Episode 6: the scene classes that its keys name.

#include "episodes/common/EpisodeClass.h"

namespace mokt {

class Episode06 : public Creatable<Episode06, NumberedEpisode<6>> {
public:
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
