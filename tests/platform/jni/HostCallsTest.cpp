// The host seam as the engine's callers use it: a recorder sees every call with typed
// arguments, answers through the typed shorthands, and a missing method gives the neutral value.

#include <gtest/gtest.h>

#include "support/HostRecorder.h"

namespace mokt {
namespace {

constexpr HostMethod kPlay{"org/qorm/utilities/AudioHelper", "playAudio", "(Ljava/lang/String;Z)I"};
constexpr HostMethod kVolume{"org/qorm/utilities/AudioHelper", "getVolume", "(I)F"};
constexpr HostMethod kDate{"zq/orvanta/TheMokt/util/Utils", "getStringDate",
                           "(F)Ljava/lang/String;"};
constexpr HostMethod kShare{"zq/orvanta/TheMokt/social/SocialNetworksManager", "share",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};

TEST(HostCalls, RecorderSeesTypedCallsAndAnswers) {
    test::HostRecorder host;
    host.answer("playAudio", int32_t(7));
    host.answer("getStringDate", std::string("2026-12-29"));
    EXPECT_EQ(callHostInt(kPlay, {std::string("Audio/Paper_tear01.mp3"), false}, -1), 7);
    EXPECT_EQ(callHostString(kDate, {1.5f}), "2026-12-29");
    callHost(kShare, {std::string("A story"), nullptr, std::string("pic.png")});
    EXPECT_EQ(host.lines(),
              (std::vector<std::string>{"playAudio Audio/Paper_tear01.mp3 false",
                                        "getStringDate 1.5", "share A story null pic.png"}));
    // Unanswered methods give the neutral value of their result.
    EXPECT_EQ(callHostFloat(kVolume, {int32_t(7)}, 1), 0.0f);
}

TEST(HostCalls, MissingMethodsGiveTheCallersNeutralValue) {
    test::HostRecorder host;
    host.lack("org/qorm/utilities/AudioHelper");
    host.lack("getStringDate");
    EXPECT_EQ(callHostInt(kPlay, {std::string("a.mp3"), true}, -1), -1);
    EXPECT_EQ(callHostFloat(kVolume, {int32_t(3)}, 1), 1.0f);
    EXPECT_EQ(callHostString(kDate, {0.0f}), std::nullopt);
    EXPECT_FALSE(hostCalls().has(kDate));
    EXPECT_TRUE(host.calls.empty());
}

TEST(HostCalls, WithoutAMachineEveryCallIsSkipped) {
    // No recorder and no virtual machine: the JNI side skips quietly.
    EXPECT_EQ(callHostInt(kPlay, {std::string("a.mp3"), false}, -1), -1);
    EXPECT_FALSE(hostCalls().has(kPlay));
}

}  // namespace
}  // namespace mokt
