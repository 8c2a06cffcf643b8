// The finish screen with the sample book's own pictures at the window sizes of the book's
// devices, in both languages: the next episode's card, its notifications corner and the market
// button beside it stay inside the window and clear of each other.

#include "menus/finish/FinishEpisodeScene.h"
#include "menus/mainmenu/MenuBookStage.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt::test {
namespace {

struct Window {
    int width, height;
};

bool overlap(const Rect& a, const Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

bool inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.5f;
    return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
}

class FinishScreensTest : public MenuBookStage {
protected:
    std::string assetSet() const override { return "hd"; }

    static void open(Window window) {
        Director& director = Director::shared();
        director.reset();
        SpriteFrameCache::shared().removeAll();
        director.setDesignResolution({615, 384});
        director.setFrameSize({float(window.width), float(window.height)});
        director.setContentScaleFactor(2);
    }

    static CommingSoonLayer* card(FinishEpisodeScene* scene) {
        for (const auto& child : scene->children()) {
            if (auto* found = dynamic_cast<CommingSoonLayer*>(child.get())) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(FinishScreensTest, TheNextEpisodesCardLeavesTheMarketButtonClear) {
    for (int language : {PelkLanguageEnglish, PelkLanguageArabic}) {
        for (Window window : {Window{1229, 768}, Window{1280, 720}, Window{1024, 768}}) {
            // Not downloaded (a bare card) and not released (with the notifications corner):
            // the two states in which the market button shows.
            for (int state : {2, 0}) {
                SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) +
                             " language " + std::to_string(language) + " state " +
                             std::to_string(state));
                open(window);
                useLanguage(language);
                EpisodeManager::sharedManager()->episodeIndex = 0;
                EpisodeStateManager::sharedManager()->setMarketStateForEpisode(1, state);
                Ref<FinishEpisodeScene> scene = FinishEpisodeScene::create();
                ASSERT_TRUE(scene);
                show(scene);
                advance(7);
                CommingSoonLayer* next = card(scene);
                ASSERT_NE(next, nullptr);
                ASSERT_FALSE(next->children().empty());
                // The card's background is its first child.
                const Rect body = worldBox(next->children().front());
                const Rect market = worldBox(scene->marketItem);
                const Director& director = Director::shared();
                const Rect shown{director.visibleOrigin(), director.visibleSize()};
                EXPECT_TRUE(scene->marketItem->isVisible());
                EXPECT_FALSE(overlap(body, market));
                EXPECT_TRUE(inside(market, shown));
                EXPECT_TRUE(inside(body, shown));
                if (state == 0) {
                    ASSERT_NE(next->notifySwitch, nullptr);
                    EXPECT_TRUE(inside(worldBox(next->notifySwitch), body));
                }
            }
        }
    }
}

}  // namespace
}  // namespace mokt::test
