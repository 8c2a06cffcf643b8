/*
 * Keeps the end-of-bubble callback and its chapter's serial, and always reports success.
 */
#include "story/bubbles/TextBubbleParametersObject.h"

namespace mokt {

bool TextBubbleParametersObject::setUpNode(Callback<> callback_, uint64_t serial) {
    callback = std::move(callback_);
    chapterSerial = serial;
    return true;
}

}  // namespace mokt
