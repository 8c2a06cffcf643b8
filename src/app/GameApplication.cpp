#include "app/GameApplication.h"

#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace mokt {
namespace {

struct AssetSet {
    const char* folder;
    float referenceHeight;
};

// Index 0 "ipadhd", 1 "hd", 2 "sd"; only the heights decide.
constexpr AssetSet kAssetSets[] = {{"ipadhd", 1536}, {"hd", 768}, {"sd", 384}};

int assetSetForHeight(float frameHeight) {
    if (frameHeight > 768) {
        return 0;
    }
    return frameHeight > 384 ? 1 : 2;
}

}  // namespace

bool GameApplication::launch() {
    Director& director = Director::shared();
    const Size frame = director.frameSize();
    director.setDesignResolution({615, 384});

    // The engine's paths (the package root) first, then what downloads brought: the shared
    // assets, the asset set's folder in the package, and the set's folders in the writable
    // path. The first path that holds a file wins.
    const int assetSet = assetSetForHeight(frame.height);
    FileUtils& files = FileUtils::shared();
    const std::string writable = files.writablePath();
    const std::string folder = kAssetSets[assetSet].folder;
    std::vector<std::string> paths = files.searchPaths();
    paths.push_back(writable + "assets/");
    paths.push_back(folder);
    paths.push_back(writable + folder);
    paths.push_back(writable + "assets/" + folder);
    director.setContentScaleFactor(kAssetSets[assetSet].referenceHeight / 384);
    files.setSearchPaths(std::move(paths));

    Scene* scene = Scene::create();
    ColorLayer* paper = ColorLayer::create(Color4B{236, 222, 190, 255});
    scene->addChild(paper);
    ColorLayer* band = ColorLayer::create(Color4B{107, 49, 49, 255}, 615, 96);
    paper->addChild(band);
    ColorLayer* panel = ColorLayer::create(Color4B{64, 128, 160, 255}, 200, 120);
    panel->setPosition(207, 180);
    paper->addChild(panel);
    director.runWithScene(scene);
    return true;
}

void GameApplication::enterBackground() { Director::shared().pause(); }

void GameApplication::enterForeground() { Director::shared().resume(); }

}  // namespace mokt
