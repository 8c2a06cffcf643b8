// The menus drawn for real with the sample book's pictures, at the window sizes of the book's
// devices and in both languages, for what a child sees: a button stands on a plain part of its
// card (not across its border or an ornament), a dialog title stays inside its plate, the
// splash's label reads on its button at every stage of the bar, and the tutorial's Start button
// stays clear of its figures. A picture is drawn twice, with and without the piece looked at:
// what differs is the piece, what is left is what it stands on.

#include <algorithm>
#include <cmath>
#include <functional>

#include "menus/about/AboutMenuLayer.h"
#include "menus/dialogs/ForceUpdateLayer.h"
#include "menus/download/DownloadEpisodesLayer.h"
#include "menus/finish/FinishEpisodeScene.h"
#include "menus/finish/PopupScene.h"
#include "menus/mainmenu/MenuWindowStage.h"
#include "menus/settings/SettingsMenuLayer.h"
#include "menus/splash/AndroidSplashScene.h"
#include "menus/tutorial/TutorialLayer.h"
#include "platform/core/Chance.h"
#include "platform/text/Label.h"
#include "story/bubbles/BubbleLayer.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt::test {
namespace {

struct Window {
    int width, height;
};
constexpr Window kWindows[] = {{1229, 768}, {1280, 720}, {1024, 768}};

// One drawn frame, RGBA, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Color3B at(int x, int y) const {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

int distance(Color3B a, Color3B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The relative luminance and contrast ratio of the web's accessibility guidelines.
double luminance(Color3B c) {
    const auto linear = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double contrast(Color3B a, Color3B b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string windowName(Window window) {
    return std::to_string(window.width) + "x" + std::to_string(window.height);
}

class MenuPicturesTest : public MenuWindowStage {
protected:
    // A fresh context and director at the window's size, in the language.
    bool open(Window window, int language) {
        if (!openWindow(window.width, window.height)) {
            return false;
        }
        useLanguage(language);
        return true;
    }

    // Looks at each window in each language; skips the test where there is no context.
    void everyWindow(const std::function<void()>& look) {
        for (int language : {PelkLanguageEnglish, PelkLanguageArabic}) {
            for (Window window : kWindows) {
                SCOPED_TRACE(windowName(window) + " language " + std::to_string(language));
                if (!open(window, language)) {
                    GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
                }
                look();
            }
        }
    }

    Picture draw() const {
        Director::shared().mainLoop(0, true);
        return {gl_->width(), gl_->height(), gl_->readPixels()};
    }

    // The window pixels (x0, y0) to (x1, y1), y downward, that a world box covers.
    struct Pixels {
        int x0, y0, x1, y1;
    };
    static Pixels pixelsOf(const Rect& world) {
        const Director& director = Director::shared();
        const Point low = director.worldToWindow(world.origin);
        const Point high = director.worldToWindow(
            {world.origin.x + world.size.width, world.origin.y + world.size.height});
        return {int(std::ceil(low.x)), int(std::ceil(high.y)), int(std::floor(high.x)) - 1,
                int(std::floor(low.y)) - 1};
    }

    // The node's picture: where the frame drawn with it differs from the frame without it.
    struct Ink {
        Picture under;                        // the frame without the node
        std::vector<std::pair<int, int>> at;  // the pixels the node changes
    };
    Ink inkOf(Node* node) const {
        const Picture with = draw();
        node->setVisible(false);
        Ink ink{draw(), {}};
        node->setVisible(true);
        const Pixels box = pixelsOf(worldBox(node));
        for (int y = std::max(box.y0, 0); y <= std::min(box.y1, with.height - 1); ++y) {
            for (int x = std::max(box.x0, 0); x <= std::min(box.x1, with.width - 1); ++x) {
                if (distance(with.at(x, y), ink.under.at(x, y)) > 40) {
                    ink.at.emplace_back(x, y);
                }
            }
        }
        return ink;
    }

    // Under the button's whole box lies one plain colour of its card, once the button and what
    // stands beside it are hidden.
    void expectOnPlainCard(Node* button, const char* what, Node* beside = nullptr) const {
        for (Node* hidden : {button, beside}) {
            if (hidden) {
                hidden->setVisible(false);
            }
        }
        const Picture under = draw();
        for (Node* hidden : {button, beside}) {
            if (hidden) {
                hidden->setVisible(true);
            }
        }
        const Pixels box = pixelsOf(worldBox(button));
        ASSERT_TRUE(under.inside(box.x0, box.y0) && under.inside(box.x1, box.y1)) << what;
        const Color3B card = under.at((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
        int worst = 0;
        for (int y = box.y0; y <= box.y1; ++y) {
            for (int x = box.x0; x <= box.x1; ++x) {
                worst = std::max(worst, distance(under.at(x, y), card));
            }
        }
        EXPECT_LE(worst, 16) << what << ": the card under the button is not plain";
    }

    // Every letter of the title, and two points around it, lies on the plate's plain fill,
    // the colour under the title's middle.
    void expectOnPlate(Label* title, const char* what) const {
        const Ink ink = inkOf(title);
        ASSERT_FALSE(ink.at.empty()) << what;
        const Pixels box = pixelsOf(worldBox(title));
        const Color3B plate = ink.under.at((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
        const int margin = int(std::lround(2 * Director::shared().viewScale()));
        int off = 0;
        for (auto [x, y] : ink.at) {
            for (auto [dx, dy] :
                 {std::pair{0, 0}, {0, -margin}, {0, margin}, {-margin, 0}, {margin, 0}}) {
                if (!ink.under.inside(x + dx, y + dy) ||
                    distance(ink.under.at(x + dx, y + dy), plate) > 16) {
                    ++off;
                    break;
                }
            }
        }
        EXPECT_EQ(off, 0) << what << ": " << off << " of " << ink.at.size()
                          << " pixels of the title are on or near the plate's edge";
    }

    // The label's colour against everything it is drawn on, at the pixels of its letters.
    double worstContrast(Label* label) const {
        const Ink ink = inkOf(label);
        double worst = 21;
        for (auto [x, y] : ink.at) {
            worst = std::min(worst, contrast(label->color(), ink.under.at(x, y)));
        }
        return ink.at.empty() ? 0 : worst;
    }

    // The download popup shown on the scene, its slide-in over; null if it could not be made.
    DownloadEpisodesLayer* showDownloadPopup(Scene* scene) {
        Ref<DownloadEpisodesLayer> popup = DownloadEpisodesLayer::create();
        if (popup) {
            scene->addChild(popup, 50);
            popup->show();
            advance(1.2f);
        }
        return popup.get();
    }

    static Label* labelReading(Node* parent, const std::string& text) {
        for (const auto& child : parent->children()) {
            if (auto* label = dynamic_cast<Label*>(child.get()); label && label->string() == text) {
                return label;
            }
        }
        return nullptr;
    }

    static void expectClear(const Rect& box, const AnimationNode* figure, const char* what) {
        for (float x = box.origin.x; x <= box.origin.x + box.size.width; x += 1) {
            for (float y = box.origin.y; y <= box.origin.y + box.size.height; y += 1) {
                if (figure->hitsWorldPoint({x, y})) {
                    ADD_FAILURE() << what << " meets the button at (" << x << ", " << y << ")";
                    return;
                }
            }
        }
    }
};

TEST_F(MenuPicturesTest, EveryButtonStandsOnAPlainPartOfItsCard) {
    everyWindow([&] {
        EpisodeManager::sharedManager()->episodeIndex = 0;
        EpisodeStateManager::sharedManager()->setMarketStateForEpisode(1, 5);
        Ref<FinishEpisodeScene> finish = FinishEpisodeScene::create();
        ASSERT_TRUE(finish);
        show(finish);
        advance(7);
        CommingSoonLayer* card = nullptr;
        for (const auto& child : finish->children()) {
            if (auto* found = dynamic_cast<CommingSoonLayer*>(child.get())) {
                card = found;
            }
        }
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->continueItem);
        expectOnPlainCard(card->continueItem, "the next episode's Continue");

        // An even draw with notify-me off: the notifications prompt.
        Chance::shared().script({8});
        Ref<PopupScene> prompts = PopupScene::create();
        ASSERT_TRUE(prompts);
        Director::shared().replaceScene(prompts);
        advance(0.8f);
        PopupLayer* prompt = prompts->shownPrompt.get();
        ASSERT_EQ(prompt, prompts->notificationsPrompt.get());
        expectOnPlainCard(prompt->yesItem, "the prompt's Yes");
        expectOnPlainCard(prompt->noItem, "the prompt's No");

        Scene* plain = Scene::create();
        Director::shared().replaceScene(plain);
        step();
        Ref<ForceUpdateLayer> notice = ForceUpdateLayer::create();
        ASSERT_TRUE(notice);
        plain->addChild(notice, 60);
        notice->showLayer();
        advance(0.5f);
        expectOnPlainCard(notice->updateItem, "the update notice's Update");
        notice->removeFromParent();

        Ref<AboutMenuLayer> about = AboutMenuLayer::create();
        ASSERT_TRUE(about);
        plain->addChild(about, 32);
        about->showLayer();
        advance(0.5f);
        // The rate button's words start right at its edge.
        expectOnPlainCard(
            about->rateItem, "the about dialog's rate",
            labelReading(about, SceneManager::sharedManager()->getMenuText("RateApp")));
        expectOnPlainCard(about->shareItem, "the about dialog's share");
        about->removeFromParent();

        DownloadEpisodesLayer* popup = showDownloadPopup(plain);
        ASSERT_NE(popup, nullptr);
        expectOnPlainCard(popup->pauseButton(), "the download popup's Pause");
    });
}

TEST_F(MenuPicturesTest, DialogTitlesStayInsideTheirPlates) {
    everyWindow([&] {
        Scene* plain = Scene::create();
        show(plain);
        Ref<SettingsMenuLayer> settings = SettingsMenuLayer::create();
        ASSERT_TRUE(settings);
        plain->addChild(settings, 32);
        settings->showLayer();
        advance(0.5f);
        Label* title =
            labelReading(settings, SceneManager::sharedManager()->getMenuText("Settings"));
        ASSERT_NE(title, nullptr);
        expectOnPlate(title, "the settings title");
        settings->removeFromParent();

        DownloadEpisodesLayer* popup = showDownloadPopup(plain);
        ASSERT_NE(popup, nullptr);
        title = labelReading(popup,
                             SceneManager::sharedManager()->getMenuText("Market_DownloadingMokt"));
        ASSERT_NE(title, nullptr);
        expectOnPlate(title, "the download popup's title");
    });
}

TEST_F(MenuPicturesTest, TheSplashLabelReadsOnItsButtonWhateverTheBarShows) {
    everyWindow([&] {
        Ref<AndroidSplashScene> splash = AndroidSplashScene::create(-1, false);
        ASSERT_TRUE(splash);
        show(splash);
        // The tilt down to the camp, then the button slides in.
        advance(10.5f);
        AndroidSplashLayer* layer = splash->splashLayer();
        Label* label = layer->buttonLabel();
        // Large text (20 points) needs a contrast of 3 to be read.
        EXPECT_GE(worstContrast(label), 3) << "at rest";
        layer->onPlayTouched(nullptr);
        EXPECT_GE(worstContrast(label), 3) << "starting, with an empty bar";
        layer->onDownloadProgress(42.7716f);
        EXPECT_GE(worstContrast(label), 3) << "with the bar under part of the label";
    });
}

TEST_F(MenuPicturesTest, TheTutorialsStartButtonStaysClearOfItsFigures) {
    everyWindow([&] {
        Scene* plain = Scene::create();
        show(plain);
        Ref<TutorialLayer> tutorial = TutorialLayer::create();
        ASSERT_TRUE(tutorial);
        plain->addChild(tutorial, 31);
        tutorial->show();
        advance(0.5f);
        // Straight to the closing note, as the last bubble's end brings it.
        tutorial->step = 11;
        tutorial->onAfterHideBubbleLayer(BubbleLayer::create(), 11);
        advance(0.5f);
        ASSERT_TRUE(tutorial->startMenu->isVisible());
        const Rect start = worldBox(tutorial->startItem);
        const Rect note = worldBox(tutorial->textLabel);
        for (const AnimationNode* figure : {tutorial->guide.get(), tutorial->pot.get(),
                                            tutorial->barrel.get(), tutorial->carpet.get()}) {
            if (figure->isVisible()) {
                expectClear(start, figure, figure->fileName().c_str());
                expectClear(note, figure, figure->fileName().c_str());
            }
        }
        // Leaving unloads the tutorial's animations, which other tests make their own of.
        tutorial->removeFromParent();
    });
}

}  // namespace
}  // namespace mokt::test
