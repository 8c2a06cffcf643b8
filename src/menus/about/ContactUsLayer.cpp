/*
 * Lays out the contact page from the top down: title, description, feedback button, a note, then
 * the like and follow buttons, with a picture in the lower right corner. The positions form a
 * chain in which each text or menu is placed from the one above it, so changing one height shifts
 * what follows. The three buttons share one handler, onButtonTouched, which tells them apart by
 * tag and hands the work to PelkAPI.
 */
#include "menus/about/ContactUsLayer.h"

#include "bridge/PelkAPI.h"
#include "menus/about/AboutConfig.h"
#include "menus/widgets/MenuKit.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PopupWithOverlayLayer.h"
#include "story/settings/SceneManager.h"

namespace mokt {

bool ContactUsLayer::setUpLayer(Color4B color, float w, float h) {
    if (!ColorLayer::setUpLayer(color, w, h)) {
        return false;
    }
    SceneManager* settings = SceneManager::sharedManager();
    Label* title =
        menukit::label(settings->getMenuText("ContactUs"), settings->getTitileFont(), "20", {w, 0});
    Label* description = menukit::label(settings->getMenuText("ContactUsDesc"),
                                        settings->getDescFont(), "10", {w, 40});
    if (!title || !description) {
        return false;
    }
    title->setColor(kDialogTextColor);
    // The title's upper edge ends 5 points under the page's: with a page 211 high and a title 24
    // high the centre is 211 - 12 - 5 = 194. The description then starts exactly where the title
    // ends.
    title->setPosition(w / 2, h - title->contentSize().height / 2 - 5);
    addChild(title);
    description->setColor(kDialogTextColor);
    description->setPosition(w / 2, title->position().y - title->contentSize().height / 2 -
                                        description->contentSize().height / 2);
    addChild(description);

    // item is a reference to the layer's own member, so the loop below fills feedbackItem,
    // likeItem and followItem through it. The menus further down rely on that and must be built
    // after the loop.
    struct Row {
        Ref<MenuItem>& item;
        int tag;
        const char* word;
        const char* icon;
    };
    const Row rows[] = {
        {feedbackItem, ContactFeedback, "Feedback", "aboutMenu_Feedback"},
        {likeItem, ContactLike, "LikeUsOnFB", "aboutMenu_fbLike"},
        {followItem, ContactFollow, "FollowUsOnTwitter", "aboutMenu_Twitter"},
    };
    for (const Row& row : rows) {
        row.item = menukit::button("aboutMenu_BtnN", "aboutMenu_BtnS",
                                   MenuCallback(this, &ContactUsLayer::onButtonTouched));
        row.item->setTag(row.tag);
        const Size button = row.item->contentSize();
        // The text box is 50 points narrower than the button, which leaves 25 on either side of
        // the centred word; the icon uses the right-hand part.
        Label* word = menukit::label(settings->getMenuText(row.word), settings->getDescFont(), "8",
                                     {button.width - 50, button.height});
        if (!word) {
            return false;
        }
        word->setColor(kDialogTextColor);
        word->setPosition(button.width / 2, button.height / 2);
        row.item->addChild(word);
        Sprite* icon = menukit::frameSprite(row.icon);
        // The icon's left edge touches the right edge of the word's box. In a button 150 wide with
        // a box of 100 centred on 75, an icon 20 wide lands at 75 + 50 + 10 = 135.
        icon->setPosition(
            word->position().x + word->contentSize().width / 2 + icon->contentSize().width / 2,
            word->position().y);
        row.item->addChild(icon);
    }
    // One height serves for all three buttons because they are made from the same pair of
    // pictures.
    const float buttonHeight = feedbackItem->contentSize().height;
    Menu* feedbackMenu = Menu::createWithItems(feedbackItem.get());
    feedbackMenu->setPosition(
        w / 2 - 30,
        description->position().y - description->contentSize().height / 2 - buttonHeight / 2 - 4);
    addChild(feedbackMenu);
    Menu* socialMenu = Menu::createWithItems(likeItem.get(), followItem.get());
    socialMenu->alignItemsVerticallyWithPadding(2);
    // The 40 points beyond a button's height make room for the note, which is placed between the
    // two menus further down.
    socialMenu->setPosition(w / 2 - 30, feedbackMenu->position().y - buttonHeight - 40);
    addChild(socialMenu);

    Sprite* ludra = menukit::frameSprite("aboutMenu_ludra");
    ludra->setPosition(w - ludra->contentSize().width / 2 - 20, ludra->contentSize().height / 2);
    addChild(ludra);

    Label* note =
        menukit::label(settings->getMenuText("SoicalMediaMsg"), settings->getDescFont(), "8");
    if (!note) {
        return false;
    }
    note->setColor(kDialogTextColor);
    note->setPosition(socialMenu->position().x, feedbackMenu->position().y - buttonHeight / 2 -
                                                    note->contentSize().height / 2 - 4);
    addChild(note);

    // These menus belong to the page and not to the dialog, so the page sets their touch priority
    // itself; a menu added here later needs the same call.
    feedbackMenu->setTouchPriority(kDialogControlPriority);
    socialMenu->setTouchPriority(kDialogControlPriority);
    return true;
}

void ContactUsLayer::onButtonTouched(MenuItem* item) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    PelkAPI* api = PelkAPI::sharedAPI();
    // A null item becomes -1, which matches no button, so the click is heard but nothing is
    // opened.
    switch (item ? item->tag() : -1) {
    case ContactFeedback:
        api->sendMail(AboutConfig::shared().contactMail,
                      SceneManager::sharedManager()->getMenuText("Feedback"), "");
        break;
    case ContactLike:
        api->likeFacebook();
        break;
    case ContactFollow:
        api->followTwitter();
        break;
    default:
        break;
    }
}

}  // namespace mokt
