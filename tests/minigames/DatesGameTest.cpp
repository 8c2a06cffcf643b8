// The falling-dates game played through its real inputs: a tap on play, accelerometer samples
// that tilt and shake, and the basket steered under the good dates until the win.

#include "minigames/MazeStage.h"
#include "minigames/dates/FallingDatesWinLayer.h"

namespace mokt::test {
namespace {

// Each test enters the dates scene, taps play and drives the game by accelerometer samples alone.
// The game reacts as soon as a sample is delivered, so basket position, section and shake state
// can be checked right after one, while falling, catching and captions need step or advance.
class DatesGameTest : public GameStage {
protected:
    void sample(double x, double y = 0, double z = -1) {
        Director& director = Director::shared();
        director.accelerometer().deliver({x, y, z, director.time()});
    }

    // From the tap on play to the end of the tilt lesson.
    FallingDatesIntroLayer* startPlaying() {
        FallingDatesIntroScene* scene = enterDates();
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return nullptr;
        }
        FallingDatesIntroLayer* game = scene->game();
        tapMenu(game->playButton());
        advance(3);
        EXPECT_TRUE(game->tiltLabel()->isVisible());
        EXPECT_TRUE(Director::shared().accelerometer().isActive());
        sample(0.2);
        advance(1);
        EXPECT_FALSE(game->tiltLabel()->isVisible());
        EXPECT_TRUE(game->isShakeEnabled());
        EXPECT_TRUE(game->shakeLabel()->isVisible());
        return game;
    }

    // Moves the basket by about d points in one sample.
    void tiltBy(FallingDatesIntroLayer* game, float d) {
        // Inverts the game's smoothing, where new speed = 20 * x + 0.01 * old speed. For d = 100
        // and an old speed of 50, x = (100 - 0.5) / 20 = 4.975, which gives 99.5 + 0.5 = 100. The
        // clamp matches the game's top speed of 150, so a longer way takes several samples.
        sample((std::clamp(d, -150.0f, 150.0f) - 0.01 * game->basketSpeed()) / 20);
    }
};

TEST_F(DatesGameTest, WinsThroughTiltsAndShakesAlikeInEverySet) {
    std::map<int, int> scores;
    for (int c : {1, 2, 4}) {
        useScale(c);
        FallingDatesIntroLayer* game = startPlaying();
        ASSERT_NE(game, nullptr);
        int showers = 0;
        // The cap of 24000 steps makes a game that cannot be won fail at the assert below instead
        // of looping forever.
        for (int frame = 0; frame < 60 * 400 && !game->hasWon(); ++frame) {
            if (game->isShakeEnabled()) {
                // Two jolts along y: shaken, and the basket keeps its place.
                sample(0, 3);
                sample(0, 3);
                ++showers;
            }
            // Under the lowest good date still above the basket.
            Sprite* next = nullptr;
            for (const auto& date : game->fallingDates()) {
                // Landed dates stay in the list without a parent, so they must be passed over
                // here.
                if (date->parent() && date->tag() == 1 && date->position().y > 80 &&
                    (!next || date->position().y < next->position().y)) {
                    next = date;
                }
            }
            // A date is caught about 25 points right of the basket's position: for a date at x =
            // 300 the basket heads for 275. With no date to chase it waits at 270, near the middle
            // of its range of 70 to 475.
            const float goal = next ? next->position().x - 25 : 270;
            tiltBy(game, goal - game->basket()->position().x);
            step();
        }
        ASSERT_TRUE(game->hasWon()) << "c=" << c << " score " << game->score();
        EXPECT_GE(game->score(), 50);
        EXPECT_GT(showers, 1);
        EXPECT_FALSE(Director::shared().accelerometer().isActive());
        EXPECT_EQ(game->scoreLabel()->string(), std::to_string(game->score()));
        FallingDatesWinLayer* card = nullptr;
        for (const auto& child : game->children()) {
            if (auto* found = dynamic_cast<FallingDatesWinLayer*>(child.get())) {
                card = found;
            }
        }
        ASSERT_NE(card, nullptr);
        advance(1);
        EXPECT_FLOAT_EQ(card->scale(), 1) << "the card comes in over the frozen game";
        scores[c] = game->score();
    }
    // The same steering must earn the same score whether a point has 1, 2 or 4 pixels.
    EXPECT_EQ(scores[1], scores[2]);
    EXPECT_EQ(scores[1], scores[4]);
}

TEST_F(DatesGameTest, TheBasketFollowsTheTiltWithinItsLimits) {
    FallingDatesIntroLayer* game = startPlaying();
    ASSERT_NE(game, nullptr);
    AnimationNode* basket = game->basket();
    const float start = basket->position().x;
    sample(0.02);  // 0.4 points: no move
    EXPECT_EQ(basket->position().x, start);
    EXPECT_EQ(basket->currentSection(), "Idle1");
    sample(0.5);  // 10 points and a hundredth of the 0.4 before
    // The basket stands on whole points: from 270, a move of 10.004 ends at 280.
    EXPECT_EQ(basket->position().x, float(int(start + 10.004f)));
    EXPECT_EQ(basket->currentSection(), "ActiveToRight");
    for (int n = 0; n < 100; ++n) {
        // 20 * 9 = 180 is over the limit, so the speed stays at 150 and the basket soon stops at
        // 475. Held against the edge, it shows its idle section again.
        sample(9);
    }
    EXPECT_EQ(game->basketSpeed(), 150);
    EXPECT_EQ(basket->position().x, 475);
    EXPECT_EQ(basket->currentSection(), "Idle1");
    for (int n = 0; n < 100; ++n) {
        // About 20 points left a sample, so the 405 points to the left limit take some 20 of the
        // 100 samples.
        sample(-1);
    }
    EXPECT_EQ(basket->position().x, 70);
}

TEST_F(DatesGameTest, ALandedDateIsOutOfReachAndAShakeDuringAShowerDoesNothing) {
    FallingDatesIntroLayer* game = startPlaying();
    ASSERT_NE(game, nullptr);
    sample(0, 3);
    sample(0, 3);
    ASSERT_FALSE(game->isShakeEnabled());
    const size_t count = game->fallingDates().size();
    // The size of a shower varies, so only its bounds are checked.
    EXPECT_GE(count, 15u);
    EXPECT_LE(count, 54u);
    sample(0, 3);
    sample(0, 3);
    EXPECT_EQ(game->fallingDates().size(), count) << "no second shower while one falls";
    // Keep the basket far left while the first date lands.
    for (int n = 0; n < 60 * 5; ++n) {
        tiltBy(game, 70 - game->basket()->position().x);
        step();
    }
    Sprite* landed = game->fallingDates().front();
    ASSERT_EQ(landed->parent(), nullptr);
    // Where the basket would catch it, were it still falling.
    const Point basket = game->basket()->position();
    const int score = game->score();
    // The offset puts the date in the catching spot, so an unchanged score shows that landing
    // alone rules it out.
    landed->setPosition(basket.x + 25, basket.y + 20);
    step();
    EXPECT_EQ(game->score(), score);
}

TEST_F(DatesGameTest, TheManTalksForFourSecondsUnlessPlayComesFirst) {
    FallingDatesIntroScene* scene = enterDates();
    ASSERT_NE(scene, nullptr);
    FallingDatesIntroLayer* game = scene->game();
    advance(0.6f);
    EXPECT_EQ(game->man()->currentSection(), "Idle2");
    advance(4);
    EXPECT_EQ(game->man()->currentSection(), "Idle1");
    EXPECT_FALSE(game->tiltLabel()->isVisible());
    EXPECT_FALSE(Director::shared().accelerometer().isActive()) << "no tilt before the lesson";

    EpisodeManager::sharedManager()->resetScene();
    // The reset builds a new scene, so both pointers must be fetched again.
    scene = waitForScene<FallingDatesIntroScene>();
    ASSERT_NE(scene, nullptr);
    game = scene->game();
    tapMenu(game->playButton());
    // Longer than the four seconds of talk: had play not cancelled its end, the man would be back
    // in Idle1 by now.
    advance(4.5f);
    EXPECT_EQ(game->man()->currentSection(), "Active2") << "he walked off and says no more";
    EXPECT_TRUE(game->man()->isPaused());
    EXPECT_TRUE(game->tiltLabel()->isVisible());
    EXPECT_FALSE(game->shakeLabel()->isVisible()) << "the captions never show together";
}

TEST_F(DatesGameTest, ExitSkipsTheGame) {
    FallingDatesIntroScene* scene = enterDates();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->nextItem->isVisible());
    EXPECT_FALSE(scene->textSlider->isVisible());
    tapMenu(scene->game()->exitButton());
    EXPECT_NE(waitForScene<AfterGameScene>(), nullptr);
}

}  // namespace
}  // namespace mokt::test
