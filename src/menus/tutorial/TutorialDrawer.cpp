#include "menus/tutorial/TutorialDrawer.h"

namespace mokt {
namespace {

// The story's drawer of type 2. Its table, glows and transcript pieces are reached here, in
// one place, as the drawer offers them.
class SliderTutorialDrawer : public TutorialDrawer {
public:
    explicit SliderTutorialDrawer(TextSliderLayer* slider) : slider_(slider) {}

    Layer* layer() override { return slider_; }
    void setDelegate(SliderDelegate* delegate) override { slider_->delegate = delegate; }
    void enableSliderButton(bool enabled) override { slider_->enableSliderButton(enabled); }
    void showHideSlider() override {}
    void activeateEpisodeSelector() override {}
    void freezeTable() override {}
    Node* sliderButtonGlow() override { return nullptr; }
    Node* marketButtonGlow() override { return nullptr; }
    std::vector<Node*> selectedPieces() override { return {}; }
    Node* selectedLabel() override { return nullptr; }

private:
    Ref<TextSliderLayer> slider_;
};

}  // namespace

std::function<std::unique_ptr<TutorialDrawer>()>& TutorialDrawer::factory() {
    static std::function<std::unique_ptr<TutorialDrawer>()> make =
        []() -> std::unique_ptr<TutorialDrawer> {
        TextSliderLayer* slider = TextSliderLayer::create(SliderTypeTutorial);
        if (!slider) {
            return nullptr;
        }
        return std::make_unique<SliderTutorialDrawer>(slider);
    };
    return make;
}

}  // namespace mokt
