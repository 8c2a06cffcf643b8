#pragma once
// The addresses the about dialog needs from the operator: the maker's site in front of its
// "app-pages/", the contact mail, and the share picture's storage address. They stand in the
// package's "Config/Operator.plist" ("MakerSite", "ContactMail"; the share picture and the
// feedback mail are the operator's shared ones), read once.

#include <string>

namespace mokt {

struct AboutConfig {
    std::string makerSite;
    std::string contactMail;

    static const AboutConfig& shared();
    // Forgets what was read; the next shared() reads the file anew.
    static void purgeShared();
    // The page "auth" or "about" of the language: English for 0, Arabic for 1 and for a
    // language not chosen yet.
    static std::string pageAddress(const std::string& page, int language);
    // The share picture of the language: the "%s" of the operator's address replaced.
    static std::string sharePicture(const std::string& languageCode);
};

}  // namespace mokt
