#pragma once
// One episode of the drawer's list: its picture, name and description, and a Start button
// when its pack is ready. An episode that is not ready yet shows its picture dimmed and starts
// nothing; it becomes ready through the all-episodes download.

#include "platform/files/Value.h"
#include "platform/scene/Layer.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TableView.h"
#include "story/drawer/EpisodeCellDelegate.h"

namespace mokt {

// What the Start of a row does.
enum EpisodeCellAction { EpisodeCellStart = 0, EpisodeCellNotReady = 1 };

class TabelViewEpisodeCell : public Creatable<TabelViewEpisodeCell, TableViewCell> {
public:
    static constexpr float kContentWidth = 198;

    // False when the cell's fonts cannot be loaded.
    bool setUpNode();
    // An entry of the drawer's episodes list: "name", "description", "imageN", "state", "index".
    void populateCell(const Value& entry);
    void onStartButtonPressed(MenuItem* item);

    Ref<Sprite> titleBackground;
    Ref<Sprite> border;
    Ref<Label> descriptionLabel;
    Ref<Sprite> divider;
    Ref<Label> nameLabel;
    Ref<Sprite> picture;
    Ref<MenuItemSprite> startItem;
    Ref<Sprite> glow;
    Ref<Label> startLabel;
    int actionState = EpisodeCellNotReady;
    WeakRef<EpisodeCellDelegate> delegate;
    int episodeIndex = 0;
    Ref<ColorLayer> contentLayer;
    Ref<Menu> startMenu;
};

}  // namespace mokt
