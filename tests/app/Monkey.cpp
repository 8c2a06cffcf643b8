/*
 * Plays the whole app inside one process with random taps, drags, waits and host events drawn from
 * a seed, and stops at the first rule the app breaks. Construction lays out a writable folder,
 * resets the process-wide singletons and launches the app; the run then takes weighted random
 * steps, whose touches and waits move a fixed-step clock forward. Each foreground frame moves the
 * host, then the app, then checks sounds, story position and screen changes. The first failure
 * stores a report and raises a flag that ends the loops. As the app's state lives in singletons,
 * two of these must not be alive at once.
 */
#include "app/Monkey.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <tuple>
#include <typeinfo>

#include "app/DesktopHost.h"
#include "app/GameApplication.h"
#include "bridge/HostCallbacks.h"
#include "bridge/ParseManager.h"
#include "menus/about/ContactUsLayer.h"
#include "menus/about/CreditsLayer.h"
#include "menus/download/DownloadEpisodesLayer.h"
#include "menus/mainmenu/MainMenuMarketLayer.h"
#include "menus/mainmenu/MainMenuScene.h"
#include "menus/tutorial/TutorialLayer.h"
#include "platform/animation/AnimationFile.h"
#include "platform/animation/AnimationNode.h"
#include "platform/core/Chance.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/input/Accelerometer.h"
#include "platform/level/LevelSprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/SwitchControl.h"
#include "platform/widgets/TableView.h"
#include "story/audio/AudioManager.h"
#include "story/audio/OrvantaAudioManager.h"
#include "story/bubbles/MessagesManager.h"
#include "story/layers/GuiBaseLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"
#include "story/texts/TextManager.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// Both the callback and its registration hang on this macro, so builds without the address
// sanitizer never refer to its runtime.
#define MOKT_MONKEY_DEATH_CALLBACK 1
#endif

namespace mokt::test {
namespace {

namespace fs = std::filesystem;

// Game time is counted in these fixed steps and not read from a wall clock, so a slow machine sees
// the same run: 60 frames are one second.
constexpr double kFrame = 1.0 / 60;
// The desktop host's default window: the "hd" asset set.
constexpr Size kWindow{1229, 768};
// Seconds without any change of screen after which the monkey only tries the ways out, and
// after which a screen that still stands counts as one that cannot be left.
constexpr double kTryWaysOutAfter = 40;
// Counted from the same last change as the limit above, so the ways out alone are tried for 150 -
// 40 = 110 seconds before the run fails.
constexpr double kStallLimit = 150;
// How much history a report carries; older entries drop off the front of the queues.
constexpr size_t kKeptSteps = 30;
constexpr size_t kKeptLogLines = 20;

// The environment's folder wins over the one compiled in. The result ends in a slash, as callers
// append relative paths straight to it.
std::string bookFolder() {
    const char* book = std::getenv("MOKT_BOOK");
    return std::string(book ? book : MOKT_BOOK_DIR) + "/";
}

// The class of an object, without the namespace.
std::string typeName(const void* object, const std::type_info& type) {
    if (!object) {
        return "none";
    }
    // A name that does not demangle is still used, in its raw form, so a report always has
    // something to show.
    int status = 0;
    // The demangler's buffer is malloc'd and goes back with free.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The longer prefix must come first: "mokt::test::A" becomes "A" at once, while with the order
    // turned round it would lose only "mokt::" and stay "test::A".
    for (const std::string prefix : {"mokt::test::", "mokt::"}) {
        if (name.rfind(prefix, 0) == 0) {
            name.erase(0, prefix.size());
        }
    }
    return name;
}

// Reading typeid through the dereferenced pointer gives the dynamic class, so a Scene pointer to a
// main menu is named MainMenuScene. The null test has to come first, because typeid of a
// dereferenced null pointer throws.
template <class T>
std::string typeOf(const T* object) {
    return object ? typeName(object, typeid(*object)) : "none";
}

// Puts every file of `from` under `to`, as links; folders that both hold are merged, so that
// two packs unpacked into one place look as they would after unpacking.
void linkTree(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        // symlink_status looks at the link itself. A link whose target is gone therefore counts as
        // present, where following it would report nothing there and create_symlink would then
        // throw.
        if (!fs::exists(fs::symlink_status(target))) {
            fs::create_symlink(entry.path(), target);
            continue;
        }
        if (!entry.is_directory()) {
            continue;  // the first pack's file stands
        }
        // The name is a link into the first pack, and adding entries through it would write into
        // the built book. It is replaced by a real folder that gets the first pack's entries as
        // links, then the second's. If both packs hold a folder "x" with files a and b, "x" ends
        // as a real folder with one link to each.
        if (fs::is_symlink(target)) {
            // Read before the removal, since the link is the only record here of where the first
            // pack's folder lies.
            const fs::path linked = fs::read_symlink(target);
            fs::remove(target);
            fs::create_directory(target);
            linkTree(linked, target);
        }
        linkTree(entry.path(), target);
    }
}

// Before a pack is unpacked over the linked ones: the shared pack's links become copies (so
// that nothing is written through a link into the built book) and the episodes pack's links
// go, as the pack brings its files anew.
void unlinkPacks(const fs::path& folder, const std::string& sharedPack) {
    // Gathered first and changed afterwards, because what a directory iterator reports about
    // entries added or removed during its walk is unspecified. The walk does not follow folder
    // links, so it stays out of the packs themselves.
    std::vector<fs::path> links;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink()) {
            links.push_back(entry.path());
        }
    }
    for (const fs::path& link : links) {
        const fs::path target = fs::read_symlink(link);
        fs::remove(link);
        // A plain text comparison from the start of the path. It works because the links were made
        // from paths built on the same book folder string that this prefix is built on.
        if (target.string().rfind(sharedPack, 0) == 0) {
            fs::copy(target, link, fs::copy_options::recursive);
        }
    }
}

// One scene of the book by zero-based indices, with the key that its episode's property list gives
// it.
struct Place {
    int episode, group, scene;
    std::string key;
};

// Lists the scenes by episode, then group, then scene. An entry's index in this list is its place
// number, and the check for passed-over scenes counts on neighbours in the list being neighbours
// in the story.
std::vector<Place> readBook() {
    std::vector<Place> book;
    for (int episode = 0; episode < 7; ++episode) {
        char file[96];
        // Indices start at 0 and file names at 1, with two digits: episode 0 is read from
        // Episode01/episode01.plist.
        std::snprintf(file, sizeof file, "episodes/assets/Episodes/Episode%.2d/episode%.2d.plist",
                      episode + 1, episode + 1);
        const Value groups = readPropertyList(bookFolder() + file)["Scenes"];
        for (size_t g = 0; g < groups.size(); ++g) {
            for (size_t s = 0; s < groups[g].size(); ++s) {
                book.push_back({episode, int(g), int(s), groups[g][s].asString()});
            }
        }
    }
    return book;
}

// A move can be drawn only if a weight table lists it, and each one needs its own case in step().
enum class Move {
    Next,
    Prev,
    Home,
    Drawer,
    AutoPlay,
    Touchable,
    Anywhere,
    Drag,
    TwoFingers,
    Background,
    Wait,
    LongWait,
    Burst,
    TouchAcrossBackground,
    LowMemory,
    PushService,
    TwoButtons,
    Tilt,
    Blow,
};

// Weights are shares of their table's sum, not percentages. The playing table adds up to 112, so
// Next with 30 comes up in about 27 of 100 draws; adding an entry thins out all the others.
struct Weighted {
    Move move;
    int weight;
};

// Leaning on next so that a run walks on through the book.
constexpr Weighted kPlaying[] = {
    {Move::Next, 30},      {Move::Prev, 4},
    {Move::Home, 2},       {Move::Drawer, 4},
    {Move::AutoPlay, 2},   {Move::Touchable, 20},
    {Move::Anywhere, 9},   {Move::Drag, 8},
    {Move::TwoFingers, 1}, {Move::Background, 2},
    {Move::Wait, 14},      {Move::LongWait, 4},
    {Move::Burst, 4},      {Move::TouchAcrossBackground, 1},
    {Move::LowMemory, 1},  {Move::PushService, 1},
    {Move::TwoButtons, 2}, {Move::Tilt, 2},
    {Move::Blow, 1},
};
// Nothing has changed for a while: only the ways out.
constexpr Weighted kLeaving[] = {
    {Move::Next, 30}, {Move::Home, 10}, {Move::Touchable, 45}, {Move::Wait, 15}};

// A point in world coordinates that a finger may press, and the words a report uses for it.
struct Target {
    Point at;
    std::string what;
};

}  // namespace

// The whole sequence follows from the starting state, which is what makes a seed repeatable. Each
// draw moves the state on, so adding, dropping or reordering a draw anywhere in a step changes
// everything the same seed does after it.
uint64_t MonkeyChance::next() {
    // splitmix64
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

float MonkeyChance::between(float low, float high) {
    // The top 24 bits are kept because a float holds that many exactly, which gives a fraction
    // from 0 up to but not including 1. Between 20 and 450, a raw value of 2^23 is the fraction
    // 0.5 and yields 235.
    return low + (high - low) * float(next() >> 40) / float(1ull << 24);
}

struct Monkey::Impl {
    Impl(uint64_t seed, int steps);
    ~Impl();

    void setUp();
    void keepSettings(UserDefault& store);
    void tearDown();
    MonkeyRun run();

    // The clock, as the headless desktop host runs it.
    void frame();
    // Ends early once a failure is recorded. A count of zero runs nothing, which callers use for
    // touches that begin and end within one frame.
    void frames(int count) {
        for (int i = 0; i < count && !done; ++i) {
            frame();
        }
    }
    void observe();
    void arrived(PelkScene* scene);
    std::string screen();
    void fail(const std::string& what);
    std::string report(const std::string& what) const;

    // One step of the child.
    void step();
    Move pick(bool leaving);
    void note(const std::string& what);

    // Hands.
    void touchBegan(int finger, Point at);
    void touchEnded(int finger, Point at);
    void tap(Point at, const std::string& what);
    bool tapItem(MenuItem* item, const std::string& what);
    void drag(Point from, Point to, float seconds);
    void burst(PelkScene* scene, TextSliderLayer* slider);
    void hammer(Point at, const std::string& what);
    void collect(Node* node, std::vector<Target>& out, bool itemsOnly);
    bool onScreen(Point at) const;
    Point anywhere();
    bool tapSomething(bool itemsOnly);

    PelkScene* story() const;
    TextSliderLayer* drawer() const;

    uint64_t seed;
    int stepBudget;
    MonkeyChance chance;
    // This and the book folder must stay declared ahead of the host: members are built in the
    // order of declaration, and the host's constructor takes both.
    std::string writable;
    std::string book;
    DesktopHost host;
    std::unique_ptr<GameApplication> app;
    std::vector<Place> places;
    std::map<std::tuple<int, int, int>, int> order;

    MonkeyRun result;
    // Raised by fail() alone. Every loop that runs frames looks at it, so the run winds down
    // without further moves.
    bool done = false;
    // While set, frame() moves only the clock and the host; the app gets no samples, no main loop
    // and no checks.
    bool background = false;
    bool fresh = false;
    double tiltX = 0;
    double tiltY = 0;
    // A time on the clock below. The clock never falls below zero, so -1 means that no shake is
    // going on.
    double shakeUntil = -1;
    // The first step at which the deed is tried, not necessarily the one at which it succeeds.
    int deedStep = 0;
    std::function<bool()> deed;
    // Runs on in the background too, unlike the frame count below, which counts only the frames
    // the app was given.
    double clock = 0;
    uint64_t frameCount = 0;
    std::deque<std::string> steps;
    std::deque<std::string> logLines;

    // The story scene that came on stage last, and its place in the book.
    WeakRef<Scene> lastStory;
    // The main menu whose loops were already checked, so that each menu scene is checked once.
    WeakRef<Scene> lastMenu;
    // An index into places; -1 until the first story scene arrives.
    int lastPlace = -1;
    // The child touched the open drawer, whose rows and Start buttons jump anywhere.
    bool jumpAsked = true;
    // The last text from screen(). Any difference in it counts as progress and restarts the stall
    // time.
    std::string lastScreen;
    double screenSince = 0;
    // Every step and arrival to standard error as it happens (MOKT_MONKEY_TRACE set).
    bool trace = std::getenv("MOKT_MONKEY_TRACE") != nullptr;
};

namespace {
// The sanitizer's callback is a plain function without an argument, so it can reach the run only
// through this pointer.
Monkey::Impl* current = nullptr;

#ifdef MOKT_MONKEY_DEATH_CALLBACK
// When the sanitizer ends the process, neither the rest of the run nor its destructor follows, so
// the report goes straight to standard error.
void onDeath() {
    if (current) {
        const std::string text = current->report("the process died (sanitizer report above)");
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}
#endif
}  // namespace

// The folder name holds the process id and the seed, so test processes running side by side keep
// apart: process 4321 with seed 7 uses mokt-monkey-4321-7/ under the temporary folder.
Monkey::Impl::Impl(uint64_t seed_, int steps_)
    : seed(seed_),
      stepBudget(steps_),
      chance(seed_),
      writable((fs::temp_directory_path() /
                ("mokt-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed_)))
                   .string() +
               "/"),
      book(bookFolder()),
      host(book + "package/", writable) {
    result.seed = seed;
    setUp();
}

Monkey::Impl::~Impl() { tearDown(); }

void Monkey::Impl::setUp() {
    places = readBook();
    for (size_t i = 0; i < places.size(); ++i) {
        // Turns a position as the episode manager tells it back into a place number.
        order[{places[i].episode, places[i].group, places[i].scene}] = int(i);
    }

    // One seed in eight is a fresh install: nothing in the writable path, the splash with the
    // shared assets' download, then the episodes' download popup and its unpacking. The others
    // find both packs' "assets/" unpacked into the writable path. (A generator of its own, so
    // that the other draws stay the same.)
    MonkeyChance variant(seed ^ 0x5eed5eed5eed5eedull);
    fresh = variant.oneIn(8);
    // An earlier process with the same id and seed may have left its folder behind. The empty
    // "assets" is made for fresh installs as well, because linkTree() needs its destination to
    // exist when the download lands.
    fs::remove_all(writable);
    fs::create_directories(writable + "assets");
    if (!fresh) {
        // The shared pack goes first, and its file stands wherever both packs hold the same name.
        linkTree(book + "shared/assets", writable + "assets");
        linkTree(book + "episodes/assets", writable + "assets");
    }
    host.setPacks(book + "downloads/");
    host.onAssetsDownloaded = [this] { linkTree(book + "shared/assets", writable + "assets"); };
    // Every time: the shared pack may have been linked in again since the last unpacking.
    host.beforePackDownload = [this] { unlinkPacks(writable + "assets", book + "shared/"); };

    // What the host's nativeSetPaths hands over before the first frame.
    Director& director = Director::shared();
    director.reset();
    FileUtils& files = FileUtils::shared();
    files.setPackageRoot(book + "package/");
    files.setWritablePath(writable);
    files.setSearchPaths({""});

    // Settings held from an earlier run in this process must not reach this one.
    UserDefault::purgeShared();
    UserDefault& store = UserDefault::shared();
    if (fresh) {
        result.start = "a fresh install";
    } else {
        keepSettings(store);
    }

    // A fresh process: the singletons as new, and the app's own chance fixed by the seed.
    OrvantaAudioManager::sharedEngine()->reset();
    AudioManager::sharedManager()->reset();
    EpisodeManager::sharedManager()->reset();
    TextManager::sharedManager()->reset();
    MessagesManager::sharedManager()->reset();
    ParseManager::sharedManager()->reset();
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAll();
    AnimationCache::shared().removeAll();
    SceneDirectory::shared() = {};
    SceneManager::sharedManager()->reset();
    Chance::shared().seed48(long(seed));
    Chance::shared().reseedUnseeded(seed);

    // The sink captures this object, so tearDown() has to take it off again before the members
    // die.
    setLogSink([this](std::string_view line) {
        logLines.emplace_back(line);
        if (logLines.size() > kKeptLogLines) {
            logLines.pop_front();
        }
    });
    current = this;
#ifdef MOKT_MONKEY_DEATH_CALLBACK
    // This is not undone at the end of a run; a death after that finds no current run and prints
    // nothing.
    __sanitizer_set_death_callback(&onDeath);
#endif

    // The host: with the shared assets in place it says that no splash is wanted (a fresh
    // process starts with the splash wanted); then the surface comes.
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(nullptr, nullptr,
                                                                    fresh ? JNI_TRUE : JNI_FALSE);
    // Must come before the app runs, as the launch picks its assets by the frame's height: 768 is
    // the largest height that still gets the "hd" set at scale 2.
    director.setFrameSize(kWindow);
    app = std::make_unique<GameApplication>();
    app->run();
}

// The settings a child's earlier session left: the packs installed, and where the seed chose
// to resume, in its language, auto-play and first-run state.
void Monkey::Impl::keepSettings(UserDefault& store) {
    // These four draws are the first ones taken from the run's main generator, and a fresh install
    // skips them.
    const Place& start = places[size_t(chance.below(int(places.size())))];
    const bool arabic = chance.oneIn(2);
    const bool autoPlay = chance.oneIn(3);
    const bool firstRun = chance.oneIn(4);
    // The position is stored twice, as numbers under one set of keys and as text under another.
    // Both must name the same place.
    store.setIntegerForKey("episodeIndex", start.episode);
    store.setIntegerForKey("episodeSceneIndex", start.group);
    store.setIntegerForKey("sceneIndex", start.scene);
    store.setIntegerForKey("chapterIndex", 0);
    store.setStringForKey("PelkCurrentEpisode", std::to_string(start.episode));
    store.setStringForKey("PelkCurrentEpisodeScene", std::to_string(start.group));
    store.setStringForKey("PelkCurrentScene", std::to_string(start.scene));
    store.setStringForKey("PelkLanguage", arabic ? "ar" : "en");
    store.setBoolForKey("PelkAutoPlay", autoPlay);
    // The stored flag says that the tutorial was already shown, so a first run stores false.
    store.setBoolForKey("PelkIsTutorialShowed", !firstRun);
    store.setBoolForKey("MoktEpisodesDownloaded", true);
    EpisodeStateManager::sharedManager()->setMarketStateForAllEpisodes(EpisodeStateReady);
    store.flush();
    result.start = start.key + (arabic ? " ar" : " en") + (autoPlay ? " auto-play" : "") +
                   (firstRun ? " first run" : "");
}

void Monkey::Impl::tearDown() {
    Director::shared().reset();
    app.reset();
    EpisodeManager::sharedManager()->reset();
    MessagesManager::sharedManager()->reset();
    OrvantaAudioManager::sharedEngine()->reset();
    AudioManager::sharedManager()->reset();
    TextManager::sharedManager()->reset();
    SceneDirectory::shared() = {};
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAll();
    AnimationCache::shared().removeAll();
    UserDefault::purgeShared();
    // Taken off only after the resets above, so that what they log still has a place to go, and
    // before logLines is destroyed.
    setLogSink(nullptr);
    // Another run may have been built since and put itself here; its pointer is left alone.
    if (current == this) {
        current = nullptr;
    }
    // The overload with an error code is used because this runs in a destructor, where a thrown
    // exception would end the process. remove_all deletes the links and does not follow them, so
    // the built book stays whole.
    std::error_code ignored;
    fs::remove_all(writable, ignored);
}

MonkeyRun Monkey::Impl::run() {
    // One frame before the first step gives the child a screen to act on and fills lastScreen for
    // the reports.
    frame();
    while (result.steps < stepBudget && !done) {
        // Counted before the move, so notes and reports number the steps from 1.
        ++result.steps;
        // A deed set for step 50 is tried at 50, 51 and so on, ahead of the child's own move,
        // until it returns true; then it is dropped. It can thus wait for a scene by returning
        // false.
        if (deed && result.steps >= deedStep && deed()) {
            note("(the test's deed)");
            deed = nullptr;
        }
        step();
    }
    result.gameSeconds = clock;
    result.missingSounds = host.missingSounds();
    return result;
}

void Monkey::Impl::frame() {
    clock += kFrame;
    // The host goes first, so a sound that ends now is reported before the main loop below and
    // handled within this same frame.
    host.advance(kFrame);
    // In the background the host's renderer stops; the sounds are paused.
    if (!background) {
        // The host sends a sample every frame: the device's tilt, and while it shakes, a
        // strong swing either way.
        double x = tiltX;
        // Successive samples jump by 5 along x: with a tilt of 0.5 they read 3.0, -2.0, 3.0 and so
        // on.
        if (clock < shakeUntil) {
            x += frameCount % 2 == 0 ? 2.5 : -2.5;
        }
        Director::shared().accelerometer().deliver({x, tiltY, -1, clock});
        Director::shared().mainLoop(float(kFrame), false);
        ++frameCount;
        // Checked after the main loop, so that the rules are held against the state the frame
        // leaves behind.
        observe();
    }
}

PelkScene* Monkey::Impl::story() const {
    return dynamic_cast<PelkScene*>(Director::shared().runningScene());
}

// Null anywhere but on a story scene, so callers must test it before each use.
TextSliderLayer* Monkey::Impl::drawer() const {
    PelkScene* scene = story();
    return scene ? scene->textSlider.get() : nullptr;
}

// The running scene, the story's place and chapter, and the dialogs and overlays that show.
std::string Monkey::Impl::screen() {
    Scene* running = Director::shared().runningScene();
    std::string name = typeOf(running);
    if (PelkScene* scene = story()) {
        const EpisodeManager* position = EpisodeManager::sharedManager();
        // Episode 0, group 2, scene 1 at chapter 3 reads "@0/2/1#3" after the class name. With the
        // chapter in it, a long scene whose chapters keep turning does not count as stalled.
        name += "@" + std::to_string(position->episodeIndex) + "/" +
                std::to_string(position->episodeSceneIndex) + "/" +
                std::to_string(position->sceneIndex) + "#" + std::to_string(position->chapterIndex);
        // The drawer is recorded as seen but left out of the returned name. Opening and closing it
        // is therefore no progress and cannot put off the stall limit.
        if (scene->textSlider && scene->textSlider->isOpen()) {
            result.screens.insert("drawer");
        }
    }
    // A set, so the name does not depend on the order of the nodes and two layers of the same
    // class count once.
    std::set<std::string> overlays;
    std::vector<Node*> stack;
    if (running) {
        stack.push_back(running);
    }
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        // A hidden node hides its children too, so its whole subtree is passed over.
        if (!node->isVisible()) {
            continue;
        }
        const bool dialog =
            (dynamic_cast<GuiBaseLayer*>(node) && !dynamic_cast<TextSliderLayer*>(node)) ||
            dynamic_cast<TutorialLayer*>(node) || dynamic_cast<DownloadEpisodesLayer*>(node) ||
            dynamic_cast<ContactUsLayer*>(node) || dynamic_cast<CreditsLayer*>(node) ||
            dynamic_cast<MainMenuMarketLayer*>(node);
        // A dialog that has shrunk to nothing may still be in the tree and marked visible; by its
        // scale it counts as closed.
        if (dialog && node->scaleX() > 0.01f) {
            overlays.insert(typeOf(node));
        }
        for (const Ref<Node>& child : node->children()) {
            stack.push_back(child.get());
        }
    }
    result.screens.insert(typeOf(running));
    for (const std::string& overlay : overlays) {
        result.screens.insert(overlay);
        name += " +" + overlay;
    }
    return name;
}

void Monkey::Impl::observe() {
    Scene* running = Director::shared().runningScene();
    if (auto* scene = dynamic_cast<PelkScene*>(running); scene && scene != lastStory.get()) {
        lastStory = scene;
        arrived(scene);
    }
    // Every sound whose end the library waits for still plays at the host.
    if (OrvantaAudioManager::sharedEngine()->pendingCallbacks() > host.playingCount()) {
        // The check goes one way only, as the host may well play sounds whose end nobody waits
        // for: 2 awaited with 3 playing passes, 3 awaited with 2 playing fails.
        fail("the library waits for the end of " +
             std::to_string(OrvantaAudioManager::sharedEngine()->pendingCallbacks()) +
             " sounds while the host plays " + std::to_string(host.playingCount()));
    }
    // Back at the main menu, only the menu's own loops play: nothing of the story goes on.
    if (dynamic_cast<MainMenuScene*>(running) && running != lastMenu.get() && running->isShown()) {
        // Remembered only once the menu is shown. Until then the check holds off, so story loops
        // still heard while the menu is coming in do not count.
        lastMenu = running;
        for (const std::string& file : host.loopingSounds()) {
            if (file.find("/MainMenu_") == std::string::npos &&
                file.find("/Intro_music_") == std::string::npos) {
                fail("a looping sound plays on at the main menu: " + file);
            }
        }
    }
    // Walking the whole tree is spared on three frames out of four, so a change is noticed at most
    // three frames late. The empty name makes the very first frame take its screen regardless.
    if (frameCount % 4 == 0 || lastScreen.empty()) {
        const std::string now = screen();
        if (now != lastScreen) {
            lastScreen = now;
            screenSince = clock;
        } else if (clock - screenSince > kStallLimit) {
            fail("no way out of this screen after " + std::to_string(int(kStallLimit)) +
                 " s of trying");
        }
    }
}

// A story scene has come on stage: forward moves go to the next scene of the book only.
void Monkey::Impl::arrived(PelkScene*) {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    auto found =
        order.find({position->episodeIndex, position->episodeSceneIndex, position->sceneIndex});
    if (found == order.end()) {
        fail("a story scene at no place of the book");
        return;
    }
    const int place = found->second;
    result.scenes.push_back(places[size_t(place)].key);
    if (trace) {
        std::fprintf(stderr, "monkey arrived at %s%s\n", places[size_t(place)].key.c_str(),
                     jumpAsked ? " (a jump was asked)" : "");
    }
    // From place 4, arriving at 5 passes, as does any earlier place or 4 again; arriving at 7
    // fails and names 5 and 6. The first arrival has nothing to be compared with.
    if (lastPlace >= 0 && place > lastPlace + 1 && !jumpAsked) {
        std::string passed;
        for (int p = lastPlace + 1; p < place; ++p) {
            passed += " " + places[size_t(p)].key;
        }
        fail("moved forward from " + places[size_t(lastPlace)].key + " to " +
             places[size_t(place)].key + ", passing over" + passed);
    }
    lastPlace = place;
    // One touch of the drawer excuses one arrival; the next forward jump needs a new touch.
    jumpAsked = false;
}

// Moves that act call this before they run their frames, so a failure inside those frames finds
// the guilty move as the last step listed.
void Monkey::Impl::note(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "%5d %8.2f ", result.steps, clock);
    steps.push_back(at + what);
    if (trace) {
        std::fprintf(stderr, "monkey %s\n", steps.back().c_str());
    }
    if (steps.size() > kKeptSteps) {
        steps.pop_front();
    }
}

std::string Monkey::Impl::report(const std::string& what) const {
    std::ostringstream out;
    out << "monkey seed " << seed << " (again: MOKT_MONKEY_SEEDS=" << seed << ":1), from "
        << result.start << "\n  " << what << "\n  at step " << result.steps << ", " << clock
        << " s of game time, on " << lastScreen << "\n  last steps:\n";
    for (const std::string& s : steps) {
        out << "    " << s << "\n";
    }
    out << "  last log lines:\n";
    for (const std::string& line : logLines) {
        out << "    " << line << "\n";
    }
    out << "  last host calls:";
    const auto& calls = host.recentCalls();
    // At most the last 8 calls. The size is tested before subtracting because it is unsigned: with
    // 3 calls, 3 - 8 would wrap to a huge index.
    for (size_t i = calls.size() > 8 ? calls.size() - 8 : 0; i < calls.size(); ++i) {
        out << "\n    " << calls[i];
    }
    return out.str();
}

// Only the first failure is kept, since later ones may merely follow from it. The report is built
// at once, while the steps and log lines still show what led there.
void Monkey::Impl::fail(const std::string& what) {
    if (!done) {
        result.failures.push_back(report(what));
        done = true;
    }
}

Move Monkey::Impl::pick(bool leaving) {
    const std::span<const Weighted> table =
        leaving ? std::span<const Weighted>(kLeaving) : std::span<const Weighted>(kPlaying);
    int total = 0;
    for (const Weighted& w : table) {
        total += w.weight;
    }
    // The roll is worn down by each weight until it falls below zero. In the leaving table a roll
    // of 35 becomes 5 after Next (30) and -5 after Home (10), so Home is taken; rolls 0 to 29 give
    // Next.
    int roll = chance.below(total);
    for (const Weighted& w : table) {
        if ((roll -= w.weight) < 0) {
            return w.move;
        }
    }
    // A roll below the total always ends inside the loop; this only gives the function a value on
    // every path.
    return Move::Wait;
}

bool Monkey::Impl::onScreen(Point at) const {
    const Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    const Size size = director.visibleSize();
    // Points exactly on the edge count as on screen.
    return at.x >= origin.x && at.y >= origin.y && at.x <= origin.x + size.width &&
           at.y <= origin.y + size.height;
}

Point Monkey::Impl::anywhere() {
    const Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    const Size size = director.visibleSize();
    // Braces evaluate from left to right, so x is always drawn before y. As two function arguments
    // the order would be open, and a seed could play differently elsewhere.
    return {origin.x + chance.between(0, size.width), origin.y + chance.between(0, size.height)};
}

void Monkey::Impl::touchBegan(int finger, Point at) {
    // Looked up before the touch is sent, as the touch itself may close the drawer or change the
    // scene. A drawer still sliding counts, since its rows can already be hit.
    if (TextSliderLayer* open = drawer(); open && (open->isOpen() || open->isSliding())) {
        jumpAsked = true;
    }
    Director::shared().touchDispatcher().touchesBegan({{finger, at}});
}

void Monkey::Impl::touchEnded(int finger, Point at) {
    Director::shared().touchDispatcher().touchesEnded({{finger, at}});
}

// A finger down, held a few frames (or none), and up at the same point.
void Monkey::Impl::tap(Point at, const std::string& what) {
    char where[48];
    std::snprintf(where, sizeof where, "tap (%.0f, %.0f) ", at.x, at.y);
    note(where + what);
    touchBegan(1, at);
    // From 0 to 5 frames; with 0 the app gets both the press and the release before its next main
    // loop.
    frames(chance.below(6));
    touchEnded(1, at);
    frame();
}

// Returns false, without having touched anything or run a frame, when the item is null, hidden or
// off screen, so the caller can try something else. Whether the item is enabled is not asked: a
// disabled button is pressed all the same.
bool Monkey::Impl::tapItem(MenuItem* item, const std::string& what) {
    if (!item || !item->isVisibleOnStage()) {
        return false;
    }
    const Rect box = item->worldRect();
    const Point at{box.midX(), box.midY()};
    if (!onScreen(at)) {
        return false;
    }
    tap(at, what);
    return true;
}

void Monkey::Impl::drag(Point from, Point to, float seconds) {
    char what[96];
    std::snprintf(what, sizeof what, "drag (%.0f, %.0f) to (%.0f, %.0f) in %.2f s", from.x, from.y,
                  to.x, to.y, double(seconds));
    note(what);
    touchBegan(1, from);
    // At least one move is sent however short the swipe: 0.03 s gives 1.8, cut to 1 frame, and 0.5
    // s gives 30.
    const int count = std::max(1, int(seconds * 60));
    for (int f = 1; f <= count && !done; ++f) {
        frame();
        // The last round has f equal to count, so the final move lands on the end point and the
        // finger lifts where it was last seen.
        Director::shared().touchDispatcher().touchesMoved(
            {{1, from + (to - from) * (float(f) / float(count))}});
    }
    touchEnded(1, to);
    frame();
}

// What a finger can find on screen: menu items that react, and (unless only the ways out are
// wanted) figures that listen for a touch, table rows and switches.
void Monkey::Impl::collect(Node* node, std::vector<Target>& out, bool itemsOnly) {
    if (!node->isVisible()) {
        return;
    }
    if (auto* item = dynamic_cast<MenuItem*>(node)) {
        auto* menu = dynamic_cast<Menu*>(item->parent());
        const Rect box = item->worldRect();
        const Point at{box.midX(), box.midY()};
        // A label laid on a button is the button's; only a menu's own items are pressed.
        if (menu && item->isEnabled() && menu->isEnabled() && onScreen(at)) {
            // The menu's parent is named as well, because that tells a report which screen or
            // dialog the button belongs to.
            out.push_back({at, typeOf(item) + " of " + typeOf(menu ? menu->parent() : nullptr)});
        }
    } else if (!itemsOnly && node->parent()) {
        auto* figure = dynamic_cast<AnimationNode*>(node);
        auto* sprite = dynamic_cast<LevelSprite*>(node);
        auto* layer = dynamic_cast<Layer*>(node);
        const Size window = Director::shared().winSize();
        // A layer that takes touches and is smaller than the screen: a bubble, an answer.
        const bool small = layer && layer->isTouchEnabled() &&
                           node->boundingBox().size.width < window.width * 0.8f;
        const bool listens =
            (figure && figure->hasTouchHandler()) ||
            (sprite && sprite->hasTouchBeganObserver() && !sprite->areTouchesDisabled()) || small;
        if (listens || dynamic_cast<TableViewCell*>(node) || dynamic_cast<SwitchControl*>(node)) {
            // The bounding box is in the parent's coordinates, so the parent converts it; that is
            // why nodes without a parent were ruled out above.
            const Rect box = node->boundingBox();
            const Point at = node->parent()->convertToWorldSpace({box.midX(), box.midY()});
            if (onScreen(at)) {
                out.push_back({at, typeOf(node)});
            }
        }
    }
    // Children are searched even below a node that was itself taken. The fixed depth-first order
    // matters, because a target is later drawn by its index.
    for (const Ref<Node>& child : node->children()) {
        collect(child.get(), out, itemsOnly);
    }
}

bool Monkey::Impl::tapSomething(bool itemsOnly) {
    Scene* running = Director::shared().runningScene();
    std::vector<Target> targets;
    if (running) {
        collect(running, targets, itemsOnly);
    }
    if (targets.empty()) {
        return false;
    }
    // Each target has the same chance, so a screen with many table rows gives its buttons a
    // smaller share.
    const Target& target = targets[size_t(chance.below(int(targets.size())))];
    tap(target.at, target.what);
    return true;
}

void Monkey::Impl::step() {
    const bool leaving = clock - screenSince > kTryWaysOutAfter;
    // Both pointers are read once. The fallbacks below may still use them, because tapItem() runs
    // frames only when it returns true, and then the step is over.
    PelkScene* scene = story();
    TextSliderLayer* slider = drawer();
    // Each case runs at least one frame even when it finds nothing to do. Otherwise a step could
    // pass without moving the clock, and the stall limit would not draw nearer.
    switch (pick(leaving)) {
    case Move::Next:
        if (scene && tapItem(scene->nextItem.get(), "next")) {
            return;
        }
        // Elsewhere the way on is one of the screen's buttons.
        if (!tapSomething(true)) {
            frames(1);
        }
        return;
    case Move::Prev:
        if (!scene || !tapItem(scene->prevItem.get(), "previous")) {
            frames(1);
        }
        return;
    case Move::Home:
        if (scene && tapItem(scene->homeItem.get(), "home")) {
            return;
        }
        // The home button shows while the drawer is open.
        if (!slider || !tapItem(slider->sliderButton.get(), "drawer (for home)")) {
            frames(1);
        }
        return;
    case Move::Drawer:
        if (!slider || !tapItem(slider->sliderButton.get(), "drawer")) {
            frames(1);
        }
        return;
    case Move::AutoPlay:
        // The switch can be reached only in an open drawer, so with the drawer closed this step
        // just taps its button and leaves the switch to a later draw.
        if (slider && slider->isOpen() && slider->autoPlaySwitch) {
            SwitchControl* toggle = slider->autoPlaySwitch.get();
            const Rect box = toggle->boundingBox();
            tap(toggle->parent()->convertToWorldSpace({box.midX(), box.midY()}), "auto-play");
        } else if (!slider || !tapItem(slider->sliderButton.get(), "drawer (for auto-play)")) {
            frames(1);
        }
        return;
    case Move::Touchable:
        if (!tapSomething(leaving)) {
            tap(anywhere(), "anywhere (nothing to touch)");
        }
        return;
    case Move::Anywhere:
        tap(anywhere(), "anywhere");
        return;
    case Move::Drag: {
        const Point from = anywhere();
        const float length = chance.between(20, 450);
        const float angle = chance.between(0, 6.2831853f);
        // The end is not held to the screen, so a drag may run off its edge.
        const Point to = from + Point{length * std::cos(angle), length * std::sin(angle)};
        // Quick swipes and slow drags.
        drag(from, to, chance.oneIn(2) ? chance.between(0.03f, 0.2f) : chance.between(0.2f, 1.2f));
        return;
    }
    case Move::TwoFingers: {
        const Point first = anywhere();
        const Point second = anywhere();
        note("two fingers");
        touchBegan(1, first);
        touchBegan(2, second);
        frames(chance.below(8));
        const bool firstUp = chance.oneIn(2);
        // Either finger may lift first, so the app cannot count on touches ending in the order in
        // which they began.
        touchEnded(firstUp ? 1 : 2, firstUp ? first : second);
        frames(chance.below(3));
        touchEnded(firstUp ? 2 : 1, firstUp ? second : first);
        frame();
        return;
    }
    case Move::Background: {
        const int away = chance.below(90);
        note("background for " + std::to_string(away) + " frames");
        app->enterBackground();
        // Set after the app has been told and cleared before it is told again, so the frames
        // between reach only the host. With 0 frames away, the app goes out and comes back with
        // nothing in between.
        background = true;
        frames(away);
        background = false;
        app->enterForeground();
        frame();
        return;
    }
    case Move::Wait: {
        const int count = 1 + chance.below(90);
        note("wait " + std::to_string(count) + " frames");
        frames(count);
        return;
    }
    case Move::LongWait: {
        // Between 120 and 719 frames, or 2 to 12 seconds, which is well short of the time after
        // which only the ways out are tried.
        const int count = 120 + chance.below(600);
        note("wait " + std::to_string(count) + " frames");
        frames(count);
        return;
    }
    case Move::Burst:
        burst(scene, slider);
        return;
    case Move::TouchAcrossBackground: {
        const Point at = anywhere();
        note("finger down, background, foreground, finger up");
        // No end or cancel is sent before the background, so the app must cope with a touch that
        // is still down when it comes back.
        touchBegan(1, at);
        app->enterBackground();
        background = true;
        frames(chance.below(20));
        background = false;
        app->enterForeground();
        frame();
        touchEnded(1, at);
        frame();
        return;
    }
    case Move::TwoButtons: {
        // Two things pressed in the same frame, by two fingers.
        std::vector<Target> targets;
        if (Scene* running = Director::shared().runningScene()) {
            collect(running, targets, chance.oneIn(2));
        }
        if (targets.size() < 2) {
            frames(1);
            return;
        }
        // The two draws are independent and may pick the same target, which puts both fingers on
        // one button.
        const Target& first = targets[size_t(chance.below(int(targets.size())))];
        const Target& second = targets[size_t(chance.below(int(targets.size())))];
        note("two at once: " + first.what + " and " + second.what);
        touchBegan(1, first.at);
        touchBegan(2, second.at);
        if (chance.oneIn(2)) {
            frame();
        }
        touchEnded(1, first.at);
        touchEnded(2, second.at);
        frame();
        return;
    }
    case Move::Tilt:
        if (chance.oneIn(3)) {
            note("shake");
            // Lasts 12 to 60 frames, while this step runs only one; the swinging goes on under the
            // moves that follow.
            shakeUntil = clock + chance.between(0.2f, 1.0f);
        } else {
            // The tilt stays as it is through later steps until another one is drawn.
            tiltX = chance.between(-1, 1);
            tiltY = chance.between(-1, 1);
            char what[48];
            std::snprintf(what, sizeof what, "tilt %.2f %.2f", tiltX, tiltY);
            note(what);
        }
        frame();
        return;
    case Move::Blow:
        note("blow");
        Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(nullptr, nullptr);
        frame();
        return;
    case Move::LowMemory:
        note("the host runs low on memory");
        Java_zq_orvanta_TheMokt_testapp_delegateOnLowMemory(nullptr, nullptr);
        frame();
        return;
    case Move::PushService:
        // What the push service may say at any time without records.
        if (chance.oneIn(2)) {
            note("the push service resets its cache");
            Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateResetCache(nullptr, nullptr);
        } else {
            note("the push service tells the last read date");
            Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateLastReadDate(
                nullptr, nullptr, chance.between(1.6e9f, 1.8e9f));
        }
        frame();
        return;
    }
}

// The same button hammered: several taps with no frame or a frame or two between them, some
// begun and ended within one frame.
void Monkey::Impl::burst(PelkScene* scene, TextSliderLayer* slider) {
    MenuItem* item = nullptr;
    std::string what;
    switch (chance.below(4)) {
    case 0:
        item = scene ? scene->nextItem.get() : nullptr;
        what = "next";
        break;
    case 1:
        item = scene ? scene->prevItem.get() : nullptr;
        what = "previous";
        break;
    case 2:
        item = slider ? slider->sliderButton.get() : nullptr;
        what = "drawer";
        break;
    // Returns from inside when something was found. With no target, item stays null and the step
    // ends in the single frame at the bottom.
    default: {
        std::vector<Target> targets;
        if (Scene* running = Director::shared().runningScene()) {
            collect(running, targets, chance.oneIn(2));
        }
        if (!targets.empty()) {
            const Target& target = targets[size_t(chance.below(int(targets.size())))];
            hammer(target.at, target.what);
            return;
        }
    }
    }
    // The item may be null, hidden or off screen, and in each of these cases one idle frame stands
    // in for the taps.
    if (item && item->isVisibleOnStage()) {
        const Rect box = item->worldRect();
        if (onScreen({box.midX(), box.midY()})) {
            hammer({box.midX(), box.midY()}, what);
            return;
        }
    }
    frames(1);
}

void Monkey::Impl::hammer(Point at, const std::string& what) {
    const int taps = 2 + chance.below(4);
    char where[64];
    std::snprintf(where, sizeof where, "%d taps (%.0f, %.0f) ", taps, at.x, at.y);
    note(where + what);
    // From 2 to 5 taps, all at the point worked out before the first one. If that tap moves the
    // button or changes the scene, the rest land on whatever lies there now.
    for (int i = 0; i < taps && !done; ++i) {
        touchBegan(1, at);
        // One tap in three lifts in the frame it began in; the others are held for one frame.
        if (!chance.oneIn(3)) {
            frame();
        }
        touchEnded(1, at);
        frames(chance.below(3));
    }
    frame();
}

// Building the object already sets up the folders and launches the app; only the steps wait for
// run().
Monkey::Monkey(uint64_t seed, int steps) : impl_(std::make_unique<Impl>(seed, steps)) {}

Monkey::~Monkey() = default;

MonkeyRun Monkey::run() { return impl_->run(); }

// Belongs before run(). Only one deed is held, so a second call replaces the first.
void Monkey::atStep(int step, std::function<bool()> deed) {
    impl_->deedStep = step;
    impl_->deed = std::move(deed);
}

// The keys come in the order in which the run numbers its places, and they are the same keys the
// run records on arrival, so the two lists can be compared directly.
std::vector<std::string> Monkey::bookScenes() {
    std::vector<std::string> keys;
    for (const Place& place : readBook()) {
        keys.push_back(place.key);
    }
    return keys;
}

}  // namespace mokt::test
