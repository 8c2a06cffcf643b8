#pragma once
// One line of the drawer's transcript: the text in a small speech bubble, with the speaker's
// avatar beside it on the speaker's side. The current line is tinted. The cell shows a text
// that the drawer's transcript list owns.

#include <vector>

#include "platform/scene/Layer.h"
#include "platform/widgets/TableView.h"
#include "story/drawer/EpisodeCellDelegate.h"
#include "story/texts/TextObject.h"

namespace mokt {

class TabelViewDialogCell : public Creatable<TabelViewDialogCell, TableViewCell> {
public:
    static constexpr int kAvatarColumnWidth = 94;
    static constexpr float kCellWidth = 200;

    // False when the bubble font cannot be loaded.
    bool setUpNode();

    // side true: the text at the left and the avatar at the right; false: the other way.
    void populateCell(TextObject* line, bool showAvatar);
    void setSelected(bool selected);
    void createBubble(Label* text, bool side, bool withArrow);

    Ref<Label> label;
    Ref<Sprite> avatar;
    Ref<Sprite> avatarBorder;
    int avatarWidth = kAvatarColumnWidth;
    WeakRef<TextObject> text;
    std::vector<Ref<Sprite>> bubblePieces;
    WeakRef<EpisodeCellDelegate> delegate;
    Ref<ColorLayer> bubbleLayer;
};

}  // namespace mokt
