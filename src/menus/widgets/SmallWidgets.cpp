/*
 * Supplies an animated spinner, arithmetic on unsigned ranges, a row of page dots and a layer that
 * starts and stops a spinner. The spinner and the progress layer each keep a flag so that repeated
 * starts do no further work. The page row is rebuilt from its count and current page whenever
 * either is set through its setters.
 */
#include "menus/widgets/SmallWidgets.h"

#include <algorithm>

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/render/Animate.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

constexpr int kSpinnerFrames = 12;
constexpr float kSpinnerFrameSeconds = 0.1f;
constexpr int kSpinTag = 1;

std::string spinnerFrame(int n) { return "activityindicator_" + std::to_string(n) + ".gif"; }

}  // namespace

bool ActivityIndicator::setUpNode() {
    if (!SpriteBatchNode::setUpNode("activityindicator.png")) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("activityindicator.plist");
    spinner = Sprite::createWithSpriteFrameName(spinnerFrame(1));
    if (!spinner) {
        return false;
    }
    const Size win = Director::shared().winSize();
    spinner->setPosition(win.width / 2, win.height / 2);
    spinner->setVisible(!hidesWhenStopped);
    addChild(spinner);
    return true;
}

void ActivityIndicator::startAnimating() {
    if (animating_) {
        return;
    }
    std::vector<std::string> names;
    // Frame numbers run from 1 to 12, and at 0.1 seconds each a full turn takes 1.2 seconds.
    for (int n = 1; n <= kSpinnerFrames; ++n) {
        names.push_back(spinnerFrame(n));
    }
    Animation* animation = Animation::create(names, kSpinnerFrameSeconds);
    if (!animation) {
        return;
    }
    // Set only once the animation exists, so a failed start can be tried again.
    animating_ = true;
    spinner->setVisible(true);
    Action* spin = spinner->runAction(repeatForever(Animate::create(animation)));
    if (spin) {
        // The tag is how stopAnimating() finds this action.
        spin->setTag(kSpinTag);
    }
}

void ActivityIndicator::stopAnimating() {
    animating_ = false;
    spinner->stopActionByTag(kSpinTag);
    if (hidesWhenStopped) {
        spinner->setVisible(false);
    }
}

// Moves the sprite inside the batch, not the batch itself; before the sprite exists the position
// goes to the batch.
void ActivityIndicator::setPosition(Point position) {
    if (spinner) {
        spinner->setPosition(position);
    } else {
        SpriteBatchNode::setPosition(position);
    }
}

// {2, 5} and {4, 6} span 2 to 7 and 4 to 10, giving start 4, end 7 and the result {4, 3}. Ranges
// that only touch give {0, 0}.
Range* Range::intersection(const Range& other) const {
    const unsigned start = std::max(location, other.location);
    const unsigned end = std::min(maximum(), other.maximum());
    return end > start ? Range::create(start, end - start) : Range::create(0u, 0u);
}

// Any gap between the two is included: {0, 2} and {5, 1} give {0, 6}.
Range* Range::unionWith(const Range& other) const {
    const unsigned start = std::min(location, other.location);
    return Range::create(start, std::max(maximum(), other.maximum()) - start);
}

std::string Range::description() const {
    return "{" + std::to_string(location) + ", " + std::to_string(length) + "}";
}

bool PageControl::setUpNode() {
    full_ = Sprite::createWithFile("pagecontrol_full_dot.png");
    return full_.get() != nullptr;
}

void PageControl::layOut() {
    // The full dot is taken off too, but `full_` still holds it, so it can be added again below.
    removeAllChildren();
    float x = 0;
    for (int page = 0; page < pages_; ++page) {
        Sprite* dot = Sprite::createWithFile("pagecontrol_empty_dot.png");
        if (!dot) {
            break;
        }
        const float width = dot->contentSize().width;
        dot->setPosition(x + width / 2, 0);
        addChild(dot);
        if (page == current_) {
            full_->setPosition(dot->position());
        }
        x += width;
    }
    if (pages_ > 0) {
        // Order 1 draws it above the empty dots.
        addChild(full_, 1);
    }
    setVisible(!(hidesForSinglePage_ && pages_ == 1));
}

void PageControl::setNumberOfPages(int count) {
    pages_ = std::max(count, 0);
    // Pulls the current page back into range: page 4 with 3 pages becomes 2, and with no pages it
    // becomes 0.
    current_ = std::min(current_, std::max(pages_ - 1, 0));
    layOut();
}

void PageControl::setCurrentPage(int page) {
    if (page < 0 || page >= pages_) {
        return;
    }
    current_ = page;
    layOut();
}

void PageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    setVisible(!(hidesForSinglePage_ && pages_ == 1));
}

bool ProgressLayer::setUpLayer() {
    if (!ColorLayer::setUpLayer(Color4B{0, 0, 0, 0})) {
        return false;
    }
    indicator = ActivityIndicator::create();
    // A missing spinner is logged but does not fail the layer; show() and hide() then do nothing.
    if (indicator) {
        addChild(indicator);
    } else {
        log("error: the progress layer has no spinner");
    }
    return true;
}

void ProgressLayer::show() {
    if (!shown_ && indicator) {
        shown_ = true;
        indicator->startAnimating();
    }
}

void ProgressLayer::hide() {
    if (shown_ && indicator) {
        shown_ = false;
        indicator->stopAnimating();
    }
}

}  // namespace mokt
