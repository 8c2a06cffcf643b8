/*
 * Stacks the sheets and lets swipes tear them one at a time. tears_ counts the tears begun and so
 * picks the next sheet, while canTear_ is the gate: startTearing opens it, tearNext shuts it as a
 * tear begins, and tearEnded opens it again after any sheet but the last. The scene must therefore
 * pass section ends to tearEnded, or no second tear could start.
 */
#include "episodes/common/PaperTear.h"

#include <cstdio>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

// An upward swipe does not tear: the sheets are torn across or pulled down.
constexpr unsigned kTearDirections = kSwipeRight | kSwipeLeft | kSwipeDown;

// The format may hold one %s and no other conversion: "Paper_%s" with code "ar" gives "Paper_ar".
// A result longer than 255 characters is cut.
std::string withLanguage(const char* format) {
    const std::string code = SceneManager::sharedManager()->getLanguageCode();
    char name[256];
    std::snprintf(name, sizeof name, format, code.c_str());
    return name;
}

}  // namespace

PaperTearLayer::~PaperTearLayer() {
    // The name is set only once the frames are loaded, so a failed load leaves nothing to remove.
    if (!frames_.empty()) {
        SpriteFrameCache::shared().removeSpriteFramesFromFile(frames_);
    }
}

bool PaperTearLayer::buildPapers(const PaperTearFiles& files) {
    if (!SpriteFrameCache::shared().addSpriteFramesWithFile(files.frames)) {
        return false;
    }
    frames_ = files.frames;
    Sprite* backdrop = Sprite::createWithSpriteFrameName(files.backdrop);
    if (!backdrop) {
        return false;
    }
    const Size win = Director::shared().winSize();
    backdrop->setPosition({win.width / 2, win.height / 2});
    addChild(backdrop);

    // These strings must live until buildScene returns, since the rows hold bare pointers into
    // them.
    const std::string background = withLanguage(files.background);
    const std::string sheets = withLanguage(files.sheets);
    const NodeRow rows[] = {
        {.id = Background,
         .file = background.c_str(),
         .sheet = files.nodeSheet,
         .parent = Parent::Layer},
        {.id = BottomSheet,
         .file = sheets.c_str(),
         .sheet = files.nodeSheet,
         .section = "Idle3",
         .parent = Parent::Layer},
        {.id = MiddleSheet,
         .file = sheets.c_str(),
         .sheet = files.nodeSheet,
         .section = "Idle2",
         .parent = Parent::Layer},
        {.id = TopSheet, .file = sheets.c_str(), .sheet = files.nodeSheet, .parent = Parent::Layer},
        // Never resumed: it shows its first frame.
        {.id = Overlay, .file = files.overlay, .sheet = files.nodeSheet, .parent = Parent::Layer},
        {.id = Hand, .file = files.hand, .sheet = files.nodeSheet, .parent = Parent::Layer},
    };
    if (!buildScene("", "", rows, 0)) {
        return false;
    }
    // The rows stand in drawing order, bottom sheet first; the saved list goes from the top sheet
    // down.
    saveNodesInOrder({TopSheet, MiddleSheet, BottomSheet, Background, Overlay, Hand});
    return true;
}

void PaperTearLayer::startAnimations() {
    node(TopSheet).resume();
    node(Hand).resume();
}

void PaperTearLayer::startTearing(SwipeCallback onSwipe) {
    // recognizer_ is a weak reference, so the recognizer lives as a child of the layer; one that
    // is still there only gets the new target.
    if (SwipeRecognizer* recognizer = recognizer_.get()) {
        recognizer->setTarget(std::move(onSwipe));
    } else {
        recognizer_ = SwipeRecognizer::create(kTearDirections, std::move(onSwipe));
        addChild(recognizer_.get());
    }
    canTear_ = true;
}

void PaperTearLayer::stopTearing() {
    if (SwipeRecognizer* recognizer = recognizer_.get()) {
        // The target goes first, so the recognizer can no longer call the scene while it is being
        // removed.
        recognizer->clearTarget();
        recognizer->removeFromParent();
    }
    recognizer_.reset();
    canTear_ = false;
}

bool PaperTearLayer::tearNext(const char* lastSound) {
    if (!canTear_ || tears_ >= kSheetCount) {
        return false;
    }
    node(Hand).setVisible(false);
    canTear_ = false;
    tearing_ = true;
    // tears_ still counts the earlier tears here: 0 tears the top sheet, 1 the middle, 2 the
    // bottom. The layer beneath is set moving in the same step.
    switch (tears_) {
    case 0:
        // The Arabic sheets carry the first tear's name with a leading blank.
        node(TopSheet).play(arabicOr(" Active1", "Active1"), Loop::No);
        node(MiddleSheet).play("Idle2", Loop::Yes);
        break;
    case 1:
        node(MiddleSheet).play("Active2", Loop::No);
        node(BottomSheet).play("Idle3", Loop::Yes);
        break;
    default:
        node(BottomSheet).play("Active3", Loop::No);
        node(Background).resume();
        break;
    }
    // Read before the count goes up: tears 0 and 1 sound "Paper_tear01", and tear 2, the last of
    // three, sounds `lastSound`.
    AudioManager::sharedManager()->playEffect(tears_ < kSheetCount - 1 ? "Paper_tear01"
                                                                       : lastSound);
    ++tears_;
    return true;
}

PaperTearLayer::TearEnd PaperTearLayer::tearEnded(int id, const std::string& section) {
    // Relies on the enum's order, in which the three sheets come before the other nodes.
    if (id > BottomSheet) {
        return TearEnd::None;
    }
    if (section == "Active1" || section == " Active1" || section == "Active2") {
        canTear_ = true;
        tearing_ = false;
        node(id).pause();
        return TearEnd::Sheet;
    }
    // The gate stays shut after the last sheet, as there is nothing left to tear.
    if (section == "Active3") {
        canTear_ = false;
        tearing_ = false;
        node(id).pause();
        return TearEnd::LastSheet;
    }
    return TearEnd::None;
}

}  // namespace mokt
