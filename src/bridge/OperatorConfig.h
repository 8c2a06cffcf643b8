#pragma once
// The operator's addresses: the maker's page and the product's account that the like and
// follow buttons open, the feedback mail and the share picture. They stand in the package's
// "Config/Operator.plist", so that an operator changes them without touching the code.

#include <string>

namespace mokt {

struct OperatorConfig {
    std::string socialPage;
    std::string microBlogAccount;
    std::string feedbackMail;
    std::string sharePicture;
    std::string shareLink;

    // Read once, on first use; a missing file leaves the addresses empty (and logs it).
    static const OperatorConfig& shared();
    // Forgets what was read; the next shared() reads the file anew, from the search paths of
    // that moment.
    static void purgeShared();
};

}  // namespace mokt
