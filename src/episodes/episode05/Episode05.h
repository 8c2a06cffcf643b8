#pragma once
// Episode 5: the scene classes that its keys name.

#include "episodes/common/EpisodeClass.h"

namespace mokt {

class Episode05 : public Creatable<Episode05, NumberedEpisode<5>> {
public:
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
