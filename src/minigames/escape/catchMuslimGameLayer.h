#pragma once
// The escape walk of episode 7: the player leads a man over an isometric map, from his spawn
// point to the exit zone at the map's lower edge, past two patrols that drag spot areas over
// the ground. A spot area that covers the man's feet sends him back to the spawn point and
// costs one of three lives; the third catch loses the game, the exit zone wins it. The man
// walks where the finger is lifted, in eight directions, and stops before blocked tiles.

#include "platform/animation/AnimationNode.h"
#include "platform/render/Animate.h"
#include "platform/render/Sprite.h"
#include "platform/tilemap/TMXTiledMap.h"
#include "story/layers/PelkLayer.h"

namespace mokt {

class catchMuslimGameLayer : public Creatable<catchMuslimGameLayer, PelkLayer>,
                             public AnimationNodeListener {
public:
    bool setUpLayer();

    // Map and grid conversions, all in the layer's points.
    static Point isoTo2D(Point p);
    Point isoTileCoordForPosition(Point p) const;
    Point tileCoordForPosition(Point p) const;
    Point positionForTileCoord(Point tile) const;
    static Size pixelToPointSize(Size pixels);
    void setViewPointCenter();
    bool isMetaTile(Point p) const;

    void setUpTouchHandling() override;
    bool touchBegan(Touch* touch) override;
    void touchEnded(Touch* touch) override;

    void checkPlayerDirection(Point from, Point to);
    static float calaculateDistance(Point a, Point b);  // so spelt
    void setPlayerPosition(Point target);
    void startMuslimAnimation();
    void stopMuslimAnimation();
    void afterMuslimStopMoving();
    Point moveByAngle(float n, Point target) const;
    bool isPlayerArrived(Point p);
    void frameUpdate(float dt) override;

    void startGame();
    void stopGame();
    void moveKafer1Forward();
    void moveKafer1Backward();
    void moveKafer2Forward();
    void moveKafer2Backward();
    void FadeKafer2Out();
    void FadeKafer2In();
    void changeKaferAnimation(Node* node);
    bool checkCollision();
    bool isSpritesCollided(Sprite* a, Sprite* b) const;
    void updateLivesWithValue(int lives);
    void win();
    void lose();

    // The direction rule: the way from grid cell a to grid cell b, and the way the pictures
    // face. Both are left as given when the cells are the same.
    static void directionFor(Point a, Point b, int& direction, int& facing);

    // For the scene and tests.
    TMXTiledMap* tileMap() const { return map_; }
    TMXLayer* metaLayer() const { return meta_; }
    Sprite* man() const { return man_; }
    Sprite* shadow() const { return shadow_; }
    Sprite* area1() const { return area1_; }
    Sprite* area2() const { return area2_; }
    AnimationNode* patrol1() const { return patrol1_; }
    AnimationNode* patrol2() const { return patrol2_; }
    AnimationNode* livesStrip() const { return livesStrip_; }
    AnimationNode* winZone() const { return winZone_; }
    Size tileSize() const { return tileSize_; }
    Point spawnPosition() const { return spawn_; }
    Point target() const { return target_; }
    int direction() const { return direction_; }
    int facing() const { return facing_; }
    int lives() const { return lives_; }
    bool isStopped() const { return stopped_; }
    bool isWon() const { return won_; }
    bool hasArrived() const { return arrived_; }
    bool hasCollided() const { return collided_; }
    bool isArea2Active() const { return area2Active_; }
    bool hasEnded() const { return won_ || lost_; }

private:
    void placeShadow();
    void catchMan();

    Ref<TMXTiledMap> map_;
    Ref<TMXLayer> grass_;
    Ref<TMXLayer> meta_;
    Ref<Sprite> man_;
    Ref<Sprite> shadow_;
    Size tileSize_;
    Ref<Sprite> area1_;
    Ref<Sprite> area2_;
    bool stopped_ = false;
    Ref<Action> walkMove_;
    Point lastPosition_;
    Ref<AnimationNode> livesStrip_;
    Ref<AnimationNode> patrol1_;
    Ref<AnimationNode> patrol2_;
    Ref<AnimationNode> trees_;
    Ref<AnimationNode> status_;
    Ref<AnimationNode> lights_;
    Ref<AnimationNode> winZone_;
    int patrol1Dx_ = 0;
    int patrol1Dy_ = 0;
    int direction_ = 0;
    Point target_;
    int facing_ = 0;
    Point spawn_;
    Ref<Action> walkAnimationAction_;
    Ref<Animation> walkAnimation_;
    bool area2Active_ = false;
    bool won_ = false;
    bool arrived_ = false;
    bool collided_ = false;
    bool lost_ = false;
    int lives_ = 0;
};

}  // namespace mokt
