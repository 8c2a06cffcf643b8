#include "episodes/episode04/PapersScene02.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

constexpr PaperTearFiles kFiles = {
    .frames = "Papers02_sh01.plist",
    .backdrop = "papers02_bg",
    .background = "Papers/Papers02/papers02_Bg_%s.sam",
    .sheets = "Papers/Papers02/papers02_%s.sam",
    .overlay = "Papers/Papers02/papers02_over.sam",
    .hand = "Papers/Papers02/papers02_hand.sam",
};

// From the later of the last tear's end and the narration's end to the next scene.
constexpr float kPauseAfterLastTear = 3;

bool autoPlay() { return SceneManager::sharedManager()->autoPlay; }

}  // namespace

bool PapersLayer02::setUpLayer() { return SceneLayer::setUpLayer() && buildPapers(kFiles); }

void PapersLayer02::startChapter() {
    SceneLayer::startChapter();
    startTearing(SwipeCallback(this, &PapersLayer02::didSwipe));
    if (chapter() != 0) {
        return;
    }
    narrate(&PapersLayer02::SetNarationEnd);
    if (autoPlay()) {
        didSwipe({});
    }
}

// Also called by the layer itself, with no swipe, when a sheet tears by itself.
void PapersLayer02::didSwipe(const Swipe&) { tearNext(); }

void PapersLayer02::SetNarationEnd() {
    narrationDone_ = true;
    if (canTear()) {
        didSwipe({});
    } else if (tears() == kSheetCount && !isTearing()) {
        moveOnAfterPause();
    }
    // While a sheet tears, its end goes on tearing the rest.
}

void PapersLayer02::OnAnimSectionEnd(int id, const std::string& section) {
    switch (tearEnded(id, section)) {
    case TearEnd::Sheet:
        if (autoPlay() || narrationDone_) {
            didSwipe({});
        }
        break;
    case TearEnd::LastSheet:
        if (narrationDone_) {
            moveOnAfterPause();
        }
        break;
    case TearEnd::None:
        break;
    }
}

void PapersLayer02::moveOnAfterPause() {
    runAction(sequence(delay(kPauseAfterLastTear), call(this, &PapersLayer02::onNext)));
}

}  // namespace mokt
