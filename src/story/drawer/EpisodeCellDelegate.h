#pragma once
// What the drawer's table cells tell the drawer: the Start of an episode, the pieces of the
// highlighted transcript bubble and the Start glow of the first episode cell, which the
// tutorial makes blink.

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace mokt {

// The highlighted transcript bubble: its pieces and its label.
class SelectedBubblePieces : public Creatable<SelectedBubblePieces, Object> {
public:
    bool setUpNode(std::vector<Ref<Sprite>> pieces, Label* text) {
        pices = std::move(pieces);
        label = text;
        return true;
    }

    std::vector<Ref<Sprite>> pices;
    Ref<Label> label;
};

class EpisodeCellDelegate {
public:
    virtual ~EpisodeCellDelegate() = default;
    virtual void onStartBtnTouched(int episode) = 0;
    virtual void setSelectedBubblePices(SelectedBubblePieces* pieces) { selectedPieces_ = pieces; }
    virtual SelectedBubblePieces* getSelectedBubblePices() { return selectedPieces_; }
    virtual void setMarketBtnGlow(Sprite* glow) { marketBtnGlow_ = glow; }
    virtual Sprite* getMarketBtnGlow() { return marketBtnGlow_; }

protected:
    Ref<SelectedBubblePieces> selectedPieces_;
    Ref<Sprite> marketBtnGlow_;
};

}  // namespace mokt
