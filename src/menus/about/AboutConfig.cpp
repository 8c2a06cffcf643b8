#include "menus/about/AboutConfig.h"

#include "bridge/OperatorConfig.h"
#include "platform/files/PropertyList.h"
#include "story/settings/SceneManager.h"

namespace mokt {

const AboutConfig& AboutConfig::shared() {
    static const AboutConfig config = [] {
        const Value file = readPropertyList("Config/Operator.plist");
        AboutConfig made;
        made.makerSite = file["MakerSite"].asString();
        made.contactMail = file["ContactMail"].asString();
        if (made.contactMail.empty()) {
            made.contactMail = OperatorConfig::shared().feedbackMail;
        }
        return made;
    }();
    return config;
}

std::string AboutConfig::pageAddress(const std::string& page, int language) {
    const char* code = language == PelkLanguageEnglish ? "en" : "ar";
    return shared().makerSite + "app-pages/" + page + "-" + code + ".html";
}

std::string AboutConfig::sharePicture(const std::string& languageCode) {
    std::string address = OperatorConfig::shared().sharePicture;
    if (const size_t at = address.find("%s"); at != std::string::npos) {
        address.replace(at, 2, languageCode);
    }
    return address;
}

}  // namespace mokt
