#pragma once
// The credits page of the about dialog: the blocks of "Menus/Credits.plist" (a title, lines
// with a logo each, a subtitle, more lines with logos) laid out from the top, rolled slowly to
// the bottom each time the page is chosen; the child can drag it only after the roll.

#include "platform/files/Value.h"
#include "platform/widgets/ScrollView.h"

namespace mokt {

class CreditsLayer : public Creatable<CreditsLayer, ColorLayer>, public ScrollViewDelegate {
public:
    using Creatable::setUpLayer;
    bool setUpLayer(Color4B color, float width, float height);

    Ref<ScrollView> scrollView;
    Value creditData;
    float maxOffset = 0;

    void startScrolling();
    void doScrolling();
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView*) override {}
    void leaveScene() override;

    // Lays the blocks out in the scroll view's container; returns the content's height.
    float layOut(const Value& blocks);
};

}  // namespace mokt
