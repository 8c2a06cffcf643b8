#pragma once
// Episode 3: the scene classes that its keys name.

#include "episodes/common/EpisodeClass.h"

namespace mokt {

class Episode03 : public Creatable<Episode03, NumberedEpisode<3>> {
public:
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
