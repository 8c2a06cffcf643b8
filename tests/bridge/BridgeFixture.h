#pragma once
// A fresh director, a recorder in place of the host, a package folder and a writable folder of
// the test's own, a fresh key-value store and fresh settings; the hooks to the menus are
// cleared before and after.

#include <string>

#include "bridge/ParseManager.h"
#include "platform/files/FileUtils.h"
#include "platform/files/LogRecorder.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/files/UserDefault.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "support/HostRecorder.h"
#include "support/Stage.h"

namespace mokt::test {

class BridgeFixture : public Stage {
protected:
    BridgeFixture()
        : savedRoot_(FileUtils::shared().packageRoot()),
          savedWritable_(FileUtils::shared().writablePath()),
          savedPaths_(FileUtils::shared().searchPaths()) {
        FileUtils& files = FileUtils::shared();
        files.setPackageRoot(package.path());
        files.setSearchPaths({""});
        files.setWritablePath(data.path());
        UserDefault::purgeShared();
        SceneManager::sharedManager()->reset();
        ParseManager::sharedManager()->reset();
        SceneDirectory::shared() = SceneDirectory();
    }
    ~BridgeFixture() override {
        SceneDirectory::shared() = SceneDirectory();
        ParseManager::sharedManager()->reset();
        UserDefault::purgeShared();
        FileUtils& files = FileUtils::shared();
        files.setPackageRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        files.setWritablePath(savedWritable_);
    }

    // Runs a plain scene, as a screen of the book would stand.
    Scene* showScene() { return show(Scene::create()); }

    TemporaryFolder package;
    TemporaryFolder data;
    HostRecorder host;
    LogRecorder logs;

private:
    std::string savedRoot_;
    std::string savedWritable_;
    std::vector<std::string> savedPaths_;
};

}  // namespace mokt::test
