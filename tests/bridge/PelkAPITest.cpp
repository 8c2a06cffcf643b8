// The host facade: analytics names, the parental gate before every outside action, the direct
// operations' host calls in the host's argument order, and the date text.

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "bridge/PelkAPI.h"
#include "platform/render/Sprite.h"

namespace mokt {
namespace {

using Lines = std::vector<std::string>;

// Checks the facade through which the game reaches the host, from both sides of the parental gate.
// The public actions such as share() or Rate() may only open a gate, which fakeGate() replaces
// with a recorder, and must leave host.calls empty. The do... operations are the ones that call
// the host, and their calls are compared by text, class path and signature. Names for analytics
// and the date text go to the host without a gate.
class PelkAPITest : public test::BridgeFixture {
protected:
    struct Gate {
        int kind;
        std::optional<ParentalGateEmailData> mail;
        std::optional<ParentalGateShareData> share;
        // Weak, so the record does not keep the gate alive: a node that is still there later is
        // held by the scene it was added to.
        WeakRef<Node> node;
    };

    // A stand-in gate: records what it was opened with.
    void fakeGate() {
        // The hook takes the place of the real gate's factory. An entry in gates therefore means
        // that the facade asked for a gate, whether or not the node was then added anywhere.
        SceneDirectory::shared().parentalGate = [this](int kind,
                                                       std::optional<ParentalGateEmailData> mail,
                                                       std::optional<ParentalGateShareData> share) {
            Node* node = Node::create();
            gates.push_back({kind, std::move(mail), std::move(share), node});
            return node;
        };
    }

    std::vector<Gate> gates;
    PelkAPI& api = *PelkAPI::sharedAPI();
};

TEST_F(PelkAPITest, ScreenNamesFollowTheTableAndTheEpisodeNumber) {
    api.googleAnalyticSetScreenName(AnalyticAbout);
    api.googleAnalyticSetScreenName(AnalyticEpisodeSlider);
    api.googleAnalyticSetScreenName(AnalyticMainMenu);
    api.googleAnalyticSetScreenName(AnalyticTutorial);
    // 8 and -1 lie outside the table of names and send nothing, so the eight screen calls here
    // give six lines.
    api.googleAnalyticSetScreenName(AnalyticScreenName(8));
    api.googleAnalyticSetScreenName(AnalyticScreenName(-1));
    // A plain number picks the episode form, padded to two digits: 5 gives "Episode05" and 12
    // gives "Episode12".
    api.googleAnalyticSetScreenName(5);
    api.googleAnalyticSetScreenName(12);
    api.googleAnalyticSetEvent("UX", "Touch", "Facebook Share");
    EXPECT_EQ(host.lines(),
              (Lines{"sendScreen About", "sendScreen Episode Slider", "sendScreen MainMenu",
                     "sendScreen Tutorial", "sendScreen Episode05", "sendScreen Episode12",
                     "sendEvent UX Touch Facebook Share"}));
    EXPECT_EQ(host.calls.front().classPath, "zq/orvanta/TheMokt/tracking/TrackingManager");

    // A host without analytics: nothing is sent and nothing else changes.
    host.calls.clear();
    // Here the whole class is lacking, not just one method, and both calls must come back quietly.
    host.lack("zq/orvanta/TheMokt/tracking/TrackingManager");
    api.googleAnalyticSetScreenName(AnalyticAbout);
    api.googleAnalyticSetEvent("UX", "Touch", "Resume");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(PelkAPITest, OutsideActionsOpenTheGateOfTheirKindAndCallNoHost) {
    fakeGate();
    Scene* scene = showScene();
    Sprite* picture = Sprite::create();
    api.share("A story", std::nullopt, picture, std::string("pic.png"));
    api.sendMail("parents@example.org", "Hello", "Body");
    api.likeFacebook();
    api.followTwitter();
    api.Rate();
    // A second tap before the first gate is answered gives a second gate.
    api.share("Again", std::string("link"), nullptr, std::nullopt);

    EXPECT_TRUE(host.calls.empty());
    ASSERT_EQ(gates.size(), 6u);
    // The kinds in order of the calls above: share 1, mail 2, like 3, follow 4, rate 5, and the
    // second share 1 again.
    const int kinds[] = {1, 2, 3, 4, 5, 1};
    for (size_t i = 0; i < gates.size(); ++i) {
        EXPECT_EQ(gates[i].kind, kinds[i]) << i;
        ASSERT_TRUE(gates[i].node);
        EXPECT_EQ(gates[i].node->parent(), scene);
        EXPECT_EQ(gates[i].node->zOrder(), 50);
    }
    // Only the data that belongs to the kind is filled: share data for a share, mail data for a
    // mail, neither for a like.
    ASSERT_TRUE(gates[0].share && !gates[0].mail);
    EXPECT_EQ(gates[0].share->description, "A story");
    EXPECT_EQ(gates[0].share->link, std::nullopt);
    EXPECT_EQ(gates[0].share->imageAddress, "pic.png");
    EXPECT_EQ(gates[0].share->sprite.get(), picture);
    ASSERT_TRUE(gates[1].mail && !gates[1].share);
    EXPECT_EQ(gates[1].mail->recipient, "parents@example.org");
    EXPECT_EQ(gates[1].mail->subject, "Hello");
    EXPECT_EQ(gates[1].mail->body, "Body");
    EXPECT_FALSE(gates[2].mail || gates[2].share);
    EXPECT_EQ(gates[5].share->link, "link");
}

TEST_F(PelkAPITest, WithoutARunningSceneNoGateOpens) {
    fakeGate();
    api.Rate();
    // The gate's factory is not even called when there is no scene to add its node to.
    EXPECT_TRUE(gates.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(PelkAPITest, DirectOperationsCallTheHostInItsOrder) {
    Sprite* picture = Sprite::create();
    // The text ends in a four-byte UTF-8 character, a form that JNI's modified UTF-8 does not
    // have, so it covers what plain ASCII cannot. It must arrive unchanged.
    api.doShare("A story \xF0\x9F\xA6\x8A", std::nullopt, picture, std::string("pic.png"));
    api.doShare("B", std::string("https://example.org/b"), nullptr, std::nullopt);
    api.doSendMail("to@example.org", "Subject", "Body");
    api.doRate();
    api.showLoader({1, 2}, true);
    api.removeLoader();
    api.registerPushNotification();
    api.unregisterPushNotification();
    api.removeDirectorFromPath("/data/hd");
    api.removeFileFromPath("/data/messageTempFile.zenta");
    api.getCountyByIp();
    api.goToiTunesStore();
    // Twelve calls give ten lines: getCountyByIp() and goToiTunesStore() reach no host. A missing
    // link or picture address goes out as null, the sprite and the loader's position are not
    // passed on, and removeLoader() is showLoader with false.
    EXPECT_EQ(
        host.lines(),
        (Lines{"share A story \xF0\x9F\xA6\x8A null pic.png", "share B https://example.org/b null",
               "sendMail to@example.org Subject Body", "rate", "showLoader true",
               "showLoader false", "registerNotifiction", "unregisterNotifiction",
               "removeDir /data/hd", "removeFile /data/messageTempFile.zenta"}));
    EXPECT_EQ(host.calls[0].classPath, "zq/orvanta/TheMokt/social/SocialNetworksManager");
    // Three strings in the order text, link, picture address. They share one type, so a swap would
    // not show in the signature, only in the lines above.
    EXPECT_EQ(host.calls[0].signature, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(host.calls[3].classPath, "zq/orvanta/TheMokt/TheMokt");
    EXPECT_EQ(host.calls[6].classPath, "zq/orvanta/TheMokt/Parse/ParseHelper");
    EXPECT_FALSE(api.getIsRated());
    EXPECT_EQ(logs.count("######## goToiTunesStore."), 1u);
}

TEST_F(PelkAPITest, TheDateIsTheHostsTextOrNone) {
    host.answer("getStringDate",
                std::string("29 \xD8\xAF\xD9\x8A\xD8\xB3\xD9\x85\xD8\xA8\xD8\xB1"));
    EXPECT_EQ(api.getStringDate(1767000000.0f),
              "29 \xD8\xAF\xD9\x8A\xD8\xB3\xD9\x85\xD8\xA8\xD8\xB1");
    EXPECT_EQ(host.calls.back().signature, "(F)Ljava/lang/String;");
    // A null answer and a missing method both give no value, which a caller can tell from an empty
    // text.
    host.answer("getStringDate", nullptr);
    EXPECT_EQ(api.getStringDate(1), std::nullopt);
    host.lack("getStringDate");
    EXPECT_EQ(api.getStringDate(1), std::nullopt);
}

}  // namespace
}  // namespace mokt
