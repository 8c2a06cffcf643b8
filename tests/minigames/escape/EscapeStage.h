#pragma once
// A stage for the escape walk: the games' stage with an episode whose first group holds the
// escape game and one plain scene after it, and helpers that play it through touches: two
// children, one who watches the lamps and waits, one who walks on without waiting.

#include <cstdint>
#include <vector>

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
    void useEscapeScale(int c, const std::string& first = "") {
        useScale(c, first);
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

    // A point of the map in tiles (column, row; a tile's centre lies at its indices + 0.5), in
    // the layer's points.
    Point mapPoint(float column, float row) const {
        catchMuslimGameLayer* g = game();
        const Size t = g->tileSize();
        const Size m = g->tileMap()->mapSize();
        const float x = (column - row) * t.width / 2 + m.width * t.width / 2;
        const float y = m.height * t.height - (column + row) * t.height / 2;
        return g->tileMap()->position() + Point{x, y};
    }
    Point tileCentre(int column, int row) const { return mapPoint(column + 0.5f, row + 0.5f); }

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

    // How a walk of a child ended.
    struct Outcome {
        bool won = false;
        float seconds = 0;
        int catches = 0;
    };
    static constexpr float kFrame = 1.0f / 60;
    // A tap at most this far away lasts one second: the man walks in whole seconds.
    static constexpr float kHop = 84;

    // The way out, stop by stop: above the gap in the upper hedge; down into the first
    // watchman's lane; west along it to the bend where neither lamp reaches; to the head of
    // the second watchman's lane; down it, below his lamp's reach; the exit.
    enum Stop { AboveTheGap, InTheLane, AtTheBend, AtTheLaneHead, BelowTheLamp, AtTheExit };
    std::vector<Point> way() const {
        return {mapPoint(22, 9.5f), mapPoint(22, 15),       mapPoint(11, 15),
                mapPoint(3.5f, 14), mapPoint(10.5f, 22.5f), tileCentre(19, 29)};
    }

    // What a child sees of the lamps: the first coming back to its post by the gap, the second
    // beginning to go out.
    struct Lamps {
        Point post;
        bool away = false;
        bool cameHome = false;
        uint8_t lastOpacity = 255;
        bool goingOut = false;

        void watch(const catchMuslimGameLayer* g) {
            const bool home = g->area1()->position() == post;
            cameHome = home && away;
            away = !home;
            const uint8_t opacity = g->area2()->opacity();
            goingOut = opacity < lastOpacity;
            lastOpacity = opacity;
        }
    };

    // The watching child: walks the way in hops of one second, but waits above the gap until
    // the first lamp has come back to its post (then it rests there and sets off away from the
    // way he takes, slower than he walks), and at the bend until the second lamp begins to go
    // out (it stays harmless for longer than he needs to get past it).
    Outcome walkWatching(float limit) {
        catchMuslimGameLayer* g = game();
        const std::vector<Point> stops = way();
        Lamps lamps{g->area1()->position()};
        Outcome out;
        size_t next = 0;
        bool waiting = false;
        int lives = g->lives();
        float t = 0;
        for (; t < limit && !g->hasEnded(); t += kFrame) {
            step();
            lamps.watch(g);
            if (g->lives() < lives) {
                lives = g->lives();
                ++out.catches;
                next = 0;
                waiting = false;
                continue;
            }
            if (g->man()->runningActionCount() > 0 || next >= stops.size()) {
                continue;
            }
            const Point here = g->man()->position();
            if (here.distance(stops[next]) < 1) {
                waiting = next == AboveTheGap || next == AtTheBend;
                ++next;
                continue;
            }
            if (waiting) {
                const bool go = next - 1 == AboveTheGap ? lamps.cameHome : lamps.goingOut;
                if (!go) {
                    continue;
                }
                waiting = false;
            }
            Point to = stops[next];
            if (here.distance(to) > kHop) {
                to = here + (to - here) * (kHop / here.distance(to));
            }
            touchAt(to);
        }
        out.won = g->isWon();
        out.seconds = t;
        return out;
    }

    // The child who does not wait: after a look of `look` seconds he taps the way's stops one
    // after the other, each as soon as he has reached the last; after a catch he sets off again.
    Outcome walkStraight(float look, float limit) {
        catchMuslimGameLayer* g = game();
        const std::vector<Point> stops = way();
        Outcome out;
        advance(look);
        size_t next = 0;
        int lives = g->lives();
        float t = look;
        for (; t < limit && !g->hasEnded(); t += kFrame) {
            if (g->lives() < lives) {
                lives = g->lives();
                ++out.catches;
                next = 0;
            }
            if (g->man()->runningActionCount() == 0 && next < stops.size()) {
                touchAt(stops[next++]);
            }
            step();
        }
        out.won = g->isWon();
        out.seconds = t;
        return out;
    }

    CatchMuslimGameScene* scene_ = nullptr;
};

}  // namespace mokt::test
