/*
 * Builds one episode row and lays it out from the top down for each entry it is given. setUpNode
 * makes all the parts once, and populateCell then sets the words, measures them, places everything
 * around the picture's border and picks the Start state. That state decides both whether the
 * button shows and whether onStartButtonPressed passes the episode on to the delegate.
 */
#include "story/drawer/TabelViewEpisodeCell.h"

#include "story/audio/AudioManager.h"
#include "story/drawer/DrawerPieces.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt {
namespace {

constexpr int kDividerZ = 20;
constexpr int kDescriptionZ = 10;
constexpr float kPictureScale = 0.93f;
constexpr float kPlayScale = 0.7f;
// Compared with the entry's index, which counts from 0.
constexpr int kLastEpisode = 6;
// The seventh episode's Arabic name is long.
constexpr float kLongNameSize = 13;
constexpr Color3B kNotReadyTint{150, 150, 150};

}  // namespace

bool TabelViewEpisodeCell::setUpNode() {
    SceneManager* settings = SceneManager::sharedManager();
    // Fully transparent: the layer carries the content size, the description and the divider, and
    // shows nothing itself.
    contentLayer = ColorLayer::create(Color4B{255, 0, 0, 0});
    addChild(contentLayer);
    titleBackground = drawerSprite("EpisodeSelector_titile");
    addChild(titleBackground);
    divider = drawerSprite("EpisodeSelector_spliter");
    contentLayer->addChild(divider, kDividerZ);
    descriptionLabel = drawerLabel("", settings->getSceneFont(), "8", {190, 0},
                                   TextAlignment::Center, VerticalTextAlignment::Top);
    border = drawerSprite("EpisodeSelector_border");
    const Size title = titleBackground->contentSize();
    nameLabel = drawerLabel("الحلقة الاولى", settings->getTitileFont(), "14",
                            {title.width - 20, title.height - 10});
    startLabel = drawerLabel(settings->getMenuText("Start"), settings->getTitileFont(), "10");
    // The labels are tested before any of them is added or used.
    if (!descriptionLabel || !nameLabel || !startLabel) {
        return false;
    }
    contentLayer->addChild(descriptionLabel, kDescriptionZ);
    addChild(border);
    addChild(nameLabel);
    picture = drawerSprite("Market_Episode01N");
    picture->setScale(kPictureScale);
    addChild(picture);
    glow = drawerSprite("EpisodeSelector_btnG");
    glow->setVisible(false);
    addChild(glow);
    startItem = MenuItemSprite::create(
        drawerSprite("EpisodeSelector_startS"), drawerSprite("EpisodeSelector_startS"),
        MenuCallback(this, &TabelViewEpisodeCell::onStartButtonPressed));
    startMenu = Menu::createWithItems(startItem.get());
    // The item sits at the menu's origin, so populateCell moves the button by moving the menu.
    startItem->setPosition(0, 0);
    addChild(startMenu);
    addChild(startLabel);
    return true;
}

void TabelViewEpisodeCell::populateCell(const Value& entry) {
    SceneManager* settings = SceneManager::sharedManager();
    nameLabel->setString(entry["name"].asString());
    descriptionLabel->setString(entry["description"].asString());
    const int state = entry["state"].asInt<int>();
    episodeIndex = entry["index"].asInt<int>();
    // Set for each entry, not just for the long name, because a reused cell may still have the
    // other size.
    nameLabel->setFontSize(episodeIndex == kLastEpisode &&
                                   settings->getLanguage() == PelkLanguageArabic
                               ? kLongNameSize
                               : float(settings->getFontSize("14")));
    showFrameIfKnown(picture, entry["imageN"].asString());

    const Size title = titleBackground->contentSize();
    const Size frame = border->contentSize();
    // Read after the description is set, as the row's height depends on how many lines it takes.
    const Size text = descriptionLabel->contentSize();
    // The 15 is three gaps of 5: above the title, between title and border, and under the
    // description. With a title of 30, a frame of 100 and a text of 40 the height is 185; the
    // title is centred at 165, the border at 95 and the description at 25, so the text covers 5 to
    // 45.
    const float height = title.height + frame.height + text.height + 15;
    contentLayer->setContentSize({kContentWidth, height});
    titleBackground->setPosition(kContentWidth / 2, height - title.height / 2 - 5);
    border->setPosition(kContentWidth / 2,
                        titleBackground->position().y - title.height / 2 - frame.height / 2 - 5);
    picture->setPosition(border->position().x, border->position().y + 1);
    nameLabel->setPosition(titleBackground->position().x, titleBackground->position().y + 3);
    descriptionLabel->setPosition(kContentWidth - text.width / 2 - 5,
                                  border->position().y - frame.height / 2 - text.height / 2);
    // Hangs just below the row: a divider 4 high is centred at -2, with its top edge at 0.
    divider->setPosition(kContentWidth / 2, -(divider->contentSize().height / 2));

    const bool ready = state == EpisodeStateReady;
    startMenu->setPosition(border->position());
    startMenu->setVisible(ready);
    // Both are reset for each entry, so a cell reused for an episode that is not ready loses the
    // button it showed before.
    startMenu->setEnabled(ready);
    startLabel->setVisible(false);
    picture->setColor(ready ? colors::kWhite : kNotReadyTint);
    if (ready) {
        // Replaces the Start picture from setUpNode with the play picture, the same one for the
        // normal and the pressed state.
        startItem->setNormalImage(drawerSprite("EpisodeSelector_playN"));
        startItem->setSelectedImage(drawerSprite("EpisodeSelector_playN"));
        startItem->setScale(kPlayScale);
        glow->setScale(kPlayScale);
        actionState = EpisodeCellStart;
    } else {
        actionState = EpisodeCellNotReady;
    }
    // The glow and the label take the menu's position, so the menu has to be placed before them.
    glow->setPosition(startMenu->position());
    startLabel->setPosition(startMenu->position());

    if (episodeIndex == 0) {
        // Only the row with index 0 hands over its glow, which stays hidden until someone shows
        // it.
        if (EpisodeCellDelegate* listener = delegate.get()) {
            listener->setMarketBtnGlow(glow);
        }
    }
}

void TabelViewEpisodeCell::onStartButtonPressed(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    // The sound plays for each press, but only a ready episode goes on to the delegate. The
    // delegate is held weakly, so a press after it has gone does nothing more.
    if (actionState != EpisodeCellStart) {
        return;
    }
    if (EpisodeCellDelegate* listener = delegate.get()) {
        listener->onStartBtnTouched(episodeIndex);
    }
}

}  // namespace mokt
