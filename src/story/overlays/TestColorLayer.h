#pragma once
// The colour-tuning overlay, a development aid that no screen opens: four sliders (red, green,
// blue, opacity) whose knobs an author drags along 255-point tracks; each change hands the
// colour to the delegate, a scene that tries it on its picture. The layer owns its knobs and
// labels; the delegate is watched, not owned.

#include <vector>

#include "platform/scene/Layer.h"
#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"

namespace mokt {

class TestColorLayerDelegate {
public:
    virtual ~TestColorLayerDelegate() = default;
    virtual void onValueChanged(Color4B colour) = 0;
};

class TestColorLayer : public Creatable<TestColorLayer, ColorLayer> {
public:
    static constexpr float kTrackLength = 255;
    static constexpr float kKnobSize = 20;

    bool setUpLayer();

    WeakRef<TestColorLayerDelegate> delegate;

    Color4B colour() const { return colour_; }
    float trackLeft() const { return trackLeft_; }
    const std::vector<Ref<ColorLayer>>& knobs() const { return knobs_; }
    const std::vector<Ref<Label>>& valueLabels() const { return labels_; }

    // "Show/Hide": the knobs and labels appear or go.
    void onShowHideTouched(MenuItem* item);

    void afterSceneShown() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;

private:
    std::vector<Ref<ColorLayer>> knobs_;
    std::vector<Ref<Label>> labels_;
    Ref<ColorLayer> dragged_;
    float trackLeft_ = 0;
    Color4B colour_{0, 0, 0, 0};
    bool shown_ = true;
};

}  // namespace mokt
