#pragma once
// The facade over the host's social, mail, rating, loader, date, analytics, push-registration
// and file services. Outside actions (share, mail, like, follow, rate) go through the parental
// gate first; the gate calls the direct operation after a right answer.

#include <optional>
#include <string>

#include "platform/core/Geometry.h"

namespace mokt {

class Sprite;

// The screens that analytics knows by name.
enum AnalyticScreenName {
    AnalyticMainMenu = 0,
    AnalyticMarket = 1,
    AnalyticSetting = 2,
    AnalyticAbout = 3,
    AnalyticMainMenuSlider = 4,
    AnalyticEpisodeSlider = 5,
    AnalyticEpisodeFinish = 6,
    AnalyticTutorial = 7,
};

class PelkAPI {
public:
    static PelkAPI* sharedAPI();

    // Gate first.
    void share(const std::string& description, const std::optional<std::string>& link,
               Sprite* sprite, const std::optional<std::string>& imageAddress);
    void sendMail(const std::string& recipient, const std::string& subject,
                  const std::string& body);
    void likeFacebook();
    void followTwitter();
    void Rate();

    // After the gate.
    void doShare(const std::string& description, const std::optional<std::string>& link,
                 Sprite* sprite, const std::optional<std::string>& imageAddress);
    void doSendMail(const std::string& recipient, const std::string& subject,
                    const std::string& body);
    void doLikeFacebook();
    void doFollowTwitter();
    void doRate();

    bool getIsRated() const { return false; }
    void showLoader(Point where, bool shown);
    void removeLoader();
    std::optional<std::string> getStringDate(float timestamp);
    void registerPushNotification();
    void unregisterPushNotification();
    void googleAnalyticSetScreenName(const std::string& name);
    void googleAnalyticSetScreenName(AnalyticScreenName screen);
    void googleAnalyticSetScreenName(int episodeNumber);
    void googleAnalyticSetEvent(const std::string& category, const std::string& action,
                                const std::string& label);
    void removeDirectorFromPath(const std::string& path);
    void removeFileFromPath(const std::string& path);
    void getCountyByIp() {}
    void goToiTunesStore();
};

}  // namespace mokt
