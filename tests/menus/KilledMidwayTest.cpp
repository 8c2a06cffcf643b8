// The app killed at any moment while it saves its settings, its position and its message
// caches, or while it unpacks the all-episodes pack: a child process does all of it in a loop
// and is killed with SIGKILL at seeded random moments; after each kill a "next start" reads what
// is on disk. It must find settings and a position that were saved whole, caches of one save
// each, and a pack that is either whole or offered again, never a half set taken as ready.

#include <zip.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "bridge/MessageData.h"
#include "menus/MenusFixture.h"
#include "menus/download/DownloadEpisodesLayer.h"
#include "platform/scene/Scene.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/SceneDirectory.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt::test {
namespace {

namespace fs = std::filesystem;

constexpr int kPackFiles = 24;
constexpr const char* kPackName = "MoktAllEpisodes_sd.zip";
constexpr const char* kCache = "messageTempFile";

// A host whose folder removal takes the folder away at once, as soon as it is asked: the
// harshest timing for whoever asks it.
class RemovingHost : public HostRecorder {
public:
    std::optional<HostValue> call(const HostMethod& method,
                                  std::initializer_list<HostValue> args) override {
        if (method.name == "removeDir" && args.size() == 1) {
            std::error_code ignored;
            fs::remove_all(std::get<std::string>(*args.begin()), ignored);
        }
        return HostRecorder::call(method, args);
    }
};

std::string entryName(int i) {
    return "sd/Episodes/Episode0" + std::to_string(1 + i % 7) + "/part" + std::to_string(i) +
           ".bin";
}

// Each file is long enough that writing it takes a while, and differs from the others.
std::string entryContents(int i) {
    std::string bytes(96 * 1024 + i * 1000, '\0');
    std::minstd_rand random(unsigned(i + 1));
    for (char& c : bytes) {
        c = char('a' + random() % 16);
    }
    return bytes;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class KilledMidwayTest : public MenusFixture {
protected:
    KilledMidwayTest() {
        SceneDirectory::shared().mainMenu = [](int, bool) -> Scene* { return nullptr; };
        scene = Scene::create();
        show(scene);
        zipFile zip = zipOpen((package + "pack.zip").c_str(), APPEND_STATUS_CREATE);
        for (int i = 0; i < kPackFiles; ++i) {
            zip_fileinfo info{};
            const std::string contents = entryContents(i);
            zipOpenNewFileInZip(zip, entryName(i).c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, Z_DEFAULT_COMPRESSION);
            zipWriteInFileInZip(zip, contents.data(), unsigned(contents.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        fs::copy_file(package + "pack.zip", writable + kPackName);
    }
    ~KilledMidwayTest() override { SceneDirectory::shared().mainMenu = nullptr; }

    // The announced version of the all-episodes pack, as the push service would change it.
    void announceVersion(int version) {
        Value list = readPropertyList(package + "Menus/EpisodesURL.plist");
        list.array()[7].map()["version"] = Value(double(version));
        writePropertyList(package + "Menus/EpisodesURL.plist", list);
    }

    // The main menu's choice between Play and the download popup.
    static bool mainMenuPlays() {
        return UserDefault::shared().getBoolForKey(kEpisodesDownloadedKey, false) &&
               !EpisodeStateManager::sharedManager()->getMarketIsUpdatedForAllEpisodes();
    }

    // What the app does over and over, until it is killed.
    [[noreturn]] void saveAndUnpackForever() {
        ::alarm(60);  // Nobody outlives a parent that failed to kill it.
        RemovingHost removing;
        SceneManager* settings = SceneManager::sharedManager();
        EpisodeManager* position = EpisodeManager::sharedManager();
        EpisodeStateManager* states = EpisodeStateManager::sharedManager();
        DownloadEpisodesLayer* popup = DownloadEpisodesLayer::create();
        scene->addChild(popup, 50);
        for (int round = 1;; ++round) {
            settings->setMusicState(round % 2 == 0);
            settings->setLanguage(round % 3 == 0 ? 1 : 0);
            position->episodeIndex = round % 7;
            position->episodeSceneIndex = round % 5;
            position->sceneIndex = round % 3;
            position->chapterIndex = round;
            settings->saveCurrentIndcies();
            settings->setCurrentEpisode(round % 7);

            std::vector<Ref<MessageData>> messages;
            for (int i = 0; i < 1 + round % 4; ++i) {
                MessageData* message = MessageData::create();
                message->text = "round " + std::to_string(round);
                message->type = round;
                messages.push_back(message);
            }
            settings->saveArray(messages, kCache);

            // A new version, or the push service's cache reset, and the download of the pack
            // whenever the main menu would offer it.
            if (round % 2 == 0) {
                announceVersion(round);
                states->checkisEpisodesUpdated();
            } else {
                states->resetEpisodesCache();
            }
            if (!mainMenuPlays()) {
                popup->downloadAllEpisodes();
                popup->onDownloadAllEpisodesSuccess();
                step();
            }
        }
    }

    // A next start reads what a killed run left.
    void checkNextStart(int kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        logLines.clear();
        // The parent never wrote the store: forgetting it reads the file anew.
        UserDefault::purgeShared();
        SceneManager* settings = SceneManager::sharedManager();
        settings->reset();
        EXPECT_FALSE(logged("damaged")) << "the settings were left half written";
        EXPECT_FALSE(logged("cannot be read"));

        UserDefault& store = UserDefault::shared();
        const int chapter = store.getIntegerForKey("chapterIndex", 0);
        // The four resume values come from one save.
        EXPECT_EQ(store.getIntegerForKey("episodeIndex", 0), chapter % 7);
        EXPECT_EQ(store.getIntegerForKey("episodeSceneIndex", 0), chapter % 5);
        EXPECT_EQ(store.getIntegerForKey("sceneIndex", 0), chapter % 3);
        const std::string music = store.getStringForKey("PelkMusic");
        EXPECT_TRUE(music == "0" || music == "1") << music;
        EXPECT_LE(settings->currentEpisode, 6);

        // The cache holds the messages of one save, all of them.
        const auto messages = settings->loadArray(kCache);
        if (!messages.empty()) {
            const int round = messages.front()->type;
            EXPECT_EQ(int(messages.size()), 1 + round % 4);
            for (const auto& message : messages) {
                EXPECT_EQ(message->text.value_or(""), "round " + std::to_string(round));
            }
        }

        // The main menu plays when the episodes are downloaded and no update waits; otherwise
        // it offers the download again. Playing needs every file whole.
        EpisodeStateManager* states = EpisodeStateManager::sharedManager();
        if (mainMenuPlays()) {
            ++playable;
            for (int episode = 0; episode <= 6; ++episode) {
                EXPECT_EQ(states->getMarketStateForEpisode(episode), EpisodeStateReady);
            }
            for (int i = 0; i < kPackFiles; ++i) {
                EXPECT_TRUE(readWhole(writable + entryName(i)) == entryContents(i))
                    << entryName(i) << " is not whole, yet the episodes count as ready";
            }
        } else {
            ++offered;
        }
        EXPECT_TRUE(fs::exists(writable + kPackName));
    }

    Scene* scene = nullptr;
    int playable = 0;
    int offered = 0;
};

TEST_F(KilledMidwayTest, TheNextStartFindsWholeSettingsAndAWholeOrOfferedPack) {
    std::mt19937 random(20261229);
    // Kills soon after the start and well into the loop alike.
    std::uniform_int_distribution<int> delayMs(0, 400);
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveAndUnpackForever();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own: " << status;
        checkNextStart(kill);
        if (HasFailure()) {
            break;
        }
    }
    // Both outcomes were met, so the kills fell on both sides of the pack's last step.
    RecordProperty("playable", playable);
    RecordProperty("offered", offered);
    EXPECT_GT(offered, 0);
}

// A full disk while the pack is unpacked: the write that cannot finish fails the unpacking, the
// episodes are marked not downloaded and nothing counts as ready; the settings on disk stay
// whole. The file size limit stands in for the full disk (with SIGXFSZ ignored, a write past it
// fails with EFBIG), in a child so that the limit ends with it.
TEST_F(KilledMidwayTest, AFullDiskWhileUnpackingLeavesNothingReady) {
    SceneManager::sharedManager()->setMusicState(false);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t{64} * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        DownloadEpisodesLayer* popup = DownloadEpisodesLayer::create();
        scene->addChild(popup, 50);
        popup->downloadAllEpisodes();
        popup->onDownloadAllEpisodesSuccess();
        step();
        const bool failedAsItShould =
            popup->isPausedOrFailed() && logged("fell short") &&
            EpisodeStateManager::sharedManager()->getMarketStateForEpisode(0) ==
                EpisodeStateNotDownloaded;
        ::_exit(failedAsItShould ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unpacking did not fail, or said nothing";

    UserDefault::purgeShared();
    UserDefault& store = UserDefault::shared();
    EXPECT_EQ(store.getStringForKey("PelkMusic"), "0");
    EXPECT_FALSE(store.getBoolForKey(kEpisodesDownloadedKey, false));
    EXPECT_EQ(EpisodeStateManager::sharedManager()->getMarketStateForEpisode(0),
              EpisodeStateNotDownloaded);
}

// After an update has been downloaded the pack's own slot still says "update announced"; a
// cache reset that takes the folders away must still have the pack fetched again, and says so
// on disk before the first folder goes.
TEST_F(KilledMidwayTest, ACacheResetAfterAnUpdateHasThePackFetchedAgain) {
    RemovingHost removing;
    EpisodeStateManager* states = EpisodeStateManager::sharedManager();
    states->checkisEpisodesUpdated();
    announceVersion(2);
    states->checkisEpisodesUpdated();
    ASSERT_EQ(states->getMarketStateForEpisode(7), EpisodeStateUpdateAnnounced);
    DownloadEpisodesLayer* popup = DownloadEpisodesLayer::create();
    scene->addChild(popup, 50);
    popup->downloadAllEpisodes();
    popup->onDownloadAllEpisodesSuccess();
    step();
    ASSERT_TRUE(mainMenuPlays());
    ASSERT_TRUE(fs::exists(writable + "sd"));

    states->resetEpisodesCache();
    EXPECT_FALSE(fs::exists(writable + "sd"));
    EXPECT_FALSE(mainMenuPlays());
    UserDefault::purgeShared();
    EXPECT_FALSE(mainMenuPlays()) << "the reset did not reach the disk";
}

}  // namespace
}  // namespace mokt::test
