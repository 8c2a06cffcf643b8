#pragma once
// Episode 4: the scene classes that its keys name.

#include "episodes/common/EpisodeClass.h"

namespace mokt {

class Episode04 : public Creatable<Episode04, NumberedEpisode<4>> {
public:
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
