/*
 * Runs one quiz: it reads a question and three answers from a property list, shows them as bubbles
 * on a host and calls back after the right answer. The bubbles report touches and finished
 * animations here. A wrong answer is crossed out, then faded; the right one shrinks, sets off the
 * fading of the rest and leads to callOnCorrectSelector. answered_, fading_ and finished_ go up in
 * that order, and each lets its step happen once. A changed chapterSerial stops further answers
 * and the final callback.
 */
#include "story/quiz/QuestionManager.h"

#include <cstdio>

#include "bridge/PelkAPI.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr int kEntries = 4;  // the question and three answers
constexpr float kShowStep = 0.4f;
constexpr float kHideStep = 0.3f;

// Entry 0 is "question"; 1 to 3 become "answer01" to "answer03".
std::string entryKey(int i) {
    if (i == 0) {
        return "question";
    }
    char key[24];
    std::snprintf(key, sizeof key, "answer%.2d", i);
    return key;
}

}  // namespace

bool QuestionManager::setUpNode(Node* host, int questionIndex, Callback<> onCorrect) {
    if (!host) {
        return false;
    }
    const std::string file =
        SceneManager::sharedManager()->getFileNameByLanguage("Episodes/Questions", true);
    const Value list = readPropertyList(file);
    // The max keeps a negative index from turning into a huge size_t. The loop condition then
    // makes no bubble for it, and the set-up fails.
    const Value& question = list[size_t(std::max(questionIndex, 0))];
    // The bubbles gather in a local list, so an incomplete question returns false before the host
    // or a member has been changed.
    std::vector<Ref<QuestionBubbleLayer>> made;
    for (int i = 0; i < kEntries && questionIndex >= 0; ++i) {
        const Value& entry = question[entryKey(i)];
        if (!entry.isMap()) {
            break;
        }
        QuestionBubbleLayer* bubble = QuestionBubbleLayer::create(
            entry["text"].asString(), entry["arrowDirection"].asInt<int>(),
            entry["isArrowFlip"].asBool(), i == 0);
        if (!bubble) {
            break;
        }
        bubble->setPosition(entry["position"]["x"].asFloat(), entry["position"]["y"].asFloat());
        bubble->delegate = this;
        bubble->answerData = entry;
        made.push_back(bubble);
    }
    if (made.size() != size_t(kEntries)) {
        log("error: %s has no whole question %d", file.c_str(), questionIndex);
        return false;
    }

    host_ = host;
    questionIndex_ = questionIndex;
    onCorrect_ = std::move(onCorrect);
    chapterSerial_ = EpisodeManager::sharedManager()->chapterSerial;
    bubbles_ = std::move(made);
    for (size_t i = 0; i < bubbles_.size(); ++i) {
        QuestionBubbleLayer* bubble = bubbles_[i];
        if (i == 0) {
            const std::string voice = bubble->answerData["audioFileName"].asString();
            if (!voice.empty()) {
                AudioManager::sharedManager()->playNarration(voice, nullptr);
            }
        }
        host->addChild(bubble, kBubbleZ);
        // The bubbles start to grow at 0, 0.4, 0.8 and 1.2 s, the question first.
        bubble->showBubble(float(i) * kShowStep);
    }
    return true;
}

QuestionBubbleLayer* QuestionManager::bubble(size_t index) const {
    return index < bubbles_.size() ? bubbles_[index].get() : nullptr;
}

bool QuestionManager::isCurrent() const {
    Node* host = host_.get();
    if (!host || chapterSerial_ != EpisodeManager::sharedManager()->chapterSerial) {
        return false;
    }
    // For a host that is not a PelkDefaultScene the chapter number alone decides.
    const auto* scene = dynamic_cast<const PelkDefaultScene*>(host);
    return !scene || !scene->hasEnded();
}

bool QuestionManager::isOwn(const QuestionBubbleLayer* bubble) const {
    for (const auto& own : bubbles_) {
        if (own.get() == bubble) {
            return true;
        }
    }
    return false;
}

void QuestionManager::onAfterBubbleShow(QuestionBubbleLayer* bubble) {
    if (bubble->isCorrect() && SceneManager::sharedManager()->autoPlay) {
        // This comes once the bubble has grown: for the second answer at 1.1 s, after 0.8 s of
        // delay and 0.3 s of scaling. It passes the same checks as a finger's touch.
        onBubbleTouched(bubble);  // the right answer gives itself
    }
}

void QuestionManager::onBubbleTouched(QuestionBubbleLayer* bubble) {
    // A crossed-out answer stays wrong; it takes no second answer.
    if (!bubble || bubble->isQuestion || answered_ || bubble->isCrossedOut() ||
        bubble->isHidden() || !isOwn(bubble) || !isCurrent()) {
        return;
    }
    char label[40];
    std::snprintf(label, sizeof label, "Question for Episode%.2d",
                  EpisodeManager::sharedManager()->episodeIndex + 1);
    if (bubble->isCorrect()) {
        // Set before the shrinking starts, so no other bubble is taken as an answer during it;
        // onAfterBubbleHide also needs it to begin the fading.
        answered_ = true;
        PelkAPI::sharedAPI()->googleAnalyticSetEvent("Proccess", "Correct", label);
        bubble->hideQuestionBubble(0);
    } else {
        PelkAPI::sharedAPI()->googleAnalyticSetEvent("Proccess", "Wrong", label);
        bubble->playXAnimation();
    }
}

void QuestionManager::onAnimationXEnded(QuestionBubbleLayer* bubble) { bubble->hideBubble(0); }

void QuestionManager::onAfterBubbleHide(QuestionBubbleLayer* bubble) {
    // The right answer has shrunk: every bubble fades in turn, then the chapter goes on. Its
    // own fade ends here too, and starts nothing more.
    if (!answered_ || fading_ || !bubble->isCorrect() || !isOwn(bubble)) {
        return;
    }
    fading_ = true;
    // The fades start at 0, 0.3, 0.6 and 0.9 s, and the final call is due at 1.2 s, when the last
    // one ends. A wrong answer that is already hidden ignores its call but still takes up its
    // turn.
    float wait = 0;
    for (const auto& each : bubbles_) {
        each->hideBubble(wait);
        wait += kHideStep;
    }
    bubble->runAction(sequence(delay(wait), call(this, &QuestionManager::callOnCorrectSelector)));
}

void QuestionManager::callOnCorrectSelector() {
    if (finished_) {
        return;
    }
    finished_ = true;
    // The callback may release this object, so the reference holds it until the method is done.
    Ref<QuestionManager> keep = this;
    // The bubbles are removed either way, but a quiz whose chapter is over leaves the navigation
    // buttons and the callback alone.
    const bool current = isCurrent();
    while (!bubbles_.empty()) {
        Ref<QuestionBubbleLayer> last = bubbles_.back();
        bubbles_.pop_back();
        last->removeAllChildren();
        last->removeFromParent();
    }
    if (!current) {
        return;
    }
    if (auto* story = dynamic_cast<PelkScene*>(host_.get())) {
        story->showNavigationBtns(true);
    }
    Callback<> callback = std::exchange(onCorrect_, nullptr);
    callback();
}

}  // namespace mokt
