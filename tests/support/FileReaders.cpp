/*
 * Each feed function writes the given bytes under a fixed name into a temporary folder of this
 * process, then calls one reader on that file and uses what it returns, so that damage which shows
 * only after parsing is met too. prepareFileReaders must have run first, since FileUtils resolves
 * the relative names against the roots it sets. The readers share singletons, caches and the
 * autorelease pool from one input to the next. So the functions that fill these clear them or
 * drain the pool at the end, and one input does not colour the result of the next.
 */
#include "support/FileReaders.h"

#include <box2d/box2d.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bridge/MessageData.h"
#include "menus/download/PackUnpacker.h"
#include "platform/animation/AnimationFile.h"
#include "platform/animation/AnimationNode.h"
#include "platform/core/Object.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/level/LevelLoader.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/tilemap/TMXMapInfo.h"
#include "platform/tilemap/TMXTiledMap.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"

namespace mokt::test {
namespace {

namespace fs = std::filesystem;

// A 1x1 picture, for the sheets and tile sets that name one.
constexpr unsigned char kPixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Both paths end with a slash, because the feed functions append file names to them directly.
struct Folders {
    std::string package;
    std::string writable;
};

// Made on first use and kept to the end of the process, when the folders are removed.
const Folders& folders() {
    // The object is deliberately not deleted: the exit handler below calls folders() again and
    // needs the strings intact.
    static const Folders* made = [] {
        const char* base = std::getenv("TMPDIR");
        // An unset or an empty TMPDIR both mean /tmp. The process id keeps processes that run side
        // by side apart: id 42 gives /tmp/mokt_readers_42.
        const fs::path root = fs::path(base && *base ? base : "/tmp") /
                              ("mokt_readers_" + std::to_string(::getpid()));
        auto* f = new Folders{(root / "package").string() + "/", (root / "data").string() + "/"};
        fs::create_directories(f->package + "Episodes/Episode01");
        fs::create_directories(f->writable);
        std::ofstream(f->package + "pixel.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(kPixelPng), sizeof kPixelPng);
        std::atexit([] {
            std::error_code ignored;
            // The first parent_path only strips the closing slash, the second goes up to the root:
            // /tmp/mokt_readers_42/package/ becomes .../package, then /tmp/mokt_readers_42. With
            // one call the data folder would stay behind.
            fs::remove_all(fs::path(folders().package).parent_path().parent_path(), ignored);
        });
        return f;
    }();
    return *made;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on file before a
// reader opens it. Truncation keeps the tail of a longer earlier input out.
void write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

// What the readers made for one file goes with it, as at the end of a frame.
void endOfFrame() { AutoreleasePool::shared().drain(); }

void feedPropertyList(std::string_view bytes) {
    write(folders().package + "fuzz.plist", bytes);
    const Value value = readPropertyList("fuzz.plist");
    if (!value.isNull()) {
        // What was read can be written and read again.
        parsePropertyList(formatPropertyList(value));
    }
}

void feedSettings(std::string_view bytes) {
    const std::string path = folders().writable + UserDefault::kFileName;
    write(path, bytes);
    // A store of its own on this path, not the shared one, so values of an earlier input cannot
    // answer. The getters below ask for four different types.
    UserDefault store(path);
    store.getIntegerForKey("episodeIndex");
    store.getStringForKey("PelkLanguage");
    store.getBoolForKey("PelkAutoPlay");
    store.getFloatForKey("VERSION_EPISODE07", -1);
}

void feedTileMap(std::string_view bytes) {
    write(folders().package + "fuzz.tmx", bytes);
    if (auto map = TMXMapInfo::parseFile("fuzz.tmx")) {
        TMXTiledMap::create(std::shared_ptr<const TMXMapInfo>(std::move(map)));
    }
    endOfFrame();
}

void feedLevel(std::string_view bytes) {
    write(folders().package + "fuzz.plhs", bytes);
    // Declared before the layer and so destroyed after it: nodes made by the loader are released
    // while the world still exists.
    b2World world(b2Vec2(0, -10));
    Ref<Node> layer = Node::create();
    if (LevelLoader* loader = LevelLoader::create("fuzz.plhs")) {
        loader->loadInto(&world, layer);
    }
    layer->removeAllChildren();
    endOfFrame();
    // The frame cache outlives this call, and frames left in it could be found by the next level.
    SpriteFrameCache::shared().removeAll();
}

void feedSheet(std::string_view bytes) {
    write(folders().package + "fuzz_sh01.plist", bytes);
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSpriteFramesWithFile("fuzz_sh01.plist");
    frames.removeAll();
    endOfFrame();
}

void feedAnimation(std::string_view bytes) {
    write(folders().package + "fuzz.sam", bytes);
    if (AnimationFile* file = AnimationCache::shared().load("fuzz.sam")) {
        if (AnimationNode* node = AnimationNode::create("fuzz.sam", 0, nullptr)) {
            for (const AnimationSection& section : file->sections()) {
                node->play(section.name, Loop::No);
            }
        }
    }
    // Every input has this same name, so an entry left in the cache could answer the next load
    // instead of the new bytes.
    AnimationCache::shared().unload("fuzz.sam");
    endOfFrame();
}

void feedPng(std::string_view bytes) {
    write(folders().package + "fuzz.png", bytes);
    loadPng(folders().package + "fuzz.png");
}

void feedMessages(std::string_view bytes) {
    write(folders().writable + "fuzzMessages.zenta", bytes);
    for (const Ref<MessageData>& message :
         SceneManager::sharedManager()->loadArray("fuzzMessages")) {
        (void)message->text;
    }
    endOfFrame();
}

void feedTexts(std::string_view bytes) {
    // The list of the language that is set, which is the one the reader looks for.
    write(folders().package + "Episodes/Episode01/" +
              SceneManager::sharedManager()->getFileNameByLanguage("episode01", true),
          bytes);
    // The text calls below take no episode, so the position is set first; index 0 goes with the
    // Episode01 folder written to above.
    EpisodeManager* position = EpisodeManager::sharedManager();
    position->episodeIndex = 0;
    TextManager* texts = TextManager::sharedManager();
    texts->loadEpisode();
    // The cap of 64 bounds the time that one file with a great many texts can take.
    for (int i = 0; i < texts->getTextCount() && i < 64; ++i) {
        texts->getCurrentText(i);
    }
    // Sixteen positions are asked for whatever the file holds, so a short file is also asked for
    // scenes it lacks.
    for (int group = 0; group < 4; ++group) {
        position->episodeSceneIndex = group;
        for (int scene = 0; scene < 4; ++scene) {
            position->sceneIndex = scene;
            texts->getCurrentChaptersCount();
            texts->getTextIndexFromSceneIndex();
        }
    }
    // The manager is shared, so the position goes back to the start for the next input.
    position->episodeSceneIndex = 0;
    position->sceneIndex = 0;
    texts->getArrowPosition(0);
    endOfFrame();
}

void feedPack(std::string_view bytes) {
    const std::string archive = folders().writable + "fuzz.zip";
    const std::string into = folders().writable + "unpacked/";
    write(archive, bytes);
    fs::create_directories(into);
    PackUnpacker::unpack(archive, into);
    std::error_code ignored;
    // Files unpacked from one archive must not be there when the next is unpacked. The error code
    // overload keeps a failed removal from throwing.
    fs::remove_all(into, ignored);
}

}  // namespace

void prepareFileReaders() {
    FileUtils& files = FileUtils::shared();
    files.setPackageRoot(folders().package);
    files.setSearchPaths({""});
    files.setWritablePath(folders().writable);
}

// The list is built once and stays unchanged, so the pointers that fileReader returns into it
// remain valid.
const std::vector<FileReader>& fileReaders() {
    static const std::vector<FileReader> readers = {
        {"plist", feedPropertyList},
        {"settings", feedSettings},
        {"tilemap", feedTileMap},
        {"level", feedLevel},
        {"sheet", feedSheet},
        {"animation", feedAnimation},
        {"png", feedPng},
        {"messages", feedMessages},
        {"texts", feedTexts},
        {"pack", feedPack},
    };
    return readers;
}

// The name must match exactly, "png" but not "PNG"; for an unknown one the result is null, which
// the caller has to check.
const FileReader* fileReader(std::string_view name) {
    for (const FileReader& reader : fileReaders()) {
        if (name == reader.name) {
            return &reader;
        }
    }
    return nullptr;
}

}  // namespace mokt::test
