/*
 * Builds a card of three centred text lines and starts a timer that calls onNext. Texts, font and
 * sizes come from SceneManager, and the lines are stacked by their measured heights.
 */
#include "episodes/episode01/IntroScene.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kShownSeconds = 5;

}  // namespace

bool IntroLayer::setUpLayer() {
    if (!PelkLayer::setUpLayer()) {
        return false;
    }
    SceneManager* words = SceneManager::sharedManager();
    const Size win = Director::shared().winSize();
    const std::string font = words->getSceneFont();
    Label* place =
        Label::create(words->getMenuText("Makkah"), font, float(words->getFontSize("30")));
    Label* hijri =
        Label::create(words->getMenuText("BirthDateH"), font, float(words->getFontSize("20")));
    Label* gregorian =
        Label::create(words->getMenuText("BirthDateG"), font, float(words->getFontSize("20")));
    // Tested before the labels are measured; if one is missing, set-up fails with nothing added to
    // the layer.
    if (!place || !hijri || !gregorian) {
        return false;
    }
    // The first line stands on the horizontal centre line; each next one directly below.
    const float hA = place->boundingBox().size.height;
    const float hB = hijri->boundingBox().size.height;
    const float hC = gregorian->boundingBox().size.height;
    // With a window 320 high and labels 40, 30 and 30 high, the y positions are 180, 145 and 115:
    // each step is half of both neighbours' heights, so the lines touch without overlapping.
    place->setPosition(win.width / 2, win.height / 2 + hA / 2);
    hijri->setPosition(win.width / 2, place->position().y - hA / 2 - hB / 2);
    gregorian->setPosition(win.width / 2, hijri->position().y - hB / 2 - hC / 2);
    hijri->setColor(colors::kWhite);
    gregorian->setColor(colors::kWhite);
    addChild(place);
    addChild(hijri);
    addChild(gregorian);
    // Counted from the card's entry, since actions run only on stage.
    runAction(sequence(delay(kShownSeconds), call(this, &IntroLayer::onNext)));
    return true;
}

}  // namespace mokt
