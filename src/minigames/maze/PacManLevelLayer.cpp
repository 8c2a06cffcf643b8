/*
 * Runs one round of the maze on a tile map: the sheep collects coins while dogs roam, the last
 * coin wins and the last life lost ends the round. The layer is data source and delegate of the
 * walkers, so their frame updates call back here for tile centres and for leave to enter a tile.
 * Its own frameUpdate takes coins and looks for catches; a catch stops play, the sheep blinks, and
 * pacmanDidDie then resumes or loses. playing_ stays set through the blink, while ended_ is final.
 * startGame needs a setUpLayer that succeeded.
 */
#include "minigames/maze/PacManLevelLayer.h"

#include <cmath>

#include "minigames/GameFrame.h"
#include "minigames/maze/PacmanResultLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

constexpr const char* kSheet = "Game_Pacman_sh01.plist";
constexpr const char* kMap = "Maps/Map01.tmx";
constexpr float kSheepSpeed = 100;
constexpr float kDogSpeed = 80;
constexpr int kLives = 3;
constexpr int kDogCount = 3;
constexpr float kFacingRight = 90;
constexpr float kFacingLeft = -90;
constexpr float kFacingDown = 180;
constexpr float kFacingUp = 0;
// A dog starts farther than this from the sheep.
constexpr float kDogDistance = 150;
constexpr float kSoundInterval = 2;
// The figures' boxes for a catch: their 24-point pictures less 4 points each way.
constexpr float kCatchInset = 4;
constexpr int kLivesId = 0;
constexpr int kLivesZ = 20;
constexpr int kResultZ = 30;
constexpr float kResultSeconds = 0.4f;

// The text has to be True in exactly this spelling; a tile without a property map counts as false.
bool isTrue(const Value& properties, const char* key) {
    return properties.isMap() && properties[key].asString() == "True";
}

// Measured upright, so that a turned figure keeps the same square around its centre.
Rect catchBox(Node* figure) {
    const Size size = figure->contentSize();
    const Point centre = figure->position();
    // A 24-point figure gets a 20-point square: at (100, 100) it spans 90 to 110 on both axes, and
    // two figures overlap when their centres are less than 20 points apart in x and in y.
    const float w = size.width - kCatchInset, h = size.height - kCatchInset;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

}  // namespace

bool PacManLevelLayer::setUpLayer() {
    if (!PelkLayer::setUpLayer()) {
        return false;
    }
    Director& director = Director::shared();
    const Size win = director.winSize();
    const float c = director.contentScaleFactor();

    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    if (Sprite* background = Sprite::createWithSpriteFrameName("Game_Pacman_bg")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }

    map_ = TMXTiledMap::create(kMap);
    if (!map_) {
        return false;
    }
    meta_ = map_->layerNamed("Meta");
    coins_ = map_->layerNamed("Coins");
    if (!meta_ || !coins_) {
        log("error: %s needs the tile layers Meta and Coins", kMap);
        return false;
    }
    // Meta is hidden but still read: isTileNavigable takes the walls from it.
    meta_->setVisible(false);
    addChild(map_);

    coinsLeft_ = 0;
    const Size cells = coins_->layerSize();
    for (int row = 0; row < int(cells.height); ++row) {
        for (int column = 0; column < int(cells.width); ++column) {
            // Any tile in Coins is counted here, while holdsCoin also asks for the property
            // Collectable. The map has to mark its coins so, and place them where the sheep can
            // walk, for the count to reach 0 and the round to be won.
            if (coins_->tileGIDAt({float(column), float(row)}) != 0) {
                ++coinsLeft_;
            }
        }
    }

    const TMXObjectGroup* objects = map_->objectGroupNamed("Objects");
    const TMXObject* spawnPoint = objects ? objects->objectNamed("SpawnPoint") : nullptr;
    if (!spawnPoint) {
        log("error: %s needs the object SpawnPoint in the group Objects", kMap);
        return false;
    }
    // The object's place is in the map's pixels; the sheep starts on the centre of its tile.
    const Point named{float(clampedInteger<int>(spawnPoint->properties["x"].asDouble() / c)),
                      float(clampedInteger<int>(spawnPoint->properties["y"].asDouble() / c))};
    const Point tile = tileCoordForPosition(named);
    const Size mapSize = map_->mapSize();
    if (tile.x < 0 || tile.y < 0 || tile.x >= mapSize.width || tile.y >= mapSize.height) {
        log("error: %s puts SpawnPoint off the map", kMap);
        return false;
    }
    const Point centre = positionForTileCoord(tile);
    spawn_ = {float(int(centre.x)), float(int(centre.y))};

    sheep_ = MZPacManGameObject::create();
    if (!sheep_) {
        return false;
    }
    addChild(sheep_);
    sheep_->setPosition(spawn_);
    sheep_->setSpeed(kSheepSpeed);
    sheep_->setDelegate(static_cast<PacmanObjectDelegate*>(this));
    sheep_->setDataSource(this);
    sheep_->lives = kLives;
    sheep_->setRotation(kFacingRight);

    // This comes after the sheep is placed, since the dogs' start tiles are measured from its
    // position.
    loadGhosts();

    lives_ = AnimationNode::create("Maps/Game_Pacman_sheepLives.sam", kLivesId, this, kSheet);
    if (!lives_) {
        return false;
    }
    lives_->setScale(1 / c);
    lives_->setPosition(win.width / (2 * c), win.height / (2 * c));
    lives_->play("Idle1", Loop::Yes);
    addChild(lives_, kLivesZ);
    lives_->pause();

    exitMenu_ = exitMenu(gameButton("Game_Pacman_exitN", "Game_Pacman_exitS",
                                    MenuCallback(this, &PacManLevelLayer::onExitTouched)));
    if (exitMenu_) {
        addChild(exitMenu_, kGameExitButtonZ);
    }
    saveAnimationNodes({lives_.get()});
    updateLivesWithValue(kLives);
    return true;
}

// -- the grid ------------------------------------------------------------------------------

Point PacManLevelLayer::tileCoordForPosition(Point position) const {
    const float c = Director::shared().contentScaleFactor();
    const float tw = map_->tileSize().width / c, th = map_->tileSize().height / c;
    const float mh = map_->mapSize().height;
    // Rows count from the top while points count from the bottom, hence the flip in y. With
    // 32-point tiles and 10 rows, (80, 208) is 80 / 32 = 2.5 tiles across and (320 - 208) / 32 =
    // 3.5 down, which lies in tile (2, 3).
    return {float(clampedInteger<int>(position.x / tw)),
            float(clampedInteger<int>((mh * th - position.y) / th))};
}

Point PacManLevelLayer::positionForTileCoord(Point tile) const {
    const float c = Director::shared().contentScaleFactor();
    const float tw = map_->tileSize().width / c, th = map_->tileSize().height / c;
    const float mh = map_->mapSize().height;
    // The way back, to the centre: with 32-point tiles and 10 rows, tile (2, 3) gives x = 16 + 64
    // = 80 and y = 320 - (16 + 96) = 208.
    return {tw / 2 + tw * tile.x, mh * th - (th / 2 + th * tile.y)};
}

bool PacManLevelLayer::isTileNavigable(Point tile) const {
    const Size size = map_->mapSize();
    if (tile.x < 0 || tile.y < 0 || tile.x >= size.width || tile.y >= size.height) {
        return false;
    }
    const uint32_t gid = meta_->tileGIDAt(tile);
    return gid != 0 && isTrue(map_->propertiesForGID(gid), "Navigable");
}

bool PacManLevelLayer::holdsCoin(Point tile) const {
    // A long frame can carry the sheep off the map; no coin lies there.
    const Size size = map_->mapSize();
    if (tile.x < 0 || tile.y < 0 || tile.x >= size.width || tile.y >= size.height) {
        return false;
    }
    const uint32_t gid = coins_->tileGIDAt(tile);
    return gid != 0 && isTrue(map_->propertiesForGID(gid), "Collectable");
}

Point PacManLevelLayer::coordinateForTile(Point tile) { return positionForTileCoord(tile); }

Point PacManLevelLayer::currentTileForTraveller(MZTravelGameObject* walker) {
    return tileCoordForPosition(walker->position());
}

// Answers mayEnter for sheep and dogs and sets their looks as it does: a refusal stops the walk
// animation, a grant turns the figure and starts it. The figure has to share the column or row of
// the tile's centre exactly, so no way runs diagonally; move makes this work by setting a reached
// coordinate to the target itself.
bool PacManLevelLayer::traveler(MZTravelGameObject* walker, Point tile) {
    const Point centre = positionForTileCoord(tile);
    const Point p = walker->position();
    if (!isTileNavigable(tile) || (p.x != centre.x && p.y != centre.y)) {
        walker->stopAnimation();
        return false;
    }
    // With one axis shared, just the other can differ. On the centre itself nothing matches and
    // the figure keeps its facing.
    if (p.x > centre.x) {
        walker->setRotation(kFacingLeft);
    } else if (p.x < centre.x) {
        walker->setRotation(kFacingRight);
    } else if (p.y > centre.y) {
        walker->setRotation(kFacingDown);
    } else if (p.y < centre.y) {
        walker->setRotation(kFacingUp);
    }
    walker->startAnimation();
    return true;
}

// -- the dogs ------------------------------------------------------------------------------

Point PacManLevelLayer::randomGhostCoordinates() {
    const Size size = map_->mapSize();
    const int mw = int(size.width), mh = int(size.height);
    const Point sheep = sheep_ ? sheep_->position() : spawn_;
    // The draw never gives the last column or row. A map without a tile that the draw can
    // accept would draw for ever; there the dog takes the corridor farthest from the sheep.
    bool drawable = false;
    Point farthest = spawn_;
    // Below any real distance, so the first open tile is taken even at distance 0. With no open
    // tile the spawn point is returned.
    float farthestDistance = -1;
    for (int row = 0; row < mh; ++row) {
        for (int column = 0; column < mw; ++column) {
            const Point tile{float(column), float(row)};
            if (!isTileNavigable(tile)) {
                continue;
            }
            const float distance = positionForTileCoord(tile).distance(sheep);
            // These are the conditions of the draw below. Both places have to change together, or
            // the loop could wait for a tile that does not exist.
            if (column < mw - 1 && row < mh - 1 && distance > kDogDistance) {
                drawable = true;
            }
            if (distance > farthestDistance) {
                farthestDistance = distance;
                farthest = positionForTileCoord(tile);
            }
        }
    }
    // A single column or row would make the draw's modulus 0.
    if (!drawable || mw < 2 || mh < 2) {
        return farthest;
    }
    Chance& chance = Chance::shared();
    for (;;) {
        // On a map of 20 by 15 tiles this draws columns 0 to 18 and rows 0 to 13.
        const Point tile{float(chance.nextUnseeded() % uint32_t(mw - 1)),
                         float(chance.nextUnseeded() % uint32_t(mh - 1))};
        if (isTileNavigable(tile) && positionForTileCoord(tile).distance(sheep) > kDogDistance) {
            return positionForTileCoord(tile);
        }
    }
}

void PacManLevelLayer::spawnGhost() {
    MZGhostGameObject* dog = MZGhostGameObject::create();
    if (!dog) {
        return;
    }
    addChild(dog);
    dog->setSpeed(kDogSpeed);
    dog->setDelegate(static_cast<PacmanObjectDelegate*>(this));
    dog->setDataSource(this);
    dog->setPosition(randomGhostCoordinates());
    dogs_.push_back(dog);
}

void PacManLevelLayer::loadGhosts() {
    // This drops the references alone; dogs still in the layer have to be removed from it first,
    // as resumeGame does.
    dogs_.clear();
    for (int n = 0; n < kDogCount; ++n) {
        spawnGhost();
    }
    for (const auto& dog : dogs_) {
        dog->setRotation(kFacingLeft);
    }
}

// -- play ----------------------------------------------------------------------------------

void PacManLevelLayer::startGame() {
    // playing_ is still true during the death blink, so a call in that time cannot start the round
    // twice.
    if (playing_ || ended_) {
        return;
    }
    playing_ = true;
    sheep_->startNavigating();
    for (const auto& dog : dogs_) {
        dog->startNavigating();
    }
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    scheduleUpdate();
    // The sound loops are actions of the layer, not part of its update, so stopGame leaves them
    // running through the death blink; stopSoundLoops ends them.
    sheepSoundLoop_ = runAction(repeatForever(
        sequence(call(this, &PacManLevelLayer::playSheepSound), delay(kSoundInterval))));
    dogSoundLoop_ = runAction(repeatForever(
        sequence(call(this, &PacManLevelLayer::playDogSound), delay(kSoundInterval))));
}

void PacManLevelLayer::stopGame() {
    unscheduleUpdate();
    for (const auto& dog : dogs_) {
        dog->stopNagivating();
    }
    sheep_->stopNagivating();
}

void PacManLevelLayer::resumeGame() {
    // The sheep goes back first, because startNavigating takes its position as the target and the
    // new dogs keep their distance from it. Coins already taken stay taken.
    sheep_->setPosition(spawn_);
    sheep_->startNavigating();
    for (const auto& dog : dogs_) {
        dog->removeFromParent();
    }
    loadGhosts();
    for (const auto& dog : dogs_) {
        dog->startNavigating();
    }
    scheduleUpdate();
}

void PacManLevelLayer::pacmanDidDie(MZPacManGameObject* sheep) {
    sheep->lives -= 1;
    if (sheep->lives <= 0) {
        sheep->lives = 0;
        loose();
    } else {
        resumeGame();
    }
    updateLivesWithValue(sheep->lives);
}

void PacManLevelLayer::updateLivesWithValue(int lives) {
    mokt::updateLivesWithValue(lives_, lives);
}

void PacManLevelLayer::playSheepSound() {
    // An even number comes up about half the time, so the sound plays about every 4 s on average.
    if (Chance::shared().nextUnseeded() % 100 % 2 == 0) {
        AudioManager::sharedManager()->playEffect("Game_Pacman_sheep1");
    }
}

void PacManLevelLayer::playDogSound() {
    Chance& chance = Chance::shared();
    if (chance.nextUnseeded() % 100 % 2 == 0) {
        AudioManager::sharedManager()->playEffect(
            chance.nextUnseeded() % 100 % 2 == 0 ? "Game_Pacman_dog1" : "Game_Pacman_dog2");
    }
}

void PacManLevelLayer::touchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty() || !sheep_) {
        return;
    }
    const Point t = convertToNodeSpace(touches.front()->location());
    const Point s = sheep_->position();
    const float dx = std::fabs(t.x - s.x), dy = std::fabs(t.y - s.y);
    MZNavigationDirection direction = MZNavigationDirection::Right;
    // The longer axis decides. From a sheep at (100, 100), a touch at (80, 130) has dx 20 and dy
    // 30 and means Up; at (70, 130) both are 30, no test holds and Right remains.
    if (t.y > s.y && dy > dx) {
        direction = MZNavigationDirection::Up;
    } else if (t.y < s.y && dy > dx) {
        direction = MZNavigationDirection::Down;
    } else if (t.x < s.x && dx > dy) {
        direction = MZNavigationDirection::Left;
    }
    sheep_->setFutureDirection(direction);
}

void PacManLevelLayer::frameUpdate(float) {
    if (!playing_ || ended_) {
        return;
    }
    Ref<PacManLevelLayer> keep = this;
    const Point tile = tileCoordForPosition(sheep_->position());
    if (holdsCoin(tile)) {
        // Coins come before catches, so taking the last coin wins even if a dog touches the sheep
        // in the same frame.
        coins_->removeTileAt(tile);
        --coinsLeft_;
        if (coinsLeft_ == 0) {
            win();
        }
        AudioManager::sharedManager()->playEffect("Game_Pacman_collectFood");
        if (ended_) {
            return;
        }
    }
    const Rect sheepBox = catchBox(sheep_);
    for (const auto& dog : std::vector<Ref<MZGhostGameObject>>(dogs_)) {
        if (sheepBox.intersects(catchBox(dog))) {
            stopGame();
            sheep_->die();
            // One catch costs one life even when two dogs touch at once, and stopGame has ended
            // this update until resumeGame schedules it again.
            return;
        }
    }
}

void PacManLevelLayer::win() { endPlay(true); }

void PacManLevelLayer::loose() { endPlay(false); }

void PacManLevelLayer::stopSoundLoops() {
    if (sheepSoundLoop_) {
        stopAction(sheepSoundLoop_);
        sheepSoundLoop_.reset();
    }
    if (dogSoundLoop_) {
        stopAction(dogSoundLoop_);
        dogSoundLoop_.reset();
    }
}

void PacManLevelLayer::endPlay(bool won) {
    if (ended_) {
        return;
    }
    // Set before anything else, so that the first result stands and startGame cannot run again.
    ended_ = true;
    stopSoundLoops();
    if (won) {
        AudioManager::sharedManager()->playEffect("Game_Pacman_win");
    }
    if (exitMenu_) {
        exitMenu_->setEnabled(false);
    }
    stopGame();
    playing_ = false;
    if (PacmanResultLayer* card = PacmanResultLayer::create(won)) {
        card->showLayer(kResultSeconds);
        presentResult(this, card, kResultSeconds, kResultZ);
    }
}

void PacManLevelLayer::onExitTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    onNext();
}

void PacManLevelLayer::leaveScene() {
    Ref<PacManLevelLayer> keep = this;
    // After endPlay this finds both references reset and does nothing; it matters when the layer
    // is left in the middle of a round.
    stopSoundLoops();
    if (map_) {
        map_->removeAllChildren();
        removeChild(map_);
    }
    dogs_.clear();
    PelkLayer::leaveScene();
}

}  // namespace mokt
