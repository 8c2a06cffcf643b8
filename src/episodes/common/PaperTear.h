#pragma once
// What the paper-tear scenes share: three sheets of paper stacked over a picture, an overlay, a
// hand that shows the gesture, and a swipe recognizer. A swipe to the right, the left or down
// tears the sheet on top, and the sheet under it starts to move; a swipe while a sheet tears is
// dropped. What the scenes differ in (their files, the sound of the last tear, whether the
// swipes end with the chapter, what a tear's end and the end of the last one lead to) stays
// with each scene. A scene's layer derives from PaperTearLayer:
//
//     bool setUpLayer() { return SceneLayer::setUpLayer() && buildPapers(kFiles); }
//     void startChapter() { ...; startTearing(SwipeCallback(this, &PapersLayer02::didSwipe)); }
//     void didSwipe(const Swipe&) { tearNext(); }
//     void OnAnimSectionEnd(int id, const std::string& section) {
//         if (tearEnded(id, section) == TearEnd::LastSheet) { ...move on... }
//     }

#include <string>

#include "episodes/common/SceneLayer.h"
#include "platform/gesture/SwipeRecognizer.h"

namespace mokt {

struct PaperTearFiles {
    // Frames loaded into the cache before anything is made; they hold the still backdrop, which
    // stands at half the window size (the nodes stand at the node origin, scaled 1 / c).
    const char* frames;
    const char* backdrop;
    // Formats with the language code ("en" or "ar") in place of %s.
    const char* background;
    const char* sheets;
    const char* overlay;
    const char* hand;
    // The sheet each node is made with; none when the nodes' frames are the frames above.
    const char* nodeSheet = nullptr;
};

class PaperTearLayer : public SceneLayer {
public:
    // The animation ids: the sheets from the top down, then the moving picture behind them.
    enum PaperId { TopSheet, MiddleSheet, BottomSheet, Background, Overlay, Hand };
    static constexpr int kSheetCount = 3;

    // What the end of a node's section meant.
    enum class TearEnd { None, Sheet, LastSheet };

protected:
    // The backdrop sprite, then the nodes in the order they are drawn: the background, the
    // sheets from the bottom up, the overlay and the hand; each plays its first section and
    // waits paused.
    bool buildPapers(const PaperTearFiles& files);
    ~PaperTearLayer() override;

    // The top sheet and the hand move.
    void startAnimations() override;
    // Adds a recognizer of right, left and down swipes that calls `onSwipe` (once: a later
    // call only sets its target), and lets the next tear start.
    void startTearing(SwipeCallback onSwipe);
    // No swipe tears any more: the recognizer loses its target and leaves the layer (the next
    // startTearing adds a new one).
    void stopTearing();
    // Tears the sheet on top when a tear may start, with "Paper_tear01" or, for the last sheet,
    // `lastSound`; true when a sheet began to tear.
    bool tearNext(const char* lastSound = "Paper_tear01");
    // A sheet's tear has ended: it rests on its last frame, and after any but the last the
    // next tear may start.
    TearEnd tearEnded(int id, const std::string& section);

    int tears() const { return tears_; }
    bool canTear() const { return canTear_; }
    bool isTearing() const { return tearing_; }

private:
    std::string frames_;
    WeakRef<SwipeRecognizer> recognizer_;
    int tears_ = 0;
    bool canTear_ = false;
    bool tearing_ = false;
};

}  // namespace mokt
