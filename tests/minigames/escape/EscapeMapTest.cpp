// The escape map is a game only if the lamps guard it: every way from the man's start to the
// exit crosses ground that the first watchman's spot area lights at some moment of its round,
// and ground that the second's lights, while without the lamps the exit can be reached.
// Checked point by point over the window, in every asset set, with the game's own catch rule
// and the rounds the watchmen really walk.

#include <algorithm>
#include <queue>

#include "minigames/escape/EscapeStage.h"

namespace mokt::test {
namespace {

class EscapeMapTest : public EscapeStage {
protected:
    // Where a spot area catches, at the start of its round and how far the round takes it.
    struct Round {
        Rect zone;
        Point reach;
    };
    Rect catchZone(Sprite* area) const {
        const Size s = area->contentSize();
        const Size t = game()->tileSize();
        return {area->boundingBox().origin, {s.width - t.width, s.height - t.height}};
    }
    // Plays on with the first watchman drawing his long swing (which holds the short one) and
    // notes the farthest each spot area goes from where it started.
    std::vector<Round> rounds() {
        catchMuslimGameLayer* g = game();
        Round round[2] = {{catchZone(g->area1()), {}}, {catchZone(g->area2()), {}}};
        Sprite* areas[2] = {g->area1(), g->area2()};
        const Point start[2] = {areas[0]->position(), areas[1]->position()};
        Chance::shared().script({1});
        play();
        for (float t = 0; t < 30; t += kFrame) {
            step();
            for (int i = 0; i < 2; ++i) {
                const Point by = areas[i]->position() - start[i];
                if (by.length() > round[i].reach.length()) {
                    round[i].reach = by;
                }
            }
        }
        return {round[0], round[1]};
    }

    // Whether a rectangle meets a zone anywhere on its way from the start to the reach.
    static bool meets(const Rect& a, const Round& r) {
        float lo = 0;
        float hi = 1;
        const auto axis = [&](float aMin, float aMax, float bMin, float bMax, float way) {
            if (way == 0) {
                if (bMin > aMax || aMin > bMax) {
                    hi = -1;
                }
                return;
            }
            const float s1 = (aMax - bMin) / way;
            const float s2 = (aMin - bMax) / way;
            lo = std::max(lo, std::min(s1, s2));
            hi = std::min(hi, std::max(s1, s2));
        };
        axis(a.minX(), a.maxX(), r.zone.minX(), r.zone.maxX(), r.reach.x);
        axis(a.minY(), a.maxY(), r.zone.minY(), r.zone.maxY(), r.reach.y);
        return lo <= hi;
    }

    bool freeGround(Point p) const {
        catchMuslimGameLayer* g = game();
        const Size m = g->tileMap()->mapSize();
        const Size t = g->tileSize();
        const Point d = p - g->tileMap()->position();
        const float column = m.height - d.y / t.height + d.x / t.width - m.width / 2;
        const float row = m.height - d.y / t.height - d.x / t.width + m.width / 2;
        if (column < 0 || row < 0 || column >= m.width || row >= m.height) {
            return false;
        }
        return g->metaLayer()->tileGIDAt({float(int(column)), float(int(row))}) == 0;
    }

    // Floods the window from the start over free ground, every 2 points, keeping off lit
    // ground when `lamps` is set; whether the flood reaches the exit zone.
    bool exitReached(const std::vector<Round>& lamps) const {
        catchMuslimGameLayer* g = game();
        constexpr float kStep = 2;
        const Size win = Director::shared().winSize();
        const int nx = int(win.width / kStep) + 1;
        const int ny = int(win.height / kStep) + 1;
        const Size man = g->man()->contentSize();
        const Point feet = g->man()->boundingBox().origin - g->man()->position();
        const auto open = [&](Point p) {
            if (!freeGround(p)) {
                return false;
            }
            const Rect a{p + feet, {man.width / 4, man.height / 4}};
            for (const Round& r : lamps) {
                if (meets(a, r)) {
                    return false;
                }
            }
            return true;
        };
        std::vector<char> seen(size_t(nx) * ny);
        std::queue<std::pair<int, int>> todo;
        const Point s = g->spawnPosition();
        todo.push({int(s.x / kStep), int(s.y / kStep)});
        seen[size_t(todo.front().second) * nx + todo.front().first] = 1;
        while (!todo.empty()) {
            const auto [i, j] = todo.front();
            todo.pop();
            const Point tile = g->isoTileCoordForPosition({i * kStep, j * kStep});
            if (tile.y == 29 && tile.x >= 18 && tile.x <= 21) {
                return true;
            }
            for (int dj = -1; dj <= 1; ++dj) {
                for (int di = -1; di <= 1; ++di) {
                    const int a = i + di;
                    const int b = j + dj;
                    if (a < 0 || b < 0 || a >= nx || b >= ny || seen[size_t(b) * nx + a]) {
                        continue;
                    }
                    seen[size_t(b) * nx + a] = 1;
                    if (open({a * kStep, b * kStep})) {
                        todo.push({a, b});
                    }
                }
            }
        }
        return false;
    }
};

TEST_F(EscapeMapTest, EveryWayOutCrossesALampsRound) {
    for (int c : {1, 2, 4}) {
        useEscapeScale(c);
        ASSERT_NE(enterEscape(), nullptr) << "scale " << c;
        const std::vector<Round> lamps = rounds();
        EXPECT_GT(lamps[0].reach.length(), 200) << "the long swing, scale " << c;
        EXPECT_TRUE(exitReached({})) << "without the lamps, scale " << c;
        EXPECT_FALSE(exitReached({lamps[0]})) << "a way past the first lamp, scale " << c;
        EXPECT_FALSE(exitReached({lamps[1]})) << "a way past the second lamp, scale " << c;
    }
}

}  // namespace
}  // namespace mokt::test
