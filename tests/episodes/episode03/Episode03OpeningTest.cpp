// Episode 3's opening camp where the playthrough cannot look: the framing that the question and
// the answer keep, the drop cut short by the next button, and the children who answer the quiz.

#include <gtest/gtest.h>

#include <vector>

#include "episodes/episode03/E03S01C01.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Episode03Opening = StoryStage;

constexpr int kEpisode3 = 2;
constexpr const char* kCamp = "E03Scene01";
enum CampNode { Telo, Quen, Bird, Ludra, Jar, Sorn, Sun, Tent, LeftTree, RightTree, SunRay };

// The same picture, but for the rounding of the parallax's steps.
void expectSame(const std::vector<Point>& a, const std::vector<Point>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t id = 0; id < a.size(); ++id) {
        EXPECT_NEAR(a[id].x, b[id].x, 0.1) << "node " << id << " " << what;
        EXPECT_NEAR(a[id].y, b[id].y, 0.1) << "node " << id << " " << what;
    }
}

class CampFraming : public Episode03Opening {
protected:
    std::vector<Point> now() const {
        std::vector<Point> at;
        for (int id = Telo; id <= SunRay; ++id) {
            at.push_back(node(id)->convertToWorldSpace({0, 0}));
        }
        return at;
    }
};

TEST_F(CampFraming, TheQuestionAndTheAnswerKeepTheCampFramedAsLudrasLine) {
    ASSERT_TRUE(open(kEpisode3, kCamp, 1, 0));
    const std::vector<Point> ludra = now();
    const Point layer = scene()->mainLayer->position();
    EXPECT_FLOAT_EQ(layer.y, -1180);
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1);

    tapNext();
    play(1);
    ASSERT_EQ(chapter(), 2);
    EXPECT_EQ(scene()->mainLayer->position(), layer);
    expectSame(now(), ludra, "jumped in the question's chapter");

    // The answer's chapter, opened where the story was left, is framed the same way.
    ASSERT_TRUE(open(kEpisode3, kCamp, 3, 1));
    expectSame(now(), ludra, "jumped in the answer's chapter");
}

TEST_F(CampFraming, NextDuringTheDropStopsTheCameraAtTheCamp) {
    ASSERT_TRUE(open(kEpisode3, kCamp, 0, 0));
    const std::vector<Point> sky = now();
    play(8);  // halfway down, the zoom not yet begun
    tapNext();
    ASSERT_EQ(chapter(), 1);
    const std::vector<Point> camp = now();
    play(10);  // longer than what was left of the drop and the zoom
    EXPECT_FLOAT_EQ(scene()->mainLayer->position().y, -1180);
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1);
    expectSame(now(), camp, "moved on after the drop's chapter");
    EXPECT_EQ(chapter(), 1);

    // Back to the drop: it starts again from the sky.
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    expectSame(now(), sky, "is not where the drop starts");
}

TEST_F(Episode03Opening, TheChildrenAnswerTheQuizAndQuenWaits) {
    ASSERT_TRUE(open(kEpisode3, kCamp, 2, 0));
    EXPECT_FALSE(scene()->nextItem->isVisible()) << "the next button skips the question";
    endVoice();
    endVoice();  // Quen's two lines, then the question is read
    play(4);
    auto* camp = dynamic_cast<E03S01C01*>(scene());
    ASSERT_TRUE(camp && camp->question());
    QuestionManager* quiz = camp->question();

    tap(*node(Quen));
    play(1);
    EXPECT_EQ(chapter(), 2);
    EXPECT_NE(node(Quen)->currentSection(), "NT1");

    // Telo stands for the third answer, a wrong one: crossed out, and he does not react.
    tap(*node(Telo));
    play(1);
    EXPECT_EQ(chapter(), 2);
    EXPECT_TRUE(quiz->bubble(3) == nullptr || quiz->bubble(3)->isCrossedOut());
    EXPECT_NE(node(Telo)->currentSection(), "NT1");

    // Sorn stands for the second, the right one, and explains it.
    tap(*node(Sorn));
    play(4);
    EXPECT_EQ(chapter(), 3);
    EXPECT_TRUE(scene()->nextItem->isVisible());
    EXPECT_EQ(camp->question(), nullptr);
    EXPECT_EQ(node(Sorn)->currentSection(), "Active1");
}

TEST_F(Episode03Opening, OutsideTheQuizTeloAndSornOnlyReact) {
    ASSERT_TRUE(open(kEpisode3, kCamp, 1, 0));
    for (int id : {Telo, Sorn}) {
        tap(*node(id));
        EXPECT_EQ(node(id)->currentSection(), "NT1");
    }
    EXPECT_FALSE(arrow(0)->isVisible());
    EXPECT_FALSE(arrow(2)->isVisible());
    EXPECT_EQ(chapter(), 1);
}

}  // namespace
}  // namespace mokt::test
