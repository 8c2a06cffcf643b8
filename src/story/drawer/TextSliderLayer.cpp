#include "story/drawer/TextSliderLayer.h"

#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {

bool TextSliderLayer::setUpLayer(int type) {
    if (!Layer::setUpLayer()) {
        return false;
    }
    sliderType = type;
    return true;
}

void TextSliderLayer::enableSliderButton(bool) {}

void TextSliderLayer::onHomeTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    SceneManager::sharedManager()->goToMainMenu(0, true);
}

}  // namespace mokt
