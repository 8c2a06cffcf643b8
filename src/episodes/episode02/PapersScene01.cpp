/*
 * Runs a chapter in which swipes tear paper sheets off a pile. The chapter's start hands didSwipe
 * to the tearing code, each swipe asks for the next tear, and the end of the last sheet's
 * animation starts a wait that leads to onNext. The chapter's end stops the tearing again.
 */
#include "episodes/episode02/PapersScene01.h"

#include "platform/actions/Actions.h"
#include "story/scenes/PelkEpisode.h"

namespace mokt {
namespace {

constexpr PaperTearFiles kFiles = {
    .frames = "Papers01_sh01.plist",
    .backdrop = "papers_bg",
    .background = "Papers/Papers01/papers01_Bg_%s.sam",
    .sheets = "Papers/Papers01/papers01_%s.sam",
    .overlay = "Papers/Papers01/papers01_over.sam",
    .hand = "Papers/Papers01/papers01_hand.sam",
    .nodeSheet = "Papers01_sh01.plist",
};

constexpr float kAfterLastTear = 5;

}  // namespace

bool PapersLayer01::setUpLayer() { return SceneLayer::setUpLayer() && buildPapers(kFiles); }

void PapersLayer01::startChapter() {
    SceneLayer::startChapter();
    startTearing(SwipeCallback(this, &PapersLayer01::didSwipe));
}

// No swipe of a chapter that has ended may tear a sheet.
void PapersLayer01::endChapter() {
    SceneLayer::endChapter();
    stopTearing();
}

// The swipe's direction is not looked at here: whatever swipe is reported tears the next sheet,
// with the same sound name.
void PapersLayer01::didSwipe(const Swipe&) { tearNext("Paper_tear02"); }

void PapersLayer01::OnAnimSectionEnd(int id, const std::string& section) {
    if (tearEnded(id, section) == TearEnd::LastSheet) {
        // Ends with the chapter, so that a button pressed meanwhile is the only way on.
        inChapter(this, sequence(delay(kAfterLastTear), call(this, &PapersLayer01::onNext)));
    }
}

void PapersScene01::initChapters() {
    StoryScene<PapersLayer01>::initChapters();
    // Added after the base class has set up its own chapters.
    chapterFunctions.push_back(PelkChapterFunction::create(
        this, static_cast<PelkChapterFunction::Function>(&PapersScene01::initChapter),
        static_cast<PelkChapterFunction::Function>(&PapersScene01::startChapter),
        static_cast<PelkChapterFunction::Function>(&PapersScene01::endChapter)));
}

}  // namespace mokt
