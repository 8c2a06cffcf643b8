/*
 * Reads the operator's settings from a property list on first use and keeps them until they are
 * purged.
 */
#include "bridge/OperatorConfig.h"

#include <optional>

#include "platform/files/PropertyList.h"

namespace mokt {

namespace {

std::optional<OperatorConfig>& read() {
    static std::optional<OperatorConfig> config;
    return config;
}

}  // namespace

const OperatorConfig& OperatorConfig::shared() {
    std::optional<OperatorConfig>& config = read();
    // Tests whether the file was read, not what it held, so blank values are kept too and not read
    // again.
    if (!config) {
        const Value file = readPropertyList("Config/Operator.plist");
        config = OperatorConfig{file["SocialPage"].asString(), file["MicroBlogAccount"].asString(),
                                file["FeedbackMail"].asString(), file["SharePicture"].asString(),
                                file["ShareLink"].asString()};
    }
    return *config;
}

// Ends the life of the object that shared() returned, so no reference to it may be used
// afterwards; the next shared() reads the file again.
void OperatorConfig::purgeShared() { read().reset(); }

}  // namespace mokt
