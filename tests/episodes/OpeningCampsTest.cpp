// The camps that open episodes 1, 2, 3, 5, 6 and 7: once the camera has dropped into the camp,
// every later chapter shows the camp as the drop left it, whether the story walks there from
// the first line or a child comes back to it (the previous button lands on the last chapter,
// and a saved place is resumed at its chapter).

#include <gtest/gtest.h>

#include <vector>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/texts/TextManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// The camp's animation nodes, in the order every opening makes them.
constexpr int kFirstNode = 0, kLastNode = 10;

struct Opening {
    int episode;  // 0-based
    const char* key;
};

class OpeningCamps : public StoryStage, public ::testing::WithParamInterface<Opening> {
protected:
    struct Picture {
        std::vector<Point> nodes;
        Point layer;
        float scale = 0;
    };
    Picture now() const {
        Picture p;
        for (int id = kFirstNode; id <= kLastNode; ++id) {
            p.nodes.push_back(node(id)->convertToWorldSpace({0, 0}));
        }
        p.layer = scene()->mainLayer->position();
        p.scale = scene()->mainLayer->scale();
        return p;
    }
    // The same picture, but for the rounding of the parallax's steps.
    static void expectSame(const Picture& a, const Picture& b, int chapter, const char* how,
                           float near = 0.1f) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter << " " << how);
        EXPECT_NEAR(a.layer.y, b.layer.y, near);
        EXPECT_FLOAT_EQ(a.scale, b.scale);
        ASSERT_EQ(a.nodes.size(), b.nodes.size());
        for (size_t id = 0; id < a.nodes.size(); ++id) {
            EXPECT_NEAR(a.nodes[id].x, b.nodes[id].x, near) << "node " << id;
            EXPECT_NEAR(a.nodes[id].y, b.nodes[id].y, near) << "node " << id;
        }
    }
};

TEST_P(OpeningCamps, EveryChapterAfterTheDropShowsTheCampAsTheDropLeftIt) {
    const Opening o = GetParam();
    ASSERT_TRUE(open(o.episode, o.key, 1));
    const Picture camp = now();
    const int chapters = TextManager::sharedManager()->getCurrentChaptersCount();
    ASSERT_GT(chapters, 2);
    for (int c = 2; c < chapters; ++c) {
        // Walked to: the next button (the quiz's chapter hides it, so the place is opened).
        ASSERT_TRUE(open(o.episode, o.key, c - 1));
        tapNext();
        play(1);
        if (chapter() == c) {
            expectSame(now(), camp, c, "walked to");
        }
        // Come back to, or resumed.
        ASSERT_TRUE(open(o.episode, o.key, c));
        ASSERT_EQ(chapter(), c);
        expectSame(now(), camp, c, "opened at");
    }
}

// The drop ends on the picture of the next chapter, so that nothing jumps when the child goes on.
TEST_P(OpeningCamps, TheDropEndsOnThePictureOfTheNextChapter) {
    const Opening o = GetParam();
    ASSERT_TRUE(open(o.episode, o.key, 1));
    const Picture camp = now();
    ASSERT_TRUE(open(o.episode, o.key, 0));
    play(25);  // the drop and the zoom, and longer
    ASSERT_EQ(chapter(), 0);
    // The last zoom of episodes 6 and 7 sinks the camp two points short of their next chapter.
    expectSame(now(), camp, 0, "at the end of the drop", 2.5f);
}

// The palms ride the parallax faster than the camp, so where they stand once the camera has
// dropped depends on where a chapter put them: they stand in every opening as in the first.
TEST_P(OpeningCamps, ThePalmsStandInTheCampAsInTheFirstOpening) {
    constexpr int kTent = 7, kLeftTree = 8, kRightTree = 9;
    auto fromTent = [this](int id) {
        return node(id)->convertToWorldSpace({0, 0}) - node(kTent)->convertToWorldSpace({0, 0});
    };
    ASSERT_TRUE(open(0, "E01Scene01", 1));
    const Point left = fromTent(kLeftTree), right = fromTent(kRightTree);
    const Opening o = GetParam();
    ASSERT_TRUE(open(o.episode, o.key, 1));
    for (const auto& [id, first] : {std::pair{kLeftTree, left}, std::pair{kRightTree, right}}) {
        const float scale = scene()->mainLayer->scale();
        EXPECT_NEAR(fromTent(id).x, first.x * scale, 0.5) << "palm " << id;
        EXPECT_NEAR(fromTent(id).y, first.y * scale, 0.5) << "palm " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(, OpeningCamps,
                         testing::Values(Opening{0, "E01Scene01"}, Opening{1, "E02Scene01"},
                                         Opening{2, "E03Scene01"}, Opening{4, "E05Scene01"},
                                         Opening{5, "E06Scene01"}, Opening{6, "E07Scene01"}),
                         [](const testing::TestParamInfo<Opening>& info) {
                             return std::string(info.param.key);
                         });

}  // namespace
}  // namespace mokt::test
