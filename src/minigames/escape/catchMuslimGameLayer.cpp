/*
 * Runs a touch-led walk over an isometric tile map, past two patrols, to an exit zone. A touch
 * sets target_ and starts a move action; frameUpdate then looks half a tile ahead, stops the man
 * at blocked tiles and checks for capture and arrival. The patrols are chains of actions whose
 * callbacks start the next leg, and the man collides with their area sprites, not with the
 * figures. A capture halts the frame updates until the next touch. setUpLayer must come before
 * startGame; win and lose both call stopGame and then show a result card.
 */
#include "minigames/escape/catchMuslimGameLayer.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "minigames/GameFrame.h"
#include "minigames/escape/CatchMuslimResultLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

constexpr const char* kMapFile = "Maps/CatchMuslimGame/Map02.tmx";
constexpr const char* kSheet1 = "CatchMuslimGame_sh01.plist";
constexpr const char* kSheet2 = "CatchMuslimGame_02_sh02.plist";
constexpr const char* kAreaFrame = "CatchMuslimGame_KaferSpotArea";
constexpr float kWalkPointsPerSecond = 43;
constexpr float kFrameDelay = 0.1f;
constexpr int kManZ = 35;
constexpr int kShadowZ = 33;
constexpr int kMapZ = -100;
constexpr int kPatrolZ = 30;
constexpr int kResultZ = 130;
constexpr float kResultSeconds = 0.4f;
constexpr float kRest = 3;
constexpr float kPatrol2Drop = 90;
constexpr float kPatrol2Walk = 5;
constexpr float kPatrol2Fade = 2;
constexpr int kExitRow = 29;
constexpr int kExitFirstColumn = 18;
constexpr int kExitLastColumn = 21;
constexpr Point kWalkOn{-40, -40};
// moveByAngle doubles this reach, so the walk-off covers 600 points.
constexpr float kWalkOffReach = 300;

// Frames and stand frames by direction code.
constexpr const char* kFrames[8] = {"muslimSW%.2d", "muslimSE%.2d", "muslimNW%.2d", "muslimNE%.2d",
                                    "muslimNW%.2d", "muslimSE%.2d", "muslimSE%.2d", "muslimSW%.2d"};
// Both tables are indexed by facing_, masked with & 7 to stay within the eight entries. Codes 0 to
// 3 mean lower left, lower right, upper left and upper right; 4 to 7 mean up, down, right and
// left, and borrow a diagonal set.
constexpr const char* kStand[8] = {"muslimSWstand", "muslimSEstand", "muslimNWstand",
                                   "muslimNEstand", "muslimNWstand", "muslimSEstand",
                                   "muslimSEstand", "muslimSWstand"};

// The point (0, 0) stands for "no point" in target_ and lastPosition_, so neither can hold it as a
// real place.
bool isNone(Point p) { return p.x == 0 && p.y == 0; }

}  // namespace

bool catchMuslimGameLayer::setUpLayer() {
    if (!PelkLayer::setUpLayer()) {
        return false;
    }
    Director& director = Director::shared();
    const Size win = director.winSize();
    const float c = director.contentScaleFactor();
    const Point origin = director.visibleOrigin();

    map_ = TMXTiledMap::create(kMapFile);
    if (!map_) {
        return false;
    }
    meta_ = map_->layerNamed("Meta");
    grass_ = map_->layerNamed("Grass");
    if (!meta_ || !grass_) {
        return false;
    }
    meta_->setVisible(true);
    grass_->setVisible(true);
    addChild(map_);

    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSpriteFramesWithFile(kSheet1);
    frames.addSpriteFramesWithFile(kSheet2);

    Sprite* back = Sprite::createWithSpriteFrameName("catchMuslimGame_bg1");
    Sprite* front = Sprite::createWithSpriteFrameName("catchMuslimGame_bg2");
    if (!back || !front) {
        return false;
    }
    back->setPosition(win.width / 2, win.height / 2);
    addChild(back, -10);
    front->setPosition(win.width / 2, win.height / 2);
    addChild(front, 30);

    area1_ = Sprite::createWithSpriteFrameName(kAreaFrame);
    area2_ = Sprite::createWithSpriteFrameName(kAreaFrame);
    patrol1_ =
        AnimationNode::create("Games/CatchMuslim/CatchMuslimGame_Kafer1.sam", 1, this, kSheet1);
    patrol2_ =
        AnimationNode::create("Games/CatchMuslim/CatchMuslimGame_Kafer2.sam", 2, this, kSheet1);
    if (!area1_ || !area2_ || !patrol1_ || !patrol2_) {
        return false;
    }
    patrol1_->setScale(1 / c);
    patrol1_->setAnchorPoint({1, 0});
    // Leaves 40 points between the area and the right edge: in a 480-point window an area 120 wide
    // is centred at 380 and ends at 440.
    patrol1_->setPosition(win.width - area1_->contentSize().width / 2 - 40, 80);
    patrol1_->play("Idle2", Loop::Yes);
    addChild(patrol1_, kPatrolZ);
    area1_->setAnchorPoint({0.5f, 0.5f});
    area1_->setPosition(patrol1_->position());
    addChild(area1_);

    patrol2_->setScale(1 / c);
    patrol2_->setAnchorPoint({1, 0});
    patrol2_->setPosition(100, 300);
    patrol2_->play("Idle1", Loop::Yes);
    addChild(patrol2_, kPatrolZ);
    const Point p2 = patrol2_->position();
    const float w = patrol2_->contentSize().width;
    // The patrol is anchored at its lower right corner, so the area is shifted left and up: a
    // patrol 80 wide at (100, 300) gives (80, 320).
    area2_->setPosition(p2.x - w / 4, p2.y + w / 4);
    addChild(area2_);

    struct Decoration {
        Ref<AnimationNode>& node;
        const char* file;
        int id;
        const char* sheet;
        int z;
    };
    // The entries refer to the members themselves, so the loop below fills trees_, lights_,
    // status_ and winZone_ directly.
    const Decoration decorations[] = {
        {trees_, "Games/CatchMuslim/catchMuslimGame_trees.sam", 3, kSheet1, 40},
        {lights_, "Games/CatchMuslim/catchMuslimGame_lights.sam", 5, kSheet1, 31},
        {status_, "Games/CatchMuslim/catchMuslimGame_status.sam", 4, kSheet1, 40},
        {winZone_, "Games/CatchMuslim/CatchMusilmGame_winZone.sam", 6, kSheet2, 40},
    };
    for (const Decoration& d : decorations) {
        d.node = AnimationNode::create(d.file, d.id, this, d.sheet);
        if (!d.node) {
            return false;
        }
        d.node->setScale(1 / c);
        d.node->setPosition(win.width / (2 * c), win.height / (2 * c));
        d.node->play("Idle1", Loop::Yes);
        addChild(d.node, d.z);
    }

    man_ = Sprite::createWithSpriteFrameName("muslimSWstand");
    shadow_ = Sprite::createWithSpriteFrameName("CatchMuslimGame_MuslimShadow");
    if (!man_ || !shadow_) {
        return false;
    }
    // Needs map_, man_ and shadow_ to exist. It also sets tileSize_, by which the tile look-ups
    // divide, so no position may be turned into a tile before this call.
    setViewPointCenter();

    lives_ = 3;
    livesStrip_ =
        AnimationNode::create("Games/CatchMuslim/CatchMuslimGame_ManLives.sam", 0, this, kSheet1);
    if (!livesStrip_) {
        return false;
    }
    livesStrip_->setScale(1 / c);
    livesStrip_->play("Idle1", Loop::Yes);
    // Measured after setScale, so that the margins of 10 and 20 points are taken from the strip's
    // scaled size.
    const Size b = livesStrip_->boundingBox().size;
    livesStrip_->setPosition(origin.x + b.width / 2 + 10, origin.y + b.height / 2 + 20);
    addChild(livesStrip_, 100);
    livesStrip_->pause();
    return true;
}

Point catchMuslimGameLayer::isoTo2D(Point p) { return {(2 * p.y + p.x) / 2, (2 * p.y - p.x) / 2}; }

// Turns a point into a map tile. One tile width to the right adds a column and takes away a row;
// one tile height up takes one from both. On a 40 by 40 map, a point 20 widths right of and 30
// heights above the map's position gives column 40 - 30 + 20 - 20 = 10 and row 40 - 30 - 20 + 20 =
// 10.
Point catchMuslimGameLayer::isoTileCoordForPosition(Point p) const {
    const Point d = p - map_->position();
    const float u = d.x / tileSize_.width;
    const float v = d.y / tileSize_.height;
    const Size m = map_->mapSize();
    return {float(clampedInteger<int>(m.height - v + u - m.width / 2)),
            float(clampedInteger<int>(m.height - v - u + m.width / 2))};
}

// A plain upright grid, not the map's tiles. Here it only feeds directionFor, which uses
// differences, so the shift of one tile in y cancels out.
Point catchMuslimGameLayer::tileCoordForPosition(Point p) const {
    return {std::floor(p.x / tileSize_.width),
            std::floor((p.y - tileSize_.height) / tileSize_.height)};
}

// Gives whole points. At scale factor 1, tile (20, 20) of a 40 by 40 map with tiles of 64 by 32
// gives x 1280 and y 640 + 336 - 320 - 16 = 640, the middle of the map.
Point catchMuslimGameLayer::positionForTileCoord(Point tile) const {
    const double c = Director::shared().contentScaleFactor();
    const double tw = map_->tileSize().width;
    const double th = map_->tileSize().height;
    const double mw = map_->mapSize().width;
    const double mh = map_->mapSize().height;
    const double x = tw * mw / (2 * c) + tw * (tile.x - tile.y) / 2;
    const double y = th * mh / (2 * c) + th * int(mh - tile.y + 1) / 2 - th * tile.x / 2 - th / 2;
    return {float(int(x)), float(int(y))};
}

Size catchMuslimGameLayer::pixelToPointSize(Size pixels) {
    const float c = Director::shared().contentScaleFactor();
    return {pixels.width / c, pixels.height / c};
}

void catchMuslimGameLayer::setViewPointCenter() {
    Director& director = Director::shared();
    const Size win = director.winSize();
    const float c = director.contentScaleFactor();
    const Size m = map_->mapSize();
    Point centre = positionForTileCoord({float(int(m.width / 2)), float(int(m.height / 2))});

    Point s;
    if (const TMXObjectGroup* group = map_->objectGroupNamed("Objects")) {
        if (const TMXObject* spawn = group->objectNamed("SpawnPoint")) {
            s = {spawn->properties["x"].asFloat(), spawn->properties["y"].asFloat()};
        }
    }
    // At scale factor 1 a spawn of (100, 200) gives q (-350, -450), so the man is first put at
    // (175, 112.5) and, after the shift below, at (310, 57.5). Without a spawn object s stays zero
    // and he starts at (135, -55).
    const Point q = isoTo2D({s.x / c, -2 * s.y / c});
    man_->setAnchorPoint({0.5f, 0.2f});
    shadow_->setAnchorPoint({0.5f, 1.0f});
    man_->setPosition(-q.x / 2, -q.y / 4);
    shadow_->setPosition(man_->position());
    addChild(man_, kManZ);

    tileSize_ = pixelToPointSize(map_->tileSize());
    centre = centre + Point{tileSize_.width / 2, tileSize_.height / 2};
    man_->setPosition(man_->position() + Point{135, -55});
    spawn_ = man_->position();
    map_->setPosition(win.width / 2 - centre.x, win.height / 2 - centre.y);
    // The map was added at the default depth; this puts it beneath the background picture at -10.
    reorderChild(map_, kMapZ);
    shadow_->setPosition(man_->position());
    addChild(shadow_, kShadowZ);
}

// Tells whether p blocks the man. Once arrived_ is set nothing does; with no target everything
// does, so target_ must be set before asking. Points off the map block as well, and on it any tile
// present in the Meta layer.
bool catchMuslimGameLayer::isMetaTile(Point p) const {
    if (arrived_) {
        return false;
    }
    if (isNone(target_)) {
        return true;
    }
    const Point tile = isoTileCoordForPosition(p);
    const Size m = map_->mapSize();
    const Point d = p - map_->position();
    // Points beyond the map's edges truncate toward tile 0; they are off the map all the same.
    const float u = d.x / tileSize_.width;
    const float v = d.y / tileSize_.height;
    const float column = m.height - v + u - m.width / 2;
    const float row = m.height - v - u + m.width / 2;
    if (column < 0 || row < 0 || tile.x >= m.width || tile.y >= m.height) {
        return true;
    }
    return meta_->tileGIDAt(tile) > 0;
}

// Besides registering for touches this starts both patrols, so a second call would set a second
// chain of moves running on the same figures.
void catchMuslimGameLayer::setUpTouchHandling() {
    Director::shared().touchDispatcher().addTargetedHandler(this, 0, false);
    moveKafer1Forward();
    moveKafer2Forward();
    scheduleUpdate();
}

bool catchMuslimGameLayer::touchBegan(Touch*) {
    // After a capture the man stands at spawn_ while lastPosition_ still holds the place where he
    // was caught. It is renewed before the updates resume, so that they probe from where he really
    // is.
    lastPosition_ = man_->position();
    if (stopped_) {
        stopped_ = false;
    }
    // A capture unscheduled the updates; collided_ records that, and the next touch takes them up
    // again.
    if (collided_) {
        scheduleUpdate();
    }
    return true;
}

void catchMuslimGameLayer::touchEnded(Touch* touch) {
    // The old walk must end first, or two moves would pull at the man together.
    stopMuslimAnimation();
    const Point t = convertToNodeSpace(touch->location());
    directionFor(tileCoordForPosition(man_->position()), tileCoordForPosition(t), direction_,
                 facing_);
    // Set before the test below, since isMetaTile reports a man without a target as blocked.
    target_ = t;
    if (!isMetaTile(t)) {
        setPlayerPosition(t);
    }
}

// Derives two codes from the tile difference: direction chooses the probe ahead, facing chooses
// the picture. When both points share a tile neither is changed, so the man keeps his last
// heading.
void catchMuslimGameLayer::directionFor(Point a, Point b, int& direction, int& facing) {
    // Whole tiles within an int, held in a wider type so that their sizes can be compared.
    const int64_t dx = clampedInteger<int>(b.x - a.x);
    const int64_t dy = clampedInteger<int>(b.y - a.y);
    if (dx == 0 && dy == 0) {
        return;
    }
    if (dx == 0) {
        direction = facing = dy > 0 ? 4 : 5;
        return;
    }
    if (dy == 0) {
        direction = facing = dx > 0 ? 6 : 7;
        return;
    }
    int d = dx < 0 ? (dy < 0 ? 0 : 2) : (dy < 0 ? 1 : 3);
    facing = d;
    // Near the diagonal the probe turns to a straight axis while facing stays diagonal. A step of
    // (5, 4) gives facing 3 and direction 6, right; (4, 4) gives direction 4, up; (8, 4) keeps 3
    // for both.
    if (std::abs(std::abs(dx) - std::abs(dy)) <= 1) {
        switch (d) {
        case 3:
            d = dx > dy ? 6 : 4;
            break;
        case 2:
            d = dx > dy ? 7 : 4;
            break;
        case 1:
            d = dx > dy ? 6 : 5;
            break;
        default:
            d = dx > dy ? 7 : 5;
            break;
        }
    }
    direction = d;
}

void catchMuslimGameLayer::checkPlayerDirection(Point from, Point to) {
    if (isNone(to)) {
        return;
    }
    // A throwaway copy: on the way only direction_ is renewed, while facing_ stays as the touch
    // set it and still matches the running walk frames.
    int facing = facing_;
    directionFor(tileCoordForPosition(from), tileCoordForPosition(to), direction_, facing);
}

float catchMuslimGameLayer::calaculateDistance(Point a, Point b) { return a.distance(b); }

void catchMuslimGameLayer::setPlayerPosition(Point target) {
    if (won_) {
        // The walk-off under the result card: once, far to the lower left, with no follow-up.
        const float d = calaculateDistance(man_->position(), target);
        // If the man stands on lastPosition_, the target is 40 left and 40 down, about 56.6 points
        // away: the move lasts 28 seconds and covers about 424 points along each axis.
        const Point by = moveByAngle(kWalkOffReach, target) - man_->position();
        man_->stopAllActions();
        walkMove_ = man_->runAction(moveBy(float(clampedInteger<int>(d / 2)), by));
        startMuslimAnimation();
        if (walkAnimation_) {
            walkAnimationAction_ = man_->runAction(repeatForever(Animate::create(walkAnimation_)));
        }
        return;
    }
    // Whole seconds, rounded down: 100 points take 2 seconds. A walk of 20 points would get 0 and
    // jump, so the least is 1.
    int n =
        clampedInteger<int>(calaculateDistance(man_->position(), target) / kWalkPointsPerSecond);
    if (n == 0) {
        n = 1;
    }
    // frameUpdate sets this when the way is blocked; touchBegan clears it.
    if (stopped_) {
        return;
    }
    walkMove_ = man_->runAction(sequence(moveTo(float(n), target),
                                         call(this, &catchMuslimGameLayer::afterMuslimStopMoving)));
    startMuslimAnimation();
    if (walkAnimation_) {
        walkAnimationAction_ = man_->runAction(repeatForever(Animate::create(walkAnimation_)));
    }
}

// Only builds the six-frame cycle for the current facing_, 0.6 seconds long; setPlayerPosition
// runs it. Facing 0 yields the names muslimSW01 to muslimSW06.
void catchMuslimGameLayer::startMuslimAnimation() {
    std::vector<std::string> names;
    char name[32];
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, kFrames[facing_ & 7], i);
        names.emplace_back(name);
    }
    walkAnimation_ = Animation::create(names, kFrameDelay);
}

void catchMuslimGameLayer::stopMuslimAnimation() {
    man_->stopAllActions();
    walkMove_ = nullptr;
    walkAnimationAction_ = nullptr;
    man_->setDisplayFrameWithName(kStand[facing_ & 7]);
}

// Reached only when a walk runs to its end, because stopping the man's actions drops this callback
// together with the move.
void catchMuslimGameLayer::afterMuslimStopMoving() {
    stopMuslimAnimation();
    if (checkCollision()) {
        unscheduleUpdate();
        collided_ = true;
    } else {
        collided_ = false;
    }
}

// Returns the point 2 * n away from the man in the direction of t, since v has length 2. The angle
// is taken from absolute distances, so the signs are put back afterwards. From (200, 200) toward
// (160, 160) with n 300 the result is about (-224, -224).
Point catchMuslimGameLayer::moveByAngle(float n, Point t) const {
    const Point p = man_->position();
    const float ax = std::fabs(p.x - t.x);
    const float ay = std::fabs(p.y - t.y);
    const float length = std::sqrt(ax * ax + ay * ay);
    // With t at the man's own place there is no direction, and the division below would be 0 / 0.
    if (length == 0) {
        return p;
    }
    const float a = std::asin(ax / length);
    Point v{2 * std::sin(a), 2 * std::cos(a)};
    if (p.x > t.x) {
        v.x = -v.x;
    }
    if (p.y > t.y) {
        v.y = -v.y;
    }
    return p + Point{n * v.x, n * v.y};
}

// More than a test: on the exit tiles, columns 18 to 21 of row 29, it turns the man to the lower
// left, ends touch input and sends him on. stopped_ must be cleared before setPlayerPosition,
// which otherwise returns without moving him.
bool catchMuslimGameLayer::isPlayerArrived(Point p) {
    const Point tile = isoTileCoordForPosition(p);
    if (int(tile.y) != kExitRow || tile.x < kExitFirstColumn || tile.x > kExitLastColumn) {
        return false;
    }
    facing_ = 0;
    stopped_ = false;
    setTouchEnabled(false);
    setPlayerPosition(lastPosition_ + kWalkOn);
    arrived_ = true;
    return true;
}

void catchMuslimGameLayer::placeShadow() { shadow_->setPosition(man_->position()); }

void catchMuslimGameLayer::frameUpdate(float) {
    // Done before the check for the end, so that the shadow still follows the man while he walks
    // off.
    placeShadow();
    // Once the game is over nothing stops or catches the man: he walks off under the card.
    if (hasEnded()) {
        return;
    }
    // Kept because the block below may overwrite lastPosition_; arrival is judged by the place the
    // man held when the frame began.
    const Point p0 = lastPosition_;
    if (!isNone(lastPosition_)) {
        // Only a man with a target is probed: with none there is no way to look ahead, and a
        // probe then would block the touch that is about to send him.
        if (!isNone(target_)) {
            checkPlayerDirection(lastPosition_, target_);
            const float hw = tileSize_.width / 2;
            const float hh = tileSize_.height / 2;
            const Point offsets[8] = {{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh},
                                      {0, hh},    {0, -hh},  {hw, 0},   {-hw, 0}};
            // Half a tile ahead of the last place found clear, in the order of the direction
            // codes: code 6, right, probes (hw, 0).
            const Point probe = lastPosition_ + offsets[direction_ & 7];
            if (isMetaTile(probe)) {
                stopMuslimAnimation();
                target_ = {};
                stopped_ = true;
                // The move action may have carried him on since the last clear frame, so he is put
                // back there.
                man_->setPosition(lastPosition_);
                placeShadow();
            } else {
                stopped_ = false;
                lastPosition_ = man_->position();
            }
        }
        if (checkCollision()) {
            unscheduleUpdate();
            collided_ = true;
        } else {
            collided_ = false;
        }
    }
    if (!won_ && !isNone(p0) && isPlayerArrived(p0)) {
        win();
    }
    placeShadow();
}

// Touch is enabled last, after the flags are reset. Lives, lost_ and the man's place are left
// alone, so this expects a layer fresh from setUpLayer.
void catchMuslimGameLayer::startGame() {
    stopped_ = false;
    won_ = false;
    arrived_ = false;
    area2Active_ = true;
    setTouchEnabled(true);
}

// Stopping the patrols' actions also drops the callbacks inside them, so no further leg is
// started.
void catchMuslimGameLayer::stopGame() {
    stopMuslimAnimation();
    for (Node* node : {static_cast<Node*>(patrol1_.get()), static_cast<Node*>(patrol2_.get()),
                       static_cast<Node*>(area1_.get()), static_cast<Node*>(area2_.get())}) {
        node->stopAllActions();
    }
    setTouchEnabled(false);
}

void catchMuslimGameLayer::moveKafer1Forward() {
    patrol1_->play("Active2", Loop::Yes);
    // An odd draw gives the long leg, 200 by 80 points in 10 seconds, and an even one 100 by 40 in
    // 5, so the pace is the same. The leg is kept in patrol1Dx_ and patrol1Dy_ for the way back.
    const long r = Chance::shared().next48() % 12;
    float seconds = 5;
    if (r % 2 == 1) {
        patrol1Dx_ = 200;
        patrol1Dy_ = 80;
        seconds = 10;
    } else {
        patrol1Dx_ = 100;
        patrol1Dy_ = 40;
    }
    const Point step{float(-patrol1Dx_), float(patrol1Dy_)};
    patrol1_->runAction(sequence(moveTo(seconds, patrol1_->position() + step),
                                 call(this, &catchMuslimGameLayer::changeKaferAnimation),
                                 delay(kRest),
                                 call(this, &catchMuslimGameLayer::moveKafer1Backward)));
    // The area runs its own move with the same step and time; if the two differed, it would drift
    // away from its patrol.
    area1_->runAction(moveTo(seconds, area1_->position() + step));
}

void catchMuslimGameLayer::moveKafer1Backward() {
    patrol1_->play("Active1", Loop::Yes);
    // Reads the length of the leg from the forward walk, so the patrol returns to its starting
    // point before a new draw is made.
    const float seconds = patrol1Dx_ == 100 ? 5 : 10;
    const Point step{float(patrol1Dx_), float(-patrol1Dy_)};
    patrol1_->runAction(sequence(moveTo(seconds, patrol1_->position() + step),
                                 call(this, &catchMuslimGameLayer::changeKaferAnimation),
                                 delay(kRest),
                                 call(this, &catchMuslimGameLayer::moveKafer1Forward)));
    area1_->runAction(moveTo(seconds, area1_->position() + step));
}

// One round lasts 22 seconds: 5 down, 3 at rest, 5 up, 5 faded out and 4 fading in. The area can
// catch the man during the first 13 only.
void catchMuslimGameLayer::moveKafer2Forward() {
    patrol2_->play("Active1", Loop::Yes);
    patrol2_->runAction(
        sequence(moveTo(kPatrol2Walk, patrol2_->position() + Point{0, -kPatrol2Drop}),
                 call(this, &catchMuslimGameLayer::changeKaferAnimation), delay(kRest),
                 call(this, &catchMuslimGameLayer::moveKafer2Backward)));
    area2_->runAction(moveBy(kPatrol2Walk, {0, -kPatrol2Drop}));
    area2Active_ = true;
}

void catchMuslimGameLayer::moveKafer2Backward() {
    patrol2_->play("Active2", Loop::Yes);
    patrol2_->runAction(
        sequence(moveTo(kPatrol2Walk, patrol2_->position() + Point{0, kPatrol2Drop}),
                 call(this, &catchMuslimGameLayer::changeKaferAnimation),
                 call(this, &catchMuslimGameLayer::FadeKafer2Out)));
    area2_->runAction(moveBy(kPatrol2Walk, {0, kPatrol2Drop}));
}

void catchMuslimGameLayer::FadeKafer2Out() {
    area2_->runAction(fadeOut(kPatrol2Fade));
    patrol2_->play("Active3", Loop::No);
    // Switched off as the fade begins, and on again only when the next walk down starts, so a
    // half-faded area does not catch the man.
    area2Active_ = false;
    patrol2_->runAction(sequence(delay(5), call(this, &catchMuslimGameLayer::FadeKafer2In)));
}

void catchMuslimGameLayer::FadeKafer2In() {
    area2_->runAction(fadeIn(kPatrol2Fade));
    patrol2_->play("Active0", Loop::No);
    patrol2_->runAction(sequence(delay(4), call(this, &catchMuslimGameLayer::moveKafer2Forward)));
}

// Swaps a walking section for a standing one at the end of a leg. The pairs differ by figure:
// Active1 leads to Idle2 for the first patrol but to Idle1 for the second. Other sections are left
// as they are.
void catchMuslimGameLayer::changeKaferAnimation(Node* node) {
    auto* patrol = dynamic_cast<AnimationNode*>(node);
    if (!patrol) {
        return;
    }
    const std::string section = patrol->currentSection();
    if (patrol == patrol1_.get()) {
        if (section == "Active1") {
            patrol->play("Idle2", Loop::Yes);
        } else if (section == "Active2") {
            patrol->play("Idle1", Loop::Yes);
        }
    } else if (patrol == patrol2_.get()) {
        if (section == "Active1") {
            patrol->play("Idle1", Loop::Yes);
        } else if (section == "Active2") {
            patrol->play("Idle2", Loop::Yes);
        }
    }
}

// Compares reduced boxes that keep their lower left corners. A man of 40 by 80 counts as 10 by 20,
// and the area loses one tile of width on its right and one of height at its top.
bool catchMuslimGameLayer::isSpritesCollided(Sprite* a, Sprite* b) const {
    const Size as = a->contentSize();
    const Size bs = b->contentSize();
    const Rect ra{a->boundingBox().origin, {as.width / 4, as.height / 4}};
    const Rect rb{b->boundingBox().origin,
                  {bs.width - tileSize_.width, bs.height - tileSize_.height}};
    return ra.intersects(rb);
}

// A hit is acted on here: it sends the man back and costs a life, and may end the game. Callers
// must then stop the updates and set collided_.
bool catchMuslimGameLayer::checkCollision() {
    // After the end nobody is caught any more: a won game cannot be lost on the way off.
    if (hasEnded()) {
        return false;
    }
    const bool hit =
        isSpritesCollided(man_, area1_) || (area2Active_ && isSpritesCollided(man_, area2_));
    if (!hit) {
        return false;
    }
    catchMan();
    return true;
}

void catchMuslimGameLayer::catchMan() {
    man_->setPosition(spawn_);
    man_->stopAllActions();
    walkMove_ = nullptr;
    walkAnimationAction_ = nullptr;
    man_->setDisplayFrameWithName("muslimSWstand");
    placeShadow();
    // Three captures take the lives from 3 to 0, and lose runs on the last. The guard keeps the
    // count from going below zero.
    if (lives_ > 0) {
        --lives_;
        updateLivesWithValue(lives_);
        if (lives_ == 0) {
            lose();
        }
    }
}

void catchMuslimGameLayer::updateLivesWithValue(int lives) {
    // The qualifier is needed: the member of the same name hides the free function.
    mokt::updateLivesWithValue(livesStrip_, lives);
}

void catchMuslimGameLayer::win() {
    AudioManager::sharedManager()->playEffect("Game_Pacman_win");
    // Set before setPlayerPosition below, which chooses the walk-off by it. stopGame must also
    // come before that call, since it stops the man's actions and would end the walk-off.
    won_ = true;
    winZone_->play("Active1", Loop::No);
    stopGame();
    // The man walks on, once, from the exit zone toward the lower left under the card.
    setPlayerPosition(lastPosition_ + kWalkOn);
    if (CatchMuslimResultLayer* card = CatchMuslimResultLayer::create(true)) {
        card->showLayer(kResultSeconds);
        presentResult(this, card, kResultSeconds, kResultZ);
    }
}

// Runs inside checkCollision, by way of catchMan, so control goes back to the caller there, which
// then unschedules the updates.
void catchMuslimGameLayer::lose() {
    lost_ = true;
    winZone_->play("Active1", Loop::No);
    stopGame();
    if (CatchMuslimResultLayer* card = CatchMuslimResultLayer::create(false)) {
        card->showLayer(kResultSeconds);
        presentResult(this, card, kResultSeconds, kResultZ);
    }
}

}  // namespace mokt
