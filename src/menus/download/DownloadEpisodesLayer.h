#pragma once
// The all-episodes download popup: over the dimmed main menu it downloads the pack of every
// episode for the device's asset set (through the host), shows the progress on a bar with a
// knob and a per-cent label, lets the user pause, resume and retry, then unpacks the pack into
// the writable path, marks the episodes ready and opens the main menu. While it shows it takes
// every touch.
//
// The download fills the bar from 5% to at most 90%; the unpacking fills the rest in ten
// steps. The unpacking blocks the game thread until it ends, so its label and its steps
// appear together.
//
// The popup keeps its download request while it lives and stops listening when it leaves.

#include <string>

#include "bridge/Downloads.h"
#include "platform/animation/AnimationNode.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "story/layers/PelkDefaultLayer.h"

namespace mokt {

struct SceneDirectory;

// The settings that the main menu reads.
inline constexpr const char* kEpisodesStartedDownloadKey = "MoktEpisodesStartedDownload";
inline constexpr const char* kEpisodesDownloadedKey = "MoktEpisodesDownloaded";

class DownloadEpisodesLayer : public Creatable<DownloadEpisodesLayer, PelkDefaultLayer>,
                              public AnimationNodeListener,
                              public DownloadManagerDelegate {
public:
    // Where the unpacking starts on the bar, in per cent.
    static constexpr int kUnpackStart = 90;
    static constexpr uint8_t kTargetOpacity = 255;

    bool setUpLayer();

    // Fades the popup in over 1 s, then starts the download.
    void show();
    void afterShow();
    void downloadAllEpisodes();
    void onPauseDownload(MenuItem* sender);

    void onDownloadProgress(const Value& progress) override;
    void onDownloadSuccess(int) override {}
    void onDownloadFailed(int) override {}
    void onDownloadAllEpisodesSuccess() override;
    void onDownloadAllEpisodesFailed() override;

    void uncompressAllEpisodes();
    // Unpacks writable path + name; the progress steps are queued as actions on the popup.
    bool uncompressZipFile(const std::string& name);
    void increaseProgress();
    void onUncompressZipFinish(bool ok);

    // The pack file of the asset set: "MoktAllEpisodes_ipadhd.zip", "_hd.zip" or "_sd.zip".
    static std::string packFileName(int assetSetIndex);

    bool touchBegan(Touch* touch) override;
    void leaveScene() override;

    // What the screen shows, for those who look (tests, the menu).
    const std::string& percentText() const { return percentText_; }
    const std::string& buttonText() const { return buttonText_; }
    bool isPausedOrFailed() const { return pausedOrFailed_; }
    int unpackCount() const { return unpackCount_; }
    Sprite* bar() const { return bar_; }
    Sprite* knob() const { return knob_; }
    Label* percentLabel() const { return percentLabel_; }
    MenuItemSprite* pauseButton() const { return pauseItem_; }
    DownloadObject* request() const { return request_; }

private:
    void setButtonText(const std::string& key);
    void setPercentText(const std::string& text);
    // The knob at the bar's filled end, the per-cent label beside it.
    void placeKnobAtBarEnd();
    void placePercentLabel();
    void afterUnpacking();

    Ref<Sprite> background_;
    Ref<Sprite> frame_;
    Ref<Sprite> barBackground_;
    Ref<Sprite> bar_;
    Ref<Sprite> knob_;
    Ref<MenuItemSprite> pauseItem_;
    Ref<Menu> pauseMenu_;
    Ref<Label> buttonLabel_;
    std::string buttonText_;
    Ref<Label> percentLabel_;
    std::string percentText_;
    bool pausedOrFailed_ = false;
    int unpackCount_ = kUnpackStart;
    bool unpackOk_ = false;
    Ref<DownloadObject> request_;
    Ref<AnimationNode> slideshow_;
};

// Fills the directory's download-popup hook: the popup is made and shown; its scene adds it.
void installDownloadEpisodesLayer(SceneDirectory& directory);

}  // namespace mokt
