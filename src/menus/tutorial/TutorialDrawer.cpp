/*
 * Adapts the story's side drawer to the small interface the tutorial works with. Calls are mostly
 * passed straight on; the parts that may be absent are tested here, so the tutorial gets null or
 * an empty list. The factory builds the adapter and can be replaced.
 */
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
    void showHideSlider() override { slider_->showHideSlider(); }
    void activeateEpisodeSelector() override { slider_->activeateEpisodeSelector(); }
    void freezeTable() override {
        if (slider_->tableView) {
            // Only scrolling is switched off; the table itself stays in place.
            slider_->tableView->setDirection(ScrollDirection::None);
        }
    }
    Node* sliderButtonGlow() override { return slider_->sliderGlow; }
    Node* marketButtonGlow() override { return slider_->getMarketBtnGlow(); }
    std::vector<Node*> selectedPieces() override {
        // The list holds plain pointers without ownership, valid only as long as the drawer keeps
        // those pieces.
        std::vector<Node*> nodes;
        if (SelectedBubblePieces* pieces = slider_->getSelectedBubblePices()) {
            for (const Ref<Sprite>& piece : pieces->pices) {
                nodes.push_back(piece.get());
            }
        }
        return nodes;
    }
    Node* selectedLabel() override {
        SelectedBubblePieces* pieces = slider_->getSelectedBubblePices();
        return pieces ? pieces->label.get() : nullptr;
    }

private:
    // Keeps the drawer alive as long as this adapter, even after its node has left the tutorial
    // layer.
    Ref<TextSliderLayer> slider_;
};

}  // namespace

// Returns a reference to one shared function, so assigning to it changes what later calls make.
std::function<std::unique_ptr<TutorialDrawer>()>& TutorialDrawer::factory() {
    static std::function<std::unique_ptr<TutorialDrawer>()> make =
        []() -> std::unique_ptr<TutorialDrawer> {
        TextSliderLayer* slider = TextSliderLayer::create(SliderTypeTutorial);
        if (!slider) {
            // The caller has to expect null when the drawer cannot be created.
            return nullptr;
        }
        return std::make_unique<SliderTutorialDrawer>(slider);
    };
    return make;
}

}  // namespace mokt
