/*
 * Asks one randomly drawn question and runs an outside action only after the right answer. The
 * installed hook creates the gate with its payloads and marks it to show itself, which happens in
 * afterSceneShown. Each answer ends in onChoice, which accepts the first one, records the result
 * in passed and starts hiding; a wrong one also queues a message box. The action itself waits for
 * afterHideLayer, where passed is checked and cleared. Two flags guard this path: answered_ stops
 * further answers and hiding_ stops a second hiding, and neither is ever reset, so a gate serves
 * for one try.
 */
#include "menus/gate/ParentalGateLayer.h"

#include "bridge/MessageData.h"
#include "bridge/OperatorConfig.h"
#include "bridge/PelkAPI.h"
#include "menus/settings/DialogText.h"
#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr const char* kSheet = "ParentalGate_sh01.plist";
constexpr const char* kQuestions = "Menus/ParentalGateQuestions.plist";
constexpr Color3B kChoiceColor{173, 107, 32};
// The answers stand in one row, left to right in every language.
constexpr float kFirstChoiceX = -103;
// With the first x at -103 the four answers stand at -103, -35, 33 and 101, counted from the
// menu's position.
constexpr float kChoiceSpacing = 68;
// The share picture's path under the configured storage address.
constexpr const char* kSharePicturePath = "images/facebookimageshare__%s.png?dl=1";

}  // namespace

// Uses the configured pattern, or the built-in path when none is configured, and puts the language
// code in place of the first "%s". With the code "en" the built-in name ends in "__en.png?dl=1"; a
// pattern without "%s" is returned as it is.
std::string ParentalGateLayer::sharePictureAddress() {
    std::string address = OperatorConfig::shared().sharePicture;
    if (address.empty()) {
        address = kSharePicturePath;
    }
    if (const size_t at = address.find("%s"); at != std::string::npos) {
        address.replace(at, 2, SceneManager::sharedManager()->getLanguageCode());
    }
    return address;
}

bool ParentalGateLayer::setUpLayer(std::optional<ParentalGateEmailData> mail,
                                   std::optional<ParentalGateShareData> share) {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    SceneManager* settings = SceneManager::sharedManager();
    const Size win = Director::shared().winSize();
    const Point centre{win.width / 2, win.height / 2};
    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);

    background = placeChild(this, framePicture("ParentalGate_bg"), centre);
    placeChild(this, framePicture("ParentalGateLinesBg"), centre);
    const Point bg = background->position();
    const Size bgSize = background->contentSize();

    const std::string font = settings->getSceneFont();
    Label* welcome = dialogLabel(settings->getMenuText("ParentalGateWelcome"), font, "18");
    placeChild(this, welcome, {bg.x, bg.y + 40});
    Label* description =
        dialogLabel(settings->getMenuText("ParentalGateDesc"), font, "12", {bgSize.width - 20, 0});
    placeChild(this, description,
               {bg.x, bg.y + 40 - sizeOf(welcome).height / 2 - sizeOf(description).height / 2});

    const Value questions = readPropertyList(kQuestions);
    Value entry;
    if (questions.isArray() && questions.size() > 0) {
        // The remainder keeps the index inside the list: with 5 questions it is 0 to 4. It stays
        // -1 when the list is empty or not an array.
        questionIndex = int(Chance::shared().next48() % long(questions.size()));
        entry = questions[size_t(questionIndex)];
        // An entry that is not a map counts as no question, so the answers are not built and
        // onChoice cannot pass.
        hasQuestion_ = entry.isMap();
    }
    if (!hasQuestion_) {
        // Nothing to ask: the gate shows no answers, so it can only be closed.
        log("error: %s holds no question; the gate stays shut", kQuestions);
    }

    questionText_ = entry["question"]["text"].asString();
    Label* question = dialogLabel(questionText_, font, settings->isRightToLeft() ? "16" : "18",
                                  {bgSize.width - 20, 0});
    placeChild(this, question, {bg.x, bg.y - 2});

    choicesMenu_ = Menu::create();
    if (hasQuestion_) {
        using Handler = void (ParentalGateLayer::*)(MenuItem*);
        // A menu callback brings only the item, not its number, so each position gets a handler of
        // its own that passes 1 to 4 on to onChoice.
        constexpr Handler kHandlers[kChoiceCount] = {
            &ParentalGateLayer::onChoice1Clicked, &ParentalGateLayer::onChoice2Clicked,
            &ParentalGateLayer::onChoice3Clicked, &ParentalGateLayer::onChoice4Clicked};
        for (int n = 1; n <= kChoiceCount; ++n) {
            char key[24];
            // Builds the keys "choice01" to "choice04". If no choice is marked correct,
            // rightAnswer stays 0, which matches no answer, and every choice counts as wrong.
            std::snprintf(key, sizeof key, "choice%.2d", n);
            const Value& choice = entry[key];
            // A later right choice overrides an earlier one.
            if (choice["isCorrect"].asBool()) {
                rightAnswer = n;
            }
            Label* text = dialogLabel(choice["text"].asString(), font, "16",
                                      {bgSize.width / 4, bgSize.height / 3}, TextAlignment::Center,
                                      VerticalTextAlignment::Center, kChoiceColor);
            MenuItem* item =
                text ? static_cast<MenuItem*>(MenuItemLabel::create(text)) : MenuItem::create();
            // An answer whose label cannot be made still gets a plain item, so the callback is set
            // on a real object and the other answers keep their places.
            item->setCallback(MenuCallback(this, kHandlers[n - 1]));
            placeChild(choicesMenu_, item, {kFirstChoiceX + kChoiceSpacing * float(n - 1), 0});
        }
    }
    placeChild(this, choicesMenu_, {bg.x, bg.y - 45});

    closeItem = MenuItemSprite::create(framePicture("ParentalGate_closeN"),
                                       framePicture("ParentalGate_closeS"),
                                       MenuCallback(this, &PopupWithOverlayLayer::onCloseTouched));
    closeMenu = Menu::createWithItems(closeItem.get());
    placeChild(this, closeMenu, {bg.x + bgSize.width / 2 - 9, bg.y + bgSize.height / 2 - 4});

    // The payloads are kept until the gate has been passed and hidden; performOutsideAction reads
    // them then.
    mail_ = std::move(mail);
    share_ = std::move(share);
    return true;
}

void ParentalGateLayer::afterSceneShown() {
    PopupWithOverlayLayer::afterSceneShown();
    if (showsWhenAdded) {
        // Cleared before showing, so that a later afterSceneShown does not show the gate again.
        showsWhenAdded = false;
        showLayer();
    }
}

void ParentalGateLayer::showLayer() {
    PopupWithOverlayLayer::showLayer();
    if (closeMenu) {
        closeMenu->setTouchPriority(stackedPriority(kCloseMenuPriority));
    }
}

// Reached from the close button as well as from both outcomes of an answer. The guard lets the
// first call through and drops the rest, so the base class starts hiding once.
void ParentalGateLayer::hideLayer() {
    if (hiding_) {
        return;
    }
    hiding_ = true;
    // Closing settles the gate: no answer counts any more.
    answered_ = true;
    if (choicesMenu_) {
        choicesMenu_->setEnabled(false);
    }
    if (closeMenu) {
        closeMenu->setEnabled(false);
    }
    PopupWithOverlayLayer::hideLayer();
}

void ParentalGateLayer::onChoice(int number) {
    if (answered_) {
        return;
    }
    // Set before the answer is judged, so a second touch is ignored even if it comes before the
    // menu is disabled.
    answered_ = true;
    if (choicesMenu_) {
        choicesMenu_->setEnabled(false);
    }
    if (hasQuestion_ && number == rightAnswer) {
        // Must be set before hideLayer, because afterHideLayer decides by it whether the action
        // runs.
        passed = true;
        hideLayer();
    } else {
        showWrongAnswerAlert();
    }
}

void ParentalGateLayer::showWrongAnswerAlert() {
    passed = false;
    SceneManager* settings = SceneManager::sharedManager();
    Ref<MessageData> record = MessageData::create();
    record->title = settings->getMenuText("IncorrectParentalAnswer");
    record->text = settings->getMenuText("IncorrectParentalAnswerText");
    // The gate holds the action in pendingWrongAnswer_ and the action holds this callback, so a
    // strong reference to the gate would close a circle. The message record is held strongly, as
    // nothing else keeps it.
    WeakRef<ParentalGateLayer> self = this;
    pendingWrongAnswer_ = call(Callback<>::function([self, record] {
        if (ParentalGateLayer* gate = self.get()) {
            gate->showMessageBox(record);
        }
    }));
    Node::runAction(pendingWrongAnswer_);
    hideLayer();
}

void ParentalGateLayer::showMessageBox(MessageData* message) {
    // Drops the gate's hold on the action that led here, even when there is no message to show.
    pendingWrongAnswer_ = nullptr;
    if (!message) {
        return;
    }
    // The box is opened on the gate's parent, since the gate itself is already being hidden. A
    // missing title or text becomes an empty string.
    openMessageBox(parent(), message->title.value_or(""), message->text.value_or(""), nullptr);
}

// A gate that was closed or answered wrongly arrives here with passed false and goes straight to
// the base class's ending. After a right answer the action comes first, while the gate still holds
// its payloads.
void ParentalGateLayer::afterHideLayer() {
    if (passed) {
        // Once: a second end of the hiding runs nothing more.
        passed = false;
        performOutsideAction();
    }
    PopupWithOverlayLayer::afterHideLayer();
}

// Calls the "do" forms of the API, which carry out what the gate was asked for. A share or mail
// gate created without its payload does nothing, and neither does a gate of an unlisted kind.
void ParentalGateLayer::performOutsideAction() {
    PelkAPI* api = PelkAPI::sharedAPI();
    switch (kind) {
    case ParentalGateShare:
        if (share_) {
            // The picture of the current language is shared, whatever address the caller gave.
            api->doShare(share_->description, share_->link, share_->sprite, sharePictureAddress());
        }
        break;
    case ParentalGateMail:
        if (mail_) {
            api->doSendMail(mail_->recipient, mail_->subject, mail_->body);
        }
        break;
    case ParentalGateLike:
        api->doLikeFacebook();
        break;
    case ParentalGateFollow:
        api->doFollowTwitter();
        break;
    case ParentalGateRate:
        api->doRate();
        break;
    default:
        break;
    }
}

void installParentalGate(SceneDirectory& directory) {
    directory.parentalGate = [](int kind, std::optional<ParentalGateEmailData> mail,
                                std::optional<ParentalGateShareData> share) -> Node* {
        ParentalGateLayer* gate = ParentalGateLayer::create(std::move(mail), std::move(share));
        if (gate) {
            // Both fields are set before the caller can add the gate to a scene, so
            // afterSceneShown finds them ready. When creation fails, null is returned to the
            // caller.
            gate->kind = kind;
            gate->showsWhenAdded = true;
        }
        return gate;
    };
}

}  // namespace mokt
