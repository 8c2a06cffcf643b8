#include "episodes/episode02/PapersScene01.h"

#include <array>

#include "platform/actions/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/scenes/PelkEpisode.h"

namespace mokt {
namespace {

enum NodeId { TopSheet, SecondSheet, ThirdSheet, Background, Overlay, Hand };

constexpr const char* kSheet = "Papers01_sh01.plist";
constexpr int kPaperZ = 0;

// Right, left and down tear; a swipe upwards does not.
constexpr unsigned kTearDirections = kSwipeRight | kSwipeLeft | kSwipeDown;

// Back to front, so that each one lies on the ones before; the background and the sheets
// are drawn once per language.
std::array<NodeRow, 6> paperRows() {
    const bool arabic = SceneManager::sharedManager()->getLanguage() == PelkLanguageArabic;
    const char* background =
        arabic ? "Papers/Papers01/papers01_Bg_ar.sam" : "Papers/Papers01/papers01_Bg_en.sam";
    const char* sheets =
        arabic ? "Papers/Papers01/papers01_ar.sam" : "Papers/Papers01/papers01_en.sam";
    return {{
        {.id = Background, .file = background, .sheet = kSheet, .parent = Parent::Layer},
        {.id = ThirdSheet,
         .file = sheets,
         .sheet = kSheet,
         .section = "Idle3",
         .parent = Parent::Layer},
        {.id = SecondSheet,
         .file = sheets,
         .sheet = kSheet,
         .section = "Idle2",
         .parent = Parent::Layer},
        {.id = TopSheet, .file = sheets, .sheet = kSheet, .parent = Parent::Layer},
        {.id = Overlay,
         .file = "Papers/Papers01/papers01_over.sam",
         .sheet = kSheet,
         .parent = Parent::Layer},
        {.id = Hand,
         .file = "Papers/Papers01/papers01_hand.sam",
         .sheet = kSheet,
         .parent = Parent::Layer},
    }};
}

// The Arabic top sheet's tear carries a leading blank in its animation file.
constexpr const char* kArabicFirstTear = " Active1";
constexpr const char* kFirstTear = "Active1";

constexpr float kAfterLastTear = 5;

}  // namespace

bool PapersLayer01::setUpLayer() {
    if (!SceneLayer::setUpLayer()) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    if (Sprite* paper = Sprite::createWithSpriteFrameName("papers_bg")) {
        const Size win = Director::shared().winSize();
        paper->setPosition(win.width / 2, win.height / 2);
        addChild(paper, kPaperZ);
    }
    const std::array<NodeRow, 6> rows = paperRows();
    if (!buildScene("", "Papers/Papers01", rows, 0)) {
        return false;
    }
    saveNodesInOrder({TopSheet, SecondSheet, ThirdSheet, Background, Overlay, Hand});
    return true;
}

void PapersLayer01::startAnimations() {
    node(TopSheet).resume();
    node(Hand).resume();
}

void PapersLayer01::startChapter() {
    SceneLayer::startChapter();
    recognizer_ =
        SwipeRecognizer::create(kTearDirections, SwipeCallback(this, &PapersLayer01::didSwipe));
    addChild(recognizer_);
    swipeAllowed_ = true;
}

// No swipe of a chapter that has ended may tear a sheet.
void PapersLayer01::endChapter() {
    SceneLayer::endChapter();
    if (recognizer_) {
        recognizer_->clearTarget();
        recognizer_->removeFromParent();
        recognizer_ = nullptr;
    }
    swipeAllowed_ = false;
}

void PapersLayer01::didSwipe(const Swipe&) {
    if (!swipeAllowed_) {
        return;
    }
    node(Hand).setVisible(false);
    swipeAllowed_ = false;
    AudioManager* audio = AudioManager::sharedManager();
    switch (tearCount_) {
    case 0:
        node(TopSheet).play(arabicOr(kArabicFirstTear, kFirstTear), Loop::No);
        node(SecondSheet).play("Idle2", Loop::Yes);
        audio->playEffect("Paper_tear01");
        break;
    case 1:
        node(SecondSheet).play("Active2", Loop::No);
        node(ThirdSheet).play("Idle3", Loop::Yes);
        audio->playEffect("Paper_tear01");
        break;
    default:
        node(ThirdSheet).play("Active3", Loop::No);
        node(Background).resume();
        audio->playEffect("Paper_tear02");
        break;
    }
    ++tearCount_;
}

void PapersLayer01::OnAnimSectionEnd(int id, const std::string& section) {
    if (id > ThirdSheet) {
        return;
    }
    if (section == kArabicFirstTear || section == "Active1" || section == "Active2") {
        swipeAllowed_ = true;
        node(id).pause();
    } else if (section == "Active3") {
        node(ThirdSheet).pause();
        // Ends with the chapter, so that a button pressed meanwhile is the only way on.
        inChapter(this, sequence(delay(kAfterLastTear), call(this, &PapersLayer01::onNext)));
    }
}

void PapersScene01::initChapters() {
    StoryScene<PapersLayer01>::initChapters();
    chapterFunctions.push_back(PelkChapterFunction::create(
        this, static_cast<PelkChapterFunction::Function>(&PapersScene01::initChapter),
        static_cast<PelkChapterFunction::Function>(&PapersScene01::startChapter),
        static_cast<PelkChapterFunction::Function>(&PapersScene01::endChapter)));
}

}  // namespace mokt
