/*
 * Writes the word and episode lists into the fixture's temporary package and drives the screens
 * that read them. The constructor runs both writers before it points the shared file paths at that
 * package. Taps enter through the shared touch dispatcher, gates through the shared scene
 * directory, and the resulting host calls are read back from the recorder.
 */
#include "menus/MenuFixture.h"

#include "bridge/PelkAPI.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/widgets/MenuItem.h"

namespace mokt::test {
namespace {

// Every key the screens of these tests ask for, in words that show which key was read.
const char* const kKeys[] = {
    "Notifications",
    "NotificationsDesc",
    "FeedbackTitile",
    "FeedbackDesc",
    "FeedbackYes",
    "FeedbackNo",
    "Feedback",
    "GoToMarket",
    "FinishedEpisodeStatment",
    "Continue",
    "Tutorial_Welcome",
    "Tutorial_Bubble_Greate",
    "Tutorial_Bubble_PlzPress",
    "Tutorial_Bubble_SwipeUp",
    "Tutorial_Bubble_SwipeDown",
    "Tutorial_Bubble_Slider",
    "Tutorial_Bubble_Dialog",
    "Tutorial_Bubble_Excellent",
    "Tutorial_Bubble_Episode",
    "Tutorial_Text_Interactive01",
    "Tutorial_Text_Swipe",
    "Tutorial_Text_Note",
    "Values",
    "ContactUs",
    "ContactUsDesc",
    "ForParents",
    "Credits",
    "RateApp",
    "LikeUsOnFB",
    "FollowUsOnTwitter",
    "SoicalMediaMsg",
    "ShareMessage",
};

}  // namespace

void MenuFixture::writeWords() {
    for (const char* code : {"en", "ar"}) {
        ValueMap sizes;
        sizes["Bubble"] = 12;
        for (int size = 6; size <= 30; ++size) {
            sizes[std::to_string(size)] = std::to_string(size);
        }
        ValueMap texts;
        for (const char* key : kKeys) {
            // The language goes in front of the key, as in "ar:Continue", so a wrong language
            // shows as clearly as a wrong key.
            texts[key] = std::string(code) + ":" + key;
        }
        writeFile(std::string("Menus/MenusWords_") + code + ".plist",
                  Value(ValueMap{{"FontSize", sizes}, {"Text", texts}}));
    }
}

void MenuFixture::writeEpisodes() {
    for (const char* code : {"en", "ar"}) {
        ValueArray episodes;
        for (int number = 1; number <= 7; ++number) {
            // Number 3 in "en" gives "en episode 3", the picture "Market_Episode03N" and the index
            // string "3"; the fixed 0 suits single digits only.
            episodes.push_back(ValueMap{
                {"name", std::string(code) + " episode " + std::to_string(number)},
                {"description", std::string(code) + " about " + std::to_string(number)},
                {"imageN", "Market_Episode0" + std::to_string(number) + "N"},
                {"episodeIndexStr", std::to_string(number)},
            });
        }
        writeFile(std::string("Menus/MarketEpisodes_") + code + ".plist",
                  Value(ValueMap{{"Episdoes", episodes}}));
    }
}

void MenuFixture::tap(Point where) {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    // Both calls carry touch id 1 and the same point, so the end belongs to the touch just begun.
    touches.touchesBegan({{1, where}});
    touches.touchesEnded({{1, where}});
    step();
}

}  // namespace mokt::test

namespace mokt::test {

void MenuFixture::tapItem(MenuItem* item) {
    const Size size = item->contentSize();
    tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void MenuFixture::answerGatesRightly() {
    // Replaces the handler the constructor installed: gates still fills, mails no longer does. The
    // lambda captures this fixture, so it must not outlive it; the destructor puts the saved
    // directory back.
    SceneDirectory::shared().parentalGate = [this](int kind,
                                                   std::optional<ParentalGateEmailData> mail,
                                                   std::optional<ParentalGateShareData> share) {
        gates.push_back(kind);
        PelkAPI* api = PelkAPI::sharedAPI();
        // Mail and share need their data too: kind 2 without mail is recorded as a gate but calls
        // nothing on the host.
        if (kind == 2 && mail) {
            api->doSendMail(mail->recipient, mail->subject, mail->body);
        } else if (kind == 1 && share) {
            api->doShare(share->description, share->link, share->sprite, share->imageAddress);
        } else if (kind == 3) {
            api->doLikeFacebook();
        } else if (kind == 4) {
            api->doFollowTwitter();
        } else if (kind == 5) {
            api->doRate();
        }
        return Node::create();
    };
}

std::vector<std::string> MenuFixture::hostLines(const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& line : host.lines()) {
        // Position 0 makes rfind test only the start of the line.
        if (line.rfind(name, 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

}  // namespace mokt::test
