#pragma once
// What the bubble flow does when a shown bubble ends: whom to call back, and where the next
// positioned sub-text of the chapter stands. The chapter serial ties the record to the chapter
// that made it, so a bubble that outlives its chapter calls nobody and shows nothing more.

#include <cstdint>

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace mokt {

class TextBubbleParametersObject : public Creatable<TextBubbleParametersObject, Object> {
public:
    bool setUpNode(Callback<> callback, uint64_t chapterSerial);

    Callback<> callback;
    Point position;
    int arrowDirection = 0;
    bool arrowFlip = false;
    bool hasNext = false;
    bool done = false;
    uint64_t chapterSerial = 0;
};

}  // namespace mokt
