/*
 * Reads the credits from a property list, stacks them as labels and logos in a scroll view, and
 * rolls them from top to bottom. setUpLayer creates the scroll view before layOut, which fills its
 * container and returns the height that maxOffset is worked out from. startScrolling turns
 * dragging off and jumps to the top; after a delay doScrolling starts the roll, and
 * scrollViewDidScroll turns dragging on again at the end.
 */
#include "menus/about/CreditsLayer.h"

#include <cmath>

#include "menus/widgets/MenuKit.h"
#include "platform/actions/Actions.h"
#include "platform/files/PropertyList.h"
#include "story/layers/PopupWithOverlayLayer.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr int kScrollPriority = -158;
constexpr float kGap = 10;
constexpr float kBlockGap = 40;
constexpr float kRollDelay = 1;
constexpr float kRollSeconds = 100;

}  // namespace

bool CreditsLayer::setUpLayer(Color4B color, float width, float height) {
    if (!ColorLayer::setUpLayer(color, width, height)) {
        return false;
    }
    scrollView = ScrollView::create(Size{width, height});
    if (!scrollView) {
        return false;
    }
    scrollView->setDirection(ScrollDirection::Vertical);
    scrollView->setDelegate(this);
    scrollView->setPosition(0, 0);
    scrollView->setTouchPriority(kScrollPriority);
    addChild(scrollView);

    creditData = readPropertyList("Menus/Credits.plist");
    const float contentHeight = layOut(creditData);
    scrollView->setContentSize({width, contentHeight});
    // Offsets run from -maxOffset, where the top of the content shows, to 0, where its bottom
    // does. Content 1211 high in a page of 211 gives 1000, so the page opens at -1000.
    maxOffset = contentHeight - height;
    scrollView->setContentOffset({0, -maxOffset}, false);
    return true;
}

// y grows upwards, so the content is stacked from its lowest element to its highest: blocks, and
// the parts inside a block, are handled in the reverse of their reading order.
float CreditsLayer::layOut(const Value& blocks) {
    SceneManager* settings = SceneManager::sharedManager();
    Node* content = scrollView->container();
    const float w = contentSize().width;
    float y = 10;
    // Puts one element on top of the stack and moves y past it. From y = 10 an element 20 high is
    // centred at 20 and the next one starts at 40. A null element is skipped and leaves no gap.
    auto place = [&](Node* element, bool picture) {
        if (!element) {
            return;
        }
        // A picture's lower edge is set on a whole point.
        if (picture) {
            y = std::trunc(y);
        }
        const Size size = element->boundingBox().size;
        element->setPosition(w / 2, y + size.height / 2);
        content->addChild(element);
        y += size.height + kGap;
    };
    auto text = [&](const Value& line, const std::string& font, const char* sizeKey) {
        Label* label = menukit::label(line.asString(), font, sizeKey, {w, 0});
        if (label) {
            label->setColor(kDialogTextColor);
        }
        place(label, false);
    };
    // Lines from the last to the first, each with the next logo above it. A logo list shorter
    // than its lines leaves the first lines without a picture.
    auto lines = [&](const Value& data, const Value& logos) {
        if (!data.isArray()) {
            return;
        }
        const size_t count = data.size();
        // k counts lines from the end but logos from the start. With three lines and two logos,
        // the last line gets logo 0, the middle one logo 1 and the first none.
        for (size_t k = 0; k < count; ++k) {
            text(data[count - 1 - k], settings->getFontCreditScene(), "9");
            if (logos.isArray() && k < logos.size()) {
                place(menukit::frameSprite(logos[k].asString()), true);
            }
        }
    };
    if (!blocks.isArray()) {
        return 0;
    }
    // The decrement sits in the condition because b is unsigned: the body sees size - 1 down to 0,
    // and an empty list never enters it.
    for (size_t b = blocks.size(); b-- > 0;) {
        const Value& block = blocks[b];
        lines(block["SubData"], block["SubLogos"]);
        if (block["SubTitile"].isString()) {
            text(block["SubTitile"], settings->getFontCreditTitile(), "14");
        }
        lines(block["Data"], block["Logos"]);
        if (block["Titile"].isString()) {
            text(block["Titile"], settings->getFontCreditTitile(), "23");
        }
        y += kBlockGap;
    }
    // Takes back the gap added above the topmost block.
    return y - kBlockGap;
}

void CreditsLayer::startScrolling() {
    scrollView->setTouchEnabled(false);
    scrollView->setContentOffset({0, -maxOffset}, false);
    // Cancels a delayed start still waiting from an earlier choice of the tab, so that doScrolling
    // does not run twice.
    stopAllActions();
    runAction(sequence(delay(kRollDelay), call(this, &CreditsLayer::doScrolling)));
}

// The duration is fixed, so longer credits roll faster: 1000 points take 100 seconds at 10 points
// a second.
void CreditsLayer::doScrolling() { scrollView->setContentOffsetInDuration({0, 0}, kRollSeconds); }

void CreditsLayer::scrollViewDidScroll(ScrollView* view) {
    // The roll ends at offset 0, and that is the moment dragging is allowed again. The second test
    // keeps later scrolls that reach 0 from repeating the call.
    if (view->container()->position().y == 0 && !view->isTouchEnabled()) {
        view->setTouchEnabled(true);
    }
}

void CreditsLayer::leaveScene() {
    ColorLayer::leaveScene();
    // layOut has already turned the data into nodes, so the tree of values can be released here.
    creditData = Value();
}

}  // namespace mokt
