#pragma once
// A textured rectangle: a sprite frame (or a whole texture) drawn at the node's place, with the
// node's colour and opacity. Sprites batch by themselves; SpriteBatchNode only groups children
// that share one texture, as sheets are laid out.
//
// A sprite stands by its centre (anchor 0.5, 0.5) and its content size is its frame's untrimmed
// size in points; a trimmed frame is drawn where its offset puts it inside that size. The
// sprite holds its frame, which holds the texture.

#include <string>

#include "platform/render/BlendFunc.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace mokt {

class Sprite : public Creatable<Sprite, Node> {
public:
    Sprite();
    // An empty sprite draws nothing until it gets a frame.
    bool setUpNode();
    bool setUpNode(SpriteFrame* frame);
    bool setUpNode(Texture* texture);

    // From the frame cache; null (and a log line) when the frame is unknown.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    // A whole image file, through the texture cache.
    static Sprite* createWithFile(const std::string& file);

    // The content size becomes the frame's untrimmed size; null shows nothing.
    void setDisplayFrame(SpriteFrame* frame);
    // From the frame cache; false (and a log line) when the frame is unknown.
    bool setDisplayFrameWithName(const std::string& name);
    SpriteFrame* displayFrame() const { return frame_; }
    // Shows the whole texture.
    void setTexture(Texture* texture);
    Texture* texture() const;
    bool isFlipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    Ref<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
};

// Groups sprites of one sheet texture; drawing is the same as without it.
class SpriteBatchNode : public Creatable<SpriteBatchNode, Node> {
public:
    using Creatable::setUpNode;
    // False (and a log line) when the image cannot be loaded.
    bool setUpNode(const std::string& imageFile);
    // The capacity is only a hint: batches grow as they need.
    bool setUpNode(const std::string& imageFile, int capacity);
    Texture* texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace mokt
