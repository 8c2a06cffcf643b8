#pragma once
// A scene class whose chapter set-ups leave the chapter buttons as they were when the scene
// started (the story scene's own set-up refreshes them) and whose chapter ends do nothing of
// their own: chapter set-up and start go to the layer alone.

#include "episodes/common/SceneLayer.h"

namespace mokt {

template <class LayerClass>
class FixedButtonsScene : public StoryScene<LayerClass> {
public:
    void initChapter() override { this->mainLayer->initChapter(); }
    void startChapter() override { this->mainLayer->startChapter(); }
    void endChapter() override {}
};

}  // namespace mokt
