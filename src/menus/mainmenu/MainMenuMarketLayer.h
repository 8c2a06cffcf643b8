#pragma once
// The market's showcase of the seven episodes, one at a time: its name, description and
// picture, a bar of seven points with a slider icon that reads "n/7", previous and next
// buttons, and for the episode shown a download with its progress (then the unpacking of its
// pack), a share button and a notify-me toggle. No screen of the book opens it.

#include <string>

#include "bridge/Downloads.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "story/layers/PelkDefaultLayer.h"

namespace mokt {

class MainMenuMarketLayer : public Creatable<MainMenuMarketLayer, PelkDefaultLayer>,
                            public DownloadManagerDelegate {
public:
    static constexpr int kEpisodeCount = 7;

    bool setUpLayer();

    // "Episdoes" of the language's list: "name", "description", "imageN", "episodeIndexStr".
    Value episodes;
    int currentEpisode = 0;
    Ref<Node> page;
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Sprite> picture;
    Ref<Sprite> bar;
    std::vector<Ref<Sprite>> bigPoints;
    Ref<Sprite> sliderIcon;
    Ref<Label> counterLabel;
    Ref<Label> progressLabel;
    // The download's bar under the progress text, and its fill (x scale = the fraction done).
    Ref<Sprite> progressTrack;
    Ref<Sprite> progressBar;
    Ref<Menu> menu;
    Ref<MenuItem> prevItem, nextItem, downloadItem, shareItem, notifyItem;

    void showEpisode(int index);
    void onPrevTouched(MenuItem* item);
    void onNextTouched(MenuItem* item);
    void onDownloadTouched(MenuItem* item);
    void onShareTouched(MenuItem* item);
    void onNotifyTouched(MenuItem* item);

    // The pack of an episode, by the asset set: "<fileName>_hd.zip" and so on.
    static std::string zipName(int episodeIndex);
    // Unpacks writable path + zipName into the writable path and removes the pack.
    static bool uncompress(const std::string& zipName);

    void onDownloadProgress(const Value& progress) override;
    void onDownloadSuccess(int index) override;
    void onDownloadFailed(int index) override;
    // The all-episodes pack is the popup's; nothing here.
    void onDownloadAllEpisodesSuccess() override {}
    void onDownloadAllEpisodesFailed() override {}

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void beforeLeaveScene() override;

private:
    void fillPage();
    void swapPage();
    void placeSlider();
    void showState();
    void showProgress(float fraction);
    bool dragging_ = false;
    int pendingEpisode_ = 0;
};

}  // namespace mokt
