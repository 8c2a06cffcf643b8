#include "bridge/OperatorConfig.h"

#include "platform/files/PropertyList.h"

namespace mokt {

const OperatorConfig& OperatorConfig::shared() {
    static const OperatorConfig config = [] {
        const Value file = readPropertyList("Config/Operator.plist");
        return OperatorConfig{file["SocialPage"].asString(), file["MicroBlogAccount"].asString(),
                              file["FeedbackMail"].asString(), file["SharePicture"].asString(),
                              file["ShareLink"].asString()};
    }();
    return config;
}

}  // namespace mokt
