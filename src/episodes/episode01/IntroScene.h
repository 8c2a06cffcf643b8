#pragma once
// The title card: a place and a birth date in two calendars, centred for 5 s, after which the
// story moves on by itself.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class IntroLayer : public Creatable<IntroLayer, PelkLayer> {
public:
    bool setUpLayer();
};

class IntroScene : public Creatable<IntroScene, StoryScene<IntroLayer>> {};

}  // namespace mokt
