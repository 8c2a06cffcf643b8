#pragma once
// A scene whose first chapter is only a speaker's turn. In auto-play that turn moves on at
// once, so the previous button on the second chapter leaves the scene for the previous one
// instead of landing on the first chapter, which would come straight back.

#include "episodes/common/SceneLayer.h"
#include "story/position/EpisodeManager.h"

namespace mokt {

template <class LayerClass>
class TurnFirstScene : public StoryScene<LayerClass> {
public:
    void onPrev() override {
        EpisodeManager* position = EpisodeManager::sharedManager();
        if (SceneManager::sharedManager()->autoPlay && position->chapterIndex == 1) {
            position->chapterIndex = 0;
        }
        PelkScene::onPrev();
    }
};

}  // namespace mokt
