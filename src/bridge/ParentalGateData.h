#pragma once
// What an outside action carries through the parental gate until it is answered.

#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace mokt {

struct ParentalGateShareData {
    std::string description;
    std::optional<std::string> link;
    Ref<Sprite> sprite;
    std::optional<std::string> imageAddress;
};

struct ParentalGateEmailData {
    std::string recipient;
    std::string subject;
    std::string body;
};

}  // namespace mokt
