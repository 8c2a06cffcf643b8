// The push service's facade and the game-thread work of its callbacks: channels by language,
// read tags, the merchant fetch, the unread count, the caches, the cache reset and the update
// notice that waits for a scene to stand other than the loading scene.

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "bridge/HostCallbacks.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Transition.h"
#include "story/scenes/TempScene.h"

namespace mokt {
namespace {

using Lines = std::vector<std::string>;
using Messages = std::vector<Ref<MessageData>>;

// Plays both ends of the push service: it calls the facade as the game does and the delivery
// callbacks as the host does. Deliveries land in caches named by file, which the tests read back
// through loadArray(), and may also answer a listener or set the unread count. Entry points called
// from the host only leave work behind, which runs at the next step(), so those tests check that
// nothing has happened before it. The update notice waits longer still, until a fitting scene
// stands, and its tests move time on with advance(). The message texts are a prefix and an index,
// "news0", "news1", so that a cache shows which delivery filled it.
Messages messages(int n, const std::string& prefix = "news") {
    Messages list;
    for (int i = 0; i < n; ++i) {
        MessageData* m = MessageData::create();
        m->text = prefix + std::to_string(i);
        list.push_back(m);
    }
    return list;
}

// Stands for the merchant bubble that asks for messages.
class Listener : public Creatable<Listener, Object> {
public:
    bool setUpNode() { return true; }
    void onSuccess(const Messages& got) { received.push_back(got.size()); }
    void onFailure() { ++failures; }
    // One entry for each delivery, holding its size, so an empty delivery shows as a 0 and not as
    // silence.
    std::vector<size_t> received;
    int failures = 0;
};

class ParseManagerTest : public test::BridgeFixture {
protected:
    // Members are set up after the base class, so both managers are fetched once the fixture is in
    // place.
    ParseManager& parse = *ParseManager::sharedManager();
    SceneManager& settings = *SceneManager::sharedManager();
};

TEST_F(ParseManagerTest, TheLaunchSubscribesToTheChannelOfTheLanguage) {
    const struct {
        const char* code;
        Lines channels;
    } cases[] = {{"en", {}}, {"ar", {"addChannel Arabic"}}, {"", {"addChannel English"}}};
    // A stored "en" subscribes to nothing, while an empty code, which stands for no language set,
    // falls to the English channel.
    for (const auto& c : cases) {
        host.calls.clear();
        settings.setLanguageCode(c.code);
        parse.initParse();
        EXPECT_EQ(host.lines(), c.channels) << c.code;
    }
    host.calls.clear();
    parse.parseAddReadTag(3, true);
    parse.parseAddChannel("English");
    parse.saveLastReadDate();
    parse.checkVersion();
    EXPECT_EQ(host.lines(), (Lines{"addReadTag 3 true", "addChannel English", "saveLastReadDate",
                                   "checkVersion"}));
    EXPECT_EQ(host.calls[0].signature, "(IZ)V");
}

TEST_F(ParseManagerTest, TheHostThreadSeesTheLanguageTheSettersSet) {
    settings.setLanguageCode("ar");
    // Code and enum setters must both feed this value, and an empty code has to bring it back to
    // "not set" rather than leave the last language standing.
    EXPECT_EQ(SceneManager::languageOnAnyThread(), PelkLanguageArabic);
    settings.setLanguage(PelkLanguageEnglish);
    EXPECT_EQ(SceneManager::languageOnAnyThread(), PelkLanguageEnglish);
    settings.setLanguageCode("");
    EXPECT_EQ(SceneManager::languageOnAnyThread(), PelkLanguageNotSet);
}

TEST_F(ParseManagerTest, WithNotificationsOffTheMerchantFetchOnlyEmptiesItsCache) {
    Ref<Listener> listener = Listener::create();
    // The cache is filled beforehand, since otherwise an untouched cache would pass for an emptied
    // one.
    SceneManager::sharedManager()->saveArray(messages(2), "messageMarchentBubbleTempFile");
    settings.setNotifiyMeState(false);
    parse.fetchMarchentMessage({listener.get(), &Listener::onSuccess},
                               {listener.get(), &Listener::onFailure});
    EXPECT_TRUE(host.calls.empty());
    // The file stays and holds an empty list. Checking both tells an emptied cache from a deleted
    // file.
    EXPECT_TRUE(data.exists("messageMarchentBubbleTempFile.zenta"));
    EXPECT_TRUE(settings.loadArray("messageMarchentBubbleTempFile").empty());
    // No listener was set: a later delivery reaches nobody.
    parse.onBubbleMessages(messages(1), "messageMarchentBubbleTempFile");
    EXPECT_TRUE(listener->received.empty());
}

TEST_F(ParseManagerTest, BubbleDeliveriesReachTheListenerAndTheirCache) {
    Ref<Listener> listener = Listener::create();
    settings.setNotifiyMeState(true);
    parse.fetchMarchentMessage({listener.get(), &Listener::onSuccess},
                               {listener.get(), &Listener::onFailure});
    EXPECT_EQ(host.lines(), (Lines{"fetchMarchentMessage"}));

    parse.onBubbleMessages(messages(2, "deal"), "messageMarchentBubbleTempFile");
    // An empty delivery still answers the listener, and keeps the cache.
    parse.onBubbleMessages({}, "messageMarchentBubbleTempFile");
    EXPECT_EQ(listener->received, (std::vector<size_t>{2, 0}));
    const Messages cached = settings.loadArray("messageMarchentBubbleTempFile");
    ASSERT_EQ(cached.size(), 2u);
    // "deal1" is the second message of the first delivery, so the empty delivery after it did not
    // overwrite the cache.
    EXPECT_EQ(cached[1]->text, "deal1");

    // A listener that has gone is called no more.
    listener = nullptr;
    // Saving does not depend on a listener: the list still goes to the cache named in the call,
    // here a different one from before.
    parse.onBubbleMessages(messages(1), "messageBubbleTempFile");
    EXPECT_EQ(settings.loadArray("messageBubbleTempFile").size(), 1u);
}

TEST_F(ParseManagerTest, TheUnreadCountIsWhatCameBeyondTheCache) {
    // The count is delivered less cached and never below zero: 5 - 3 = 2, 3 - 5 gives 0 instead of
    // -2, and 4 - 0 = 4.
    const struct { int cached, delivered, unread; } cases[] = {{3, 5, 2}, {5, 3, 0}, {0, 4, 4}};
    for (const auto& c : cases) {
        settings.saveArray(messages(c.cached, "old"), "messageTempFile");
        // No case expects -7, so a count that was never written cannot pass.
        parse.unreadCount = -7;
        parse.onMessages(messages(c.delivered));
        EXPECT_EQ(parse.unreadCount, c.unread) << c.cached << " " << c.delivered;
        const Messages cached = settings.loadArray("messageTempFile");
        ASSERT_EQ(cached.size(), size_t(c.delivered));
        // The delivery replaces the cache instead of joining it: after 3 old and 5 new messages
        // there are 5, and the last is "news4".
        EXPECT_EQ(cached.back()->text, "news" + std::to_string(c.delivered - 1));
    }
    // An empty delivery changes neither the count nor the cache.
    parse.onMessages({});
    EXPECT_EQ(parse.unreadCount, 4);
    EXPECT_EQ(settings.loadArray("messageTempFile").size(), 4u);
}

TEST_F(ParseManagerTest, ClearingTheCachesByLanguageDeletesNothing) {
    settings.saveArray(messages(1), "messageTempFile");
    parse.resetMessagesCach();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(settings.loadArray("messageTempFile").size(), 1u);
    // The three files are named in the log only. This has to be an ASSERT, because the next check
    // takes 3 from the number of lines, which is unsigned and would wrap on a shorter log.
    ASSERT_EQ(logs.count("######## removeFile "), 3u);
    EXPECT_NE(logs.lines[logs.lines.size() - 3].find(data / "messageBubbleTempFile.zenta"),
              std::string::npos);
}

TEST_F(ParseManagerTest, TheCacheResetRemovesCachesAndPacksAndRereadsTheStore) {
    // Episode 03 is the one entry with a state here: the reset turns its 5 into 2, sets its update
    // flag, and the one deleteTask call carries its number.
    UserDefault::shared().setIntegerForKey("EpisodeInfo03", 5);
    Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateResetCache(nullptr, nullptr);
    EXPECT_TRUE(host.calls.empty()) << "the work waits for the game thread";
    step();
    const std::string d = data.path();
    // The whole list is compared, so the order counts too: message files first, then the task,
    // then the pack folders.
    EXPECT_EQ(host.lines(),
              (Lines{"removeFile " + d + "messageTempFile.zenta",
                     "removeFile " + d + "messageBubbleTempFile.zenta",
                     "removeFile " + d + "messageMarchentBubbleTempFile.zenta",
                     "removeFile " + d + "FILE_NAME_MESSAGE_DATA_BUBBLE.zenta",
                     // The states are marked before the folders go.
                     "deleteTask 3", "removeDir " + d + "hd", "removeDir " + d + "ipadhd",
                     "removeDir " + d + "sd", "removeDir " + d + "Audio"}));
    // The store was flushed and let go: a new one reads what was kept.
    EXPECT_NE(data.read("settings.plist").find("EpisodeInfo03"), std::string::npos);
    // The store is fetched through shared() again on purpose. A reference kept from before the
    // reset would not be the store now in use.
    EXPECT_EQ(UserDefault::shared().getIntegerForKey("EpisodeInfo03"), 2);
    EXPECT_TRUE(UserDefault::shared().getBoolForKey("UPDATE_EPISODE03"));
}

TEST_F(ParseManagerTest, TheLastReadDateIsStoredOnTheGameThread) {
    Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateLastReadDate(nullptr, nullptr, 1767000000.0f);
    // The default of -1 shows that the key has not been written yet.
    EXPECT_EQ(UserDefault::shared().getFloatForKey("MessageLastReadDate", -1), -1);
    step();
    // Floats of this size lie 128 apart, so the literal itself is rounded. Exact comparison still
    // works because both sides start from the same literal.
    EXPECT_EQ(UserDefault::shared().getFloatForKey("MessageLastReadDate", -1), 1767000000.0f);
}

// Puts a plain tagged node in place of the real notice and counts how often one is made, so a test
// can tell both whether the notice came and which scene got it.
class UpdateNoticeTest : public ParseManagerTest {
protected:
    UpdateNoticeTest() {
        SceneDirectory::shared().forceUpdateLayer = [this] {
            ++made;
            Node* notice = Node::create();
            notice->setTag(kNotice);
            return notice;
        };
    }
    static constexpr int kNotice = 4242;
    int made = 0;
};

TEST_F(UpdateNoticeTest, ShowsOverTheRunningScene) {
    Scene* scene = showScene();
    Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateShouldUpdate(nullptr, nullptr);
    EXPECT_EQ(made, 0);
    step();
    ASSERT_EQ(made, 1);
    ASSERT_NE(scene->childByTag(kNotice), nullptr);
    EXPECT_EQ(scene->childByTag(kNotice)->zOrder(), 60);
}

TEST_F(UpdateNoticeTest, ANoticeBeforeTheFirstSceneWaitsForIt) {
    Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateShouldUpdate(nullptr, nullptr);
    advance(0.5f);
    EXPECT_EQ(made, 0);
    Scene* scene = show(Scene::create());
    step();
    EXPECT_EQ(made, 1);
    EXPECT_NE(scene->childByTag(kNotice), nullptr);
    // More time passes to show that the waiting notice was used up and is not made again on later
    // frames.
    advance(0.5f);
    EXPECT_EQ(made, 1) << "shown once";
}

TEST_F(UpdateNoticeTest, ANoticeDuringAFadeIsShownOnTheSceneThatComes) {
    // Held by a Ref because the director lets this scene go after the fade, and the last check
    // still looks into it.
    Ref<Scene> leaving = showScene();
    Scene* coming = Scene::create();
    Director::shared().replaceScene(TransitionFade::create(1, coming));
    step();
    ASSERT_TRUE(Director::shared().isInTransition());
    Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateShouldUpdate(nullptr, nullptr);
    // Halfway through the one-second fade. The next advance brings the total to 1.5 seconds, past
    // its end.
    advance(0.5f);
    EXPECT_EQ(made, 0);
    advance(1);
    ASSERT_EQ(Director::shared().runningScene(), coming);
    EXPECT_EQ(made, 1);
    EXPECT_NE(coming->childByTag(kNotice), nullptr);
    EXPECT_EQ(leaving->childByTag(kNotice), nullptr);
}

TEST_F(UpdateNoticeTest, ANoticeOnTheLoadingSceneIsShownOnTheSceneAfterIt) {
    Ref<Scene> coming = Scene::create();
    // The hook is called only when loading is done, some steps later, so the test must hold the
    // scene itself or the pool would have let it go.
    SceneDirectory::shared().mainMenu = [&](int, bool) { return coming.get(); };
    Ref<Scene> loading = show(TempSceneMainMenu::create(0, true));
    Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateShouldUpdate(nullptr, nullptr);
    // Unlike during a fade, a scene does stand here; it is passed over because it is the loading
    // scene.
    advance(0.5f);
    EXPECT_EQ(made, 0);
    advance(2);  // the rest of the loading second, then the fade
    ASSERT_EQ(Director::shared().runningScene(), coming.get());
    EXPECT_EQ(made, 1);
    EXPECT_NE(coming->childByTag(kNotice), nullptr);
    EXPECT_EQ(loading->childByTag(kNotice), nullptr);
}

}  // namespace
}  // namespace mokt
