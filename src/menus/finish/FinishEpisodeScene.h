#pragma once
// The finish of an episode: a full-screen picture of the episode that follows, the finish
// music, a banner that says the episode is finished (it scales in, stays 4 s and leaves
// upwards), a home button sliding in at the top left, and then the card of the next episode
// (with Continue when that episode is ready, with the notifications corner when it is not
// released yet) and a market button at the bottom left while it is not ready. After the last
// episode the banner leads back to the main menu instead.
//
// The scene owns its banner, card and buttons as children; the banner and the card reach the
// scene as their parent.

#include <string>

#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/SwitchControl.h"
#include "story/layers/GuiBaseLayer.h"

namespace mokt {

struct SceneDirectory;

// What follows the banner: 0 and 1 the next episode's card, 2 the main menu.
enum NextEpisodeLayerState {
    NextEpisodeShowCard = 0,
    NextEpisodeShowCardToo = 1,
    NextEpisodeGoHome = 2,
};

class NextEpisodeLayer : public Creatable<NextEpisodeLayer, GuiBaseLayer> {
public:
    bool setUpLayer();

    Ref<Label> statement;
    Ref<Sprite> border;
    int state = NextEpisodeShowCard;

    void showLayer(int state);
    // The scene calls it once the home button is on its way.
    void moveUp();

private:
    void afterShowLayer();
    void hideLayer();
    void afterHideLayer();
};

class CommingSoonLayer : public Creatable<CommingSoonLayer, GuiBaseLayer> {
public:
    bool setUpLayer();

    // Only in the form for an episode not released yet.
    Ref<Sprite> stamp;
    Ref<SwitchControl> notifySwitch;
    Ref<MenuItem> continueItem;

    void initLayer();
    void showLayer();
    void afterSceneShown() override;

    void onContinueTouched(MenuItem* item);
    void onSwitchTouched(SwitchControl* control, ControlEvent event);

private:
    void afterShowLayer();
};

class FinishEpisodeScene : public Creatable<FinishEpisodeScene, GuiBaseScene> {
public:
    bool setUpScene();

    Ref<MenuItem> homeItem;
    Ref<MenuItem> marketItem;
    Ref<NextEpisodeLayer> banner;
    Ref<Menu> marketMenu;
    std::string picturePath;

    void afterSceneShown() override;

    void showHomeButton();
    void showMarketButton();
    void showCommingSoon();
    void onHomeTouched(MenuItem* item);
    void onMarketTouched(MenuItem* item);
    // The banner has stayed its time: the home button comes, the banner goes up.
    void afterBannerShown(NextEpisodeLayer* shown);

private:
    Point homePlace_;
    Point marketPlace_;
};

// The zero-based index of the episode just finished, and the state of the one after it.
int finishedEpisodeIndex();
int nextEpisodeState();

// Fills SceneDirectory::finishEpisode.
void installFinishEpisode(SceneDirectory& directory);

}  // namespace mokt
