#pragma once
// Episode 7: the scene classes that its keys name.

#include "episodes/common/EpisodeClass.h"

namespace mokt {

class Episode07 : public Creatable<Episode07, NumberedEpisode<7>> {
public:
    PelkScene* getEpisodeScene(int group, int index) override;
};

}  // namespace mokt
