/*
 * Stands in for the host's audio player and drives the story from a test, with real touches and
 * hand-stepped frames. The fixture's constructor points the files at the sample book and starts
 * the shared managers afresh, and open() then moves the story to a position and steps until its
 * scene is on stage. The tapping and dragging methods send world points through the director's
 * touch dispatcher and step a frame, so that the story can react. Sounds the story asks for reach
 * the audio host, which hands out the ids; endVoice() later reports such an id as finished.
 */
#include "support/StoryStage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "episodes/Episodes.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "platform/text/FontCache.h"
#include "story/audio/AudioManager.h"
#include "story/audio/OrvantaAudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"

namespace mokt::test {
namespace {

// Ends with a slash, because playAudio cuts exactly this prefix from a path and what is left must
// be relative.
std::string bookFolder() {
    const char* book = std::getenv("MOKT_BOOK");
    return std::string(book ? book : MOKT_BOOK_DIR) + "/";
}

}  // namespace

std::optional<HostValue> AudioHost::call(const HostMethod& method,
                                         std::initializer_list<HostValue> args) {
    // The recorder sees every call first, even those answered differently below.
    std::optional<HostValue> result = HostRecorder::call(method, args);
    const std::vector<HostValue> values(args);
    auto idArg = [&] { return values.empty() ? -1 : std::get<int32_t>(values[0]); };
    if (method.name == "playAudio") {
        std::string path = std::get<std::string>(values[0]);
        const std::string book = bookFolder();
        // Searching backwards from position 0 can match only at the start. With the book at "/b/",
        // "/b/shared/x.mp3" is kept as "shared/x.mp3", while a path outside the book stays whole.
        if (path.rfind(book, 0) == 0) {
            path.erase(0, book.size());
        }
        played.push_back(path);
        // Ids count up from 1 and are not reused within one host, so none can equal the -1 that
        // endVoice() takes as no narration.
        const int id = nextId_++;
        volumes_[id] = 1;
        return HostValue(int32_t(id));
    }
    if (method.name == "setVolume") {
        volumes_[idArg()] = std::get<float>(values[1]);
    } else if (method.name == "getVolume") {
        return HostValue(volume(idArg()));
    } else if (method.name == "stopAudio") {
        stopped.push_back(idArg());
    }
    return result;
}

// An id that was never played or set reads as full volume, and asking does not add an entry.
float AudioHost::volume(int id) const {
    auto it = volumes_.find(id);
    return it == volumes_.end() ? 1 : it->second;
}

StoryStage::StoryStage() {
    Director& director = Director::shared();
    director.setFrameSize({1229, 768});
    director.setContentScaleFactor(2);

    // The process id and the fixture's address keep tests that run at the same time out of each
    // other's folders; a folder left under the same name is cleared first.
    writable = std::filesystem::temp_directory_path() /
               ("mokt-story-" + std::to_string(::getpid()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(writable);
    std::filesystem::create_directories(writable);

    // The package, then the two downloads as the launch finds them once unpacked.
    const std::string book = bookFolder();
    FileUtils& files = FileUtils::shared();
    files.setPackageRoot(book + "package/");
    files.setWritablePath(writable);
    files.setSearchPaths({"", book + "shared/assets/", book + "episodes/assets/", "hd",
                          book + "shared/assets/hd/", book + "episodes/assets/hd/"});
    UserDefault::purgeShared();
    FontCache::shared().setFallbackFonts({"fonts/LinBiolinum_R.ttf", "fonts/KacstPen.ttf"});

    OrvantaAudioManager::sharedEngine()->reset();
    AudioManager::sharedManager()->reset();
    EpisodeManager::sharedManager()->reset();
    TextManager::sharedManager()->reset();
    SceneManager* settings = SceneManager::sharedManager();
    // The reset comes before the settings below, so that it cannot undo them.
    settings->reset();
    settings->assetSetIndex = 1;
    // The tutorial would open over the first scene; the tests ask for it where they mean to.
    settings->setIsTutorialShowed(true);
    // Emptied before the episodes are installed, so that nothing an earlier fixture put there,
    // such as its own episode function, stays behind.
    SceneDirectory::shared() = {};
    installEpisodes(SceneDirectory::shared());
}

// The scenes go first, while the managers' state, the audio host and the folder still exist; the
// folder is deleted last.
StoryStage::~StoryStage() {
    Director::shared().reset();
    EpisodeManager::sharedManager()->reset();
    SpriteFrameCache::shared().removeAll();
    UserDefault::purgeShared();
    std::filesystem::remove_all(writable);
}

PelkScene* StoryStage::open(int episode, int group, int scene, int chapter, int language) {
    SceneManager::sharedManager()->setLanguage(language);
    EpisodeManager::sharedManager()->goToEpisode(episode, group, scene, chapter);
    // Waits at most 600 frames, ten seconds of story time.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        step();
        PelkScene* shown = this->scene();
        if (shown && shown->isShown() && Director::shared().runningScene() == shown) {
            advance(0.2f);  // the chapter starts 0.1 s after the fade
            return shown;
        }
    }
    // This marks the test as failed but does not stop it, so the caller gets null and has to check
    // before using the scene.
    ADD_FAILURE() << "the scene at " << episode << "/" << group << "/" << scene
                  << " did not come on stage";
    return nullptr;
}

PelkScene* StoryStage::open(int episode, const std::string& key, int chapter, int language) {
    char file[64];
    // Episodes count from 0 here and from 1 in the file names: episode 0 reads
    // "Episodes/Episode01/episode01.plist".
    std::snprintf(file, sizeof file, "Episodes/Episode%.2d/episode%.2d.plist", episode + 1,
                  episode + 1);
    const Value groups = readPropertyList(file)["Scenes"];
    for (size_t g = 0; g < groups.size(); ++g) {
        for (size_t s = 0; s < groups[g].size(); ++s) {
            if (groups[g][s].asString() == key) {
                // The first match wins if a key is listed twice.
                return open(episode, int(g), int(s), chapter, language);
            }
        }
    }
    ADD_FAILURE() << "episode " << episode + 1 << " lists no scene " << key;
    return nullptr;
}

PelkScene* StoryStage::scene() const { return EpisodeManager::sharedManager()->currentScene(); }

int StoryStage::chapter() const { return EpisodeManager::sharedManager()->chapterIndex; }

// Returns false, with no time passing, when no narration is playing.
bool StoryStage::endVoice() {
    const int id = AudioManager::sharedManager()->narrationId();
    if (id == -1) {
        return false;
    }
    OrvantaAudioManager::sharedEngine()->soundEnded(id);
    advance(0.7f);  // the bubble's exit and the callback
    return true;
}

void StoryStage::tapAt(Point world) {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    touches.touchesBegan({{1, world}});
    touches.touchesEnded({{1, world}});
    step();
}

void StoryStage::swipe(Point from, Point to) { drag(from, to, 0.1f); }

void StoryStage::drag(Point from, Point to, float seconds) {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    touches.touchesBegan({{1, from}});
    // At least one frame, so that a drag of no length in time still moves once and the division
    // below is never by zero. A swipe's 0.1 s gives 6 frames, each a sixth of the way, the last
    // landing on the end point.
    const int frames = std::max(1, int(seconds * 60));
    for (int f = 1; f <= frames; ++f) {
        step();
        touches.touchesMoved({{1, from + (to - from) * (float(f) / float(frames))}});
    }
    touches.touchesEnded({{1, to}});
    step();
}

void StoryStage::tap(AnimationNode& node) {
    // The middle of the points that hit the drawn parts, on a grid over the node's box.
    // The parts are drawn magnified by the content scale from the node's corner; a figure
    // that has walked off its canvas is looked for around it.
    const float c = Director::shared().contentScaleFactor();
    const Size canvas = node.contentSize() * c;
    constexpr int kGrid = 64;
    // The first pass covers the canvas alone, the second one canvas more on each side. For a
    // canvas of 100 by 50 that box starts at (-100, -50) and measures 300 by 150; three times the
    // grid keeps the points equally dense.
    for (const float reach : {0.0f, 1.0f}) {
        const Rect box = node.nodeToWorldTransform().apply(
            Rect{{-canvas.width * reach, -canvas.height * reach},
                 {canvas.width * (1 + 2 * reach), canvas.height * (1 + 2 * reach)}});
        const int grid = reach > 0 ? 3 * kGrid : kGrid;
        Point sum;
        int hits = 0;
        Point first;
        for (int i = 0; i < grid; ++i) {
            for (int j = 0; j < grid; ++j) {
                // Half a step in, so that the points lie in the middle of their cells and not on
                // the box's edge.
                const Point p{box.minX() + box.size.width * (i + 0.5f) / grid,
                              box.minY() + box.size.height * (j + 0.5f) / grid};
                if (node.hitsWorldPoint(p)) {
                    if (hits++ == 0) {
                        first = p;
                    }
                    sum += p;
                }
            }
        }
        if (hits > 0) {
            const Point middle = sum / float(hits);
            // The middle of a ring or of separate parts can fall into a gap, so the first point
            // that hit is the fallback.
            tapAt(node.hitsWorldPoint(middle) ? middle : first);
            return;
        }
    }
    ADD_FAILURE() << "node " << node.nodeId() << " draws nothing that can be touched";
}

// Needs a scene on stage, so call it after open() has succeeded.
void StoryStage::tapNext() {
    MenuItem* item = scene()->nextItem;
    tapAt({item->worldRect().midX(), item->worldRect().midY()});
}

void StoryStage::tapPrev() {
    MenuItem* item = scene()->prevItem;
    tapAt({item->worldRect().midX(), item->worldRect().midY()});
}

// Gives the first match in saved order, or null without a scene, a layer or a match.
AnimationNode* StoryStage::node(int id) const {
    PelkScene* shown = scene();
    if (!shown || !shown->mainLayer) {
        return nullptr;
    }
    for (const auto& n : shown->mainLayer->savedAnimations) {
        if (n->nodeId() == id) {
            return n;
        }
    }
    return nullptr;
}

AnimationNode* StoryStage::arrow(int k) const {
    PelkScene* shown = scene();
    // A negative index turns into a huge one through the cast, so it gives null as well.
    if (!shown || !shown->mainLayer || size_t(k) >= shown->mainLayer->touchBubbles.size()) {
        return nullptr;
    }
    return shown->mainLayer->touchBubbles[size_t(k)];
}

}  // namespace mokt::test
