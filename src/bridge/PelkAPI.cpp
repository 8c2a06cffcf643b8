/*
 * Turns the app's requests for outside services into static calls on the host's classes, and puts
 * the parental gate in front of the five outside actions. share, sendMail, likeFacebook,
 * followTwitter and Rate only add a gate node to the running scene, with the data the action will
 * need; the matching do... method makes the host call. The other calls reach the host without a
 * gate. The object has no fields, so what must outlast a call travels in the gate's data.
 */
#include "bridge/PelkAPI.h"

#include <cstdio>

#include "bridge/HostClasses.h"
#include "bridge/OperatorConfig.h"
#include "platform/core/Log.h"
#include "platform/jni/HostCalls.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt {
namespace {

constexpr int kParentalGateZ = 50;

// Handed to the gate's maker as a plain int, so the numbers must stay in step with those the gate
// reads.
enum GateKind { GateShare = 1, GateMail = 2, GateLike = 3, GateFollow = 4, GateRate = 5 };

// An absent text reaches the host as null, which it can tell from an empty string.
HostValue textOrNull(const std::optional<std::string>& text) {
    return text ? HostValue(*text) : HostValue(nullptr);
}

// The gate stands over whatever scene runs; it calls the direct operation when answered.
void openGate(int kind, std::optional<ParentalGateEmailData> mail,
              std::optional<ParentalGateShareData> share) {
    // The maker is a slot that may be unset, and no scene may be running yet. In both cases the
    // action is logged and dropped, not kept for later.
    auto& make = SceneDirectory::shared().parentalGate;
    Scene* running = Director::shared().runningScene();
    if (!make || !running) {
        log("error: no parental gate can be shown");
        return;
    }
    // The maker may also return null, and then nothing is added.
    if (Node* gate = make(kind, std::move(mail), std::move(share))) {
        running->addChild(gate, kParentalGateZ);
    }
}

}  // namespace

PelkAPI* PelkAPI::sharedAPI() {
    static PelkAPI api;
    return &api;
}

void PelkAPI::share(const std::string& description, const std::optional<std::string>& link,
                    Sprite* sprite, const std::optional<std::string>& imageAddress) {
    log("###### PelkAPI::share");
    // The texts are copied into the data and the sprite is held by a Ref, because the gate is
    // answered long after this call has returned.
    openGate(GateShare, std::nullopt,
             ParentalGateShareData{description, link, sprite, imageAddress});
}

void PelkAPI::sendMail(const std::string& recipient, const std::string& subject,
                       const std::string& body) {
    openGate(GateMail, ParentalGateEmailData{recipient, subject, body}, std::nullopt);
}

// Like, follow and rate carry no data: their direct operations take no arguments.
void PelkAPI::likeFacebook() { openGate(GateLike, std::nullopt, std::nullopt); }

void PelkAPI::followTwitter() { openGate(GateFollow, std::nullopt, std::nullopt); }

void PelkAPI::Rate() { openGate(GateRate, std::nullopt, std::nullopt); }

void PelkAPI::doShare(const std::string& description, const std::optional<std::string>& link,
                      Sprite*, const std::optional<std::string>& imageAddress) {
    log("######## share have.");
    // The empty string stands in for an absent text in the log only, since %s cannot take a null;
    // the host call below still passes null.
    log("######## share content link: %s", link ? link->c_str() : "");
    log("######## share content descreption: %s", description.c_str());
    log("######## share content img: %s", imageAddress ? imageAddress->c_str() : "");
    // The sprite stays here: the host shares by address.
    callHost({host::kSocial, "share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
             {description, textOrNull(link), textOrNull(imageAddress)});
}

void PelkAPI::doSendMail(const std::string& recipient, const std::string& subject,
                         const std::string& body) {
    log("######## sendMail have.");
    callHost(
        {host::kUtils, "sendMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {recipient, subject, body});
}

void PelkAPI::doLikeFacebook() {
    log("######## openUrl have.");
    // The first use of OperatorConfig::shared() reads the addresses from the package, and later
    // calls reuse them.
    callHost({host::kUtils, "openUrl", "(Ljava/lang/String;)V"},
             {OperatorConfig::shared().socialPage});
}

void PelkAPI::doFollowTwitter() {
    log("######## openUrl have.");
    callHost({host::kUtils, "openUrl", "(Ljava/lang/String;)V"},
             {OperatorConfig::shared().microBlogAccount});
}

void PelkAPI::doRate() {
    log("######## doRate ");
    callHost({host::kMainClass, "rate", "()V"});
}

// The point is not passed on: the host's showLoader takes the flag alone.
void PelkAPI::showLoader(Point, bool shown) {
    log("######## showLoader have.");
    callHost({host::kUtils, "showLoader", "(Z)V"}, {shown});
}

// Hiding is the same host method with false, so it equals showLoader with shown false.
void PelkAPI::removeLoader() { callHost({host::kUtils, "showLoader", "(Z)V"}, {false}); }

std::optional<std::string> PelkAPI::getStringDate(float timestamp) {
    log("######## getStringDate have %f :", double(timestamp));
    // The result is empty when the host gives no string; callers must check it before use.
    auto text =
        callHostString({host::kUtils, "getStringDate", "(F)Ljava/lang/String;"}, {timestamp});
    log("StringDate  %s :", text ? text->c_str() : "");
    return text;
}

void PelkAPI::registerPushNotification() {
    log("######## registerPushNotification ");
    // The host's method name is spelled this way, and the lookup goes by the exact text, so the
    // spelling can change only on both sides at once.
    callHost({host::kParse, "registerNotifiction", "()V"});
}

void PelkAPI::unregisterPushNotification() {
    log("######## runegisterPushNotification ");
    callHost({host::kParse, "unregisterNotifiction", "()V"});
}

void PelkAPI::googleAnalyticSetScreenName(const std::string& name) {
    log("######## sendScreen have.");
    callHost({host::kTracking, "sendScreen", "(Ljava/lang/String;)V"}, {name});
}

// The argument's type picks the overload: AnalyticMarket sends "Market", while the plain int 1
// sends "Episode01".
void PelkAPI::googleAnalyticSetScreenName(AnalyticScreenName screen) {
    // Indexed by the enum's value, so the order must follow AnalyticScreenName:
    // AnalyticEpisodeSlider is 5 and finds "Episode Slider". A value outside the table sends
    // nothing.
    static constexpr const char* kNames[] = {"MainMenu",       "Market",           "Setting",
                                             "About",          "Main menu slider", "Episode Slider",
                                             "Episode Finish", "Tutorial"};
    if (screen >= 0 && size_t(screen) < std::size(kNames)) {
        googleAnalyticSetScreenName(std::string(kNames[screen]));
    }
}

void PelkAPI::googleAnalyticSetScreenName(int episodeNumber) {
    // The precision .2 pads to two digits: 3 gives "Episode03", 12 gives "Episode12" and 100 gives
    // "Episode100". The longest int takes 11 characters, so 32 bytes hold any result.
    char name[32];
    std::snprintf(name, sizeof name, "Episode%.2d", episodeNumber);
    googleAnalyticSetScreenName(std::string(name));
}

void PelkAPI::googleAnalyticSetEvent(const std::string& category, const std::string& action,
                                     const std::string& label) {
    log("######## sendEvent have.");
    callHost(
        {host::kTracking, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {category, action, label});
}

// The host does the removal, and its outcome is not reported back to the caller.
void PelkAPI::removeDirectorFromPath(const std::string& path) {
    callHost({host::kUtils, "removeDir", "(Ljava/lang/String;)V"}, {path});
}

void PelkAPI::removeFileFromPath(const std::string& path) {
    callHost({host::kUtils, "removeFile", "(Ljava/lang/String;)V"}, {path});
}

void PelkAPI::goToiTunesStore() { log("######## goToiTunesStore."); }

}  // namespace mokt
