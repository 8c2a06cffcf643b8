/*
 * Reads the about pages' settings on first use, keeps them until purgeShared, and builds web
 * addresses from them.
 */
#include "menus/about/AboutConfig.h"

#include <optional>

#include "bridge/OperatorConfig.h"
#include "platform/files/PropertyList.h"
#include "story/settings/SceneManager.h"

namespace mokt {

namespace {

// One static holder shared by shared() and purgeShared(); empty means not read yet.
std::optional<AboutConfig>& read() {
    static std::optional<AboutConfig> config;
    return config;
}

}  // namespace

// The reference is good until purgeShared; do not keep it beyond that.
const AboutConfig& AboutConfig::shared() {
    std::optional<AboutConfig>& config = read();
    if (!config) {
        const Value file = readPropertyList("Config/Operator.plist");
        AboutConfig& made = config.emplace();
        made.makerSite = file["MakerSite"].asString();
        made.contactMail = file["ContactMail"].asString();
        // An empty contact address falls back to the operator's feedback address.
        if (made.contactMail.empty()) {
            made.contactMail = OperatorConfig::shared().feedbackMail;
        }
    }
    return *config;
}

void AboutConfig::purgeShared() { read().reset(); }

// Any language but English gets the Arabic page. No slash is added, so MakerSite must end with
// one.
std::string AboutConfig::pageAddress(const std::string& page, int language) {
    const char* code = language == PelkLanguageEnglish ? "en" : "ar";
    return shared().makerSite + "app-pages/" + page + "-" + code + ".html";
}

std::string AboutConfig::sharePicture(const std::string& languageCode) {
    std::string address = OperatorConfig::shared().sharePicture;
    // Replaces the first %s only; an address without it is returned unchanged.
    if (const size_t at = address.find("%s"); at != std::string::npos) {
        address.replace(at, 2, languageCode);
    }
    return address;
}

}  // namespace mokt
