#pragma once
// The maze chase: a sheep steered by touches eats the coins of a tiled maze while three dogs
// roam at random. A dog that catches the sheep costs a life; the third loss loses the game, the
// last coin wins it. The layer is the walkers' grid (their data source) and their referee (their
// delegate): it converts between tiles and points, says which tiles are corridors and turns the
// walkers to face their way.
//
// The layer owns the map, the sheep and the dogs as children; the dogs array keeps the current
// three.

#include <vector>

#include "minigames/maze/MZGhostGameObject.h"
#include "minigames/maze/MZPacManGameObject.h"
#include "platform/tilemap/TMXTiledMap.h"
#include "platform/widgets/Menu.h"
#include "story/layers/PelkLayer.h"

namespace mokt {

class PacManLevelLayer : public Creatable<PacManLevelLayer, PelkLayer>,
                         public TravelObjectDatasource,
                         public PacmanObjectDelegate,
                         public AnimationNodeListener {
public:
    bool setUpLayer();

    Point coordinateForTile(Point tile) override;
    Point currentTileForTraveller(MZTravelGameObject* walker) override;
    bool traveler(MZTravelGameObject* walker, Point tile) override;
    void pacmanDidDie(MZPacManGameObject* sheep) override;

    void startGame();
    void stopGame();
    void resumeGame();
    void win();
    void loose();  // so spelt

    Point tileCoordForPosition(Point position) const;
    Point positionForTileCoord(Point tile) const;
    bool isTileNavigable(Point tile) const;
    Point randomGhostCoordinates();
    void spawnGhost();
    void loadGhosts();
    void playSheepSound();
    void playDogSound();
    void onExitTouched(MenuItem* item);
    void updateLivesWithValue(int lives);

    void touchesBegan(const std::vector<Touch*>& touches) override;
    void frameUpdate(float dt) override;
    void leaveScene() override;

    // For the screens and tests.
    MZPacManGameObject* sheep() const { return sheep_; }
    const std::vector<Ref<MZGhostGameObject>>& dogs() const { return dogs_; }
    TMXTiledMap* tileMap() const { return map_; }
    TMXLayer* coinLayer() const { return coins_; }
    int coinsLeft() const { return coinsLeft_; }
    Point spawnPosition() const { return spawn_; }
    AnimationNode* livesStrip() const { return lives_; }
    Menu* exitButton() const { return exitMenu_; }
    bool isPlaying() const { return playing_; }
    bool hasEnded() const { return ended_; }

private:
    bool holdsCoin(Point tile) const;
    void endPlay(bool won);
    void stopSoundLoops();

    Point spawn_;
    Ref<MZPacManGameObject> sheep_;
    Ref<TMXTiledMap> map_;
    Ref<TMXLayer> meta_;
    Ref<TMXLayer> coins_;
    int coinsLeft_ = 0;
    std::vector<Ref<MZGhostGameObject>> dogs_;
    Ref<AnimationNode> lives_;
    Ref<Menu> exitMenu_;
    Ref<Action> sheepSoundLoop_;
    Ref<Action> dogSoundLoop_;
    bool playing_ = false;
    bool ended_ = false;
};

}  // namespace mokt
