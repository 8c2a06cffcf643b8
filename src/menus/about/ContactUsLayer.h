#pragma once
// The contact page of the about dialog: a feedback mail, a like and a follow button, each
// through the parental gate, beside a picture of Ludra.

#include "platform/widgets/Menu.h"

namespace mokt {

enum ContactButton { ContactFeedback = 0, ContactLike = 1, ContactFollow = 2 };

class ContactUsLayer : public Creatable<ContactUsLayer, ColorLayer> {
public:
    using Creatable::setUpLayer;
    bool setUpLayer(Color4B color, float width, float height);

    Ref<MenuItem> feedbackItem;
    Ref<MenuItem> likeItem;
    Ref<MenuItem> followItem;

    void onButtonTouched(MenuItem* item);
};

}  // namespace mokt
