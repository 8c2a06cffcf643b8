#pragma once
// A stage for the escape walk: the games' stage with an episode whose first group holds the
// escape game and one plain scene after it, and helpers that play it through touches: two
// children, one who watches the lamps and waits, one who walks on without waiting.

#include <algorithm>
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

    // How a walk of a child ended.
    struct Outcome {
        bool won = false;
        float seconds = 0;
        int catches = 0;
    };
    static constexpr float kFrame = 1.0f / 60;
    // A tap at most this far away lasts one second: the man walks in whole seconds.
    static constexpr float kHop = 84;

    // Where a spot area will be `t` seconds on, as a child guesses from its motion: a moving
    // lamp keeps its way; a resting one may set off either way along its beat.
    struct Lamp {
        Sprite* area = nullptr;
        Point last;
        Point velocity;
        Point beat;  // the unit direction of its round
        float speed = 0;
    };

    void watch(Lamp& lamp) const {
        const Point now = lamp.area->position();
        lamp.velocity = (now - lamp.last) * (1 / kFrame);
        lamp.last = now;
    }

    // The game's own catch rule, for the man standing at `man` and the lamp moved by `by`.
    bool wouldCatch(Point man, const Lamp& lamp, Point by, float margin) const {
        catchMuslimGameLayer* g = game();
        const Rect manBox = g->man()->boundingBox();
        const Size ms = g->man()->contentSize();
        const Point feet = manBox.origin + (man - g->man()->position());
        const Rect a{feet - Point{margin, margin},
                     {ms.width / 4 + 2 * margin, ms.height / 4 + 2 * margin}};
        const Size as = lamp.area->contentSize();
        const Size t = g->tileSize();
        const Rect b{lamp.area->boundingBox().origin + by,
                     {as.width - t.width, as.height - t.height}};
        return a.intersects(b);
    }

    bool lit(const Lamp& lamp) const {
        return lamp.area != game()->area2() || lamp.area->opacity() > 0;
    }

    // Whether a walk from `from` to `to` lasting `walk` seconds, and a stand of `stand`
    // seconds there, may meet a lamp.
    bool risky(Point from, Point to, float walk, float stand,
               const std::vector<Lamp>& lamps) const {
        constexpr int kSamples = 24;
        for (const Lamp& lamp : lamps) {
            if (!lit(lamp)) {
                continue;
            }
            const bool resting = lamp.velocity.length() < 1;
            for (int k = 0; k <= kSamples; ++k) {
                const float t = (walk + stand) * float(k) / kSamples;
                const float s = std::min(1.0f, t / walk);
                const Point man = from + (to - from) * s;
                if (resting) {
                    const Point drift = lamp.beat * (lamp.speed * t);
                    if (wouldCatch(man, lamp, drift, 6) || wouldCatch(man, lamp, drift * -1, 6)) {
                        return true;
                    }
                } else if (wouldCatch(man, lamp, lamp.velocity * t, 6)) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<Lamp> lamps() const {
        catchMuslimGameLayer* g = game();
        const Point beat1 = Point{-200, 80} * (1 / Point{-200, 80}.length());
        return {{g->area1(), g->area1()->position(), {}, beat1, 21.6f},
                {g->area2(), g->area2()->position(), {}, {0, -1}, 18}};
    }

    // The watching child: walks the way in hops of one second, and before each hop looks
    // whether a lamp may reach the hop or the place it ends on; if so he waits, and steps
    // back to where he came from when a lamp comes for the place he waits on.
    Outcome walkWatching(float limit) {
        catchMuslimGameLayer* g = game();
        const std::vector<Point> way = {tileCentre(27, 11), tileCentre(27, 20), tileCentre(19, 29)};
        std::vector<Lamp> seen = lamps();
        Outcome out;
        size_t next = 0;
        Point cameFrom = g->man()->position();
        int lives = g->lives();
        float t = 0;
        for (; t < limit && !g->hasEnded(); t += kFrame) {
            step();
            for (Lamp& lamp : seen) {
                watch(lamp);
            }
            if (g->lives() < lives) {
                lives = g->lives();
                ++out.catches;
                next = 0;
                cameFrom = g->man()->position();
                continue;
            }
            if (g->man()->runningActionCount() > 0 || next >= way.size()) {
                continue;
            }
            const Point here = g->man()->position();
            if (here.distance(way[next]) < 1) {
                ++next;
                continue;
            }
            Point to = way[next];
            if (here.distance(to) > kHop) {
                to = here + (to - here) * (kHop / here.distance(to));
            }
            if (!risky(here, to, 1, 0.5f, seen)) {
                cameFrom = here;
                touchAt(to);
            } else if (risky(here, here, 0.1f, 1.2f, seen) && cameFrom.distance(here) > 1) {
                touchAt(cameFrom);
                cameFrom = here;
            }
        }
        out.won = g->isWon();
        out.seconds = t;
        return out;
    }

    // The child who does not wait: after a look of `look` seconds he taps the opening's middle
    // above the hedge, the same below it, then the exit, and walks each at once; after a catch
    // he sets off again.
    Outcome walkStraight(float look, float limit) {
        catchMuslimGameLayer* g = game();
        const std::vector<Point> way = {tileCentre(26, 14), tileCentre(26, 17), tileCentre(19, 29)};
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
            if (g->man()->runningActionCount() == 0 && next < way.size()) {
                touchAt(way[next++]);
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
