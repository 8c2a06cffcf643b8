// The story scene's narration flow on a one-scene book of its own: one bubble for each sub-text,
// each after the voice of the one before and its fade, the chapter script called back once
// after the last; a line without a voice stays 7 s; the chapter buttons drop a bubble without
// calling back, and a dropped wait never reaches a later bubble.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "story/audio/AudioManager.h"
#include "story/audio/OrvantaAudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkEpisode.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"
#include "support/SmallBook.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

namespace fs = std::filesystem;

Value line(const char* text, const char* voice) {
    return ValueMap{{"text", text}, {"audioFileName", voice}};
}

// Chapter 0: three voiced sub-texts; chapter 1: a line without a voice; chapter 2: one voiced
// line.
Value textList() {
    ValueArray chapters{
        ValueMap{{"chapterIndex", 0},
                 {"text", "three"},
                 {"subText", ValueArray{line("s1", "v1"), line("s2", "v2"), line("s3", "v3")}}},
        ValueMap{{"chapterIndex", 1}, {"text", "silent"}},
        ValueMap{{"chapterIndex", 2}, {"text", "last"}, {"audioFileName", "v4"}},
    };
    return ValueMap{{"Text", ValueArray{ValueArray{chapters}}},
                    {"TouchArrow", ValueArray{ValueArray{}}}};
}

// Narrates every chapter and notes each call back with the chapter it came in.
class NarratingLayer : public Creatable<NarratingLayer, PelkLayer> {
public:
    void startChapter() override {
        PelkLayer::startChapter();
        if (auto* scene = dynamic_cast<PelkScene*>(parent())) {
            scene->addNarrationText(Callback<>(this, &NarratingLayer::onLineDone));
        }
    }
    void onLineDone() { calledBack.push_back(EpisodeManager::sharedManager()->chapterIndex); }

    std::vector<int> calledBack;
};

class NarratingScene : public Creatable<NarratingScene, PelkScene> {
public:
    bool setUpScene() {
        mainLayer = NarratingLayer::create();
        return PelkScene::setUpScene();
    }
};

class OneSceneEpisode : public Creatable<OneSceneEpisode, PelkEpisode> {
public:
    OneSceneEpisode() { readScenes(1); }
    PelkScene* getEpisodeScene(int, int) override {
        PelkScene* scene = NarratingScene::create();
        SceneManager::sharedManager()->goToScene(scene, true);
        return scene;
    }
};

class BubbleFlowTest : public SmallBook {
protected:
    BubbleFlowTest()
        : SmallBook("bubbles", ValueArray{ValueArray{"A"}}, textList(),
                    [](int) -> PelkEpisode* { return OneSceneEpisode::create(); }) {}

    // The scene on stage at the chapter, its first line just shown.
    PelkScene* openAt(int chapter) {
        EpisodeManager::sharedManager()->goToEpisode(0, 0, 0, chapter);
        // Frame by frame, so that the line has only just begun.
        for (int frame = 0; frame < 300; ++frame) {
            PelkScene* scene = EpisodeManager::sharedManager()->currentScene();
            if (scene && scene->currentBubble) {
                return scene;
            }
            advance(1.0f / 60);
        }
        ADD_FAILURE() << "no line began";
        return nullptr;
    }
    NarratingLayer& layer(PelkScene* scene) {
        return *static_cast<NarratingLayer*>(scene->mainLayer.get());
    }
    std::string bubbleText(PelkScene* scene) {
        return scene->currentBubble && scene->currentBubble->label()
                   ? scene->currentBubble->label()->string()
                   : "(none)";
    }
    // The voice that plays now ends, and the bubble's fade runs out.
    void endVoice() {
        const int voice = AudioManager::sharedManager()->narrationId();
        ASSERT_NE(voice, -1) << "no voice plays";
        OrvantaAudioManager::sharedEngine()->soundEnded(voice);
        advance(0.35f);
    }

    AudioHost host;
};

TEST_F(BubbleFlowTest, SubTextsFollowEachOtherAndTheScriptHearsOnceAfterTheLast) {
    PelkScene* scene = openAt(0);
    ASSERT_TRUE(scene);
    for (const char* shown : {"s1", "s2", "s3"}) {
        EXPECT_EQ(bubbleText(scene), shown);
        EXPECT_TRUE(layer(scene).calledBack.empty()) << "before the end of " << shown;
        endVoice();
    }
    EXPECT_EQ(layer(scene).calledBack, std::vector<int>{0});
    EXPECT_EQ(scene->currentBubble, nullptr);
    EXPECT_EQ(TextManager::sharedManager()->subTextIndex, 0) << "the next chapter starts afresh";
    const std::vector<std::string> voices(host.played.end() - 3, host.played.end());
    EXPECT_EQ(voices, (std::vector<std::string>{"Audio/v1.mp3", "Audio/v2.mp3", "Audio/v3.mp3"}));
    advance(10);
    EXPECT_EQ(layer(scene).calledBack.size(), 1u);
}

TEST_F(BubbleFlowTest, TheNextButtonDropsTheBubbleAndItsVoiceWithoutCallingBack) {
    PelkScene* scene = openAt(0);
    ASSERT_TRUE(scene);
    endVoice();
    ASSERT_EQ(bubbleText(scene), "s2");
    const int voice = AudioManager::sharedManager()->narrationId();
    scene->nextItem->activate();
    EXPECT_EQ(EpisodeManager::sharedManager()->chapterIndex, 1);
    EXPECT_NE(std::find(host.stopped.begin(), host.stopped.end(), voice), host.stopped.end());
    // The dropped voice's end, should the host still tell it, reaches nobody.
    OrvantaAudioManager::sharedEngine()->soundEnded(voice);
    advance(0.5f);
    EXPECT_TRUE(layer(scene).calledBack.empty());
    EXPECT_EQ(bubbleText(scene), "silent") << "the next chapter's line, from its first sub-text";
}

TEST_F(BubbleFlowTest, ALineWithoutAVoiceStaysSevenSecondsAndAnAbandonedWaitEndsNothingLater) {
    PelkScene* scene = openAt(1);
    ASSERT_TRUE(scene);
    EXPECT_EQ(bubbleText(scene), "silent");
    EXPECT_EQ(AudioManager::sharedManager()->narrationId(), -1);
    advance(6.9f);
    EXPECT_TRUE(layer(scene).calledBack.empty());
    advance(0.5f);
    EXPECT_EQ(layer(scene).calledBack, std::vector<int>{1});

    // Again, but the child moves on after 3 s: the wait goes with its chapter.
    scene->prevItem->activate();
    scene->nextItem->activate();
    layer(scene).calledBack.clear();
    ASSERT_EQ(bubbleText(scene), "silent");
    advance(3);
    scene->nextItem->activate();
    ASSERT_EQ(bubbleText(scene), "last");
    advance(8);
    EXPECT_EQ(bubbleText(scene), "last") << "the voiced line waits for its voice";
    EXPECT_TRUE(layer(scene).calledBack.empty());
    endVoice();
    EXPECT_EQ(layer(scene).calledBack, std::vector<int>{2});
}

}  // namespace
}  // namespace mokt::test
