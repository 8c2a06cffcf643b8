/*
 * Builds and fills one transcript row. setUpNode makes the label, avatar and border once; after
 * that each populateCell sets a line and has createBubble replace the whole bubble around the
 * measured label. The label drives the layout: the bubble is centred on it, both are lifted until
 * the bubble stands on the row's bottom, and the avatar is placed from the label's edge.
 * setSelected tints the pieces of the present bubble, so it has to come after populateCell, which
 * makes them anew.
 */
#include "story/drawer/TabelViewDialogCell.h"

#include <cstdio>

#include "platform/render/SpriteFrame.h"
#include "story/drawer/DrawerPieces.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

// The bubble layer is added again for each line, later than the label and avatar and without a z
// of its own; these values keep both in front of it.
constexpr int kLabelZ = 10;
constexpr int kAvatarZ = 10;
// The frame of the bubble overlaps the text by this much on each axis.
constexpr float kTextInset = 10;
constexpr float kArrowTilt = 66;
constexpr float kAvatarGap = 26;

std::string avatarSheet() {
    char name[40];
    // The index counts from 0 and the sheet names from 1: index 0 gives "E01_avatars_sh01.plist".
    std::snprintf(name, sizeof name, "E%.2d_avatars_sh01.plist",
                  EpisodeManager::sharedManager()->episodeIndex + 1);
    return name;
}

Size sizeOf(const Node* node) { return node->boundingBox().size; }

}  // namespace

bool TabelViewDialogCell::setUpNode() {
    SceneManager* settings = SceneManager::sharedManager();
    label =
        drawerLabel("", settings->getBubbleFont(), "Bubble", {kCellWidth - kAvatarColumnWidth, 0});
    if (!label) {
        return false;
    }
    addChild(label, kLabelZ);
    // drawerSprite looks only in the frame cache, so both sheets have to be loaded before the
    // sprites are made. The avatar gets another chance at a frame in populateCell; the border does
    // not.
    SpriteFrameCache::shared().addSpriteFramesWithFile(avatarSheet());
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    avatarBorder = drawerSprite("avatarBorder");
    char quen[24];
    std::snprintf(quen, sizeof quen, "E%.2d_avQuen",
                  EpisodeManager::sharedManager()->episodeIndex + 1);
    avatar = drawerSprite(quen);
    addChild(avatarBorder, kAvatarZ);
    addChild(avatar, kAvatarZ);
    avatarBorder->setVisible(false);
    return true;
}

void TabelViewDialogCell::populateCell(TextObject* line, bool showAvatar) {
    text = line;
    // Without a line the row keeps the look it had.
    if (!line) {
        return;
    }
    const bool side = line->isSideFlag;
    label->setString(line->text);
    showFrameIfKnown(avatar, line->avatar.empty() ? "E01_avQuen" : line->avatar);
    avatar->setVisible(showAvatar);

    // A reused cell starts from the bottom of the row again.
    const float labelWidth = sizeOf(label).width;
    // A label 106 wide spans 18 to 124 when side is true and 72 to 178 when it is false, which
    // leaves the other end of the row to the avatar. createBubble reads this position and size, so
    // the text and the place are set before it runs.
    label->setPosition(side ? 18 + labelWidth / 2 : 72 + labelWidth / 2, 0);
    createBubble(label, side, showAvatar);
    const float bubbleHeight = bubbleLayer->contentSize().height;
    // The bubble is centred on y 0 at this point. Lifting both by half its height puts its bottom
    // at 0: with a height of 40 the label goes to 20 and the bubble covers 0 to 40.
    label->setPosition(label->position().x, bubbleHeight / 2);
    const Point at = bubbleLayer->position();
    bubbleLayer->setPosition(side ? at.x - 2 : at.x + 2, at.y + bubbleHeight / 2);

    const Size avatarSize = sizeOf(avatar);
    const Point labelAt = label->position();
    avatar->setFlipX(!side);
    const float x = side ? labelAt.x + labelWidth / 2 + avatarSize.width / 2 + kAvatarGap
                         : labelAt.x - labelWidth / 2 - avatarSize.width / 2 - kAvatarGap;
    // The label's y is already half the bubble's height, so this comes to half the avatar's height
    // and the avatar stands level with the bubble's bottom.
    avatar->setPosition(x, labelAt.y + avatarSize.height / 2 - bubbleHeight / 2);
    avatarBorder->setPosition(avatar->position());
    avatarBorder->setVisible(false);
}

// Makes the bubble from two images: the middle one, stretched for the centre and the four edges,
// and one corner, flipped for the other three. Each piece also goes into bubblePieces, which is
// what setSelected tints, the arrow included.
void TabelViewDialogCell::createBubble(Label* text, bool side, bool withArrow) {
    if (bubbleLayer) {
        bubbleLayer->removeFromParent();
    }
    bubbleLayer = ColorLayer::create();
    addChild(bubbleLayer);
    bubblePieces.clear();

    const char* corner = "Hud/TextBubble/slider_textBubbleLT.png";
    const char* middle = "Hud/TextBubble/slider_textBubbleMid.png";
    enum Flip { Plain, FlipX, FlipY, FlipBoth };
    auto piece = [this](const char* file, Flip flip) {
        const bool flipX = flip == FlipX || flip == FlipBoth;
        const bool flipY = flip == FlipY || flip == FlipBoth;
        Sprite* sprite = drawerImage(file);
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
        sprite->setOpacity(255);
        bubbleLayer->addChild(sprite);
        bubblePieces.push_back(sprite);
        return sprite;
    };
    Sprite* centre = piece(middle, Plain);
    Sprite* top = piece(middle, Plain);
    Sprite* bottom = piece(middle, Plain);
    Sprite* left = piece(middle, Plain);
    Sprite* right = piece(middle, Plain);
    Sprite* topLeft = piece(corner, Plain);
    Sprite* topRight = piece(corner, FlipX);
    Sprite* bottomLeft = piece(corner, FlipY);
    Sprite* bottomRight = piece(corner, FlipBoth);

    const Size textSize = sizeOf(text);
    const Size image = centre->contentSize();
    // For a text 106 wide and an image 8 wide the centre is scaled by 96 / 8 = 12; the two
    // unstretched edges add 8 each, so the bubble is 112 wide and reaches 3 past the text on each
    // side. An image that failed to load has no size, and the test avoids dividing by it.
    const float sx = image.width > 0 ? (textSize.width - kTextInset) / image.width : 0;
    const float sy = image.height > 0 ? (textSize.height - kTextInset) / image.height : 0;
    centre->setScale(sx, sy);
    left->setScaleY(sy);
    right->setScaleY(sy);
    top->setScaleX(sx);
    bottom->setScaleX(sx);

    // Measured after scaling, since the places below are worked out from the stretched sizes.
    const Size cs = sizeOf(centre), ss = sizeOf(left), ts = sizeOf(top), bs = sizeOf(bottom);
    const Size corners = sizeOf(topLeft);
    const Point c{cs.width / 2 + ss.width, cs.height / 2 + ts.height};
    centre->setPosition(c);
    left->setPosition(c.x - cs.width / 2 - ss.width / 2, c.y);
    right->setPosition(c.x + cs.width / 2 + ss.width / 2, c.y);
    top->setPosition(c.x, c.y + cs.height / 2 + ts.height / 2);
    bottom->setPosition(c.x, c.y - cs.height / 2 - bs.height / 2);
    topLeft->setPosition(left->position().x,
                         left->position().y + ss.height / 2 + corners.height / 2);
    bottomLeft->setPosition(left->position().x,
                            left->position().y - ss.height / 2 - corners.height / 2);
    topRight->setPosition(right->position().x,
                          right->position().y + ss.height / 2 + corners.height / 2);
    bottomRight->setPosition(right->position().x,
                             right->position().y - ss.height / 2 - corners.height / 2);
    const Size size{cs.width + 2 * ss.width, cs.height + 2 * ts.height};
    bubbleLayer->setContentSize(size);

    // The arrow comes after the content size is set, so it sticks out of the bubble and does not
    // count in the height that populateCell uses.
    if (withArrow) {
        Sprite* arrow = piece("Hud/TextBubble/slider_textBubbleArrow.png", side ? FlipBoth : FlipY);
        const float arrowWidth = arrow->contentSize().width;
        if (side) {
            arrow->setRotation(kArrowTilt);
            arrow->setPosition(topRight->position().x + arrowWidth - 5, topRight->position().y);
        } else {
            arrow->setRotation(-kArrowTilt);
            arrow->setPosition(topLeft->position().x - arrowWidth + 5, topLeft->position().y);
        }
    }
    const Point at = text->position();
    bubbleLayer->setPosition(at.x - size.width / 2, at.y - size.height / 2);
}

void TabelViewDialogCell::setSelected(bool selected) {
    if (avatar->isVisible()) {
        avatarBorder->setVisible(selected);
        if (selected) {
            // The avatar drops by 2 with its border; the next populateCell puts it back.
            avatar->setPosition(avatar->position().x, avatar->position().y - 2);
            avatarBorder->setPosition(avatar->position());
        }
    } else {
        avatarBorder->setVisible(false);
    }
    if (selected) {
        if (EpisodeCellDelegate* listener = delegate.get()) {
            // The record holds its own references, so it keeps these pieces even after
            // createBubble has made others for the cell.
            listener->setSelectedBubblePices(SelectedBubblePieces::create(bubblePieces, label));
        }
    }
    for (const Ref<Sprite>& piece : bubblePieces) {
        piece->setColor(selected ? kHighlightColor : colors::kWhite);
    }
    // populateCell leaves the label's colour alone, so a reused cell that was selected gets its
    // normal colour back only through a call with false.
    label->setColor(selected ? colors::kWhite : kDrawerTextColor);
}

}  // namespace mokt
