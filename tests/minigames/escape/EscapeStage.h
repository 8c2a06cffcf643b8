#pragma once
// A stage for the escape walk: the games' stage with an episode whose first group holds the
// escape game and one plain scene after it, and helpers that play it through touches.

#include "minigames/MazeStage.h"
#include "minigames/escape/CatchMuslimGameScene.h"

namespace mokt::test {

class EscapeEpisode : public Creatable<EscapeEpisode, PelkEpisode> {
public:
    bool setUpNode() {
        scenes = Value(ValueArray{Value(ValueArray{Value("CatchMuslimGame"), Value("AfterGame")})});
        return true;
    }
    PelkScene* getEpisodeScene(int group, int index) override {
        static constexpr SceneFactoryRow kRows[] = {
            {"CatchMuslimGame", &makeScene<CatchMuslimGameScene>},
            {"AfterGame", &makeScene<AfterGameScene>},
        };
        return makeSceneFromTable(keyAt(group, index), kRows, std::size(kRows));
    }
};

class EscapeStage : public GameStage {
protected:
    void useEscapeScale(int c) {
        useScale(c);
        SceneDirectory::shared().episode = [](int) -> PelkEpisode* {
            return EscapeEpisode::create();
        };
    }
    void SetUp() override {
        GameStage::SetUp();
        if (!IsSkipped()) {
            useEscapeScale(1);
        }
    }

    CatchMuslimGameScene* enterEscape() {
        EpisodeManager::sharedManager()->goToEpisode(0, 0, 0, 0);
        scene_ = waitForScene<CatchMuslimGameScene>();
        return scene_;
    }
    catchMuslimGameLayer* game() const { return scene_ ? scene_->game() : nullptr; }

    // Play on the intro, and the button's sinking.
    void play() {
        tapMenu(scene_->intro()->playButton());
        advance(0.7f);
    }

    // The centre of a map tile in the layer's points.
    Point tileCentre(int column, int row) const {
        catchMuslimGameLayer* g = game();
        const Size t = g->tileSize();
        const Size m = g->tileMap()->mapSize();
        const float x = (column - row) * t.width / 2 + m.width * t.width / 2;
        const float y = m.height * t.height - (column + row + 1) * t.height / 2;
        return g->tileMap()->position() + Point{x, y};
    }

    // A finger lifted at a point of the layer.
    void touchAt(Point layerPoint) { tap(game()->convertToWorldSpace(layerPoint)); }

    // Steps frames until the condition holds or the time is up; the seconds it took.
    template <class F>
    float until(F done, float limit) {
        float t = 0;
        for (; t < limit && !done(); t += 1.0f / 60) {
            step();
        }
        return t;
    }

    CatchMuslimGameScene* scene_ = nullptr;
};

}  // namespace mokt::test
