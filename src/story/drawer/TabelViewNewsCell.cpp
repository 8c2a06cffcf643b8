/*
 * Shows one news message with the buttons that suit its type, and carries out the button that is
 * pressed. setUpNode makes a single action button and a Yes/No pair in one menu; populateCell
 * copies the record's type into messageType, shows the matching buttons and stacks the row from
 * the bottom up. All three buttons report to onButtonTouched, which goes by that same messageType,
 * so what is shown and what a press does have to be kept in step.
 */
#include "story/drawer/TabelViewNewsCell.h"

#include "bridge/OperatorConfig.h"
#include "bridge/PelkAPI.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"
#include "story/texts/FillWord.h"

namespace mokt {
namespace {

constexpr float kWidth = 198;
// Also the wrapping width of the title, date and text; the rest of the 198 is left for the icon.
constexpr float kTextWidth = 150;

MenuItemSprite* button(const char* normal, const char* pressed, MenuCallback action) {
    return MenuItemSprite::create(drawerSprite(normal), drawerSprite(pressed), std::move(action));
}

}  // namespace

bool TabelViewNewsCell::setUpNode() {
    SceneManager* settings = SceneManager::sharedManager();
    contentLayer = ColorLayer::create(Color4B{255, 0, 0, 0});
    titleLabel = drawerLabel("", settings->getTitileFont(), "12", {kTextWidth, 0});
    dateLabel = drawerLabel("", settings->getDescFont(), "8", {kTextWidth, 0});
    textLabel = drawerLabel("", settings->getDescFont(), "10", {kTextWidth, 0});
    actionLabel = drawerLabel("", settings->getTitileFont(), "10");
    // Tested before anything is added to the cell, so a missing font leaves it empty.
    if (!titleLabel || !dateLabel || !textLabel || !actionLabel) {
        return false;
    }
    addChild(contentLayer);
    avatarIcon = drawerSprite("avatarNarration");
    divider = drawerSprite("EpisodeSelector_spliter");
    for (Node* node : {static_cast<Node*>(avatarIcon.get()), static_cast<Node*>(titleLabel.get()),
                       static_cast<Node*>(dateLabel.get()), static_cast<Node*>(textLabel.get()),
                       static_cast<Node*>(divider.get())}) {
        contentLayer->addChild(node);
    }
    // One callback serves all three items. The tags tell Yes from No; the action button needs
    // none, as messageType says what it does.
    const MenuCallback action(this, &TabelViewNewsCell::onButtonTouched);
    actionItem = button("slider_msgBtnN", "slider_msgBtnS", action);
    // Only a first picture: populateCell sets the icon that goes with the message type.
    actionIcon = drawerSprite("slider_msgShare");
    actionItem->addChild(actionIcon);
    actionItem->addChild(actionLabel);
    yesItem = button("slider_msgSmallBtnN", "slider_msgSmallBtnS", action);
    yesItem->setTag(kYesTag);
    noItem = button("slider_msgSmallBtnN", "slider_msgSmallBtnS", action);
    noItem->setTag(kNoTag);
    for (auto [item, word] : {std::pair{yesItem.get(), "Yes"}, std::pair{noItem.get(), "No"}}) {
        // Unlike the labels above, a missing word here does not fail the cell; the button just
        // stays blank.
        if (Label* label =
                drawerLabel(settings->getMenuText(word), settings->getTitileFont(), "10")) {
            label->setPosition(item->contentSize().width / 2, item->contentSize().height / 2);
            item->addChild(label);
        }
    }
    buttonsMenu = Menu::createWithItems(actionItem.get(), yesItem.get(), noItem.get());
    contentLayer->addChild(buttonsMenu);
    return true;
}

void TabelViewNewsCell::populateCell(MessageData* record) {
    message = record;
    // Without a record the row keeps its former words, buttons and messageType.
    if (!record) {
        return;
    }
    SceneManager* settings = SceneManager::sharedManager();
    messageType = record->type;
    // Missing fields become empty strings, which clears what a reused cell showed before.
    titleLabel->setString(record->title.value_or(""));
    dateLabel->setString(PelkAPI::sharedAPI()->getStringDate(record->updatedAt).value_or(""));
    textLabel->setString(record->text.value_or(""));
    // An icon left empty in setUpNode for want of its frame gets it here once the cache has it.
    showFrameIfKnown(avatarIcon, "avatarNarration");

    // A null word also means that the type has no action button; word and icon are set together,
    // so testing the word is enough for both.
    const char* word = nullptr;
    const char* icon = nullptr;
    switch (messageType) {
    case NewsCellLike:
        word = "LikeUsOnFB", icon = "slider_msgFbLike";
        break;
    case NewsCellFollow:
        word = "FollowUsOnTwitter", icon = "slider_msgTwitter";
        break;
    case NewsCellShare:
        word = "ShareNow", icon = "slider_msgShare";
        break;
    case NewsCellFeedback:
        word = "Feedback", icon = "slider_msgFeedback";
        break;
    default:
        break;
    }
    actionItem->setVisible(word != nullptr);
    actionItem->setEnabled(word != nullptr);
    // The pair shows for the rating type only, which sets no word, so it and the action button are
    // not seen together although they share the menu's place.
    yesItem->setVisible(messageType == NewsCellRate);
    noItem->setVisible(messageType == NewsCellRate);
    if (word) {
        actionLabel->setString(settings->getMenuText(word));
        showFrameIfKnown(actionIcon, icon);
        const Size item = actionItem->contentSize();
        // The icon starts 4 from the button's left edge, and the words are centred 8 right of its
        // middle to make room: on a button 100 wide, at 58.
        actionIcon->setPosition(actionIcon->contentSize().width / 2 + 4, item.height / 2);
        actionLabel->setPosition(item.width / 2 + 8, item.height / 2);
    }

    // From the bottom up: the button row, the text, the date, the title.
    const float buttons = messageType == NewsCellNone ? 0 : actionItem->contentSize().height + 6;
    const Size text = textLabel->contentSize(), date = dateLabel->contentSize(),
               title = titleLabel->contentSize();
    // With a button 30 high the row takes 36. A text of 40, a date of 10 and a title of 20 then
    // give 6 + 36 + 40 + 10 + 20 + 6 = 118: the text is centred at 62, the date at 87 and the
    // title at 102, whose top at 112 leaves the last 6 free.
    const float height = 6 + buttons + text.height + date.height + title.height + 6;
    contentLayer->setContentSize({kWidth, height});
    // This is 198 - 75 - 4 = 119, so the texts span 44 to 194 and the icon has the left end.
    const float textX = kWidth - kTextWidth / 2 - 4;
    textLabel->setPosition(textX, 6 + buttons + text.height / 2);
    dateLabel->setPosition(textX, textLabel->position().y + text.height / 2 + date.height / 2);
    titleLabel->setPosition(textX, dateLabel->position().y + date.height / 2 + title.height / 2);
    avatarIcon->setPosition(avatarIcon->contentSize().width / 2 + 2,
                            height - avatarIcon->contentSize().height / 2 - 4);
    divider->setPosition(kWidth / 2, -(divider->contentSize().height / 2));
    // In the same example the menu is at 24 and the button covers 9 to 39, 3 short of the text
    // above.
    buttonsMenu->setPosition(textX, 6 + buttons / 2);
    actionItem->setPosition(0, 0);
    // Yes goes left of the menu's origin and No right of it, each 4 away, so 8 lie between them.
    yesItem->setPosition(-yesItem->contentSize().width / 2 - 4, 0);
    noItem->setPosition(noItem->contentSize().width / 2 + 4, 0);
}

void TabelViewNewsCell::onButtonTouched(MenuItem* item) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    PelkAPI* api = PelkAPI::sharedAPI();
    SceneManager* settings = SceneManager::sharedManager();
    const OperatorConfig& operatorConfig = OperatorConfig::shared();
    // Shared by the feedback button and the No of a rating message. It captures by reference, so
    // it must not be kept beyond this call.
    auto sendFeedback = [&] {
        api->sendMail(operatorConfig.feedbackMail, settings->getMenuText("Feedback"), "");
    };
    switch (messageType) {
    case NewsCellLike:
        api->likeFacebook();
        break;
    case NewsCellFollow:
        api->followTwitter();
        break;
    case NewsCellShare: {
        api->googleAnalyticSetEvent("UX", "Touch", "Facebook Share");
        // Stays unset when the configuration names no picture; otherwise the picture's name is
        // filled in with the language code.
        std::optional<std::string> image;
        if (!operatorConfig.sharePicture.empty()) {
            image = fillWord(operatorConfig.sharePicture, {settings->getLanguageCode()});
        }
        api->share(settings->getMenuText("ShareMessage"), std::nullopt, nullptr, image);
        break;
    }
    case NewsCellFeedback:
        sendFeedback();
        break;
    case NewsCellRate:
        // Only the Yes tag leads to rating; any other item, or none at all, counts as No and opens
        // the feedback mail.
        if (item && item->tag() == kYesTag) {
            api->Rate();
        } else {
            sendFeedback();
        }
        break;
    default:
        break;
    }
}

}  // namespace mokt
