#pragma once
// One pushed message in the drawer's news view: its title, date and text, and the button of
// its action (like, follow, share, feedback mail, or Yes and No for rating). The cell shows a
// message that the drawer's news list owns.

#include "bridge/MessageData.h"
#include "bridge/TabelViewNewsCellType.h"
#include "platform/scene/Layer.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TableView.h"
#include "story/drawer/DrawerPieces.h"

namespace mokt {

class TabelViewNewsCell : public Creatable<TabelViewNewsCell, TableViewCell> {
public:
    static constexpr int kYesTag = 1;
    static constexpr int kNoTag = 0;

    // False when the cell's fonts cannot be loaded.
    bool setUpNode();
    void populateCell(MessageData* record);
    void onButtonTouched(MenuItem* item);

    WeakRef<MessageData> message;
    int messageType = NewsCellNone;
    Ref<Sprite> avatarIcon;
    Ref<Label> titleLabel;
    Ref<Label> dateLabel;
    Ref<Label> textLabel;
    Ref<MenuItemSprite> actionItem;
    Ref<Label> actionLabel;
    Ref<Sprite> actionIcon;
    Ref<MenuItemSprite> yesItem;
    Ref<MenuItemSprite> noItem;
    Ref<Menu> buttonsMenu;
    Ref<Sprite> divider;
    Ref<ColorLayer> contentLayer;
};

}  // namespace mokt
